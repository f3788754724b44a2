#pragma once
// Helpers for record tests: give every saved field its own value, and read all saved values back
// in order, through the same visitSaved list the writer and reader use.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace recordtest {

using SavedValue = std::variant<int, float, double, bool, std::string>;

struct SavedEntry {
    std::string key;
    SavedValue value;
    friend bool operator==(const SavedEntry&, const SavedEntry&) = default;
};

// Collects every saved field as (key, value), in the order of the list.
struct Collector {
    std::vector<SavedEntry> entries;
    template <class T>
    void operator()(std::string_view key, const T& v) {
        entries.push_back({std::string(key), SavedValue(v)});
    }
};

// Gives each field a value that differs from every other field's and from its starting value:
// awkward numbers (the largest doubles and floats, values with no short decimal form), texts with
// quotes, backslashes, line breaks and non-ASCII; flags are flipped.
struct DistinctFiller {
    int ints = 0, floats = 0, doubles = 0, texts = 0;
    void operator()(std::string_view, int& v) {
        v = ints == 0 ? -2147483647 - 1 : 7000 + ints * 13;
        ++ints;
    }
    void operator()(std::string_view, float& v) {
        static const float special[] = {0.1f, 3.5f, 3.4028235e38f, -1.17549435e-38f, 16.5f};
        v = floats < 5 ? special[floats] : static_cast<float>(floats) + 0.1f;
        ++floats;
    }
    void operator()(std::string_view, double& v) {
        static const double special[] = {1.5e308, 9.9999e280, -1.7976931348623157e308, 0.1, 4.9e-324};
        v = doubles < 5 ? special[doubles] : doubles + 1.0 / 3.0;
        ++doubles;
    }
    void operator()(std::string_view, bool& v) { v = !v; }
    void operator()(std::string_view key, std::string& v) {
        v = std::string(key) + " \"quoted\" back\\slash\nline\ttab Zo\xc3\xab \xe2\x82\xac \xf0\x9f\x90\x89 #" +
            std::to_string(texts++);
    }
};

template <class T>
std::vector<SavedEntry> savedValues(T& record) {
    Collector c;
    record.visitSaved(c);
    return c.entries;
}

template <class T>
void fillDistinct(T& record) {
    DistinctFiller f;
    record.visitSaved(f);
}

}  // namespace recordtest
