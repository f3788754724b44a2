#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Engine;

// Draws a frame of the current scenes. The headless renderer draws nothing.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void render(Engine& engine) = 0;
    // False for a renderer that draws nothing.
    virtual bool draws() const { return true; }
    // Writes the last rendered frame as PNG; false with a reason when it cannot.
    virtual bool saveScreenshot(const std::string& path, std::string& error) = 0;
};

class HeadlessRenderer final : public Renderer {
public:
    void render(Engine&) override { ++framesRendered; }
    bool draws() const override { return false; }
    bool saveScreenshot(const std::string&, std::string& error) override {
        error = "the headless renderer draws nothing";
        return false;
    }
    long framesRendered = 0;
};

// Plays named clips. The headless backend records them; the SDL backend synthesizes sounds.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void play(const std::string& clip, float volume) = 0;
    virtual void stopAll() {}
};

}  // namespace engine
