#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

// No saved record nests: the container and every record are flat objects. Anything nested deeper
// than this is refused before it is read, by every reader of saved records.
constexpr int kMaxRecordNesting = 64;

// A text with this many readable bytes after its end (spare capacity of its string) is parsed
// where it lies; any other text is copied first, since the parser reads ahead in blocks.
constexpr std::size_t kRecordReadAhead = 64;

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

// Reads one parsed JSON object into the fields visited. The text is parsed once, by simdjson;
// the members are looked up by key (the last one wins when a key is written twice).
class RecordReader {
public:
    RecordReader();
    ~RecordReader();
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    // Parses `text`, which must be a JSON object nested at most kMaxRecordNesting levels; false,
    // with the reason in `error` when given ("not valid JSON", "not a JSON object", "nested deeper
    // than 64 levels"), and nothing to read otherwise.
    bool parse(std::string_view text, std::string* error = nullptr, std::size_t readableAfterEnd = 0);

    void operator()(std::string_view key, int& v);
    void operator()(std::string_view key, float& v);
    void operator()(std::string_view key, double& v);
    void operator()(std::string_view key, bool& v);
    void operator()(std::string_view key, std::string& v);

    // Keys present with a value of the wrong type, each as "\"key\" must be <what its field
    // holds>", in the order visited.
    const std::vector<std::string>& wrongTypes() const { return wrongTypes_; }
    int skipped() const { return static_cast<int>(wrongTypes_.size()); }

private:
    struct Parsed;
    struct Value;
    const Value* find(std::string_view key);
    void skip(std::string_view key, const char* expected);
    // Parsers are costly to set up and to grow, so each thread keeps the ones its readers gave back.
    static std::vector<std::unique_ptr<Parsed>>& spareParsers();

    std::unique_ptr<Parsed> parsed_;
    std::vector<std::string> wrongTypes_;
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
// is not a JSON object or nests too deep, with the reason in `error` when given.
template <class T>
bool readRecord(std::string_view text, T& obj, std::string* error = nullptr, std::size_t readableAfterEnd = 0) {
    RecordReader r;
    if (!r.parse(text, error, readableAfterEnd)) return false;
    obj.visitSaved(r);
    return true;
}

}  // namespace platform
