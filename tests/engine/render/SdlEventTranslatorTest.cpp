/*
 * Feeds hand-made SDL events to the translator and checks what the engine makes of them: pointer,
 * wheel, key and text input, screen size, pause and quit. No window is opened, since handle()
 * needs just the event and the engine. Input collects until beginFrame() and is then readable as
 * that frame's input, so the tests send first, call beginFrame() and only then look. Window events
 * act on the engine at once and need no such step. The translator remembers what is held between
 * events, so the order of the sends matters.
 */
#include <gtest/gtest.h>

#include <cstring>

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/render/SdlEventTranslator.h"

namespace engine {
namespace {

// Keeps each pause and resume in the order it arrives, so a repeated notice shows as an extra
// entry.
class MomentRecorder : public Component {
public:
    void onApplicationPause(bool paused) override { pauses.push_back(paused); }
    std::vector<bool> pauses;
};

class SdlEventTranslatorTest : public ::testing::Test {
protected:
    // Takes the event by value so a test can pass one straight from the helpers below.
    SdlEventTranslator::Outcome send(SDL_Event e) { return translator.handle(e, engine); }
    // SDL sets which to SDL_TOUCH_MOUSEID on mouse events it makes up from a touch. The default of
    // 0 stands for a real mouse.
    SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    SDL_Event window(Uint8 what, int w = 0, int h = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.data1 = w;
        e.window.data2 = h;
        return e;
    }
    // SDL gives finger positions as fractions of the window, 0 to 1, unlike the mouse, which
    // reports pixels.
    SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // SDL marks the key-down events it repeats while a key stays held, and the translator treats
    // those differently from a first press.
    SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }

    Engine engine;
    SdlEventTranslator translator;
};

TEST_F(SdlEventTranslatorTest, LeftMouseButtonIsThePointer) {
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 30;
    motion.motion.y = 40;
    send(motion);
    send(mouseButton(SDL_MOUSEBUTTONUP, 30, 40));
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT));
    // A touch also arrives as finger events, so taking its mouse copy as well would count one
    // press twice.
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 2, 2, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    send(motion);  // no button held: not a drag
    // Seven events were sent by now. The right button, the touch copy and the motion with nothing
    // held leave no trace, so Down, Move and Up remain.
    engine.input.beginFrame();
    const auto& events = engine.input.pointerEventsThisFrame();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].action, Input::PointerAction::Down);
    EXPECT_EQ(events[0].position, (Vec2{10.0f, 20.0f}));
    EXPECT_EQ(events[1].action, Input::PointerAction::Move);
    EXPECT_EQ(events[2].action, Input::PointerAction::Up);
    EXPECT_EQ(events[2].position, (Vec2{30.0f, 40.0f}));
}

TEST_F(SdlEventTranslatorTest, TheWheelTurnsWhereTheMouseIsWithoutAPress) {
    auto wheel = [](float dx, float dy, int x, int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.which = which;
        e.wheel.preciseX = dx;
        e.wheel.preciseY = dy;
        e.wheel.direction = direction;
        e.wheel.mouseX = x;
        e.wheel.mouseY = y;
        return e;
    };
    send(wheel(0.0f, 1.0f, 300, 400));
    // A flipped direction turns the sign on both axes: (0.5, -0.25) must arrive as (-0.5, 0.25).
    send(wheel(0.5f, -0.25f, 310, 410, SDL_MOUSEWHEEL_FLIPPED));
    send(wheel(0.0f, 3.0f, 1, 1, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID));  // a touch's own scroll
    engine.input.beginFrame();
    const auto& wheels = engine.input.wheelEventsThisFrame();
    ASSERT_EQ(wheels.size(), 2u);
    EXPECT_EQ(wheels[0].position, (Vec2{300.0f, 400.0f}));
    EXPECT_EQ(wheels[0].amount, (Vec2{0.0f, 1.0f}));
    EXPECT_EQ(wheels[1].position, (Vec2{310.0f, 410.0f}));
    EXPECT_EQ(wheels[1].amount, (Vec2{-0.5f, 0.25f})) << "a flipped wheel turns back";
    EXPECT_TRUE(engine.input.pointerEventsThisFrame().empty());
    // Turning the wheel counts as activity although it makes no pointer event.
    EXPECT_TRUE(engine.input.anyInputThisFrame());
    engine.input.beginFrame();
    EXPECT_TRUE(engine.input.wheelEventsThisFrame().empty()) << "each turn is delivered once";
}

TEST_F(SdlEventTranslatorTest, FirstFingerIsThePointerInScreenPixels) {
    // Set before the sends, because finger fractions are scaled by it: (0.5, 0.25) of 200 x 400 is
    // (100, 100), and the release at (0.5, 0.5) is (100, 200).
    engine.screenSize = {200.0f, 400.0f};
    send(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    // Finger 7 owns the pointer until it lifts. If finger 8 got through, its release would end a
    // press that is still going on.
    send(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));  // a second finger is ignored
    send(finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f));
    send(finger(SDL_FINGERUP, 8, 0.2f, 0.2f));
    send(finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    engine.input.beginFrame();
    const auto& events = engine.input.pointerEventsThisFrame();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].position, (Vec2{100.0f, 100.0f}));
    EXPECT_EQ(events[1].action, Input::PointerAction::Up);
    EXPECT_EQ(events[1].position, (Vec2{100.0f, 200.0f}));
}

TEST_F(SdlEventTranslatorTest, LosingTheFocusWhileHeldReleasesWhereThePointerWasLastSeen) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 30;
    motion.motion.y = 40;
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    send(motion);
    // While the window is out of focus the real release may not be seen in time, so the translator
    // makes one up at the last known position, (30, 40), and not at the press, (10, 20).
    send(window(SDL_WINDOWEVENT_FOCUS_LOST));
    send(mouseButton(SDL_MOUSEBUTTONUP, 300, 400));  // the release, seen when the focus comes back
    send(window(SDL_WINDOWEVENT_FOCUS_LOST));          // nothing held: nothing sent
    engine.input.beginFrame();
    const auto& events = engine.input.pointerEventsThisFrame();
    // Down, Move and the made-up Up. The late release at (300, 400) must add nothing, or one press
    // would have two ends.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2].action, Input::PointerAction::Up);
    EXPECT_EQ(events[2].position, (Vec2{30.0f, 40.0f}));
    EXPECT_FALSE(engine.input.pointerHeld());

    // A finger is let go the same way, and the pointer is free for the next press.
    engine.screenSize = {200.0f, 400.0f};
    send(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    send(window(SDL_WINDOWEVENT_FOCUS_LOST));
    // This late release belongs to a press that has already ended, so it must neither make a
    // second Up nor disturb the mouse press that follows.
    send(finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 6));
    engine.input.beginFrame();
    const auto& after = engine.input.pointerEventsThisFrame();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[1].action, Input::PointerAction::Up);
    // The made-up release uses the finger's place in pixels: 0.5 of 200 and 0.25 of 400.
    EXPECT_EQ(after[1].position, (Vec2{100.0f, 100.0f}));
    EXPECT_EQ(after[2].action, Input::PointerAction::Down);
    EXPECT_TRUE(engine.input.pointerHeld());
}

TEST_F(SdlEventTranslatorTest, KeysAndTypedText) {
    struct Case {
        SDL_Keycode sym;
        std::optional<Key> key;
    };
    // Both Enter keys give the same Key. A letter gives none, since letters come in as typed text
    // and not as keys.
    for (Case c : {Case{SDLK_ESCAPE, Key::Escape}, Case{SDLK_AC_BACK, Key::Back}, Case{SDLK_RETURN, Key::Enter},
                   Case{SDLK_KP_ENTER, Key::Enter}, Case{SDLK_BACKSPACE, Key::Backspace}, Case{SDLK_TAB, Key::Tab},
                   Case{SDLK_SPACE, Key::Space}, Case{SDLK_LEFT, Key::Left}, Case{SDLK_DOWN, Key::Down},
                   Case{SDLK_a, std::nullopt}})
        EXPECT_EQ(SdlEventTranslator::keyFor(c.sym), c.key) << c.sym;

    send(key(SDL_KEYDOWN, SDLK_ESCAPE));
    send(key(SDL_KEYDOWN, SDLK_BACKSPACE));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL's text field holds 32 bytes. "hé" takes three in UTF-8 plus the closing zero, so the
    // plain copy fits.
    std::strcpy(text.text.text, "hé");
    send(text);
    engine.input.beginFrame();
    EXPECT_TRUE(engine.input.keyPressedThisFrame(Key::Escape));
    EXPECT_TRUE(engine.input.keyHeld(Key::Backspace));
    EXPECT_EQ(engine.input.textThisFrame(), "hé");

    // Holding Backspace repeats; holding Escape does not close menu after menu.
    send(key(SDL_KEYDOWN, SDLK_ESCAPE, true));
    // A repeat counts as a new press for Backspace but not for Escape. Both repeats are sent in
    // one frame so that the difference comes from the key alone.
    send(key(SDL_KEYDOWN, SDLK_BACKSPACE, true));
    send(key(SDL_KEYUP, SDLK_ESCAPE));
    engine.input.beginFrame();
    EXPECT_FALSE(engine.input.keyPressedThisFrame(Key::Escape));
    EXPECT_TRUE(engine.input.keyPressedThisFrame(Key::Backspace));
    EXPECT_FALSE(engine.input.keyHeld(Key::Escape));
}

TEST_F(SdlEventTranslatorTest, WindowResizePauseAndQuit) {
    auto& moments = engine.activeScene().createObject("Moments").addComponent<MomentRecorder>();
    // The size changes inside handle(), so it can be read without beginFrame().
    send(window(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600));
    EXPECT_EQ(engine.screenSize, (Vec2{800.0f, 600.0f}));
    // Only a change of state is passed on: four window events leave one pause and one resume.
    send(window(SDL_WINDOWEVENT_MINIMIZED));
    send(window(SDL_WINDOWEVENT_MINIMIZED));
    send(window(SDL_WINDOWEVENT_RESTORED));
    send(window(SDL_WINDOWEVENT_RESTORED));  // also sent after un-maximising: no second resume
    EXPECT_EQ(moments.pauses, (std::vector<bool>{true, false}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(send(quit), SdlEventTranslator::Outcome::Quit);
    // A size of 0 by 0 is ignored and the last real size stays, so layout does not have to work
    // with an empty screen.
    EXPECT_EQ(send(window(SDL_WINDOWEVENT_SIZE_CHANGED, 0, 0)), SdlEventTranslator::Outcome::Continue);
    EXPECT_EQ(engine.screenSize, (Vec2{800.0f, 600.0f}));
}

}  // namespace
}  // namespace engine
