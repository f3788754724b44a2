/*
 * Types into a text field through the engine's input queue and follows its text, focus,
 * placeholder and events. Input takes effect in the frame run after it, so the helpers type() and
 * key() each queue one input and then run one frame. The fixture's two listeners store the field's
 * text at the time of each event, which lets tests check how often an event came as well as its
 * value.
 */
#include "engine/ui/InputField.h"

#include "UiTestFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::test {
namespace {

class InputFieldTest : public UiTest {
protected:
    // The display text and the hint are created before configure(), which refers to them by name.
    // awake() is called by hand after it, once the field has its limit and references.
    InputFieldTest() {
        GameObject& o = box("NameInput", {100.0f, 100.0f, 600.0f, 100.0f});
        o.addComponent<Image>();
        shown = &box("NameText", {0.0f, 0.0f, 600.0f, 100.0f}, &o).addComponent<Text>();
        hint = &box("NameHint", {0.0f, 0.0f, 600.0f, 100.0f}, &o);
        hint->addComponent<Text>().text = "Enter a name";
        box("Elsewhere", {100.0f, 800.0f, 100.0f, 100.0f}).addComponent<Image>();
        field = &o.addComponent<InputField>();
        field->onValueChanged.addListener([this] { changes.push_back(field->text()); });
        field->onEndEdit.addListener([this] { ended.push_back(field->text()); });
        configure(*field, R"({"characterLimit": 5, "textDisplay": "NameText", "placeholder": "NameHint"})");
        field->awake();
    }
    void type(const std::string& text) {
        engine.input.typeText(text);
        frame();
    }
    void key(Key k) {
        engine.input.pressKey(k);
        frame();
    }
    InputField* field = nullptr;
    Text* shown = nullptr;
    GameObject* hint = nullptr;
    std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, TypingNeedsFocus) {
    type("ab");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(hint->activeSelf());
    tap({200.0f, 150.0f});
    EXPECT_TRUE(field->isFocused());
    // Focus alone hides the hint, while the text is still empty.
    EXPECT_FALSE(hint->activeSelf());
    type("ab");
    EXPECT_EQ(field->text(), "ab");
    // A single entry: what was typed without focus is neither reported nor kept for later.
    EXPECT_EQ(changes, (std::vector<std::string>{"ab"}));
}

TEST_F(InputFieldTest, TypeBackspaceLimitAndEnter) {
    field->activate();
    type("Bob");
    key(Key::Backspace);
    EXPECT_EQ(field->text(), "Bo");
    // "Bo" leaves room for three of these six characters.
    type("<b>xyz");  // cut at five characters
    EXPECT_EQ(field->text(), "Bo<b>");
    type("q");
    EXPECT_EQ(field->text(), "Bo<b>");
    EXPECT_EQ(shown->text, "Bo<b>");
    EXPECT_FALSE(shown->richText);  // a player's text is shown as typed
    key(Key::Enter);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Bo<b>"}));
    // One entry for each frame that changed the text, not for each character. The refused "q" adds
    // none.
    EXPECT_EQ(changes, (std::vector<std::string>{"Bob", "Bo", "Bo<b>"}));
}

TEST_F(InputFieldTest, CountsCharactersNotBytes) {
    field->activate();
    // The five characters that fit take 2 + 1 + 2 + 3 + 4 = 12 bytes, and "!" is the sixth.
    // Backspace then has to take the last four bytes together.
    type("\xC3\xA9t\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80!");  // é t é € 😀 !
    EXPECT_EQ(field->text(), "\xC3\xA9t\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    key(Key::Backspace);
    EXPECT_EQ(field->text(), "\xC3\xA9t\xC3\xA9\xE2\x82\xAC");
}

TEST_F(InputFieldTest, DropsControlCharactersAndBrokenBytes) {
    field->activate();
    // The literal is split because "\x1bb" would be read as one hex escape. \xFF cannot occur in
    // UTF-8, and \xC3 starts a two-byte character that is cut off here.
    type("a\n\t\x1b" "b\xFF\xC3");
    EXPECT_EQ(field->text(), "ab");
    // The first two bytes of a three-byte character: text set by code is cleaned as well.
    field->setText("\xE2\x82");
    EXPECT_EQ(field->text(), "");
}

TEST_F(InputFieldTest, PressElsewhereEndsTheEdit) {
    tap({200.0f, 150.0f});
    type("Al");
    tap({150.0f, 850.0f});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Al"}));
    EXPECT_FALSE(hint->activeSelf());  // not empty
}

TEST_F(InputFieldTest, ButtonThatGivesFocusInOneFrameKeepsIt) {
    GameObject& change = box("ChangeName", {400.0f, 800.0f, 100.0f, 100.0f});
    change.addComponent<Image>();
    change.addComponent<Button>().onClick.addListener([this] { field->activate(); });
    // Press and release are queued before a single frame, so the press outside the field, which
    // would end an edit, and the click that starts one are handled together. The focus must
    // survive.
    engine.input.pointerDown({450.0f, 850.0f});
    engine.input.pointerUp({450.0f, 850.0f});
    frame();
    EXPECT_TRUE(field->isFocused());
    type("Jo");
    EXPECT_EQ(field->text(), "Jo");
}

TEST_F(InputFieldTest, CodeSetsCutToTheLimitSilently) {
    field->setText("Alexander");
    EXPECT_EQ(field->text(), "Alexa");
    EXPECT_EQ(shown->text, "Alexa");
    // setText() updates the display without a frame and raises no change event.
    EXPECT_TRUE(changes.empty());
}

TEST_F(InputFieldTest, HidingTheFieldEndsTheEdit) {
    field->activate();
    type("Zed");
    // No frame runs after this: hiding the object itself ends the edit.
    field->gameObject().setActive(false);
    EXPECT_EQ(ended, (std::vector<std::string>{"Zed"}));
}

}  // namespace
}  // namespace engine::test
