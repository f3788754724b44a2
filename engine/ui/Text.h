#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Alignment.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

// A text on the canvas. With richText on, the markup of RichText styles it; text that comes from
// other players must be shown with richText off, so that it is drawn exactly as typed.
class Text : public UiGraphic {
public:
    // Labels let taps through to what they label. "setText" lets a scene button write a text.
    Text() {
        raycastTarget = false;
        defineMethod("setText", &Text::setText);
    }
    void setText(const std::string& value) { text = value; }

    std::string text;
    float fontSize = 40.0f;  // canvas pixels
    Alignment alignment = Alignment::TopLeft;
    bool bold = false;
    bool italic = false;
    bool richText = true;
    bool wrap = true;  // long lines break at the rect's width
    // With wrap off: what does not fit is cut with "…" (a name in a narrow column).
    bool ellipsis = false;

    // The runs to draw, in the text's own colour (multiply by tint() for a dimmed button).
    // Recomputed only when the text or its style changed.
    const std::vector<TextRun>& runs() const;
    // The text as the player reads it, without markup.
    std::string visibleText() const { return RichText::joined(runs()); }
    TextStyle baseStyle() const { return {bold, italic, color, fontSize}; }

    void configure(const nlohmann::json& props, SceneBinding& binding) override;

private:
    mutable std::vector<TextRun> runs_;
    mutable std::string runsText_;
    mutable TextStyle runsStyle_;
    mutable bool runsRich_ = true;
    mutable bool runsValid_ = false;
};

// Writes a text the scene may leave unbound (nullptr): screens bind many optional labels.
inline void setText(Text* text, std::string value) {
    if (text != nullptr) text->text = std::move(value);
}

}  // namespace engine
