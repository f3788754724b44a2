#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/Input.h"

union SDL_Event;

namespace engine {

class Engine;

// Turns SDL events into the engine's input and application moments: the left mouse button and
// the first finger down are the pointer (screen pixels), the mouse wheel turns where the mouse is,
// keys map to engine::Key, typed text goes
// to typeText, a resize sets engine.screenSize, minimising pauses and restoring resumes. Losing
// the focus while the pointer is held releases it where it was last seen.
class SdlEventTranslator {
public:
    enum class Outcome { Continue, Quit };
    Outcome handle(const SDL_Event& event, Engine& engine);

    // nullopt for keys the game does not read.
    static std::optional<Key> keyFor(std::int32_t sdlKeycode);

private:
    void handleWindowEvent(const SDL_Event& event, Engine& engine);

    bool mouseHeld_ = false;
    Vec2 pointer_;  // where the pointer was last passed on
    std::optional<std::int64_t> finger_;  // the touch that drives the pointer
    bool paused_ = false;
};

}  // namespace engine
