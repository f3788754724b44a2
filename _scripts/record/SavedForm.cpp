#include "_scripts/record/SavedForm.h"

#include <nlohmann/json.hpp>

#include "_scripts/record/AsciiText.h"
#include "_scripts/record/Base64.h"
#include "_scripts/record/Lzf.h"

namespace encoding {

const char* savedFormStepName(SavedFormStep step) {
    switch (step) {
        case SavedFormStep::Base64: return "Base64";
        case SavedFormStep::Lzf: return "LZF";
        case SavedFormStep::Json: return "JSON";
    }
    return "?";
}

std::string SavedFormError::message() const { return std::string(savedFormStepName(step)) + ": " + reason; }

std::string encodeSavedForm(std::string_view jsonText) {
    return base64Encode(lzfCompress(utf8ToAscii(jsonText)));
}

std::optional<std::string> decodeSavedForm(std::string_view stored, SavedFormError& error) {
    if (stored.empty()) {
        error = {SavedFormStep::Base64, "the stored text is empty"};
        return std::nullopt;
    }
    std::string reason;
    auto compressed = base64Decode(stored, reason);
    if (!compressed) {
        error = {SavedFormStep::Base64, reason};
        return std::nullopt;
    }
    auto bytes = lzfDecompress(*compressed, reason);
    if (!bytes || bytes->empty()) {
        error = {SavedFormStep::Lzf, bytes ? "no data" : reason};
        return std::nullopt;
    }
    std::string text = asciiToText(*bytes);
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        error = {SavedFormStep::Json, parsed.is_discarded() ? "not valid JSON" : "not a JSON object"};
        return std::nullopt;
    }
    return text;
}

}  // namespace encoding
