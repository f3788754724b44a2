#pragma once
// An RGBA picture in memory, for tests that look at what was drawn: a frame read back from its PNG,
// or what a display showed.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Math.h"

struct Picture {
    struct Rgba {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
    };

    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows top to bottom, four bytes a pixel

    Rgba at(int x, int y) const;
    // The pixels inside `area` (cut to the picture) within `tolerance` of `colour` on each of red,
    // green and blue (0..255).
    int count(engine::Rect area, engine::Color colour, int tolerance = 12) const;

    // Both throw std::runtime_error with the file and the reason.
    static Picture readPng(const std::filesystem::path& file);
    void writePng(const std::filesystem::path& file) const;
};
