/*
 * Turns JSON text into a table of looks and answers lookups by sprite name. Loading reads the file
 * into memory and hands it to the parser, which walks the top-level entries and reads each one
 * with its own error collector. Messages from all entries land in the caller's one list, while a
 * collector's own count decides whether its entry is kept. Lookups then fall back to the default
 * look for unknown names.
 */
#include "engine/render/Looks.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/ColorNames.h"
#include "engine/core/JsonFault.h"

namespace engine {
namespace {

// Read in both directions, name to shape and shape to name, and also listed in error messages, so
// a new shape needs a row here and a larger array size.
constexpr std::array<std::pair<std::string_view, LookShape>, 7> kShapeNames{{
    {"circle", LookShape::Circle},
    {"rect", LookShape::Rect},
    {"roundrect", LookShape::RoundRect},
    {"diamond", LookShape::Diamond},
    {"triangle", LookShape::Triangle},
    {"ring", LookShape::Ring},
    {"hexagon", LookShape::Hexagon},
}};

std::string shapeList() {
    std::string out;
    for (const auto& [name, shape] : kShapeNames) {
        if (!out.empty()) out += ", ";
        out += name;
    }
    return out;
}

// The line where a top-level entry's key stands, so an error points into the file. 0 when the key
// cannot be found (the message then goes without a line).
int lineOfKey(std::string_view text, const std::string& key) {
    // The search compares raw file text with the parsed key, so a key written with escapes in the
    // file is not found. A match counts only if a colon follows: in "glyph": "hero", "hero": {}
    // the first "hero" is a value and is passed over.
    std::string quoted = "\"" + key + "\"";
    for (std::size_t at = text.find(quoted); at != std::string_view::npos; at = text.find(quoted, at + 1)) {
        std::size_t after = at + quoted.size();
        while (after < text.size() && (text[after] == ' ' || text[after] == '\t' || text[after] == '\r' || text[after] == '\n'))
            ++after;
        if (after < text.size() && text[after] == ':') {
            int line = 1;
            for (std::size_t i = 0; i < at; ++i)
                if (text[i] == '\n') ++line;
            return line;
        }
    }
    return 0;
}

// Collects the problems of one entry with the file, entry and line in front.
class EntryErrors {
public:
    EntryErrors(std::vector<std::string>& errors, const std::string& file, const std::string& name, int line)
        : errors_(errors), prefix_(file + ": entry \"" + name + "\"" + (line > 0 ? " (line " + std::to_string(line) + ")" : "") + ": ") {}
    void add(const std::string& what) {
        errors_.push_back(prefix_ + what);
        ++count_;
    }
    // Looks at this entry's count, not at the shared list, which may already hold problems of
    // earlier entries.
    bool any() const { return count_ > 0; }

private:
    std::vector<std::string>& errors_;
    std::string prefix_;
    int count_ = 0;
};

// Gives nullopt both for a missing key and for a bad value, but only the bad value adds an error.
// Callers that require the key must check for it themselves.
std::optional<Color> readColor(const nlohmann::json& entry, const char* key, EntryErrors& errors) {
    auto it = entry.find(key);
    if (it == entry.end()) return std::nullopt;
    if (!it->is_string()) {
        errors.add(std::string("\"") + key + "\" must be a colour text like \"#rrggbb\" or \"#rrggbbaa\"");
        return std::nullopt;
    }
    auto color = parseColor(it->get<std::string>());
    if (!color) errors.add(std::string("\"") + key + "\" is \"" + it->get<std::string>() + "\", not a colour like \"#rrggbb\" or \"#rrggbbaa\"");
    return color;
}

std::optional<Look> readLook(const nlohmann::json& entry, EntryErrors& errors) {
    if (!entry.is_object()) {
        errors.add("must be an object with \"shape\" and \"color\"");
        return std::nullopt;
    }
    // An unknown key counts as an error, so a misspelt optional key rejects the entry instead of
    // being ignored.
    for (const auto& [key, value] : entry.items())
        if (key != "shape" && key != "color" && key != "glyph" && key != "glyphColor" && key != "outline")
            errors.add("unknown key \"" + key + "\" (known: shape, color, glyph, glyphColor, outline)");

    Look look;
    auto shape = entry.find("shape");
    if (shape == entry.end()) {
        errors.add("has no \"shape\" (one of " + shapeList() + ")");
    } else if (auto parsed = shape->is_string() ? Looks::shapeFromName(shape->get<std::string>()) : std::nullopt) {
        look.shape = *parsed;
    } else {
        // Reached for a wrong type as well as an unknown name; dump() prints either as it would
        // stand in JSON, such as 5 or "blob".
        errors.add("\"shape\" is " + shape->dump() + ", not one of " + shapeList());
    }

    if (!entry.contains("color")) errors.add("has no \"color\"");
    if (auto color = readColor(entry, "color", errors)) look.color = *color;
    if (auto glyphColor = readColor(entry, "glyphColor", errors)) look.glyphColor = *glyphColor;
    look.outline = readColor(entry, "outline", errors);

    if (auto glyph = entry.find("glyph"); glyph != entry.end()) {
        if (glyph->is_string())
            look.glyph = glyph->get<std::string>();
        else
            errors.add("\"glyph\" must be a text");
    }
    // Checked only at the end, so one pass reports all the problems of an entry before it is
    // dropped.
    if (errors.any()) return std::nullopt;
    return look;
}

}  // namespace

Looks::Looks() {
    // Loud magenta: a sprite drawn with it has no look of its own and no loaded default either.
    default_.shape = LookShape::Rect;
    default_.color = Color::fromRgba8(0xff, 0x00, 0xff);
}

std::optional<LookShape> Looks::shapeFromName(std::string_view name) {
    for (const auto& [shapeName, shape] : kShapeNames)
        if (shapeName == name) return shape;
    return std::nullopt;
}

std::string_view Looks::shapeName(LookShape shape) {
    for (const auto& [name, s] : kShapeNames)
        if (s == shape) return name;
    return "rect";
}

// The reference points into this table, so it must not outlive it.
const Look& Looks::find(const std::string& spriteName) const {
    if (spriteName.empty()) return plain_;
    auto it = looks_.find(spriteName);
    return it == looks_.end() ? default_ : it->second;
}

Looks Looks::load(const std::string& path, std::vector<std::string>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back(path + ": cannot be read (" + std::strerror(errno) + ")");
        return Looks();
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), path, errors);
}

Looks Looks::parse(std::string_view text, const std::string& fileName, std::vector<std::string>& errors) {
    Looks looks;
    nlohmann::json root;
    // The parser keeps only the last of two equal keys; a copied entry would silently win.
    std::map<std::string, int> topLevelKeys;
    // Depth 1 is a key of the root object; keys inside an entry come deeper and are not counted.
    // Returning true keeps the parsed value.
    auto noteKeys = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        if (depth == 1 && event == nlohmann::json::parse_event_t::key) ++topLevelKeys[parsed.get<std::string>()];
        return true;
    };
    try {
        root = nlohmann::json::parse(text, noteKeys);
    } catch (const nlohmann::json::exception&) {
        errors.push_back(fileName + ": " + describeJsonFault(text));
        return looks;
    }
    if (!root.is_object()) {
        errors.push_back(fileName + ": must be an object mapping sprite names to looks");
        return looks;
    }
    for (const auto& [name, entry] : root.items()) {
        EntryErrors entryErrors(errors, fileName, name, lineOfKey(text, name));
        // Lookups answer an empty name with the plain look before searching the table, so such an
        // entry could never be reached.
        if (name.empty()) {
            entryErrors.add("a sprite name must not be empty");
            continue;
        }
        if (auto look = readLook(entry, entryErrors)) {
            // The default is stored apart from the named looks, so size() and has() do not count
            // it.
            if (name == "default")
                looks.default_ = *look;
            else
                looks.looks_.emplace(name, std::move(*look));
        }
        // This must come after the entry is read: readLook refuses an entry whose collector
        // already holds an error, and a repeated entry that is otherwise sound should still be
        // kept.
        if (int count = topLevelKeys[name]; count > 1)
            entryErrors.add("appears " + std::to_string(count) + " times; only the last is kept");
    }
    if (!root.contains("default"))
        errors.push_back(fileName + ": has no \"default\" look for sprite names without an entry of their own");
    return looks;
}

}  // namespace engine
