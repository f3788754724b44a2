/*
 * Takes styled runs to placed pieces in stages: the text is split into tokens, the tokens are
 * gathered into lines, lines that are too wide may be cut, and the finished lines are measured and
 * positioned. Until the last stage, text refers to its run by index and looks its style up there.
 * Widths are asked for at the scaled pixel size that is also stored in the result, so drawing uses
 * the size that was measured.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/render/TextMeasure.h"

namespace engine {
namespace {

// `run` is an index into the runs being laid out; `text` is empty for a Break.
struct Token {
    enum class Kind { Word, Space, Break };
    Kind kind;
    std::size_t run;
    std::string text;
};

struct Piece {
    std::size_t run;
    std::string text;
};

struct Line {
    std::size_t run;  // gives an empty line its height
    std::vector<Piece> pieces;
};

// "a  b\n" gives Word "a", Space "  ", Word "b" and Break. A token never spans two runs, so a word
// that changes style becomes several Word tokens in a row.
std::vector<Token> tokenize(const std::vector<TextRun>& runs) {
    std::vector<Token> tokens;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::string& text = runs[r].text;
        for (std::size_t i = 0; i < text.size();) {
            if (text[i] == '\n') {
                tokens.push_back({Token::Kind::Break, r, {}});
                ++i;
                continue;
            }
            // Comparing bytes is enough for UTF-8, as no byte of a longer sequence equals a space
            // or '\n'. Only ' ' counts as space; a tab is part of a word.
            bool space = text[i] == ' ';
            std::size_t end = i;
            while (end < text.size() && text[end] != '\n' && (text[end] == ' ') == space) ++end;
            tokens.push_back({space ? Token::Kind::Space : Token::Kind::Word, r, text.substr(i, end - i)});
            i = end;
        }
    }
    return tokens;
}

void trimTrailingSpaces(Line& line) {
    while (!line.pieces.empty()) {
        std::string& t = line.pieces.back().text;
        // For a text of spaces only, the search gives npos, and npos + 1 wraps to 0, so everything
        // is erased. The piece is then dropped and the one before it is trimmed, since trailing
        // spaces can be spread over several runs.
        t.erase(t.find_last_not_of(' ') + 1);
        if (!t.empty()) return;
        line.pieces.pop_back();
    }
}

// Neighbouring tokens of one run join into one piece, which is later measured and drawn as a
// whole.
void append(Line& line, const Token& token) {
    if (!line.pieces.empty() && line.pieces.back().run == token.run)
        line.pieces.back().text += token.text;
    else
        line.pieces.push_back({token.run, token.text});
}

std::vector<Line> breakLines(const std::vector<TextRun>& runs, float maxWidth, const TextLayout::Options& options,
                             TextMeasure& measure) {
    // There is at least one line from the start, so lines.back() is always valid. Its run index 0
    // relies on the caller having turned away empty runs.
    std::vector<Line> lines{{0, {}}};
    float x = 0.0f;
    bool wrappedHere = false;  // the current line began at a wrap, so leading spaces are dropped
    const std::vector<Token> tokens = tokenize(runs);
    const auto widthOf = [&](const Token& token) {
        const TextStyle& style = runs[token.run].style;
        return measure.width(token.text, style.bold, style.italic, TextLayout::pixelSize(style, options.scale));
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.kind == Token::Kind::Break) {
            lines.push_back({token.run, {}});
            x = 0.0f;
            // Spaces after a written line break are kept as indentation.
            wrappedHere = false;
            continue;
        }
        const float w = widthOf(token);
        // A word whose letters change style ("<b>+10%</b>.") comes as several tokens in a row; it
        // wraps as one, so a line never breaks inside it.
        const bool startsWord = token.kind == Token::Kind::Word && (i == 0 || tokens[i - 1].kind != Token::Kind::Word);
        // The whole word's width is summed before its first token is placed: with parts of 40 and
        // 5 pixels, x = 60 and a limit of 100, the 40 would fit, but the word of 45 wraps.
        float wordWidth = w;
        for (std::size_t j = i + 1; startsWord && j < tokens.size() && tokens[j].kind == Token::Kind::Word; ++j)
            wordWidth += widthOf(tokens[j]);
        // With x at 0 there is nothing to wrap away from, so a word wider than the limit stays on
        // its line instead of leaving an empty one before it.
        if (startsWord && options.wrap && x > 0.0f && x + wordWidth > maxWidth) {
            trimTrailingSpaces(lines.back());
            lines.push_back({token.run, {}});
            x = 0.0f;
            wrappedHere = true;
        }
        if (token.kind == Token::Kind::Space && x == 0.0f && wrappedHere) continue;
        append(lines.back(), token);
        x += w;
    }
    // Unseen spaces would otherwise count in the width and shift centred or right-aligned lines.
    for (Line& line : lines) trimTrailingSpaces(line);
    return lines;
}

constexpr std::string_view kEllipsis = "\u2026";

float lineWidth(const Line& line, const std::vector<TextRun>& runs, const TextLayout::Options& options,
                TextMeasure& measure) {
    float w = 0.0f;
    for (const Piece& piece : line.pieces) {
        const TextStyle& style = runs[piece.run].style;
        w += measure.width(piece.text, style.bold, style.italic, TextLayout::pixelSize(style, options.scale));
    }
    return w;
}

// Drops whole characters (never half of a UTF-8 sequence) from the end until the line and "…"
// fit, then puts the "…" in the style of the last letter kept.
void cutWithEllipsis(Line& line, const std::vector<TextRun>& runs, float maxWidth, const TextLayout::Options& options,
                     TextMeasure& measure) {
    if (line.pieces.empty() || lineWidth(line, runs, options, measure) <= maxWidth) return;
    auto withEllipsis = [&] {
        Line trial = line;
        // Once every letter is gone, the style comes from the line's own run.
        if (trial.pieces.empty()) trial.pieces.push_back({line.run, {}});
        trial.pieces.back().text += kEllipsis;
        return trial;
    };
    // Ends with no pieces when even the "…" alone is too wide; it is still placed then. Pieces are
    // never empty here, so size() - 1 below cannot wrap.
    while (!line.pieces.empty() && lineWidth(withEllipsis(), runs, options, measure) > maxWidth) {
        std::string& t = line.pieces.back().text;
        // Steps back over continuation bytes (10xxxxxx) to the first byte of the character: for
        // "é", bytes C3 A9, it moves from A9 to C3 and both go.
        std::size_t cut = t.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(t[cut]) & 0xC0) == 0x80) --cut;
        t.erase(cut);
        if (t.empty()) line.pieces.pop_back();
    }
    // Gives "Hello…" rather than "Hello …" when the cut falls after a space.
    trimTrailingSpaces(line);
    line = withEllipsis();
}

}  // namespace

int TextLayout::pixelSize(const TextStyle& style, float scale) {
    // In the default rounding mode halves go to the even number, so 22.5 becomes 22. At least 1,
    // so a tiny scale never asks for a font of size zero.
    return std::max(1, static_cast<int>(std::nearbyint(style.size * scale)));
}

std::vector<PlacedText> TextLayout::layout(const std::vector<TextRun>& runs, Rect rect, const Options& options,
                                           TextMeasure& measure) {
    if (runs.empty()) return {};
    struct MeasuredLine {
        std::vector<PlacedText> pieces;
        std::vector<float> ascents;
        float width = 0.0f, ascent = 0.0f, height = 0.0f;
    };
    std::vector<MeasuredLine> measured;
    float blockHeight = 0.0f;
    std::vector<Line> lines = breakLines(runs, rect.w, options, measure);
    if (options.ellipsis && !options.wrap)
        for (Line& line : lines) cutWithEllipsis(line, runs, rect.w, options, measure);
    for (const Line& line : lines) {
        MeasuredLine m;
        float descent = 0.0f;
        auto grow = [&](const TextStyle& style, int px) {
            // Ascent and descent grow separately, because the tallest piece need not reach lowest.
            // Ascent 20 of height 26 beside ascent 10 of height 20 makes a line of 20 + 10 = 30.
            float ascent = measure.ascent(style.bold, style.italic, px);
            m.ascent = std::max(m.ascent, ascent);
            descent = std::max(descent, measure.lineHeight(style.bold, style.italic, px) - ascent);
            return ascent;
        };
        for (const Piece& piece : line.pieces) {
            const TextStyle& style = runs[piece.run].style;
            int px = pixelSize(style, options.scale);
            float w = measure.width(piece.text, style.bold, style.italic, px);
            m.ascents.push_back(grow(style, px));
            // Only x within the line is known yet; y has to wait until the line's largest ascent
            // is settled.
            m.pieces.push_back({piece.text, style, px, {m.width, 0.0f}, w});
            m.width += w;
        }
        if (line.pieces.empty()) grow(runs[line.run].style, pixelSize(runs[line.run].style, options.scale));
        m.height = m.ascent + descent;
        blockHeight += m.height;
        measured.push_back(std::move(m));
    }

    Vec2 f = alignmentFractions(options.alignment);
    // A fraction of 0.5 with a rect 100 high and a block of 40 starts 30 down. A block taller than
    // the rect makes the difference negative and sticks out equally at both ends.
    float top = rect.y + (rect.h - blockHeight) * f.y;
    std::vector<PlacedText> placed;
    for (MeasuredLine& line : measured) {
        float left = rect.x + (rect.w - line.width) * f.x;
        for (std::size_t i = 0; i < line.pieces.size(); ++i) {
            PlacedText& p = line.pieces[i];
            // Lowers each piece by what its ascent lacks, which puts all of them on one baseline:
            // ascent 10 in a line of ascent 20 starts 10 lower.
            p.position = {left + p.position.x, top + line.ascent - line.ascents[i]};
            placed.push_back(std::move(p));
        }
        top += line.height;
    }
    return placed;
}

}  // namespace engine
