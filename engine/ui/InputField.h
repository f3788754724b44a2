#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;

// A one-line text field. A tap focuses it; while focused, typed text is appended (up to
// characterLimit characters, 0 for no limit), Backspace removes the last character, and Enter or a
// press anywhere else ends the edit. The typed text is shown in the Text of the `textDisplay`
// object as plain text (never as markup: players type it); the `placeholder` object is shown while the field is
// empty and not focused.
//
// onValueChanged fires for each change the player types; onEndEdit when an edit ends (Enter, a
// press elsewhere, deactivate(), or the field being hidden). Code's setText notifies nobody.
class InputField : public Component {
public:
    bool interactable = true;
    std::size_t characterLimit = 0;
    GameObject* textDisplay = nullptr;  // has a Text
    GameObject* placeholder = nullptr;
    UiEvent onValueChanged;
    UiEvent onEndEdit;

    const std::string& text() const { return text_; }
    // Keeps the printable characters, cut to the limit.
    void setText(const std::string& text);
    bool isFocused() const { return focused_; }
    void activate();
    void deactivate();

    void onPointerClick(const PointerEvent& event) override;
    void update() override;
    void onDisable() override { deactivate(); }
    void awake() override;
    void configure(const nlohmann::json& props, SceneBinding& binding) override;

private:
    bool pressedElsewhere();
    void refreshDisplay();
    std::string text_;
    bool focused_ = false;
    std::int64_t focusFrame_ = -1;  // presses of that frame came before the focus
};

}  // namespace engine
