#pragma once
#include <cstdint>
#include <string>

#include "engine/render/Looks.h"
#include "engine/render/SdlEventTranslator.h"

struct SDL_Window;

namespace engine {

class Engine;

// The desktop main loop: a resizable window showing the engine's frames, SDL events fed to the
// engine each frame, frames paced to engine.app.targetFrameRate in real time. Ends on a quit
// from the window or when the game asks to quit; the game hears onApplicationQuit once either way.
class SdlWindowLoop {
public:
    struct Options {
        std::string title = "Vorlanth";
        int width = 540;
        int height = 960;
    };

    // Opens the window and gives the engine an SdlRenderer drawing into it; throws
    // std::runtime_error when no window can be made.
    SdlWindowLoop(Engine& engine, Looks looks, const Options& options);
    SdlWindowLoop(const SdlWindowLoop&) = delete;
    SdlWindowLoop& operator=(const SdlWindowLoop&) = delete;
    // Puts a headless renderer back before the window goes.
    ~SdlWindowLoop();

    // Runs until quit.
    void run();
    // One turn of the loop: takes the pending events and runs a frame of `deltaSeconds`; false
    // once the loop has ended.
    bool step(float deltaSeconds);
    bool ended() const { return ended_; }
    SDL_Window* window() const { return window_; }

private:
    void end();

    Engine& engine_;
    SDL_Window* window_ = nullptr;
    SdlEventTranslator events_;
    bool ended_ = false;
};

}  // namespace engine
