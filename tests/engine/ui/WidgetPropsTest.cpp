/*
 * Loads widgets from JSON and checks the values they take and the exact complaint when a property
 * is wrong. Good input goes through the fixture's configure() and is read back from the fields;
 * bad input goes through failure(), which turns the thrown error into a string to compare.
 * Messages follow the form "Type.property: reason", and a fault of the whole object names the type
 * alone.
 */
#include "UiTestFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"

namespace engine::test {
namespace {

// The names are the ones scene data uses; create() gives null for a name nobody registered, and
// the streamed name tells which one is absent.
TEST(UiRegistry, EveryWidgetByClassName) {
    ComponentRegistry registry;
    registerUiComponents(registry);
    for (const char* name : {"Text", "Image", "Outline", "Button", "Slider", "ScrollRect", "InputField",
                             "VerticalLayoutGroup", "HorizontalLayoutGroup", "GridLayoutGroup"})
        EXPECT_NE(registry.create(name), nullptr) << name;
}

class WidgetProps : public UiTest {
protected:
    // A failed configure stops the scene load, so each attempt gets a fresh widget.
    template <class T>
    std::string failure(const char* json) {
        // Catches only the error type the binding throws. A JSON typo in a test raises the
        // parser's own exception type instead, which escapes and fails the test rather than
        // passing for a rejected property.
        try {
            FakeBinding binding(engine);
            o.addComponent<T>().configure(nlohmann::json::parse(json), binding);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        // Reached when configure() took the input. The word matches no expected message, so such a
        // test fails and shows it.
        return "accepted";
    }
    GameObject& o = box("Widget", {0, 0, 100, 100});
};

TEST_F(WidgetProps, TextTakesItsValues) {
    auto& t = o.addComponent<Text>();
    configure(t, R"({"text": "Hi", "fontSize": 28, "color": "#ff000080", "alignment": "bottomRight",
                     "bold": true, "richText": false, "raycastTarget": true})");
    EXPECT_EQ(t.text, "Hi");
    EXPECT_EQ(t.fontSize, 28.0f);
    // Alpha comes last in the hex form: 0x80 is 128.
    EXPECT_EQ(t.color, Color::fromRgba8(255, 0, 0, 128));
    EXPECT_EQ(t.alignment, Alignment::BottomRight);
    EXPECT_TRUE(t.bold);
    EXPECT_FALSE(t.richText);
    EXPECT_TRUE(t.raycastTarget);

    EXPECT_EQ(failure<Text>(R"({"fontSize": "big"})"), "Text.fontSize: expected a number, got \"big\"");
    EXPECT_EQ(failure<Text>(R"({"fontSize": 0})"), "Text.fontSize: must be above 0");
    // A colour list needs more than two numbers, and each must be within range. Only the
    // property's name is checked here, so the rest of the wording is free to change.
    EXPECT_NE(failure<Text>(R"({"color": [1, 0]})").find("Text.color"), std::string::npos);
    EXPECT_NE(failure<Text>(R"({"color": [2, 0, 0]})").find("Text.color"), std::string::npos);
    EXPECT_EQ(failure<Text>(R"({"font": "x"})"), "Text: unknown property \"font\"");
    EXPECT_EQ(failure<Text>(R"(["text"])"), "Text: properties must be an object, got [\"text\"]");
}

TEST_F(WidgetProps, ImageFillsAndChecksItsOrigin) {
    auto& img = o.addComponent<Image>();
    configure(img, R"({"sprite": "goldIcon", "fillMethod": "vertical", "fillAmount": 0.25, "color": [0, 0, 1]})");
    EXPECT_EQ(img.sprite, "goldIcon");
    // No origin was given, so the vertical method chose its own default.
    EXPECT_EQ(img.fillOrigin, Image::FillOrigin::Bottom);
    EXPECT_EQ(img.color, (Color{0.0f, 0.0f, 1.0f, 1.0f}));
    // A quarter of 200 is 50, and since y grows downward the bottom part starts at 200 - 50 = 150.
    EXPECT_EQ(img.filledPart({0, 0, 100, 200}), (Rect{0, 150, 100, 50}));

    configure(img, R"({"fillMethod": "horizontal", "fillOrigin": "right", "fillAmount": 0.5})");
    EXPECT_EQ(img.filledPart({0, 0, 100, 200}), (Rect{50, 0, 50, 200}));
    // The setter forgives what loading rejects: too large a value is clamped to 1 and NaN becomes
    // 0, while 1.5 in the JSON below is an error.
    img.setFillAmount(7.0f);
    EXPECT_EQ(img.fillAmount(), 1.0f);
    img.setFillAmount(std::nanf(""));
    EXPECT_EQ(img.fillAmount(), 0.0f);

    EXPECT_EQ(failure<Image>(R"({"fillMethod": "vertical", "fillOrigin": "left"})"), "Image.fillOrigin: does not suit the fill method");
    EXPECT_EQ(failure<Image>(R"({"fillAmount": 1.5})"), "Image.fillAmount: must be within 0..1");
    EXPECT_EQ(failure<Image>(R"({"fillMethod": "pie"})"),
              "Image.fillMethod: expected one of none, horizontal, vertical, radial, got \"pie\"");
}

TEST_F(WidgetProps, OutlineIsFoundOnlyWhileEnabled) {
    auto& img = o.addComponent<Image>();
    auto& outline = o.addComponent<Outline>();
    configure(outline, R"({"effectColor": "yellow", "effectDistance": [2, 2]})");
    // The image finds the outline on its own object. The second lookup below gives null, so the
    // enabled flag has to be looked at on each call.
    EXPECT_EQ(img.outline(), &outline);
    EXPECT_EQ(outline.effectDistance, (Vec2{2.0f, 2.0f}));
    outline.setEnabled(false);
    EXPECT_EQ(img.outline(), nullptr);
}

}  // namespace
}  // namespace engine::test
