/*
 * Turns a JSON text into two tables, effect voices and music tracks, and answers lookups by clip
 * name from them. Data goes from file to text to parse, which walks both sections and gives each
 * entry its own EntryReader; readVoice and readTrack fetch their fields through it, and it writes
 * the error lines. Reading goes on after a faulty field, so one run can report several faults, and
 * an entry joins its table only if its reader recorded none.
 */
#include "engine/audio/SoundBank.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/JsonFault.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr std::array<std::pair<std::string_view, SoundSynth::Wave>, 5> kWaves{{
    {"sine", SoundSynth::Wave::Sine},
    {"square", SoundSynth::Wave::Square},
    {"triangle", SoundSynth::Wave::Triangle},
    {"saw", SoundSynth::Wave::Saw},
    {"noise", SoundSynth::Wave::Noise},
}};
// The index in this list is the key's distance from C in semitones, so the order must stay: "G" is
// at index 7 and gives keyRoot 7. Flats are not listed, so B flat is written "A#".
constexpr std::array<std::string_view, 12> kNotes{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

// The line of the first `"name"` after `from`, 0 when it cannot be found.
int lineOf(std::string_view text, std::size_t from, const std::string& name) {
    std::size_t at = text.find("\"" + name + "\"", from);
    if (at == std::string_view::npos) return 0;
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// Reads one entry's fields; every fault becomes "FILE: clip "NAME" (line N): field "F" …".
class EntryReader {
public:
    // The entry and the error list are held by reference, so both must outlive the reader. ok_
    // covers one entry, which is why a reader is not reused for the next.
    EntryReader(const json& entry, std::string where, std::vector<std::string>& errors)
        : entry_(entry), where_(std::move(where)), errors_(errors) {}

    bool ok() const { return ok_; }
    void fail(const std::string& what) {
        errors_.push_back(where_ + ": " + what);
        ok_ = false;
    }
    float number(const json& object, const std::string& name, double low, double high, const std::string& path) {
        auto it = object.find(name);
        // The end test comes first because the later ones dereference the iterator. Both bounds
        // are allowed values, and the comparison is made in double, before the value is narrowed
        // to float.
        if (it == object.end() || !it->is_number() || !(it->get<double>() >= low) || !(it->get<double>() <= high)) {
            fail("field \"" + path + "\" must be a number from " + trimmed(low) + " to " + trimmed(high) + ", found " +
                 (it == object.end() ? std::string("nothing") : it->dump()));
            // Just a filler in range that lets the caller read on; ok_ is already false, so the
            // entry is dropped in the end.
            return static_cast<float>(low);
        }
        return it->get<float>();
    }
    float number(const std::string& name, double low, double high) { return number(entry_, name, low, high, name); }
    std::string text(const std::string& name) {
        auto it = entry_.find(name);
        if (it == entry_.end() || !it->is_string()) {
            fail("field \"" + name + "\" must be a text, found " + (it == entry_.end() ? std::string("nothing") : it->dump()));
            // The callers skip their own check of the value when the text is empty, so a missing
            // field gives one error and not two.
            return {};
        }
        return it->get<std::string>();
    }

private:
    static std::string trimmed(double v) {
        std::ostringstream out;
        out << v;
        return out.str();
    }
    const json& entry_;
    std::string where_;
    std::vector<std::string>& errors_;
    bool ok_ = true;
};

std::optional<SoundSynth::Voice> readVoice(const json& entry, EntryReader& in) {
    SoundSynth::Voice voice{};
    std::string wave = in.text("wave");
    auto known = std::find_if(kWaves.begin(), kWaves.end(), [&](const auto& w) { return w.first == wave; });
    if (known == kWaves.end() && !wave.empty()) in.fail("field \"wave\" must be sine, square, triangle, saw or noise, found \"" + wave + "\"");
    if (known != kWaves.end()) voice.wave = known->second;
    voice.frequency = in.number("pitch", 20.0, 8000.0);
    voice.glide = in.number("glide", -4.0, 4.0);
    // ok() speaks for the whole entry, so it is taken before the length and again after it. Only
    // when both hold does the length limit the second note: a length of 0.5 allows "at" up to 0.5.
    // A length of 9 is reported, and the limit then stays 3.0, so an "at" of 1.0 is not reported
    // as well.
    const bool lengthKnown = in.ok();
    voice.seconds = in.number("length", 0.02, 3.0);
    const double latestSecond = lengthKnown && in.ok() ? voice.seconds : 3.0;  // one fault, one error
    // The second note is optional. Without it secondFrequency keeps its 0, which the synthesizer
    // takes as no second note.
    if (auto second = entry.find("second"); second != entry.end()) {
        if (!second->is_object()) {
            in.fail("field \"second\" must be an object with \"pitch\" and \"at\"");
        } else {
            voice.secondFrequency = in.number(*second, "pitch", 20.0, 8000.0, "second.pitch");
            voice.secondAt = in.number(*second, "at", 0.0, latestSecond, "second.at");
        }
    }
    if (!in.ok()) return std::nullopt;
    return voice;
}

std::optional<TrackDesign> readTrack(const json& entry, EntryReader& in) {
    TrackDesign track;
    track.tempo = in.number("tempo", 40.0, 200.0);
    std::string key = in.text("key");
    auto note = std::find(kNotes.begin(), kNotes.end(), key);
    if (note == kNotes.end() && !key.empty()) in.fail("field \"key\" must be a note from C to B (sharps as C#), found \"" + key + "\"");
    else track.keyRoot = static_cast<int>(note - kNotes.begin());
    std::string mode = in.text("mode");
    if (mode != "major" && mode != "minor" && !mode.empty()) in.fail("field \"mode\" must be major or minor, found \"" + mode + "\"");
    track.minor = mode == "minor";
    auto chords = entry.find("chords");
    if (chords == entry.end() || !chords->is_array() || chords->empty()) {
        in.fail("field \"chords\" must be a list of scale degrees 1 to 7");
    } else {
        for (const json& degree : *chords) {
            // The type is tested before get<int>, so 5.0 or "5" is refused and not converted. The
            // first bad degree ends the loop: 1, 9, 12 gives one error, for the 9.
            if (!degree.is_number_integer() || degree.get<int>() < 1 || degree.get<int>() > 7) {
                in.fail("field \"chords\" must hold scale degrees 1 to 7, found " + degree.dump());
                break;
            }
            track.chords.push_back(degree.get<int>());
        }
    }
    track.seconds = in.number("length", 60.0, 150.0);
    auto seed = entry.find("seed");
    // The parser stores whole numbers without a minus sign as unsigned, so -1 and 2.5 both fail
    // here. The limit is checked on 64 bits, since narrowing first would turn 4294967296 into 0.
    if (seed == entry.end() || !seed->is_number_unsigned() || seed->get<std::uint64_t>() > 0xffffffffull)
        in.fail("field \"seed\" must be a whole number from 0 to 4294967295");
    else track.seed = seed->get<std::uint32_t>();
    if (!in.ok()) return std::nullopt;
    return track;
}

}  // namespace

// An unreadable file gives one error and an empty bank, with which clipLength falls back to the
// hashed voice for each name.
SoundBank SoundBank::load(const std::filesystem::path& file, std::vector<std::string>& errors) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back(file.string() + ": cannot be read (" + std::strerror(errno) + ")");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string(), errors);
}

SoundBank SoundBank::parse(std::string_view text, const std::string& fileName, std::vector<std::string>& errors) {
    SoundBank bank;
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception&) {
        // Malformed JSON leaves nothing to walk, so this single error comes with an empty bank. A
        // missing section is milder: it costs only its own entries, and the other section is still
        // read.
        errors.push_back(fileName + ": " + describeJsonFault(text));
        return bank;
    }
    // The pointer returned leads into root, which must stay alive and unchanged while the entries
    // are walked. Null means the error is already recorded.
    auto section = [&](const char* name) -> const json* {
        auto it = root.is_object() ? root.find(name) : root.end();
        if (it == root.end() || !it->is_object()) {
            errors.push_back(fileName + ": must have \"" + std::string(name) + "\", an object of entries by name");
            return nullptr;
        }
        return &*it;
    };
    // Track names are searched from here on, so a clip of the same name further up is not taken
    // for the track's line.
    const std::size_t tracksAt = text.find("\"tracks\"");
    if (const json* clips = section("clips"))
        for (const auto& [name, entry] : clips->items()) {
            EntryReader in(entry, fileName + ": clip \"" + name + "\" (line " + std::to_string(lineOf(text, 0, name)) + ")", errors);
            if (!entry.is_object()) in.fail("must be an object");
            else if (auto voice = readVoice(entry, in)) bank.voices_.emplace(name, *voice);
        }
    if (const json* tracks = section("tracks"))
        for (const auto& [name, entry] : tracks->items()) {
            const int line = lineOf(text, tracksAt == std::string_view::npos ? 0 : tracksAt, name);
            EntryReader in(entry, fileName + ": track \"" + name + "\" (line " + std::to_string(line) + ")", errors);
            if (!entry.is_object()) in.fail("must be an object");
            else if (auto track = readTrack(entry, in)) bank.tracks_.emplace(name, std::move(*track));
        }
    return bank;
}

const SoundSynth::Voice* SoundBank::voice(const std::string& clip) const {
    auto it = voices_.find(clip);
    return it == voices_.end() ? nullptr : &it->second;
}

const TrackDesign* SoundBank::track(const std::string& clip) const {
    auto it = tracks_.find(clip);
    return it == tracks_.end() ? nullptr : &it->second;
}

// A name designed both as a track and as a voice counts as the track: with 90 s and 0.3 s the
// answer is 90.
float SoundBank::clipLength(const std::string& clip) const {
    if (const TrackDesign* t = track(clip)) return t->seconds;
    if (const SoundSynth::Voice* v = voice(clip)) return v->seconds;
    return SoundSynth::voiceFor(clip).seconds;
}

}  // namespace engine
