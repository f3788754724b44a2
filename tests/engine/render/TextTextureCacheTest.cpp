/*
 * Checks that drawn text is kept as a texture per text and style and dropped once unused, and that
 * a font file that cannot be found is tolerated. The cache draws through a software renderer on a
 * plain surface, so no window is needed.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/FontCache.h"
#include "engine/render/TextTextureCache.h"

namespace engine {
namespace {

TEST(TextTextureCache, ReusesTexturesAndForgetsTextNoLongerDrawn) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        // This scope ends the cache before the renderer is destroyed, since SDL textures belong to
        // their renderer.
        FontCache fonts;
        TextTextureCache cache(renderer, fonts);
        const auto* first = cache.get("Gold 120", false, false, 20);
        ASSERT_NE(first, nullptr);
        EXPECT_GT(first->width, 20);
        EXPECT_EQ(cache.get("Gold 120", false, false, 20)->texture, first->texture);
        EXPECT_NE(cache.get("Gold 120", true, false, 20)->texture, first->texture);
        // Empty text gives null and takes no entry, so the size stays at 2: plain and bold.
        EXPECT_EQ(cache.get("", false, false, 20), nullptr);
        EXPECT_EQ(cache.size(), 2u);

        // Runs keepFrames + 1 frames, one more than an unused entry may last. Only the plain text
        // is asked for again in each.
        for (std::int64_t i = 0; i <= TextTextureCache::keepFrames; ++i) {
            cache.get("Gold 120", false, false, 20);
            cache.endFrame();
        }
        EXPECT_EQ(cache.size(), 1u) << "the bold one was not drawn for a while";
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// Without a font the width is 0, but the line height falls back to the pixel size, 20 here.
TEST(FontCache, AMissingFontDrawsNothingButDoesNotFail) {
    FontCache fonts("/nonexistent/font.ttf");
    EXPECT_EQ(fonts.font(false, false, 20), nullptr);
    EXPECT_EQ(fonts.width("abc", false, false, 20), 0.0f);
    EXPECT_EQ(fonts.lineHeight(false, false, 20), 20.0f);
}

}  // namespace
}  // namespace engine
