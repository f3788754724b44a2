/*
 * Renders a piece of text to a texture on first request and hands the same one out until it has
 * gone unused too long. Each request stamps the entry with the current frame, and endFrame()
 * advances that count and drops stale entries.
 */
#include "engine/render/TextTextureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/render/FontCache.h"

namespace engine {

// The renderer must still exist here, because destroying it frees its textures too.
TextTextureCache::~TextTextureCache() {
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

// The returned pointer survives later insertions, as map nodes do not move, but not the endFrame()
// that drops its entry.
const TextTextureCache::Entry* TextTextureCache::get(const std::string& text, bool bold, bool italic, int pixelSize) {
    if (text.empty()) return nullptr;
    auto key = std::make_tuple(text, bold, italic, pixelSize);
    if (auto it = entries_.find(key); it != entries_.end()) {
        // Failed entries are stamped too, so a failure is remembered while it keeps being asked
        // for.
        it->second.lastUsedFrame = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    Entry entry;
    entry.lastUsedFrame = frame_;
    if (TTF_Font* font = fonts_.font(bold, italic, pixelSize)) {
        if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
            entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            entry.width = surface->w;
            entry.height = surface->h;
            SDL_FreeSurface(surface);
            if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // A piece that failed is remembered too, so it is not tried again every frame.
    auto& stored = entries_.emplace(std::move(key), entry).first->second;
    return stored.texture ? &stored : nullptr;
}

void TextTextureCache::endFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry last used in frame 10 goes when the count reaches 191.
        if (frame_ - it->second.lastUsedFrame > keepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
