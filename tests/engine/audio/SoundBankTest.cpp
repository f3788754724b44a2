/*
 * Parses the shipped sounds.json, then compares the lengths the bank reports with the samples the
 * synthesizers make from it. The fault tests spoil one exact piece of that text at a time and
 * expect one error that points to it. They therefore depend on the data file's spacing and line
 * positions as well as its values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundSynth.h"
#include "engine/audio/TrackSynth.h"

namespace engine {
namespace {

// Copies the whole file through its stream buffer. A file that cannot be opened gives an empty
// string here, so the failure only shows in the caller's checks.
std::string shippedText() {
    std::ifstream in(VORLANTH_SHIPPED_DATA "/sounds.json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Changes the first match only, in its own copy of the text. When the data file no longer holds
// the wanted piece, the test fails with that piece as the message and the text comes back
// unchanged.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(SoundBank, TheShippedSoundsReadWithoutFaultAndGiveTheirLengths) {
    std::vector<std::string> errors;
    SoundBank bank = SoundBank::parse(shippedText(), "sounds.json", errors);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (int i = 1; i <= 10; ++i) {
        // Pads to two digits: 1 gives "track01" and 10 gives "track10".
        std::string name = std::string("track") + (i < 10 ? "0" : "") + std::to_string(i);
        ASSERT_NE(bank.track(name), nullptr) << name;
        EXPECT_GE(bank.clipLength(name), 60.0f);
        EXPECT_LE(bank.clipLength(name), 150.0f);
    }
    EXPECT_FLOAT_EQ(bank.clipLength("track01"), 96.0f);
    EXPECT_FLOAT_EQ(bank.clipLength("gen_coin"), 0.14f);
    EXPECT_EQ(bank.voice("enemy_death")->wave, SoundSynth::Wave::Noise) << "a death is a noise burst";
    // A name missing from the file still has a length, taken from the voice the synthesizer
    // derives from the name.
    EXPECT_FLOAT_EQ(bank.clipLength("no_design"), SoundSynth::voiceFor("no_design").seconds);
}

TEST(SoundBank, EveryFaultNamesTheFileTheEntryAndItsLine) {
    struct Spoiled {
        std::string from, to, expected;
    };
    // No replacement adds or removes a line break, so the line numbers in the messages stay those
    // of the shipped file. Some limits depend on the entry itself: "second.at" may go up to its
    // clip's length, so 0.5 is refused for gen_coin, which lasts 0.14 s.
    const std::vector<Spoiled> cases{
        {R"("wave": "noise",    "pitch": 200,)", R"("wave": "hiss",     "pitch": 200,)",
         "sounds.json: clip \"enemy_death\" (line 13): field \"wave\" must be sine, square, triangle, saw or noise"},
        {R"("pitch": 1318, "glide": 0.4,  "length": 0.14)", R"("pitch": 1318, "glide": 0.4,  "length": 9)",
         "sounds.json: clip \"gen_coin\" (line 3): field \"length\" must be a number from 0.02 to 3, found 9"},
        {R"("second": {"pitch": 1976, "at": 0.05})", R"("second": {"pitch": 1976, "at": 0.5})",
         "clip \"gen_coin\" (line 3): field \"second.at\" must be a number from 0 to 0.14, found 0.5"},
        {R"("length": 96,  "seed": 1101)", R"("length": 30,  "seed": 1101)",
         "sounds.json: track \"track01\" (line 27): field \"length\" must be a number from 60 to 150, found 30"},
        {R"("key": "A",  "mode": "minor", "chords": [1, 6, 3, 7])", R"("key": "H",  "mode": "minor", "chords": [1, 6, 3, 7])",
         "track \"track01\" (line 27): field \"key\" must be a note from C to B"},
        {R"("chords": [1, 5, 6, 4])", R"("chords": [1, 8])", "track \"track02\" (line 28): field \"chords\" must hold scale degrees 1 to 7, found 8"},
        {R"("seed": 2202)", R"("seed": -1)", "track \"track02\" (line 28): field \"seed\" must be a whole number"},
        {R"("tracks": {)", R"("songs": {)", "sounds.json: must have \"tracks\""},
    };
    for (const Spoiled& c : cases) {
        std::vector<std::string> errors;
        SoundBank bank = SoundBank::parse(replaced(shippedText(), c.from, c.to), "sounds.json", errors);
        // One spoiled value must give one error. The assertion also guards the errors[0] below.
        ASSERT_EQ(errors.size(), 1u) << c.to;
        EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
    }
    std::vector<std::string> errors;
    SoundBank::parse("{\"clips\": {", "sounds.json", errors);
    ASSERT_EQ(errors.size(), 1u);
    // A result of 0 from rfind with start position 0 means that the message begins with this text.
    EXPECT_EQ(errors[0].rfind("sounds.json: line 1", 0), 0u) << errors[0];
}

// The window plays exactly as long as the headless run waits: the length the bank gives is the
// length of the samples made.
TEST(SoundBank, ClipLengthIsTheLengthThatPlays) {
    std::vector<std::string> errors;
    SoundBank bank = SoundBank::parse(shippedText(), "sounds.json", errors);
    const int rate = 48000;
    // Rounds to the nearest sample, as a float product can land just beside a whole number. For
    // example, 0.14 s at 48000 is 6720 samples, and cutting off the fraction could give 6719.
    auto samplesOf = [&](float seconds) { return static_cast<std::size_t>(std::nearbyint(seconds * rate)); };
    EXPECT_EQ(SoundSynth::synthesize(*bank.voice("gen_reward"), 1, rate).size(), samplesOf(bank.clipLength("gen_reward")));
    EXPECT_EQ(SoundSynth::synthesize("no_design", rate).size(), samplesOf(bank.clipLength("no_design")));
    EXPECT_EQ(TrackSynth(*bank.track("track04"), rate).length(), samplesOf(bank.clipLength("track04")));
}

TEST(TrackSynth, RendersAnyPieceAloneAsTheWholeWouldAndFadesAtBothEnds) {
    std::vector<std::string> errors;
    SoundBank bank = SoundBank::parse(shippedText(), "sounds.json", errors);
    TrackSynth track(*bank.track("track09"), 8000);
    EXPECT_EQ(track.length(), 64u * 8000u);
    std::vector<float> piece(512, 0.0f);
    // Sample 240017 is 17 samples past the 30 second mark, so the piece starts in mid-track and
    // off any whole second.
    const std::size_t at = 30 * 8000 + 17;
    // The buffer starts at zero, so afterwards it holds only what this call put there.
    track.addTo(piece.data(), at, piece.size(), 0.5f);
    float loudest = 0.0f;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        // Compares with single samples at absolute positions, which shows that a piece does not
        // depend on earlier pieces having been rendered.
        EXPECT_FLOAT_EQ(piece[i], 0.5f * track.sampleAt(at + i));
        loudest = std::max(loudest, std::fabs(track.sampleAt(at + i)));
    }
    EXPECT_GT(loudest, 0.01f) << "music plays mid-track";
    EXPECT_LE(loudest, 1.0f);
    EXPECT_FLOAT_EQ(track.sampleAt(0), 0.0f);
    EXPECT_NEAR(track.sampleAt(track.length() - 1), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
