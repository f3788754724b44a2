#pragma once

namespace engine {

class Camera;
class Engine;
class LookPainter;
class Looks;
class ShapePainter;

// Draws the world through a camera: sprites by sorting order, then farther before nearer, each
// with its look and, while highlighted, its outline; particle systems as dots at their own depth.
// Whatever lies wholly off screen (pooled objects parked away) is skipped.
class WorldPainter {
public:
    WorldPainter(const Looks& looks, LookPainter& painter, ShapePainter& shapes) : looks_(looks), painter_(painter), shapes_(shapes) {}
    void draw(Engine& engine, const Camera& camera);

private:
    const Looks& looks_;
    LookPainter& painter_;
    ShapePainter& shapes_;
};

}  // namespace engine
