#pragma once

namespace engine {

class Canvas;
class Engine;
class GameObject;
class Image;
class LookPainter;
class ShapePainter;
class Looks;
class Text;
class TextPainter;

// Draws the UI over the world: every Image and Text of the active UI objects in the canvas's
// drawing order, scaled with the canvas, cut to the clipping scroll views they lie in, with a
// blinking caret after the text of a focused input field. Objects wholly off screen are skipped.
class CanvasPainter {
public:
    CanvasPainter(const Looks& looks, LookPainter& painter, TextPainter& text, ShapePainter& shapes)
        : looks_(looks), painter_(painter), text_(text), shapes_(shapes) {}
    void draw(Engine& engine);

private:
    void drawImage(const Image& image, const Canvas& canvas, const GameObject& object);
    void drawText(const Text& text, const Canvas& canvas, const GameObject& object);

    const Looks& looks_;
    LookPainter& painter_;
    TextPainter& text_;
    ShapePainter& shapes_;
};

}  // namespace engine
