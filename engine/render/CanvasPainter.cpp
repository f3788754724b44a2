/*
 * Walks the UI objects in drawing order and paints the enabled images and texts of each, setting a
 * clip before an object that has a visible area and lifting it afterwards so the next one starts
 * unclipped. Images turn into a screen quad plus the part of it that is filled. Texts are laid out
 * at one scale and may be zoomed to another, and a focused input field's caret follows its text.
 * Both paths convert canvas units to screen pixels with the canvas scale times the placement
 * scale.
 */
#include "engine/render/CanvasPainter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/render/LookPainter.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/Looks.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr float kQuarterTurn = 1.57079632679489661923f;

// Empty rects and rects that only touch an edge count as off screen: x = -50 with w = 50 ends at 0
// and fails the test.
bool onScreen(Rect r, Vec2 screen) { return r.w > 0.0f && r.h > 0.0f && r.x < screen.x && r.y < screen.y && r.x + r.w > 0.0f && r.y + r.h > 0.0f; }

// Translates the image's fill into what the painter cuts away. The kept rect is relative to the
// image's own corner: a filled part at x = 200 in an image at x = 100 gives keep.x = 100. Without
// a fill method the part stays at its defaults.
ShapePart partOf(const Image& image, Rect screenRect) {
    ShapePart part;
    switch (image.fillMethod) {
        case Image::FillMethod::None: break;
        case Image::FillMethod::Horizontal:
        case Image::FillMethod::Vertical: {
            Rect filled = image.filledPart(screenRect);
            part.keep = Rect{filled.x - screenRect.x, filled.y - screenRect.y, filled.w, filled.h};
            break;
        }
        case Image::FillMethod::Radial: {
            // Start angles go in quarter turns from the top through right and bottom, so Bottom
            // starts at about 3.14.
            float start = image.fillOrigin == Image::FillOrigin::Top     ? 0.0f
                        : image.fillOrigin == Image::FillOrigin::Right   ? kQuarterTurn
                        : image.fillOrigin == Image::FillOrigin::Bottom  ? 2.0f * kQuarterTurn
                                                                         : 3.0f * kQuarterTurn;
            // The default sweep's amount stands for a fill of 1, and the sign carries the
            // direction: a counterclockwise fill of 0.25 gives minus a quarter of it.
            float amount = Sweep{}.amount * image.fillAmount();
            part.sweep = {start, image.fillClockwise ? amount : -amount};
            break;
        }
    }
    return part;
}

}  // namespace

void CanvasPainter::draw(Engine& engine) {
    const Canvas canvas = Canvas::of(engine);
    forEachUiObjectInDrawOrder(engine, [&](GameObject& object) {
        if (!object.activeInHierarchy()) return;
        // No value means that no clip applies to the object.
        std::optional<Rect> visible = ScrollRect::visibleArea(object, canvas);
        if (visible && !shapes_.clipTo(*visible)) return;
        for (const auto& component : object.components()) {
            if (!component->enabled()) continue;
            if (auto* image = dynamic_cast<const Image*>(component.get()))
                drawImage(*image, canvas, object);
            else if (auto* text = dynamic_cast<const Text*>(component.get()))
                drawText(*text, canvas, object);
        }
        if (visible) shapes_.clipTo(std::nullopt);
    });
}

void CanvasPainter::drawImage(const Image& image, const Canvas& canvas, const GameObject& object) {
    const Canvas::Placement placement = Canvas::placementOf(object);
    Rect rect = canvas.toScreen(placement.rect);
    if (!onScreen(rect, object.scene().engine().screenSize)) return;
    const Look& look = looks_.find(image.sprite);
    ShapePart part = partOf(image, rect);
    // An empty fill returns before the outline is drawn, or an empty bar would still show its
    // silhouettes.
    if (part.keep && !(part.keep->w > 0.0f && part.keep->h > 0.0f)) return;
    if (image.fillMethod == Image::FillMethod::Radial && image.fillAmount() <= 0.0f) return;
    Quad quad = Quad::of(rect);
    if (const Outline* outline = image.outline()) {
        // The distance is in canvas units: 2 at a combined scale of 1.5 puts the four silhouettes
        // 3 pixels out along each diagonal. They are drawn first so the image covers their middle,
        // and cut to the same part as the image.
        Vec2 d = outline->effectDistance * (canvas.scale() * placement.scale);
        for (Vec2 side : {Vec2{d.x, d.y}, Vec2{-d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, -d.y}})
            painter_.drawSilhouette(look, quad.moved(side), outline->effectColor, part);
    }
    painter_.draw(look, quad, image.drawColor(), part);
}

void CanvasPainter::drawText(const Text& text, const Canvas& canvas, const GameObject& object) {
    const Canvas::Placement placement = Canvas::placementOf(object);
    Rect rect = canvas.toScreen(placement.rect);
    // Screen pixels per canvas unit of this text: its sizes grow with the UI scales above it.
    const float scale = canvas.scale() * placement.scale;
    Vec2 screen = object.scene().engine().screenSize;
    // Text may run past its rect, so only a rect far off screen is skipped.
    float margin = std::max(rect.w, rect.h) + text.fontSize * scale;
    // For a 100 by 20 rect with a 20 pixel font the margin is 120, so a 340 by 260 area is tested.
    if (!onScreen({rect.x - margin, rect.y - margin, rect.w + 2.0f * margin, rect.h + 2.0f * margin}, screen)) return;
    // A text grown or shrunk by its own scale (a floating word shrinking as it rises) is laid out at
    // its parents' scale and drawn zoomed about its pivot: the textures of that size serve every
    // frame of the shrinking, where laying out at each new size would render new ones.
    const float own = object.rect.scale;
    TextPainter::Zoom zoom;
    float layoutScale = scale;
    Rect layoutRect = rect;
    // The scale is divided by below, so zero and negative values keep the plain layout; 1 needs no
    // zoom.
    if (own > 0.0f && own != 1.0f) {
        zoom.factor = own;
        zoom.about = {rect.x + object.rect.pivot.x * rect.w, rect.y + object.rect.pivot.y * rect.h};
        layoutScale = scale / own;
        // Undoes the own scale about the pivot, so that zooming brings the text back onto rect.
        // With own = 0.5, x = 200, w = 100 and a centred pivot, about.x is 250 and the layout rect
        // spans 150 to 350; halved about 250 it is 200 to 300 again.
        layoutRect = {zoom.about.x - object.rect.pivot.x * rect.w / own, zoom.about.y - object.rect.pivot.y * rect.h / own,
                      rect.w / own, rect.h / own};
    }
    std::optional<TextPainter::Shadow> shadow;
    if (const Outline* outline = text.outline())
        shadow = TextPainter::Shadow{outline->effectColor, outline->effectDistance * layoutScale};
    auto placed = text_.draw(text.runs(), layoutRect, {text.alignment, text.wrap, layoutScale, text.ellipsis}, text.tint(), shadow, zoom);

    // The field is the display's parent in every scene; the caret shows half of each second.
    const auto* field = object.parent() ? object.parent()->getComponent<InputField>() : nullptr;
    const Engine& engine = object.scene().engine();
    // Comparing with textDisplay keeps the caret off other texts under the same field. At time 3.2
    // the caret shows, at 3.7 it does not.
    if (!field || !field->isFocused() || field->textDisplay != &object || std::fmod(engine.time.time, 1.0) >= 0.5) return;
    float height = text.fontSize * scale;
    // With nothing placed, the caret stands where the alignment puts an empty line; otherwise it
    // follows the end of the last placed piece.
    Vec2 at = placed.empty() ? Vec2{rect.x + rect.w * alignmentFractions(text.alignment).x,
                                    rect.y + (rect.h - height) * alignmentFractions(text.alignment).y}
                             : Vec2{placed.back().position.x + placed.back().width, placed.back().position.y};
    // The width scales with the text but stays at least one pixel, so the caret does not vanish at
    // small scales.
    shapes_.fillRect({at.x + 1.0f, at.y, std::max(1.0f, 3.0f * scale), height * 1.15f}, text.color * text.tint());
}

}  // namespace engine
