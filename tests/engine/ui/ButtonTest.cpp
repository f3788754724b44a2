/*
 * Runs a button through presses, moves and releases at canvas points and checks which method calls
 * come out. The fixture binds the button's click by name to a recorder on another object, so each
 * test reads the outcome from the recorder's list of arguments. Some tests load a new binding
 * first, which replaces the fixture's one. The last two cover bindings that load but find no
 * method at the tap, and bindings that are refused while loading.
 */
#include "engine/ui/Button.h"

#include "UiTestFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::test {
namespace {

class ButtonTest : public UiTest {
protected:
    // The target is bound in the initializer list because a reference needs it, and it has to
    // exist before configure() looks up "UIManager": an unknown target name throws.
    ButtonTest() : manager(engine.activeScene().createObject("UIManager").addComponent<CallRecorder>()) {
        GameObject& o = box("PlayButton", {100.0f, 100.0f, 200.0f, 100.0f});
        o.addComponent<Image>();
        button = &o.addComponent<Button>();
        configure(*button, R"({"onClick": {"target": "UIManager", "method": "clicked", "arg": 3}})");
    }
    CallRecorder& manager;
    Button* button = nullptr;
};

TEST_F(ButtonTest, BrightButtonCallsItsMethodWithItsArgument) {
    tap({150.0f, 150.0f});
    ASSERT_EQ(manager.calls.size(), 1u);
    EXPECT_EQ(manager.calls[0], MethodArg(3));
}

TEST_F(ButtonTest, DimmedButtonIgnoresTapsAndIsTinted) {
    button->interactable = false;
    tap({150.0f, 150.0f});
    EXPECT_TRUE(manager.calls.empty());
    EXPECT_EQ(button->gameObject().getComponent<Image>()->drawColor(), button->dimmedColor);

    button->interactable = true;
    tap({150.0f, 150.0f});
    EXPECT_EQ(manager.calls.size(), 1u);
}

TEST_F(ButtonTest, TapCountsOnlyWhenReleasedOverTheButton) {
    // The button spans x 100 to 300 and y 100 to 200, so (150, 150) is inside it and (600, 600)
    // outside.
    press({150.0f, 150.0f});
    moveTo({600.0f, 600.0f});
    release({600.0f, 600.0f});
    EXPECT_TRUE(manager.calls.empty());

    // Pressed elsewhere, released over it: not a tap on it either.
    press({600.0f, 600.0f});
    release({150.0f, 150.0f});
    EXPECT_TRUE(manager.calls.empty());
}

TEST_F(ButtonTest, LabelTapReachesTheButton) {
    // Placed at (0, 0) in its parent with the parent's size, the label covers the whole button, so
    // the point tapped lies over both.
    GameObject& label = box("Label", {0.0f, 0.0f, 200.0f, 100.0f}, &button->gameObject());
    label.addComponent<Text>().raycastTarget = true;
    tap({150.0f, 150.0f});
    EXPECT_EQ(manager.calls.size(), 1u);
}

TEST_F(ButtonTest, ArgumentFormsAndSeveralBindings) {
    // Three calls and not four are expected, as this load replaces the binding made by the
    // fixture. The calls come in the order of the array.
    configure(*button, R"({"onClick": [
        {"target": "UIManager", "method": "clicked"},
        {"target": "UIManager", "method": "clicked", "arg": "shop"},
        {"target": "UIManager", "method": "clicked", "arg": {"object": "PlayButton"}}]})");
    tap({150.0f, 150.0f});
    ASSERT_EQ(manager.calls.size(), 3u);
    EXPECT_EQ(manager.calls[0], MethodArg());
    EXPECT_EQ(manager.calls[1], MethodArg(std::string("shop")));
    EXPECT_EQ(manager.calls[2], MethodArg(&button->gameObject()));
}

TEST_F(ButtonTest, MissingMethodIsLoggedNotThrown) {
    configure(*button, R"({"onClick": {"target": "UIManager", "method": "noSuchMethod"}})");
    std::vector<std::string> errors;
    // The sink holds a reference to the local errors, so the previous one goes back before the
    // ASSERT below, which can leave the test early.
    auto previous = Log::setSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    EXPECT_NO_THROW(tap({150.0f, 150.0f}));
    Log::setSink(previous);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("UIManager"), std::string::npos);
    EXPECT_NE(errors[0].find("noSuchMethod"), std::string::npos);
    // The binding stays in the list after the failed call, with no receiver.
    EXPECT_EQ(button->onClick.bindings()[0].receiver(), nullptr);
}

TEST_F(ButtonTest, BadBindingsFailTheLoadNamingTheProperty) {
    EXPECT_THROW(configure(*button, R"({"onClick": {"target": "Nobody", "method": "clicked"}})"), std::runtime_error);
    // In order: no method, a fraction as argument, an unknown key in the binding, a string for a
    // flag, and an unknown property.
    const char* bad[] = {
        R"({"onClick": {"target": "UIManager"}})",
        R"({"onClick": {"target": "UIManager", "method": "clicked", "arg": 2.5}})",
        R"({"onClick": {"target": "UIManager", "method": "clicked", "extra": 1}})",
        R"({"interactable": "yes"})",
        R"({"colour": "red"})",
    };
    for (const char* json : bad) {
        try {
            configure(*button, json);
            ADD_FAILURE() << "accepted " << json;
        } catch (const std::runtime_error& e) {
            // Only std::runtime_error is caught. The JSON library's own exceptions derive from
            // std::exception, so a raw type error would get past this handler and fail the test.
            EXPECT_NE(std::string(e.what()).find("Button"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace engine::test
