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

// JSON text -> ASCII bytes -> raw LZF -> Base64.
std::string encodeSavedForm(std::string_view jsonText);

// Base64 -> LZF -> ASCII text, which must be a JSON object (what the object must hold is the
// reader's business). An empty stored text is an error of the Base64 step: nothing to decode.
std::optional<std::string> decodeSavedForm(std::string_view stored, SavedFormError& error);

}  // namespace encoding
