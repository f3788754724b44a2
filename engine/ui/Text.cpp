/*
 * Loads a text's properties and turns its string into styled runs, which are cached between calls.
 */
#include "engine/ui/Text.h"

#include "engine/core/PropertyReader.h"

namespace engine {

const std::vector<TextRun>& Text::runs() const {
    TextStyle style = baseStyle();
    // The text and style fields are public and change without notice, so each call compares them
    // with the copies behind the cache. A rebuild replaces the contents of the vector returned
    // earlier.
    if (!runsValid_ || runsText_ != text || !(runsStyle_ == style) || runsRich_ != richText) {
        runs_ = richText ? RichText::parse(text, style) : RichText::plain(text, style);
        runsText_ = text;
        runsStyle_ = style;
        runsRich_ = richText;
        runsValid_ = true;
    }
    return runs_;
}

void Text::configure(const nlohmann::json& json, SceneBinding& binding) {
    PropertyReader props(json, binding, "Text");
    readGraphicProps(props);
    props.read("text", text);
    props.read("fontSize", fontSize);
    if (!(fontSize > 0.0f)) props.fail("fontSize", "must be above 0");
    props.readChoice("alignment", alignment, alignmentNames);
    props.read("bold", bold);
    props.read("italic", italic);
    props.read("richText", richText);
    props.read("wrap", wrap);
    props.read("ellipsis", ellipsis);
    // wrap is on by default, so a scene that sets ellipsis must also turn wrap off.
    if (ellipsis && wrap) props.fail("ellipsis", "needs wrap off: only one line is cut");
    props.finish();
}

}  // namespace engine
