#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace encoding {

// The steps of the saved form, for messages that say where a stored record went wrong.
enum class SavedFormStep { Base64, Lzf, Json };
const char* savedFormStepName(SavedFormStep step);  // "Base64", "LZF", "JSON"

struct SavedFormError {
    SavedFormStep step = SavedFormStep::Base64;
    std::string reason;
    std::string message() const;  // "LZF: corrupt compressed data"
};

// JSON text -> ASCII bytes -> raw LZF -> Base64, for text that may hold other characters (one '?'
// each).
std::string encodeSavedForm(std::string_view jsonText);
// The same for text that is ASCII already, as the game's JSON writers make it: nothing to convert.
std::string encodeAsciiSavedForm(std::string_view asciiJson);

// Base64 -> LZF -> ASCII text, not yet read as JSON: for a reader that parses it anyway and
// reports its failure as the JSON step. An empty stored text is an error of the Base64 step:
// nothing to decode.
std::optional<std::string> decodeSavedText(std::string_view stored, SavedFormError& error);
// decodeSavedText, and the text must be a JSON object nested no deeper than a record may be (what
// the object must hold is the reader's business).
std::optional<std::string> decodeSavedForm(std::string_view stored, SavedFormError& error);

}  // namespace encoding
