#pragma once
#include <cstdint>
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

// The audio source a voice belongs to: its id keys the voices, its object's name is for logs.
struct AudioOwner {
    std::uint64_t id = 0;
    std::string name;
};

// One clip started by a source. The voice's volume is sourceVolume × scale and follows the
// source's volume while it plays.
struct AudioStart {
    AudioOwner owner;
    std::string clip;
    float sourceVolume = 1.0f;
    float scale = 1.0f;
    bool loop = false;
};

// Plays named clips. The headless backend records them; the SDL backend synthesizes sounds.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void play(const AudioStart& start) = 0;
    // Stops the voices of that source only.
    virtual void stop(const AudioOwner& owner) = 0;
    virtual void setSourceVolume(const AudioOwner& owner, float volume) = 0;
    virtual void stopAll() {}
};

}  // namespace engine
