#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Renderer.h"
#include "engine/render/Looks.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

class FontCache;
class LookPainter;
class ShapePainter;
class TextPainter;

// Draws every frame with SDL's software renderer into a surface of engine.screenSize, so a
// window and a headless run produce the same pixels: the camera's background, the world through
// the main camera, then the canvas. With a window it also shows the frame there; without one it
// needs no display at all.
class SdlRenderer final : public Renderer {
public:
    explicit SdlRenderer(Looks looks, SDL_Window* window = nullptr);
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;
    ~SdlRenderer() override;

    void render(Engine& engine) override;
    bool saveScreenshot(const std::string& path, std::string& error) override;

    // The last frame, RGBA32; nullptr before the first.
    SDL_Surface* frame() const { return surface_; }
    const Looks& looks() const { return looks_; }
    // Pieces of text with a texture of their own just now: what a frame's texts cost the renderer.
    std::size_t textTextureCount() const;
    // Drawn where no camera shows the world.
    Color background = Color::fromRgba8(0x14, 0x17, 0x1c);

private:
    void makeFrame(int width, int height);
    void releaseFrame();
    void present();

    Looks looks_;
    SDL_Window* window_;
    std::unique_ptr<FontCache> fonts_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // Tied to renderer_: made again with it when the frame size changes.
    std::unique_ptr<ShapePainter> shapes_;
    std::unique_ptr<TextPainter> text_;
    std::unique_ptr<LookPainter> painter_;
};

}  // namespace engine
