/*
 * Takes one SDL event at a time and passes it on as pointer, wheel, key, text, resize or pause
 * calls on the engine. Mouse and touch share a single pointer: whichever presses first owns it
 * until its release, and the other's presses are ignored meanwhile. The last position passed on is
 * remembered so that losing the focus can end a press there. A pause flag shared by the window and
 * application events keeps repeated notices from reaching the engine twice.
 */
#include "engine/render/SdlEventTranslator.h"

#include <SDL.h>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// Keys whose auto-repeat the game wants: holding Backspace or an arrow in a text field.
bool repeats(Key key) { return key == Key::Backspace || key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down; }

}  // namespace

// Works on keycodes, which follow the keyboard layout, not on physical key positions. Both Enter
// keys give the same Key.
std::optional<Key> SdlEventTranslator::keyFor(std::int32_t keycode) {
    switch (keycode) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_SPACE: return Key::Space;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        default: return std::nullopt;
    }
}

SdlEventTranslator::Outcome SdlEventTranslator::handle(const SDL_Event& event, Engine& engine) {
    Input& input = engine.input;
    // SDL reports window touches as fractions of the window size, so x 0.5 on a screen 800 wide
    // becomes 400.
    auto fingerPoint = [&engine](const SDL_TouchFingerEvent& f) { return Vec2{f.x * engine.screenSize.x, f.y * engine.screenSize.y}; };
    switch (event.type) {
        case SDL_QUIT:
            return Outcome::Quit;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event, engine);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            // The flag is set within the argument, so it already holds the new state when the
            // engine is called. A minimise followed by this event sends one pause, not two.
            if (!paused_) engine.sendApplicationPause(paused_ = true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            if (paused_) engine.sendApplicationPause(paused_ = false);
            break;
        // Touches also arrive as mouse events marked SDL_TOUCH_MOUSEID; the finger events carry them.
        case SDL_MOUSEBUTTONDOWN:
            // A press is refused while a finger drives the pointer, so input sees no second press
            // before the release.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID && !finger_) {
                mouseHeld_ = true;
                input.pointerDown(pointer_ = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            }
            break;
        case SDL_MOUSEMOTION:
            // Movement is passed on only during a press; there is no hover.
            if (mouseHeld_ && event.motion.which != SDL_TOUCH_MOUSEID)
                input.pointerMove(pointer_ = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            // Needs a press that was accepted here. After a focus loss has ended the press, a late
            // button release is dropped and input gets no second pointerUp.
            if (mouseHeld_ && event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                mouseHeld_ = false;
                input.pointerUp(pointer_ = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            }
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                // Precise amounts keep a touchpad's small turns; a flipped wheel reports them reversed.
                float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                input.wheel({static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY)},
                            {event.wheel.preciseX * flip, event.wheel.preciseY * flip});
            }
            break;
        case SDL_FINGERDOWN:
            // Further fingers are ignored until the first one lifts, and so is touch while the
            // mouse button is held.
            if (!finger_ && !mouseHeld_) {
                finger_ = event.tfinger.fingerId;
                input.pointerDown(pointer_ = fingerPoint(event.tfinger));
            }
            break;
        case SDL_FINGERMOTION:
            // An empty optional equals no finger id, so this also fails when no finger is being
            // followed.
            if (finger_ == event.tfinger.fingerId) input.pointerMove(pointer_ = fingerPoint(event.tfinger));
            break;
        case SDL_FINGERUP:
            if (finger_ == event.tfinger.fingerId) {
                finger_.reset();
                input.pointerUp(pointer_ = fingerPoint(event.tfinger));
            }
            break;
        case SDL_KEYDOWN:
            // The first press of a mapped key passes; its auto-repeats pass only for the keys
            // listed in repeats().
            if (auto key = keyFor(event.key.keysym.sym); key && (!event.key.repeat || repeats(*key))) input.keyDown(*key);
            break;
        case SDL_KEYUP:
            if (auto key = keyFor(event.key.keysym.sym)) input.keyUp(*key);
            break;
        case SDL_TEXTINPUT:
            input.typeText(event.text.text);
            break;
        default:
            break;
    }
    return Outcome::Continue;
}

void SdlEventTranslator::handleWindowEvent(const SDL_Event& event, Engine& engine) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // A size with a zero or negative side is ignored, and the screen keeps its last usable
            // size.
            if (event.window.data1 > 0 && event.window.data2 > 0)
                engine.screenSize = {static_cast<float>(event.window.data1), static_cast<float>(event.window.data2)};
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release may happen in another window and never reach us: a press held now ends
            // here, where the pointer was last seen, so a drag ends as a drop and nothing stays held.
            if (mouseHeld_ || finger_) {
                mouseHeld_ = false;
                finger_.reset();
                engine.input.pointerUp(pointer_);
            }
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!paused_) engine.sendApplicationPause(paused_ = true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // Showing a window also sends this event, but without an earlier pause it does nothing.
        case SDL_WINDOWEVENT_SHOWN:
            if (paused_) engine.sendApplicationPause(paused_ = false);
            break;
        default:
            break;
    }
}

}  // namespace engine
