/*
 * Renders a frame into an in-memory surface, then copies it to the window if there is one. The
 * surface, its software renderer and the painters form one set, built at the first render and
 * rebuilt when the rounded screen size changes. The font cache and looks outlast that set.
 * Screenshots read the same surface, so they need a rendered frame first.
 */
#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/FontCache.h"
#include "engine/render/LookPainter.h"
#include "engine/render/PngWriter.h"
#include "engine/render/SdlColor.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/TextPainter.h"
#include "engine/render/WorldPainter.h"
#include "engine/world/Camera.h"

namespace engine {

SdlRenderer::SdlRenderer(Looks looks, SDL_Window* window)
    : looks_(std::move(looks)), window_(window), fonts_(std::make_unique<FontCache>()) {}

// The text painter exists only once a frame has been made, so the count is 0 before that.
std::size_t SdlRenderer::textTextureCount() const { return text_ ? text_->textures().size() : 0; }

SdlRenderer::~SdlRenderer() { releaseFrame(); }

// The order runs from user to used: the look painter refers to the other two, they were made with
// the renderer, and the renderer draws into the surface. Clearing the pointers makes a repeated
// call harmless.
void SdlRenderer::releaseFrame() {
    painter_.reset();
    text_.reset();
    shapes_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
}

void SdlRenderer::makeFrame(int width, int height) {
    releaseFrame();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) throw std::runtime_error(std::string("cannot make a frame surface: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        // The message is copied before the clean-up, whose SDL calls could replace it.
        std::string why = SDL_GetError();
        releaseFrame();
        throw std::runtime_error("cannot make the software renderer: " + why);
    }
    // The frame is opaque; copying it to the window must not blend.
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    shapes_ = std::make_unique<ShapePainter>(renderer_);
    text_ = std::make_unique<TextPainter>(renderer_, *fonts_);
    painter_ = std::make_unique<LookPainter>(*shapes_, *text_);
}

void SdlRenderer::render(Engine& engine) {
    // Rounded and kept at 1 or more, so 799.6 gives 800 and 0 still gives a valid surface.
    int width = std::max(1, static_cast<int>(std::lround(engine.screenSize.x)));
    int height = std::max(1, static_cast<int>(std::lround(engine.screenSize.y)));
    if (!surface_ || surface_->w != width || surface_->h != height) makeFrame(width, height);

    const Camera* camera = Camera::main(engine);
    SDL_Color clear = toSdlColor(camera ? camera->backgroundColor : background);
    // Alpha is fixed at 255 whatever the background colour says, which keeps the frame opaque.
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);

    painter_->outlines = engine.app.qualityLevel > 0;
    if (camera) WorldPainter(looks_, *painter_, *shapes_).draw(engine, *camera);
    CanvasPainter(looks_, *painter_, *text_, *shapes_).draw(engine);

    // SDL may queue draw commands; flushing puts their pixels into the surface before it is shown
    // or saved.
    SDL_RenderFlush(renderer_);
    text_->endFrame();
    if (window_) present();
}

void SdlRenderer::present() {
    // Fetched anew for every frame, because SDL invalidates a window's surface when the window is
    // resized.
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target) return;  // minimised, or the window is being remade
    if (target->w == surface_->w && target->h == surface_->h)
        SDL_BlitSurface(surface_, nullptr, target, nullptr);
    else
        SDL_BlitScaled(surface_, nullptr, target, nullptr);
    SDL_UpdateWindowSurface(window_);
}

bool SdlRenderer::saveScreenshot(const std::string& path, std::string& error) {
    if (!surface_) {
        error = "no frame has been rendered yet";
        return false;
    }
    return PngWriter::write(surface_, path, error);
}

}  // namespace engine
