/*
 * Turns marked-up text into styled runs in one pass from left to right. parse keeps a list of the
 * tags open at the current position, and styleOf works out the style from that list each time text
 * is added. All text reaches the result through append, which drops empty pieces and joins equal
 * styles. literal does the reverse job: it builds markup that parse turns back into the given
 * text.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/core/ColorNames.h"

namespace engine {
namespace {

enum class TagKind { Bold, Italic, Color, Size };

struct OpenTag {
    TagKind kind;
    Color color;
    float size = 0.0f;
};

struct Tag {
    bool closing = false;
    OpenTag open;
};

std::optional<TagKind> kindOf(std::string_view name) {
    if (name == "b") return TagKind::Bold;
    if (name == "i") return TagKind::Italic;
    if (name == "color") return TagKind::Color;
    if (name == "size") return TagKind::Size;
    return std::nullopt;
}

// The whole value must be a number, so "20px" is refused. The test is written as !(size > 0) so
// that NaN fails too, and the upper limit also keeps out infinity.
std::optional<float> parseSize(std::string_view v) {
    float size = 0.0f;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
    if (ec != std::errc() || end != v.data() + v.size() || !(size > 0.0f) || size > 10000.0f) return std::nullopt;
    return size;
}

std::string_view unquoted(std::string_view v) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
    return v;
}

// The tag between '<' and '>' (both excluded), or nothing when it is not one we understand.
std::optional<Tag> readTag(std::string_view inner) {
    Tag tag;
    if (!inner.empty() && inner.front() == '/') {
        tag.closing = true;
        auto kind = kindOf(inner.substr(1));
        if (!kind) return std::nullopt;
        tag.open.kind = *kind;
        return tag;
    }
    auto eq = inner.find('=');
    auto kind = kindOf(inner.substr(0, eq));
    if (!kind) return std::nullopt;
    tag.open.kind = *kind;
    bool takesValue = *kind == TagKind::Color || *kind == TagKind::Size;
    // A value must be present exactly when the kind takes one: both "b=1" and a bare "color" are
    // refused.
    if (takesValue != (eq != std::string_view::npos)) return std::nullopt;
    if (!takesValue) return tag;
    std::string_view value = unquoted(inner.substr(eq + 1));
    if (*kind == TagKind::Color) {
        auto c = parseColor(value);
        if (!c) return std::nullopt;
        tag.open.color = *c;
    } else {
        auto s = parseSize(value);
        if (!s) return std::nullopt;
        tag.open.size = *s;
    }
    return tag;
}

// Applies the open tags to the base from oldest to newest, so the latest of a kind wins. Inside
// <size=20><size=30> the size is 30; after one </size> it is 20 again, with no saved style to
// restore.
TextStyle styleOf(const std::vector<OpenTag>& open, const TextStyle& base) {
    TextStyle s = base;
    for (const auto& t : open) {
        switch (t.kind) {
            case TagKind::Bold: s.bold = true; break;
            case TagKind::Italic: s.italic = true; break;
            case TagKind::Color: s.color = t.color; break;
            case TagKind::Size: s.size = t.size; break;
        }
    }
    return s;
}

// Joining here is what lets parse add text in small pieces, such as a lone "<", without splitting
// a run.
void append(std::vector<TextRun>& runs, std::string_view text, const TextStyle& style) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().style == style) runs.back().text += text;
    else runs.push_back({std::string(text), style});
}

constexpr std::string_view kNoParse = "<noparse>";
constexpr std::string_view kNoParseEnd = "</noparse>";

}  // namespace

std::string RichText::literal(std::string_view text) {
    std::string out(kNoParse);
    // A closing tag inside the text is split in two literal halves, so it never ends the span.
    for (std::size_t i = 0;;) {
        std::size_t hit = text.find(kNoParseEnd, i);
        if (hit == std::string_view::npos) {
            out += text.substr(i);
            break;
        }
        // For "a</noparse>b" the result is <noparse>a</nopar</noparse><noparse>se>b</noparse>.
        // parse reads two spans, "a</nopar" and "se>b", and append joins them again because both
        // have the surrounding style.
        out += text.substr(i, hit - i);
        out += "</nopar";
        out += kNoParseEnd;
        out += kNoParse;
        out += "se>";
        i = hit + kNoParseEnd.size();
    }
    out += kNoParseEnd;
    return out;
}

std::vector<TextRun> RichText::parse(std::string_view text, const TextStyle& base) {
    std::vector<TextRun> runs;
    std::vector<OpenTag> open;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t lt = text.find('<', i);
        // When no '<' is left, lt is npos and the length is cut to the rest of the text.
        append(runs, text.substr(i, lt - i), styleOf(open, base));
        if (lt == std::string_view::npos) break;
        // Has to come before readTag, which does not know this tag and would leave it as literal
        // text.
        if (text.substr(lt).starts_with(kNoParse)) {
            std::size_t from = lt + kNoParse.size();
            std::size_t end = text.find(kNoParseEnd, from);
            append(runs, text.substr(from, end == std::string_view::npos ? end : end - from), styleOf(open, base));
            if (end == std::string_view::npos) break;
            i = end + kNoParseEnd.size();
            continue;
        }
        // The tag runs to the first '>'; a '<' before it means this one is literal text.
        std::size_t gt = text.find_first_of("<>", lt + 1);
        std::optional<Tag> tag;
        if (gt != std::string_view::npos && text[gt] == '>') tag = readTag(text.substr(lt + 1, gt - lt - 1));
        if (tag && tag->closing) {
            auto it = std::find_if(open.rbegin(), open.rend(), [&](const OpenTag& t) { return t.kind == tag->open.kind; });
            // A reverse iterator's base() is one element further on, so next is needed to erase
            // the found tag itself. In <b><i></b>x the bold entry goes and x stays italic.
            if (it == open.rend()) tag.reset();  // closes nothing: literal
            else open.erase(std::next(it).base());
        } else if (tag) {
            open.push_back(tag->open);
        }
        if (tag) {
            i = gt + 1;
        } else {
            // Only the '<' is emitted and the scan resumes right after it, so a real tag that
            // follows is still found: "<<b>x" gives "<" and then a bold x.
            append(runs, "<", styleOf(open, base));
            i = lt + 1;
        }
    }
    return runs;
}

std::vector<TextRun> RichText::plain(std::string_view text, const TextStyle& base) {
    std::vector<TextRun> runs;
    append(runs, text, base);
    return runs;
}

std::string RichText::joined(const std::vector<TextRun>& runs) {
    std::string out;
    for (const auto& r : runs) out += r.text;
    return out;
}

}  // namespace engine
