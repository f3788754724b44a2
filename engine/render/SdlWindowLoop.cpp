#include "engine/render/SdlWindowLoop.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <stdexcept>

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/render/SdlRenderer.h"

namespace engine {

SdlWindowLoop::SdlWindowLoop(Engine& engine, Looks looks, const Options& options) : engine_(engine) {
    // Frames are drawn in software; the window's own framebuffer shows them without bringing up
    // a GPU driver just to copy pixels.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
    // Without a display SDL falls back to a driver that draws nowhere, and the game would run
    // unseen until killed. Only a driver someone asked for by name (tests) may be one of those.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("there is no display to open the game window on; run it with --headless --seconds N, "
                                 "or take a picture with --screenshot FILE --seconds N");
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_RESIZABLE);
    if (!window_) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot open the game window: " + why);
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    engine_.screenSize = {static_cast<float>(std::max(1, w)), static_cast<float>(std::max(1, h))};
    engine_.setRenderer(std::make_unique<SdlRenderer>(std::move(looks), window_));
    SDL_StartTextInput();
}

SdlWindowLoop::~SdlWindowLoop() {
    SDL_StopTextInput();
    engine_.setRenderer(std::make_unique<HeadlessRenderer>());
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindowLoop::end() {
    if (ended_) return;
    ended_ = true;
    engine_.sendApplicationQuit();
}

bool SdlWindowLoop::step(float deltaSeconds) {
    if (ended_) return false;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (events_.handle(event, engine_) == SdlEventTranslator::Outcome::Quit) {
            end();
            return false;
        }
    engine_.runFrame(deltaSeconds);
    // Each text the game copies goes to the system clipboard once.
    if (!engine_.app.clipboard.empty()) {
        SDL_SetClipboardText(engine_.app.clipboard.c_str());
        engine_.app.clipboard.clear();
    }
    if (engine_.quitRequested()) end();
    return !ended_;
}

void SdlWindowLoop::run() {
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    float delta = 0.0f;
    while (step(delta)) {
        // A rate of 0 or less means as fast as the machine goes.
        int rate = engine_.app.targetFrameRate;
        if (rate > 0) {
            double frameSeconds = 1.0 / rate;
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) / ticksPerSecond;
            if (spent < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000.0));
        }
        Uint64 now = SDL_GetPerformanceCounter();
        delta = static_cast<float>(static_cast<double>(now - last) / ticksPerSecond);
        last = now;
    }
}

}  // namespace engine
