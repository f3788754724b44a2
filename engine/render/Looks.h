#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Look.h"

namespace engine {

// The table of drawn looks by sprite name (data/looks.json). A name without its own entry is drawn
// with the "default" look, so a missing entry shows on screen instead of stopping the game.
class Looks {
public:
    // A table holding only a built-in default look.
    Looks();

    // Loads a looks file. Every problem found is appended to `errors` as
    // "FILE: entry "NAME" (line N): what is wrong"; the entries that are sound are still kept, so a
    // caller that only draws can go on while --check-data reports them all.
    static Looks load(const std::string& path, std::vector<std::string>& errors);
    // The same from text already read; `fileName` is used in the messages.
    static Looks parse(std::string_view text, const std::string& fileName, std::vector<std::string>& errors);

    // An empty name is a plain white rect, so an image or sprite without one shows just its colour.
    const Look& find(const std::string& spriteName) const;
    bool has(const std::string& spriteName) const { return looks_.count(spriteName) != 0; }
    const Look& defaultLook() const { return default_; }
    std::size_t size() const { return looks_.size(); }

    static std::optional<LookShape> shapeFromName(std::string_view name);
    static std::string_view shapeName(LookShape shape);

private:
    std::map<std::string, Look, std::less<>> looks_;
    Look default_;
    Look plain_;
};

}  // namespace engine
