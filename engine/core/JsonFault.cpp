/*
 * Parses a text again to say where and why it is not usable JSON. The SAX handler builds no
 * document: it keeps a stack with one frame per open object or array, updated as the parser
 * reports keys, values and closings. A fault stores the position and message and stops the parse,
 * which leaves the stack as it stood. describeJsonFault() then turns the position into a line
 * number and the stack into a field path.
 */
#include "engine/core/JsonFault.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

namespace {
using nlohmann::json;

// Follows the parse as far as it gets, keeping the path to the value being read.
class FaultFinder : public nlohmann::json_sax<json> {
public:
    bool null() override { return valueDone(); }
    bool boolean(bool) override { return valueDone(); }
    bool number_integer(number_integer_t) override { return valueDone(); }
    bool number_unsigned(number_unsigned_t) override { return valueDone(); }
    bool number_float(number_float_t, const string_t&) override { return valueDone(); }
    bool string(string_t&) override { return valueDone(); }
    bool binary(binary_t&) override { return valueDone(); }
    bool start_object(std::size_t) override {
        frames_.push_back({false, {}, 0, false});
        return true;
    }
    bool key(string_t& name) override {
        frames_.back().key = name;
        frames_.back().inMember = true;
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override {
        frames_.push_back({true, {}, 0, false});
        return true;
    }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
        failed_ = true;
        position_ = position;
        reason_ = e.what();
        return false;
    }

    bool failed() const { return failed_; }
    std::size_t position() const { return position_; }
    const std::string& reason() const { return reason_; }
    // Joins the open frames from the outside in: an object in member "towers", an array at index 3
    // and an object in member "attSpeed" give "towers[3].attSpeed".
    std::string path() const {
        std::string path;
        for (const Frame& f : frames_) {
            if (f.array) {
                path += "[" + std::to_string(f.index) + "]";
            } else {
                // Between members there is no field to name, so the path ends at the enclosing
                // value.
                if (!f.inMember) break;
                path += (path.empty() ? "" : ".") + f.key;
            }
        }
        return path;
    }

private:
    struct Frame {
        bool array;
        std::string key;
        std::size_t index;
        bool inMember;
    };
    // A finished value moves an array on to its next index, or takes an object out of its member.
    // At the top level there is no frame to update.
    bool valueDone() {
        if (frames_.empty()) return true;
        Frame& f = frames_.back();
        if (f.array) ++f.index;
        else f.inMember = false;
        return true;
    }
    // The closed container is itself a value of its parent, so the parent must advance too.
    bool close() {
        frames_.pop_back();
        return valueDone();
    }

    std::vector<Frame> frames_;
    bool failed_ = false;
    std::size_t position_ = 0;
    std::string reason_;
};
}  // namespace

std::string describeJsonFault(std::string_view text) {
    FaultFinder finder;
    json::sax_parse(text, &finder);
    if (!finder.failed()) return {};
    // The parser counts bytes read, the fault's last one included; people count lines.
    auto upTo = std::min<std::size_t>(finder.position() == 0 ? 0 : finder.position() - 1, text.size());
    // Counts the newlines before the faulty byte, so a fault on a newline belongs to the line it
    // ends.
    auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(upTo), '\n');
    std::string reason = finder.reason();
    if (auto close = reason.find("] "); reason.rfind("[json.exception", 0) == 0 && close != std::string::npos)
        reason = reason.substr(close + 2);
    std::string field = finder.path();
    return "line " + std::to_string(line) + (field.empty() ? "" : ", field \"" + field + "\"") + ": " + reason;
}

}  // namespace engine
