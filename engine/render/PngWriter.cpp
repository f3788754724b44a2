/*
 * Converts a surface to RGBA bytes, writes them as a PNG and reports failure as text.
 */
#include "engine/render/PngWriter.h"

#include <cerrno>
#include <cstring>

#include <SDL.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
// Static, so no other user of the library in the program can clash with this copy.
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace engine {

bool PngWriter::write(SDL_Surface* surface, const std::string& path, std::string& error) {
    if (!surface) {
        error = "there is no frame to write";
        return false;
    }
    // The conversion makes a new surface, which must be freed here; the caller's stays untouched.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        error = std::string("cannot convert the frame: ") + SDL_GetError();
        return false;
    }
    SDL_LockSurface(rgba);
    // Cleared first so an older error is not reported, and copied before the SDL calls below can
    // change it.
    errno = 0;
    int ok = stbi_write_png(path.c_str(), rgba->w, rgba->h, 4, rgba->pixels, rgba->pitch);
    int cause = errno;
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    if (!ok) {
        error = "cannot write " + path + (cause ? std::string(": ") + std::strerror(cause) : std::string());
        return false;
    }
    return true;
}

}  // namespace engine
