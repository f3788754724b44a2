/*
 * Runs the editing of a one-line text field. A click or activate() sets the focus, update() then
 * applies each frame's typed text and Backspace, and deactivate() ends the edit. Changes to the
 * text or focus go through refreshDisplay, which brings the display and placeholder objects in
 * line. State is stored and shown before an event is invoked, so handlers see the new text.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {

void InputField::setText(const std::string& text) {
    std::string clean = utf8::printable(text);
    // Cut after the filtering, so that characters dropped as unprintable don't use up the limit.
    text_ = characterLimit > 0 ? std::string(utf8::prefix(clean, characterLimit)) : std::move(clean);
    refreshDisplay();
}

void InputField::activate() {
    if (focused_ || !interactable) return;
    focused_ = true;
    focusFrame_ = engine().time.frameCount;
    refreshDisplay();
}

void InputField::deactivate() {
    // Makes onEndEdit fire once per edit, even when a handler hides the field and onDisable calls
    // this again.
    if (!focused_) return;
    focused_ = false;  // first: the handlers may hide this field again
    refreshDisplay();
    onEndEdit.invoke();
}

void InputField::onPointerClick(const PointerEvent&) { activate(); }

bool InputField::pressedElsewhere() {
    Engine& e = engine();
    // A button that gives the focus is pressed in the frame it does so; that press does not count.
    if (focusFrame_ == e.time.frameCount) return false;
    for (const auto& p : e.input.pointerEventsThisFrame()) {
        if (p.action != Input::PointerAction::Down) continue;
        auto hit = e.raycast(p.position);
        // A press that hits nothing also counts as elsewhere.
        if (!hit || hit->object != &gameObject()) return true;
    }
    return false;
}

void InputField::update() {
    if (!focused_) return;
    Input& input = engine().input;
    std::string edited = text_;
    std::string typed = utf8::printable(input.textThisFrame());
    if (characterLimit > 0) {
        // The lengths are unsigned, so the comparison prevents a wrap when the text is already
        // longer than the limit. With limit 5 and "abcd", typing "xyz" leaves room for 1 and adds
        // only "x".
        std::size_t room = characterLimit > utf8::length(edited) ? characterLimit - utf8::length(edited) : 0;
        typed = std::string(utf8::prefix(typed, room));
    }
    edited += typed;
    // Applied after the typed text, so with both in one frame it removes the last character just
    // typed.
    if (input.keyPressedThisFrame(Key::Backspace)) utf8::popBack(edited);
    // Compares the end result: a character typed and removed in the same frame is no change and
    // fires nothing.
    if (edited != text_) {
        text_ = std::move(edited);
        refreshDisplay();
        onValueChanged.invoke();
    }
    // The focus is tested again because an onValueChanged handler may have ended the edit already.
    if (focused_ && (input.keyPressedThisFrame(Key::Enter) || pressedElsewhere())) deactivate();
}

void InputField::awake() {
    if (textDisplay && !textDisplay->getComponent<Text>())
        Log::error("InputField on \"" + gameObject().name() + "\": its text display \"" + textDisplay->name() + "\" has no Text");
    refreshDisplay();
}

void InputField::refreshDisplay() {
    if (Text* shown = textDisplay ? textDisplay->getComponent<Text>() : nullptr) {
        shown->text = text_;
        shown->richText = false;
    }
    if (placeholder) placeholder->setActive(text_.empty() && !focused_);
}

void InputField::configure(const nlohmann::json& json, SceneBinding& binding) {
    PropertyReader props(json, binding, "InputField");
    props.read("interactable", interactable);
    int limit = 0;
    props.read("characterLimit", limit);
    if (limit < 0) props.fail("characterLimit", "must be 0 (no limit) or more");
    characterLimit = static_cast<std::size_t>(limit);
    props.read("textDisplay", textDisplay);
    props.read("placeholder", placeholder);
    std::string initial;
    props.read("text", initial);
    readUiEvent(props, "onValueChanged", onValueChanged);
    readUiEvent(props, "onEndEdit", onEndEdit);
    props.finish();
    // Last, because the limit and the display objects must be known for the initial text to be cut
    // and shown.
    setText(initial);
}

}  // namespace engine
