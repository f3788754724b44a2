#pragma once
#include <string>

struct SDL_Surface;

namespace engine {

// Writes a surface as an 8-bit RGBA PNG.
class PngWriter {
public:
    static bool write(SDL_Surface* surface, const std::string& path, std::string& error);
};

}  // namespace engine
