/*
 * Input queued since the last frame becomes the state this frame reads. Each queue is swapped with
 * its per-frame list and then cleared, which drops last frame's events.
 */
#include "engine/core/Input.h"

#include <algorithm>

namespace engine {

void Input::beginFrame() {
    events_.swap(queued_);
    queued_.clear();
    keysThisFrame_.swap(queuedKeys_);
    queuedKeys_.clear();
    text_.swap(queuedText_);
    queuedText_.clear();
    wheels_.swap(queuedWheels_);
    queuedWheels_.clear();
    downThisFrame_ = upThisFrame_ = false;
    // A press and release queued together set both flags and leave held_ false, so a quick tap is
    // still seen.
    for (const auto& e : events_) {
        position_ = e.position;
        if (e.action == PointerAction::Down) {
            held_ = true;
            downThisFrame_ = true;
        } else if (e.action == PointerAction::Up) {
            held_ = false;
            upThisFrame_ = true;
        }
    }
    for (const auto& k : keysThisFrame_) {
        auto it = std::find(held_keys_.begin(), held_keys_.end(), k.key);
        // A repeated key-down adds no second entry, so one key-up releases the key.
        if (k.down && it == held_keys_.end()) held_keys_.push_back(k.key);
        if (!k.down && it != held_keys_.end()) held_keys_.erase(it);
    }
}

bool Input::keyPressedThisFrame(Key key) const {
    return std::any_of(keysThisFrame_.begin(), keysThisFrame_.end(), [key](const RawKey& k) { return k.down && k.key == key; });
}

bool Input::keyHeld(Key key) const { return std::find(held_keys_.begin(), held_keys_.end(), key) != held_keys_.end(); }

}  // namespace engine
