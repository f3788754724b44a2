#include "platform/JsonRecord.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include <simdjson.h>

namespace platform {

namespace {
template <class F>
F finiteOrClamped(F v) {
    if (std::isnan(v)) return F(0);
    if (std::isinf(v)) return v > 0 ? std::numeric_limits<F>::max() : std::numeric_limits<F>::lowest();
    return v;
}

template <class F>
void appendNumber(std::string& out, F v) {
    v = finiteOrClamped(v);
    // "-0" would read back as the integer 0 and lose its sign.
    if (v == F(0) && std::signbit(v)) {
        out += "-0.0";
        return;
    }
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, res.ptr);
}

bool isPlainJsonCharacter(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

void appendU16(std::string& out, unsigned unit) {
    static const char* hex = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += hex[(unit >> shift) & 0xF];
}

// Decodes one UTF-8 sequence at s[i]. Bytes that are not a valid sequence (a stray continuation
// byte, a truncated or overlong sequence, an encoded surrogate, a value above U+10FFFF) come out as
// U+FFFD, one per byte, so nothing breaks the JSON and valid text is never lost.
char32_t decodeUtf8(std::string_view s, std::size_t& i) {
    auto b0 = static_cast<unsigned char>(s[i]);
    int len = b0 >= 0xF8 ? 0 : b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = b0 & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += len;
    return cp;
}
}  // namespace

void appendJsonNumber(std::string& out, double v) { appendNumber(out, v); }
void appendJsonNumber(std::string& out, float v) { appendNumber(out, v); }

void appendJsonString(std::string& out, std::string_view s) {
    // Room for the text and a few escapes: a record's texts hold a quote every few characters.
    out.reserve(out.size() + s.size() + s.size() / 8 + 2);
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
        // Plain characters go in runs; a record's texts are mostly plain.
        const std::size_t run = i;
        while (i < s.size() && isPlainJsonCharacter(static_cast<unsigned char>(s[i]))) ++i;
        out.append(s.data() + run, i - run);
        if (i == s.size()) break;
        auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            switch (c) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                case '\b': out += "\\b"; break;
                case '\f': out += "\\f"; break;
                default: appendU16(out, c);  // the other control characters
            }
            continue;
        }
        char32_t cp = decodeUtf8(s, i);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            appendU16(out, 0xD800 + (cp >> 10));
            appendU16(out, 0xDC00 + (cp & 0x3FF));
        } else {
            appendU16(out, cp);
        }
    }
    out += '"';
}

void RecordWriter::key(std::string_view k) {
    if (!first_) out_ += ',';
    first_ = false;
    appendJsonString(out_, k);
    out_ += ':';
}

void RecordWriter::operator()(std::string_view k, const int& v) {
    key(k);
    char buf[16];
    out_.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}
void RecordWriter::operator()(std::string_view k, const float& v) {
    key(k);
    appendJsonNumber(out_, v);
}
void RecordWriter::operator()(std::string_view k, const double& v) {
    key(k);
    appendJsonNumber(out_, v);
}
void RecordWriter::operator()(std::string_view k, const bool& v) {
    key(k);
    out_ += v ? "true" : "false";
}
void RecordWriter::operator()(std::string_view k, const std::string& v) {
    key(k);
    appendJsonString(out_, v);
}
std::string RecordWriter::finish() {
    out_ += '}';
    return std::move(out_);
}

// ---- Reader ----

struct RecordReader::Value {
    simdjson::dom::element element;
};

struct RecordReader::Parsed {
    Parsed() {
        // A small first capacity; the parser grows with the text and keeps the depth limit.
        if (parser.allocate(4096, kMaxRecordNesting) != simdjson::SUCCESS) throw std::bad_alloc();
    }
    struct Member {
        std::string_view key;
        Value value;
        bool shadowed = false;  // by a later member of the same key, which is the one read
    };
    simdjson::dom::parser parser;
    std::string rewritten;
    std::vector<Member> members;
    // Open addressing by key: member index + 1, 0 for an empty slot.
    std::vector<std::uint32_t> slots;
    std::size_t mask = 0;
    // Fields are visited in the order the writer wrote them, so the member after the last one
    // found is tried first.
    std::size_t next = 0;
};

std::vector<std::unique_ptr<RecordReader::Parsed>>& RecordReader::spareParsers() {
    thread_local std::vector<std::unique_ptr<Parsed>> spares;
    return spares;
}

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Keys are short names: their length and first and last eight bytes tell them apart well enough.
std::size_t keyHash(std::string_view key) {
    std::uint64_t head = 0, tail = 0;
    std::memcpy(&head, key.data(), std::min<std::size_t>(key.size(), 8));
    if (key.size() > 8) std::memcpy(&tail, key.data() + key.size() - 8, 8);
    // Every bit of the name reaches the low bits the table uses (the final mix of MurmurHash3).
    std::uint64_t h = head ^ (tail * 0x9E3779B97F4A7C15u) ^ key.size();
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDu;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53u;
    h ^= h >> 33;
    return static_cast<std::size_t>(h);
}

// simdjson reads no integer beyond 64 bits, but the writer writes a large double such as 2^70 with
// all its digits. With ".0" appended it reads as the same double; so long an integer fits no int
// field either way.
std::string withLongIntegersAsFractions(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 64);
    bool inString = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (inString) {
            out += c;
            ++i;
            if (c == '\\' && i < text.size()) out += text[i++];
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        if (c != '-' && !isDigit(c)) {
            out += c;
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && (isDigit(text[end]) || text[end] == '.' || text[end] == 'e' || text[end] == 'E' ||
                                     text[end] == '+' || text[end] == '-'))
            ++end;
        const std::string_view token = text.substr(i, end - i);
        out += token;
        const std::size_t digits = token.size() - (c == '-' ? 1 : 0);
        if (digits >= 19 && token.find_first_of(".eE") == std::string_view::npos) out += ".0";
        i = end;
    }
    return out;
}

void setError(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
}
}  // namespace

RecordReader::RecordReader() = default;

RecordReader::~RecordReader() {
    if (parsed_) spareParsers().push_back(std::move(parsed_));
}

static_assert(kRecordReadAhead >= simdjson::SIMDJSON_PADDING);

bool RecordReader::parse(std::string_view text, std::string* error, std::size_t readableAfterEnd) {
    wrongTypes_.clear();
    if (!parsed_) {
        auto& spares = spareParsers();
        if (spares.empty()) {
            parsed_ = std::make_unique<Parsed>();
        } else {
            parsed_ = std::move(spares.back());
            spares.pop_back();
        }
    }
    Parsed& p = *parsed_;
    p.members.clear();
    p.slots.clear();
    p.next = 0;
    simdjson::dom::element root;
    auto code = p.parser.parse(text.data(), text.size(), readableAfterEnd < kRecordReadAhead).get(root);
    if (code == simdjson::NUMBER_ERROR) {
        p.rewritten = withLongIntegersAsFractions(text);
        if (p.rewritten.size() != text.size()) code = p.parser.parse(p.rewritten).get(root);
    }
    if (code == simdjson::DEPTH_ERROR) {
        setError(error, "nested deeper than " + std::to_string(kMaxRecordNesting) + " levels");
        return false;
    }
    if (code != simdjson::SUCCESS) {
        setError(error, "not valid JSON");
        return false;
    }
    simdjson::dom::object object;
    if (root.get_object().get(object) != simdjson::SUCCESS) {
        setError(error, "not a JSON object");
        return false;
    }
    for (auto member : object) p.members.push_back({member.key, {member.value}});

    std::size_t size = 8;
    while (size < 2 * p.members.size()) size *= 2;
    p.slots.assign(size, 0);
    p.mask = size - 1;
    for (std::size_t i = 0; i < p.members.size(); ++i) {
        std::size_t slot = keyHash(p.members[i].key) & p.mask;
        while (p.slots[slot] != 0 && p.members[p.slots[slot] - 1].key != p.members[i].key) slot = (slot + 1) & p.mask;
        if (p.slots[slot] != 0) p.members[p.slots[slot] - 1].shadowed = true;
        p.slots[slot] = static_cast<std::uint32_t>(i + 1);
    }
    return true;
}

const RecordReader::Value* RecordReader::find(std::string_view key) {
    if (!parsed_ || parsed_->slots.empty()) return nullptr;
    Parsed& p = *parsed_;
    if (p.next < p.members.size()) {
        Parsed::Member& member = p.members[p.next];
        if (member.key == key && !member.shadowed) {
            ++p.next;
            return &member.value;
        }
    }
    for (std::size_t slot = keyHash(key) & p.mask; p.slots[slot] != 0; slot = (slot + 1) & p.mask) {
        const std::size_t index = p.slots[slot] - 1;
        if (p.members[index].key == key) {
            p.next = index + 1;
            return &p.members[index].value;
        }
    }
    return nullptr;
}

void RecordReader::skip(std::string_view key, const char* expected) {
    wrongTypes_.push_back("\"" + std::string(key) + "\" must be " + expected);
}

void RecordReader::operator()(std::string_view key, int& v) {
    const Value* j = find(key);
    if (!j) return;
    // An unsigned value is always beyond the int range: simdjson keeps int64 for everything below.
    std::int64_t i = 0;
    if (j->element.is_int64() && j->element.get_int64().get(i) == simdjson::SUCCESS &&
        i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
        v = static_cast<int>(i);
    else
        skip(key, "a whole number within the int range");
}

void RecordReader::operator()(std::string_view key, float& v) {
    const Value* j = find(key);
    if (!j) return;
    // A number beyond the float range would read as an infinity, which no float field may hold.
    double d = 0.0;
    const bool number = j->element.is_number() && j->element.get_double().get(d) == simdjson::SUCCESS;
    const float f = static_cast<float>(d);
    if (number && std::isfinite(f)) v = f;
    else skip(key, "a number within the float range");
}

void RecordReader::operator()(std::string_view key, double& v) {
    const Value* j = find(key);
    if (!j) return;
    double d = 0.0;
    if (j->element.is_number() && j->element.get_double().get(d) == simdjson::SUCCESS) v = d;
    else skip(key, "a number");
}

void RecordReader::operator()(std::string_view key, bool& v) {
    const Value* j = find(key);
    if (!j) return;
    bool b = false;
    if (j->element.get_bool().get(b) == simdjson::SUCCESS) v = b;
    else skip(key, "true or false");
}

void RecordReader::operator()(std::string_view key, std::string& v) {
    const Value* j = find(key);
    if (!j) return;
    std::string_view s;
    if (j->element.get_string().get(s) == simdjson::SUCCESS) v.assign(s.data(), s.size());
    else skip(key, "a text");
}

}  // namespace platform
