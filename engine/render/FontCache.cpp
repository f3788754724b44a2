/*
 * Starts the font library, finds the file for a face and keeps the opened fonts by bold, italic
 * and pixel size. The measuring methods go through the same lookup as drawing, so both use the
 * same font. When no font is available, font returns null and the measurements fall back to plain
 * numbers, so layout can go on.
 */
#include "engine/render/FontCache.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine {

FontCache::FontCache(std::string regularPath) : regularPath_(std::move(regularPath)) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Log::warning(std::string("text cannot be drawn: the font library did not start (") + TTF_GetError() + ")");
}

FontCache::~FontCache() {
    // Fonts must be closed before the library shuts down. Failed opens are stored as null and
    // skipped.
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttfReady_) TTF_Quit();
}

std::string FontCache::defaultFontPath() {
    // A variable that is set but empty counts as unset.
    if (const char* fromEnvironment = std::getenv("VORLANTH_FONT"); fromEnvironment && *fromEnvironment) return fromEnvironment;
    return VORLANTH_FONT;
}

std::string FontCache::facePath(bool bold, bool italic) const {
    if (!bold && !italic) return regularPath_;
    std::filesystem::path regular(regularPath_);
    std::string suffix = bold && italic ? "-BoldOblique" : bold ? "-Bold" : "-Oblique";
    // A bold "dir/Face.ttf" becomes "dir/Face-Bold.ttf". The error code overload makes a failed
    // lookup count as a missing file instead of throwing.
    auto variant = regular.parent_path() / (regular.stem().string() + suffix + regular.extension().string());
    std::error_code ignored;
    return std::filesystem::exists(variant, ignored) ? variant.string() : regularPath_;
}

TTF_Font* FontCache::font(bool bold, bool italic, int pixelSize) {
    if (!ttfReady_) return nullptr;
    // Clamped before the key is built, so sizes 600 and 512 share one font.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_tuple(bold, italic, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;

    std::string path = facePath(bold, italic);
    TTF_Font* opened = TTF_OpenFont(path.c_str(), pixelSize);
    if (!opened) {
        if (!reportedFailures_[path]) Log::warning("cannot open the font " + path + ": " + TTF_GetError());
        // Recorded by path, so other sizes of the same face fail without another warning. The null
        // stored below also stops this size from being tried again.
        reportedFailures_[path] = true;
    } else if (path == regularPath_ && (bold || italic)) {
        // Only the regular file standing in for a variant gets a synthetic style; a real bold file
        // is not emboldened twice.
        TTF_SetFontStyle(opened, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    }
    fonts_[key] = opened;
    return opened;
}

float FontCache::width(const std::string& text, bool bold, bool italic, int pixelSize) {
    int w = 0, h = 0;
    TTF_Font* f = font(bold, italic, pixelSize);
    if (!f || text.empty() || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0.0f;
    return static_cast<float>(w);
}

float FontCache::ascent(bool bold, bool italic, int pixelSize) {
    TTF_Font* f = font(bold, italic, pixelSize);
    // Without a font the pixel size serves as the ascent, which keeps lines from collapsing to
    // zero height.
    return f ? static_cast<float>(TTF_FontAscent(f)) : static_cast<float>(pixelSize);
}

float FontCache::lineHeight(bool bold, bool italic, int pixelSize) {
    TTF_Font* f = font(bold, italic, pixelSize);
    return f ? static_cast<float>(TTF_FontLineSkip(f)) : static_cast<float>(pixelSize);
}

}  // namespace engine
