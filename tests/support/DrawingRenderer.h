#pragma once
// A renderer that counts as drawing and keeps no frame: what only a drawn frame does (health bars
// and screen anchors placed on the screen) runs as in a window, at no drawing cost.
#include <string>

#include "engine/core/Renderer.h"

class DrawingRenderer final : public engine::Renderer {
public:
    void render(engine::Engine&) override {}
    bool saveScreenshot(const std::string&, std::string& error) override {
        error = "this renderer keeps no frame";
        return false;
    }
};
