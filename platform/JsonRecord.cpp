#include "platform/JsonRecord.h"

#include <charconv>
#include <cmath>
#include <limits>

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
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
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
                default:
                    if (c < 0x20) appendU16(out, c);
                    else out += static_cast<char>(c);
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
    out_ += std::to_string(v);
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

const nlohmann::json* RecordReader::find(std::string_view key) const {
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

void RecordReader::operator()(std::string_view key, int& v) {
    const auto* j = find(key);
    if (!j) return;
    // Unsigned values are compared as unsigned: one above the signed 64-bit range would wrap.
    bool fits = j->is_number_unsigned()  ? j->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                : j->is_number_integer() ? j->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                               j->get<std::int64_t>() <= std::numeric_limits<int>::max()
                                         : false;
    if (fits) v = j->get<int>();
    else ++skipped_;
}

void RecordReader::operator()(std::string_view key, float& v) {
    const auto* j = find(key);
    if (!j) return;
    // A number beyond the float range would read as an infinity, which no float field may hold.
    float f = j->is_number() ? static_cast<float>(j->get<double>()) : 0.0f;
    if (j->is_number() && std::isfinite(f)) v = f;
    else ++skipped_;
}

void RecordReader::operator()(std::string_view key, double& v) {
    const auto* j = find(key);
    if (!j) return;
    if (j->is_number()) v = j->get<double>();
    else ++skipped_;
}

void RecordReader::operator()(std::string_view key, bool& v) {
    const auto* j = find(key);
    if (!j) return;
    if (j->is_boolean()) v = j->get<bool>();
    else ++skipped_;
}

void RecordReader::operator()(std::string_view key, std::string& v) {
    const auto* j = find(key);
    if (!j) return;
    if (j->is_string()) v = j->get<std::string>();
    else ++skipped_;
}

}  // namespace platform
