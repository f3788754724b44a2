/*
 * Lets tests draw real frames without a display and read the result back pixel by pixel.
 * RenderFixture sets SDL's headless drivers, hands an SDL renderer with a fixed set of looks to an
 * engine, and runs one engine frame per call to get a surface. The free functions then sample or
 * count pixels on that surface. Canvas units are twice as fine as frame pixels, so a test places
 * things in canvas units and checks them at half those numbers.
 */
#pragma once
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/render/Looks.h"
#include "engine/render/SdlRenderer.h"

namespace engine::test {

// SDL looks at these variables when it starts its video and audio, so this has to run first. The
// final 1 replaces a value already set in the environment.
inline void useHeadlessSdlDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

struct Rgba {
    Uint8 r, g, b, a;
};

// Expects four bytes per pixel in the order red, green, blue, alpha. Rows are pitch bytes apart,
// which can be more than four times the width. There is no bounds check, so x and y must lie on
// the surface.
inline Rgba pixelAt(SDL_Surface* s, int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// The right and bottom edges are excluded: {20, 150, 400, 100} covers x 20 to 419 and y 150 to
// 249. Positions off the surface are skipped, so an area may hang over its edge.
inline int countPixels(SDL_Surface* s, Rect area, const std::function<bool(Rgba)>& match) {
    int n = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.h); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.w); ++x)
            if (x >= 0 && y >= 0 && x < s->w && y < s->h && match(pixelAt(s, x, y))) ++n;
    return n;
}

// Alpha is ignored. With the usual tolerance a channel expected at 192 may be 184 to 200, which
// leaves room for rounding in the blending.
inline bool near(Rgba p, Uint8 r, Uint8 g, Uint8 b, int tolerance = 8) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

inline Looks testLooks() {
    std::vector<std::string> errors;
    Looks looks = Looks::parse(R"({
        "default": {"shape": "rect", "color": "#ff00ff"},
        "coin": {"shape": "circle", "color": "#00c000"},
        "box": {"shape": "rect", "color": "#ffffff"},
        "circle": {"shape": "circle", "color": "#ffffff"},
        "roundrect": {"shape": "roundrect", "color": "#ffffff"},
        "diamond": {"shape": "diamond", "color": "#ffffff"},
        "triangle": {"shape": "triangle", "color": "#ffffff"},
        "ring": {"shape": "ring", "color": "#ffffff"},
        "hexagon": {"shape": "hexagon", "color": "#ffffff"}
    })", "test looks", errors);
    return looks;
}

// An engine drawing with the SDL renderer into a 540 x 960 frame (canvas scale 0.5).
class RenderFixture {
public:
    RenderFixture() {
        useHeadlessSdlDrivers();
        engine.screenSize = {540.0f, 960.0f};
        auto owned = std::make_unique<SdlRenderer>(testLooks());
        // The plain pointer is taken before ownership moves to the engine, and stays good while
        // the engine keeps this renderer.
        renderer = owned.get();
        renderer->background = Color::fromRgba8(0, 0, 0);
        engine.setRenderer(std::move(owned));
    }
    SDL_Surface* frame() {
        engine.runFrame(1.0f / 60.0f);
        return renderer->frame();
    }
    // A UI object at a canvas rect (top-left corner and size, canvas pixels).
    GameObject& uiObject(const std::string& name, Rect canvasRect) {
        GameObject& o = engine.activeScene().createObject(name);
        o.hasRect = true;
        // With anchors and pivot at zero, anchoredPosition is the top-left corner itself: {40, 40,
        // 200, 100} appears at 20,20 with a size of 100x50. Under a parent the same numbers count
        // from the parent's corner.
        o.rect.anchorMin = o.rect.anchorMax = o.rect.pivot = {0.0f, 0.0f};
        o.rect.anchoredPosition = {canvasRect.x, canvasRect.y};
        o.rect.sizeDelta = {canvasRect.w, canvasRect.h};
        return o;
    }

    Engine engine;
    SdlRenderer* renderer = nullptr;
};

}  // namespace engine::test
