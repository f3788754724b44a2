#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// Saved records. Every saved class lists its saved fields exactly once, in declaration order, in a
// member template that hands each field to a visitor:
//
//   template <class V> void visitSaved(V& v) { v("onMapNum", onMapNum); v("resGold", resGold); }
//
// That one list drives the writer and the reader:
//   std::string text = platform::writeRecord(obj);     // {"onMapNum":0,"resGold":12.5}
//   platform::readRecord(text, obj, &error);
//
// The writer keeps the listed order, writes no white space, writes texts as pure ASCII (other
// characters as \u escapes) and never writes invalid JSON: a NaN becomes 0 and an infinity the
// largest finite value of its sign. The reader overwrites the fields whose keys are present with a
// value of the right type and keeps every other field as it was.

class RecordWriter {
public:
    void operator()(std::string_view key, const int& v);
    void operator()(std::string_view key, const float& v);
    void operator()(std::string_view key, const double& v);
    void operator()(std::string_view key, const bool& v);
    void operator()(std::string_view key, const std::string& v);
    std::string finish();

private:
    void key(std::string_view k);
    std::string out_ = "{";
    bool first_ = true;
};

class RecordReader {
public:
    explicit RecordReader(const nlohmann::json& object) : object_(object) {}
    // The reader keeps a reference: a temporary object would be gone before the first field.
    explicit RecordReader(const nlohmann::json&& object) = delete;
    void operator()(std::string_view key, int& v);
    void operator()(std::string_view key, float& v);
    void operator()(std::string_view key, double& v);
    void operator()(std::string_view key, bool& v);
    void operator()(std::string_view key, std::string& v);
    int skipped() const { return skipped_; }  // keys present with a value of the wrong type

private:
    const nlohmann::json* find(std::string_view key) const;
    const nlohmann::json& object_;
    int skipped_ = 0;
};

// JSON helpers the record writer is built from; also used by other writers of the game's JSON.
void appendJsonString(std::string& out, std::string_view utf8);  // quoted, pure ASCII
void appendJsonNumber(std::string& out, double v);                 // shortest round trip, finite
void appendJsonNumber(std::string& out, float v);

template <class T>
std::string writeRecord(T& obj) {
    RecordWriter w;
    obj.visitSaved(w);
    return w.finish();
}

// Parses `text` and overwrites the fields present. Returns false (fields untouched) when the text
// is not a JSON object, with the reason in `error` when given.
template <class T>
bool readRecord(std::string_view text, T& obj, std::string* error = nullptr) {
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        if (error) *error = parsed.is_discarded() ? "not valid JSON" : "not a JSON object";
        return false;
    }
    RecordReader r(parsed);
    obj.visitSaved(r);
    return true;
}

}  // namespace platform
