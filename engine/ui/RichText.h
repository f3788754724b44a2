#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextStyle {
    bool bold = false;
    bool italic = false;
    Color color;
    float size = 40.0f;  // canvas pixels
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A stretch of text drawn in one style. Line breaks stay inside the text.
struct TextRun {
    std::string text;
    TextStyle style;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits marked-up text into styled runs. Understood tags: <b>, <i>, <color=#rrggbb>,
// <color=#rrggbbaa>, <color=name>, <size=N>, each closed by </b>, </i>, </color>, </size>.
// Tags nest; a closing tag ends the latest open tag of its kind, also out of order. A tag that is
// malformed, unknown, or closes nothing stays in the text as it was written; a tag left open runs
// to the end. Neighbouring runs of the same style are joined and empty runs dropped.
// <noparse>…</noparse> keeps everything up to its closing tag as written, in the style around it
// (an unclosed one runs to the end): the way to put a player's text inside markup.
class RichText {
public:
    static std::vector<TextRun> parse(std::string_view text, const TextStyle& base);
    // `text` wrapped so that parse() shows it exactly as written, whatever tags it holds (a
    // "</noparse>" inside it too).
    static std::string literal(std::string_view text);
    // The whole text as one run, tags and all: for text that players wrote.
    static std::vector<TextRun> plain(std::string_view text, const TextStyle& base);
    static std::string joined(const std::vector<TextRun>& runs);
};

}  // namespace engine
