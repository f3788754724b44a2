#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Keys the game reads. The SDL backend maps its key codes to these; tests press them directly.
enum class Key { Escape, Back, Enter, Space, Backspace, Tab, Left, Right, Up, Down, Other };

struct PointerEvent {
    Vec2 position;       // screen pixels, origin top-left
    Vec2 pressPosition;  // where the press that this event belongs to began
    Vec2 delta;          // movement since the previous event of the same press
    GameObject* pressed = nullptr;  // the object the press began on, if any
};

// A turn of the mouse wheel, in notches (fractions from smooth wheels and touchpads): y above 0
// turns away from the player (the view moves towards its top), x above 0 to the right.
struct WheelEvent {
    Vec2 position;  // screen pixels: the pointer where the wheel turned
    Vec2 amount;
};

// Pointer (mouse left button or first touch), mouse wheel and keys. Raw events are queued by the SDL backend or
// by tests and applied at the start of the next frame, in order.
class Input {
public:
    enum class PointerAction { Down, Move, Up };
    struct RawPointer {
        PointerAction action;
        Vec2 position;
    };

    // Injection.
    void pointerDown(Vec2 position) { queued_.push_back({PointerAction::Down, position}); }
    void pointerMove(Vec2 position) { queued_.push_back({PointerAction::Move, position}); }
    void pointerUp(Vec2 position) { queued_.push_back({PointerAction::Up, position}); }
    void keyDown(Key key) { queuedKeys_.push_back({key, true}); }
    void keyUp(Key key) { queuedKeys_.push_back({key, false}); }
    void pressKey(Key key) { keyDown(key); keyUp(key); }
    void typeText(const std::string& utf8) { queuedText_ += utf8; }
    void wheel(Vec2 position, Vec2 amount) { queuedWheels_.push_back({position, amount}); }

    // Frame state, valid after beginFrame.
    Vec2 pointerPosition() const { return position_; }
    bool pointerHeld() const { return held_; }
    bool pointerDownThisFrame() const { return downThisFrame_; }
    bool pointerUpThisFrame() const { return upThisFrame_; }
    bool keyPressedThisFrame(Key key) const;
    bool keyHeld(Key key) const;
    const std::string& textThisFrame() const { return text_; }
    // Any press, key, text or wheel turn this frame: used for idle detection.
    bool anyInputThisFrame() const { return !events_.empty() || !keysThisFrame_.empty() || !text_.empty() || !wheels_.empty(); }
    const std::vector<RawPointer>& pointerEventsThisFrame() const { return events_; }
    const std::vector<WheelEvent>& wheelEventsThisFrame() const { return wheels_; }

    void beginFrame();

private:
    struct RawKey {
        Key key;
        bool down;
    };
    std::vector<RawPointer> queued_, events_;
    std::vector<RawKey> queuedKeys_, keysThisFrame_;
    std::vector<WheelEvent> queuedWheels_, wheels_;
    std::vector<Key> held_keys_;
    std::string queuedText_, text_;
    Vec2 position_;
    bool held_ = false, downThisFrame_ = false, upThisFrame_ = false;
};

}  // namespace engine
