#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class FontCache;

// Rendered pieces of text, white, so one texture serves every colour through colour modulation.
// Counters and timers change text every frame, so a texture not drawn for a while is dropped.
class TextTextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::int64_t lastUsedFrame = 0;
    };

    TextTextureCache(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {}
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;
    ~TextTextureCache();

    // nullptr for empty text or when it cannot be drawn.
    const Entry* get(const std::string& text, bool bold, bool italic, int pixelSize);
    // Called once a frame: forgets what has not been drawn for `keepFrames` frames.
    void endFrame();
    std::size_t size() const { return entries_.size(); }

    static constexpr std::int64_t keepFrames = 180;

private:
    SDL_Renderer* renderer_;
    FontCache& fonts_;
    std::map<std::tuple<std::string, bool, bool, int>, Entry> entries_;
    std::int64_t frame_ = 0;
};

}  // namespace engine
