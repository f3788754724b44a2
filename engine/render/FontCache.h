#pragma once
#include <map>
#include <string>
#include <tuple>

#include "engine/render/TextMeasure.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Opens each font face and pixel size once and keeps it for the life of the renderer. The regular
// face is VORLANTH_FONT (the environment, else the build's default); bold and italic are the
// files beside it named "-Bold", "-Oblique" and "-BoldOblique", or the regular face with a
// synthetic style where those are missing.
class FontCache final : public TextMeasure {
public:
    explicit FontCache(std::string regularPath = defaultFontPath());
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache();

    static std::string defaultFontPath();
    // nullptr when the font cannot be opened (logged once per face).
    TTF_Font* font(bool bold, bool italic, int pixelSize);

    float width(const std::string& text, bool bold, bool italic, int pixelSize) override;
    float ascent(bool bold, bool italic, int pixelSize) override;
    float lineHeight(bool bold, bool italic, int pixelSize) override;

private:
    std::string facePath(bool bold, bool italic) const;

    std::string regularPath_;
    bool ttfReady_ = false;
    std::map<std::tuple<bool, bool, int>, TTF_Font*> fonts_;
    std::map<std::string, bool> reportedFailures_;
};

}  // namespace engine
