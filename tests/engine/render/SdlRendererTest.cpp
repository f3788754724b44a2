/*
 * Builds small scenes, lets the engine draw a frame and checks colours at chosen pixels, which
 * tests the path from components through camera or canvas to the final surface. Objects must be
 * set up before frame() is called, and a change shows only in the next frame. UI positions are
 * canvas units, halved on screen, while world positions go through the camera with the origin at
 * pixel (270, 480). Most checks use a point well inside or well outside a shape, so soft edges do
 * not matter. Text is judged by counts and bounding boxes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/OutlineRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

using test::countPixels;
using test::near;
using test::pixelAt;
using test::Rgba;

class SdlRendererTest : public ::testing::Test, public test::RenderFixture {
protected:
    // A camera at the origin: 48 pixels per world unit across, half that up the world (60 degrees).
    Camera& addCamera() {
        GameObject& o = engine.activeScene().createObject("Main Camera");
        Camera& camera = o.addComponent<Camera>();
        camera.backgroundColor = Color::fromRgba8(0, 0, 40);
        return camera;
    }
    // The size is in world units. A 2 by 2 sprite at the origin is 2 * 48 = 96 pixels wide and
    // half that, 48, high, centred on (270, 480).
    SpriteRenderer& addSprite(const std::string& name, const std::string& sprite, Vec3 position, Vec2 size) {
        GameObject& o = engine.activeScene().createObject(name);
        o.transform.position = position;
        SpriteRenderer& s = o.addComponent<SpriteRenderer>();
        s.sprite = sprite;
        s.size = size;
        return s;
    }
};

TEST_F(SdlRendererTest, DrawsTheCameraBackgroundTheWorldAndTheCanvasWhereTheyAre) {
    addCamera();
    addSprite("Coin", "coin", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f});  // x 222..318, y 456..504 on screen
    Image& image = uiObject("Panel", {40.0f, 40.0f, 200.0f, 100.0f}).addComponent<Image>();  // screen 20,20 100x50
    image.color = Color::fromRgba8(255, 0, 0);
    Text& text = uiObject("Label", {40.0f, 300.0f, 800.0f, 200.0f}).addComponent<Text>();   // screen 20,150 400x100
    text.text = "HELLO";
    text.fontSize = 80.0f;
    text.color = Color::fromRgba8(255, 255, 255);

    // this-> is needed because the local variable has the same name and hides the method.
    SDL_Surface* frame = this->frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->w, 540);
    EXPECT_EQ(frame->h, 960);
    EXPECT_TRUE(near(pixelAt(frame, 5, 900), 0, 0, 40));
    EXPECT_TRUE(near(pixelAt(frame, 70, 45), 255, 0, 0));
    // The coin's look is #00c000, and hex c0 is 192.
    EXPECT_TRUE(near(pixelAt(frame, 270, 480), 0, 192, 0));
    // This point is inside the coin's box but outside its ellipse: 46 of 48 pixels left of the
    // centre and 20 of 24 above it.
    EXPECT_TRUE(near(pixelAt(frame, 224, 460), 0, 0, 40)) << "a circle leaves the corners of its box";
    // The wide tolerance takes in some softened glyph edges, and the count is a low bound, so the
    // test does not depend on exact glyph shapes.
    int white = countPixels(frame, {20.0f, 150.0f, 400.0f, 100.0f}, [](Rgba p) { return near(p, 255, 255, 255, 30); });
    EXPECT_GT(white, 300);
    // The text's box ends at y 250, so the area from 260 down must be plain background.
    EXPECT_EQ(countPixels(frame, {20.0f, 260.0f, 400.0f, 100.0f}, [](Rgba p) { return !near(p, 0, 0, 40); }), 0)
        << "nothing is drawn below the text";
}

TEST_F(SdlRendererTest, TextMarkupDrawsEachRunInItsColour) {
    Text& text = uiObject("Label", {0.0f, 0.0f, 1000.0f, 200.0f}).addComponent<Text>();
    text.text = "<color=#ff0000>RRRR</color> <color=#00ff00>GGGG</color> <b>BOLD</b>";
    text.fontSize = 60.0f;
    SDL_Surface* frame = this->frame();
    Rect area{0.0f, 0.0f, 500.0f, 100.0f};
    // Each test asks for one strong channel and two weak ones, which leaves out edge pixels
    // blended far towards the black background.
    int red = countPixels(frame, area, [](Rgba p) { return p.r > 200 && p.g < 60 && p.b < 60; });
    int green = countPixels(frame, area, [](Rgba p) { return p.g > 200 && p.r < 60 && p.b < 60; });
    int white = countPixels(frame, area, [](Rgba p) { return p.r > 200 && p.g > 200 && p.b > 200; });
    EXPECT_GT(red, 100);
    EXPECT_GT(green, 100);
    EXPECT_GT(white, 100);
    // The green run stands right of the red one.
    int redRight = 0, greenLeft = 500;
    for (int x = 0; x < 500; ++x)
        for (int y = 0; y < 100; ++y) {
            Rgba p = pixelAt(frame, x, y);
            if (p.r > 200 && p.g < 60) redRight = std::max(redRight, x);
            if (p.g > 200 && p.r < 60) greenLeft = std::min(greenLeft, x);
        }
    EXPECT_LT(redRight, greenLeft);
}

// The ink of a text: the bounding box of its white pixels within `area`.
Rect inkOf(SDL_Surface* frame, Rect area) {
    // The extremes start beyond any pixel, so the first match sets all four. x1 stays at -1 when
    // nothing matches, which gives the empty rect below. pixelAt() does not check bounds, so the
    // area must lie on the frame.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.h); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.w); ++x)
            if (near(pixelAt(frame, x, y), 255, 255, 255, 60)) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};
    // Both end pixels belong to the ink, hence the + 1: columns 10 to 12 are three wide.
    return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1), static_cast<float>(y1 - y0 + 1)};
}

TEST_F(SdlRendererTest, TextUnderAUiScaleIsDrawnAtTheScaledSize) {
    // The same word at 80 unscaled and at 40 under a scale of 2, one above the other.
    Text& plain = uiObject("Plain", {0.0f, 0.0f, 1000.0f, 200.0f}).addComponent<Text>();
    plain.fontSize = 80.0f;
    GameObject& scaled = uiObject("Scaled", {0.0f, 400.0f, 500.0f, 100.0f});
    scaled.rect.scale = 2.0f;
    GameObject& label = uiObject("Label", {0.0f, 0.0f, 500.0f, 100.0f});
    // From here the label's (0, 0) is the parent's corner, so its text starts at canvas y 400, and
    // the parent's scale of 2 brings its font of 40 up to 80.
    label.setParent(&scaled);
    Text& small = label.addComponent<Text>();
    small.fontSize = 40.0f;
    plain.text = small.text = "HELLO";

    SDL_Surface* frame = this->frame();
    // The split at y 150 keeps the words apart: the plain one has a box from 0 to 100, the scaled
    // one from 200 to 300.
    Rect a = inkOf(frame, {0.0f, 0.0f, 540.0f, 150.0f}), b = inkOf(frame, {0.0f, 150.0f, 540.0f, 300.0f});
    ASSERT_GT(a.w, 0.0f);
    EXPECT_NEAR(b.w, a.w, 1.0f);
    EXPECT_NEAR(b.h, a.h, 1.0f);
    EXPECT_NEAR(b.x, a.x, 1.0f);
    EXPECT_NEAR(b.y - a.y, 200.0f, 1.0f);  // canvas 400 at the frame's scale of 0.5
}

TEST_F(SdlRendererTest, AShrinkingTextIsDrawnFromTheTexturesOfItsSizeScaled) {
    // Its pivot at its centre, canvas (400, 200).
    GameObject& word = uiObject("Word", {400.0f, 200.0f, 600.0f, 200.0f});
    // Moving the pivot to the middle makes the position (400, 200) the centre of the box, so the
    // word shrinks towards that point and not towards a corner.
    word.rect.pivot = {0.5f, 0.5f};
    Text& text = word.addComponent<Text>();
    text.alignment = Alignment::Center;
    text.fontSize = 80.0f;
    text.text = "-1.23M";
    const Rect area{0.0f, 0.0f, 540.0f, 300.0f};
    const Rect full = inkOf(frame(), area);
    // Read after the first frame, which has made the textures for the full size.
    const std::size_t textures = renderer->textTextureCount();
    ASSERT_GT(textures, 0u);
    // Steps through scales just below 1 as a shrinking animation would. A growing count would mean
    // text rendered anew for each step, with textures piling up frame by frame.
    for (float scale = 0.99f; scale > 0.84f; scale -= 0.01f) {
        word.rect.scale = scale;
        frame();
        EXPECT_EQ(renderer->textTextureCount(), textures) << "at " << scale;
    }
    // The object still has the scale of the loop's last step, so that value is what the width is
    // compared with.
    const Rect small = inkOf(frame(), area);
    EXPECT_NEAR(small.w, full.w * word.rect.scale, 3.0f) << "drawn at its scale";
    EXPECT_NEAR(small.x + small.w / 2.0f, full.x + full.w / 2.0f, 2.0f) << "about its pivot";
}

TEST_F(SdlRendererTest, HorizontalFillOfAHalfFillsTheLeftHalf) {
    Image& bar = uiObject("Bar", {0.0f, 600.0f, 400.0f, 100.0f}).addComponent<Image>();  // screen 0,300 200x50
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.setFillAmount(0.5f);
    SDL_Surface* frame = this->frame();
    int filled = countPixels(frame, {0.0f, 300.0f, 200.0f, 50.0f}, [](Rgba p) { return near(p, 255, 255, 255, 60); });
    // Half of 200 x 50 is 5000 pixels. The margin of 100 is two columns of 50, enough for a soft
    // edge at the cut.
    EXPECT_NEAR(filled, 100 * 50, 100);
    EXPECT_TRUE(near(pixelAt(frame, 50, 325), 255, 255, 255));
    EXPECT_TRUE(near(pixelAt(frame, 150, 325), 0, 0, 0));

    // The same half is now measured from the other end, so the two sample points swap colours.
    bar.fillOrigin = Image::FillOrigin::Right;
    frame = this->frame();
    EXPECT_TRUE(near(pixelAt(frame, 50, 325), 0, 0, 0));
    EXPECT_TRUE(near(pixelAt(frame, 150, 325), 255, 255, 255));

    bar.setFillAmount(0.0f);
    frame = this->frame();
    EXPECT_EQ(countPixels(frame, {0.0f, 300.0f, 200.0f, 50.0f}, [](Rgba p) { return !near(p, 0, 0, 0); }), 0);
}

TEST_F(SdlRendererTest, RadialFillSweepsClockwiseFromTheTop) {
    Image& dial = uiObject("Dial", {200.0f, 200.0f, 200.0f, 200.0f}).addComponent<Image>();  // screen 100,100 100x100
    dial.sprite = "box";
    dial.fillMethod = Image::FillMethod::Radial;
    dial.fillOrigin = Image::FillOrigin::Top;
    dial.setFillAmount(0.25f);
    SDL_Surface* frame = this->frame();
    // The dial's centre is (150, 150) and the samples lie 25 pixels from it along both axes, one
    // to a quarter. A fill of 0.25 clockwise from the top covers exactly the top right quarter.
    EXPECT_TRUE(near(pixelAt(frame, 175, 125), 255, 255, 255));  // top right
    EXPECT_TRUE(near(pixelAt(frame, 125, 125), 0, 0, 0));        // top left
    EXPECT_TRUE(near(pixelAt(frame, 175, 175), 0, 0, 0));        // bottom right

    // The sweep still begins at the top but runs the other way, so the top left quarter is filled
    // instead.
    dial.fillClockwise = false;
    frame = this->frame();
    EXPECT_TRUE(near(pixelAt(frame, 125, 125), 255, 255, 255));
    EXPECT_TRUE(near(pixelAt(frame, 175, 125), 0, 0, 0));
}

TEST_F(SdlRendererTest, NearerSpritesDrawOverFartherOnesUnlessTheirSortingOrderIsLower) {
    addCamera();
    SpriteRenderer& nearer = addSprite("Near", "box", {0.0f, 0.0f, -0.5f}, {4.0f, 4.0f});
    nearer.color = Color::fromRgba8(0, 0, 255);
    SpriteRenderer& farther = addSprite("Far", "box", {0.0f, 0.0f, 0.5f}, {4.0f, 4.0f});
    farther.color = Color::fromRgba8(255, 0, 0);
    // Both squares cover the centre of the screen, so its colour tells which one was drawn last.
    // With equal sorting orders the distance decides.
    EXPECT_TRUE(near(pixelAt(frame(), 270, 480), 0, 0, 255));

    // The nearer square keeps its default order. The higher order wins over distance, which is
    // what lets a scene force a sprite to the front.
    farther.sortingOrder = 1;
    EXPECT_TRUE(near(pixelAt(frame(), 270, 480), 255, 0, 0));
}

TEST_F(SdlRendererTest, HighlightsParticlesAndHiddenSprites) {
    addCamera();
    // The centre is at 270 - 3 * 48 = 126, and half the width is 48 pixels.
    SpriteRenderer& tower = addSprite("Tower", "box", {-3.0f, 0.0f, 0.0f}, {2.0f, 2.0f});  // x 78..174, y 456..504
    tower.color = Color::fromRgba8(0, 0, 255);
    OutlineRenderer& highlight = tower.gameObject().addComponent<OutlineRenderer>();
    highlight.outline = true;
    highlight.outlineColor = Color::fromRgba8(255, 255, 0);

    GameObject& burstObject = engine.activeScene().createObject("Burst");
    burstObject.transform.position = {3.0f, 0.0f, 0.0f};  // x 414
    ParticleSystem& burst = burstObject.addComponent<ParticleSystem>();
    burst.burst = 10;
    // Without speed the particles stay where they start, so one pixel at the emitter is enough to
    // see them. At 0.5 units they are about 24 pixels wide.
    burst.speed = 0.0f;
    burst.size = 0.5f;
    burst.color = Color::fromRgba8(0, 255, 0);
    burst.play();

    SpriteRenderer& hidden = addSprite("Hidden", "box", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f});
    // This sprite would cover the screen centre, so the background colour found there shows it was
    // skipped.
    hidden.visible = false;

    SDL_Surface* frame = this->frame();
    // One pixel inside the tower's left edge at 78, so the outline must reach the edge of the
    // sprite itself and not just surround it at a distance.
    EXPECT_TRUE(near(pixelAt(frame, 79, 480), 255, 255, 0));
    EXPECT_TRUE(near(pixelAt(frame, 126, 480), 0, 0, 255));
    EXPECT_TRUE(near(pixelAt(frame, 414, 480), 0, 255, 0));
    EXPECT_TRUE(near(pixelAt(frame, 270, 480), 0, 0, 40));
}

TEST_F(SdlRendererTest, ScrollViewsCutTheirContentToTheViewport) {
    GameObject& view = uiObject("View", {100.0f, 100.0f, 400.0f, 200.0f});  // screen 50,50 200x100
    ScrollRect& scroll = view.addComponent<ScrollRect>();
    GameObject& content = uiObject("Content", {0.0f, 0.0f, 400.0f, 800.0f});
    // The content starts at the view's corner and is 800 canvas units high, so on screen it runs
    // from y 50 to 450 while the viewport ends at 150.
    content.setParent(&view);
    scroll.content = &content;
    content.addComponent<Image>();
    SDL_Surface* frame = this->frame();
    EXPECT_TRUE(near(pixelAt(frame, 100, 100), 255, 255, 255));
    // y 200 is inside the content but below the viewport, so only clipping can leave it black.
    // Turning clipContent off below makes the same point white.
    EXPECT_TRUE(near(pixelAt(frame, 100, 200), 0, 0, 0)) << "content below the viewport stays hidden";

    scroll.clipContent = false;
    EXPECT_TRUE(near(pixelAt(this->frame(), 100, 200), 255, 255, 255));
}

TEST_F(SdlRendererTest, AFocusedFieldShowsACaret) {
    GameObject& fieldObject = uiObject("Field", {100.0f, 100.0f, 400.0f, 80.0f});  // screen 50,50 200x40
    InputField& field = fieldObject.addComponent<InputField>();
    GameObject& display = uiObject("FieldText", {0.0f, 0.0f, 400.0f, 80.0f});
    display.setParent(&fieldObject);
    Text& text = display.addComponent<Text>();
    text.fontSize = 40.0f;
    field.textDisplay = &display;
    // A strip at the left end of the field. The text is empty, so a caret belongs at its start and
    // nothing else can light these pixels.
    Rect caretArea{50.0f, 50.0f, 6.0f, 40.0f};
    auto lit = [](Rgba p) { return !near(p, 0, 0, 0); };
    // The frame before activate() shows the strip dark, so the light counted afterwards comes from
    // the focus.
    EXPECT_EQ(countPixels(frame(), caretArea, lit), 0);
    field.activate();
    EXPECT_GT(countPixels(frame(), caretArea, lit), 20);
}

// One look and which parts of its box it must fill. Left and right corners share a flag because
// the shapes tested are symmetrical.
struct ShapeCase {
    const char* sprite;
    bool centreFilled;
    bool topCornersFilled;
    bool bottomCornersFilled;
};

class ShapeLooks : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeLooks, FillTheirShapeAndNotTheWholeBox) {
    // A fixture of its own for each case, since this suite's base class carries just the
    // parameter.
    test::RenderFixture f;
    Image& image = f.uiObject("Shape", {200.0f, 200.0f, 200.0f, 200.0f}).addComponent<Image>();  // screen 100,100 100x100
    image.sprite = GetParam().sprite;
    SDL_Surface* frame = f.frame();
    auto filled = [&](int x, int y) { return near(pixelAt(frame, x, y), 255, 255, 255); };
    // The box covers 100 to 199 on both axes. The corner samples lie two pixels inside it, close
    // enough that a rounded corner leaves them empty.
    EXPECT_EQ(filled(150, 150), GetParam().centreFilled);
    EXPECT_EQ(filled(102, 102), GetParam().topCornersFilled);
    EXPECT_EQ(filled(197, 102), GetParam().topCornersFilled);
    EXPECT_EQ(filled(102, 197), GetParam().bottomCornersFilled);
    EXPECT_EQ(filled(197, 197), GetParam().bottomCornersFilled);
    EXPECT_TRUE(filled(150, 103)) << "the top middle is inside every shape";
}

// The ring is the one with an empty centre, and the triangle stands on its base, so its bottom
// corners are filled and its top ones are not.
INSTANTIATE_TEST_SUITE_P(All, ShapeLooks,
                         ::testing::Values(ShapeCase{"box", true, true, true}, ShapeCase{"circle", true, false, false},
                                           ShapeCase{"roundrect", true, false, false}, ShapeCase{"diamond", true, false, false},
                                           ShapeCase{"triangle", true, false, true}, ShapeCase{"ring", false, false, false},
                                           ShapeCase{"hexagon", true, false, false}));

TEST_F(SdlRendererTest, FrameFollowsTheScreenSize) {
    // Drawn once at the old size first, so the test covers replacing an existing frame and not
    // just making the first one.
    frame();
    engine.screenSize = {300.0f, 200.0f};
    SDL_Surface* resized = frame();
    EXPECT_EQ(resized->w, 300);
    EXPECT_EQ(resized->h, 200);
}

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    // PNG stores numbers with the highest byte first. The cast matters where char is signed: 960
    // is 00 00 03 c0, and c0 taken as negative would fill the upper bits with ones.
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

TEST_F(SdlRendererTest, ScreenshotIsAPngOfTheFrame) {
    std::string error;
    // The process id keeps test runs going on at the same time from writing to one file.
    auto path = std::filesystem::temp_directory_path() / ("vorlanth-render-" + std::to_string(::getpid()) + ".png");
    // No frame has been drawn yet, so there is nothing to save: the call must return false and say
    // why.
    EXPECT_FALSE(renderer->saveScreenshot(path.string(), error));
    EXPECT_NE(error, "");

    uiObject("Panel", {0.0f, 0.0f, 100.0f, 100.0f}).addComponent<Image>();
    frame();
    ASSERT_TRUE(renderer->saveScreenshot(path.string(), error)) << error;
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Removed before the checks, because a failing ASSERT leaves the test at once and would leave
    // the file behind.
    std::filesystem::remove(path);
    // 33 bytes are the 8 of the signature and the 25 of the first chunk: 4 for its length, 4 for
    // its name, 13 of data and 4 of checksum. The reads below stay within them.
    ASSERT_GT(bytes.size(), 33u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(bytes.substr(12, 4), "IHDR");
    // The data of the first chunk starts at byte 16 with the width, followed by the height at byte
    // 20.
    EXPECT_EQ(bigEndian(bytes, 16), 540u);
    EXPECT_EQ(bigEndian(bytes, 20), 960u);

    // A frame exists by now, so the path is the cause of this failure, and the message must name
    // it.
    EXPECT_FALSE(renderer->saveScreenshot("/nonexistent-dir/shot.png", error));
    EXPECT_NE(error.find("/nonexistent-dir/shot.png"), std::string::npos);
}

}  // namespace
}  // namespace engine
