/*
 * JSON text is packed into a compact storable string and unpacked again, with the steps undone in
 * reverse order. Decoding stops at the first step that fails and records that step with its
 * reason; the error object is left untouched on success. The full decoder builds on the text
 * decoder and adds a JSON check.
 */
#include "_scripts/record/SavedForm.h"

#include "_scripts/record/AsciiText.h"
#include "_scripts/record/Base64.h"
#include "_scripts/record/Lzf.h"
#include "platform/JsonRecord.h"

namespace encoding {

const char* savedFormStepName(SavedFormStep step) {
    switch (step) {
        case SavedFormStep::Base64: return "Base64";
        case SavedFormStep::Lzf: return "LZF";
        case SavedFormStep::Json: return "JSON";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

std::string SavedFormError::message() const { return std::string(savedFormStepName(step)) + ": " + reason; }

std::string encodeSavedForm(std::string_view jsonText) { return encodeAsciiSavedForm(utf8ToAscii(jsonText)); }

std::string encodeAsciiSavedForm(std::string_view asciiJson) { return base64Encode(lzfCompress(asciiJson)); }

std::optional<std::string> decodeSavedText(std::string_view stored, SavedFormError& error) {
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
    // Valid Base64 can still yield nothing to decompress, and lzfDecompress answers that with an
    // empty string and no reason, so the reason is supplied here.
    if (!bytes || bytes->empty()) {
        error = {SavedFormStep::Lzf, bytes ? "no data" : reason};
        return std::nullopt;
    }
    return asciiToText(std::move(*bytes));
}

std::optional<std::string> decodeSavedForm(std::string_view stored, SavedFormError& error) {
    auto text = decodeSavedText(stored, error);
    if (!text) return std::nullopt;
    std::string reason;
    // Parsing serves only as a check: the text is returned, not the parsed record.
    if (platform::RecordReader().parse(*text, &reason)) return text;
    error = {SavedFormStep::Json, reason};
    return std::nullopt;
}

}  // namespace encoding
