/*
 * Moves pictures between PNG files and a plain byte vector, and counts pixels of a colour. readPng
 * decodes through stb_image and writePng hands the bytes to the engine's writer through a
 * temporary SDL surface. Both keep four bytes a pixel in red, green, blue, alpha order, the layout
 * at and count depend on.
 */
#include "tests/support/Picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <SDL.h>

#include "engine/render/PngWriter.h"

#define STB_IMAGE_IMPLEMENTATION
// Static, so no other user of the library in the program can clash with this copy.
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

Picture::Rgba Picture::at(int x, int y) const {
    // In a picture 10 wide, (3, 2) is pixel 23 and starts at byte 92. An index past the data
    // throws, but x must stay below width: x equal to width lands on the next row.
    const std::uint8_t* p = &rgba.at((static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4);
    return {p[0], p[1], p[2], p[3]};
}

int Picture::count(engine::Rect area, engine::Color colour, int tolerance) const {
    auto channel = [](float c) { return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
    const int r = channel(colour.r), g = channel(colour.g), b = channel(colour.b);
    // Rounded outwards, so partly covered pixels count: x 10.4 with width 5 spans columns 10 to
    // 15. An area wholly outside the picture leaves the loops empty and gives 0.
    const int x0 = std::max(0, static_cast<int>(std::floor(area.x))), y0 = std::max(0, static_cast<int>(std::floor(area.y)));
    const int x1 = std::min(width, static_cast<int>(std::ceil(area.x + area.w)));
    const int y1 = std::min(height, static_cast<int>(std::ceil(area.y + area.h)));
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Rgba p = at(x, y);
            // The tolerance is inclusive and applies to each channel alone; alpha is not compared.
            if (std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance) ++n;
        }
    return n;
}

Picture Picture::readPng(const std::filesystem::path& file) {
    int w = 0, h = 0, channels = 0;
    // The final 4 makes the decoder expand every file to RGBA; channels only receives the file's
    // own count.
    stbi_uc* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (!pixels) throw std::runtime_error("cannot read " + file.string() + ": " + stbi_failure_reason());
    Picture picture{w, h, std::vector<std::uint8_t>(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4)};
    stbi_image_free(pixels);
    return picture;
}

void Picture::writePng(const std::filesystem::path& file) const {
    // The engine's writer takes a surface; this one only borrows the pixels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
    std::string error;
    bool written = engine::PngWriter::write(surface, file.string(), error);
    SDL_FreeSurface(surface);
    // Thrown only after the surface is freed, so a failed write does not leak it.
    if (!written) throw std::runtime_error(error);
}
