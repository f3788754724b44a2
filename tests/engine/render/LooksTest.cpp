/*
 * Loads look files, which map a sprite name to a shape, a colour and optional extras, and checks
 * both the looks that come out and the error messages. Loading does not throw for a bad file: it
 * appends to a list the caller passes in and still returns a usable set. The tests therefore look
 * at the list first and at the looks afterwards. Faulty files are covered by a table that pairs
 * each one with the words its message must contain.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Looks.h"

namespace engine {
namespace {

std::string fixture(const std::string& name) { return std::string(VORLANTH_TEST_DATA) + "/looks/" + name; }

// One message per line, printed when an expectation fails so that the loader's own words appear in
// the test output.
std::string joined(const std::vector<std::string>& errors) {
    std::string out;
    for (const auto& e : errors) out += e + "\n";
    return out;
}

TEST(Looks, GameLooksLoadWithoutErrorsAndCoverTheGenericSprites) {
    std::vector<std::string> errors;
    Looks looks = Looks::load(std::string(VORLANTH_DATA_DIR) + "/looks.json", errors);
    // EXPECT and not ASSERT, so the names below are still checked and one run reports the errors
    // and the gaps together.
    EXPECT_TRUE(errors.empty()) << joined(errors);
    for (const char* name : {"panel", "button", "bar", "slot", "path", "tower", "enemy", "projectile", "icon_gold",
                             "icon_energy", "icon_gems"})
        EXPECT_TRUE(looks.has(name)) << name;
}

TEST(Looks, ReadsEveryFieldAndFallsBackToTheDefault) {
    std::vector<std::string> errors;
    Looks looks = Looks::load(fixture("good.json"), errors);
    ASSERT_TRUE(errors.empty()) << joined(errors);
    const Look& coin = looks.find("coin");
    EXPECT_EQ(coin.shape, LookShape::Circle);
    EXPECT_EQ(coin.color, Color::fromRgba8(0xff, 0xcc, 0x00, 0x80));
    EXPECT_EQ(coin.glyph, "G");
    EXPECT_EQ(coin.glyphColor, Color::fromRgba8(0, 0, 0));
    ASSERT_TRUE(coin.outline.has_value());
    EXPECT_EQ(*coin.outline, Color::fromRgba8(0x88, 0x55, 0x00));

    // A name without an entry gives the file's default look. An empty name, checked further down,
    // takes another path and does not use that default.
    EXPECT_EQ(looks.find("no_such_sprite").shape, LookShape::Diamond);
    EXPECT_EQ(looks.find("no_such_sprite").color, Color::fromRgba8(0x10, 0x20, 0x30));
    // No name at all is a plain rect in the image's own colour, not the loud default.
    EXPECT_EQ(looks.find("").shape, LookShape::Rect);
    EXPECT_EQ(looks.find("").color, Color{});
}

struct BadFile {
    const char* file;
    // For bad_shape.json this asks for the entry, the line, the wrong word and "circle", one of
    // the shapes that could have been written.
    std::vector<std::string> mentions;  // every one must appear in one error message
};

class LooksErrors : public ::testing::TestWithParam<BadFile> {};

TEST_P(LooksErrors, NameTheFileTheEntryAndWhatIsWrong) {
    std::vector<std::string> errors;
    Looks::load(fixture(GetParam().file), errors);
    ASSERT_FALSE(errors.empty());
    bool found = false;
    for (const auto& e : errors) {
        // Starts with the file name and then requires each mention in the same message. Words
        // spread over two messages do not count, so a vague message beside a precise one cannot
        // add up to a pass.
        bool all = e.find(GetParam().file) != std::string::npos;
        for (const auto& m : GetParam().mentions) all = all && e.find(m) != std::string::npos;
        found = found || all;
    }
    EXPECT_TRUE(found) << joined(errors);
}

// missing_color.json stands here twice with different mentions: its "path" entry has two faults,
// and both must be reported, so the loader may not stop at the first fault of an entry.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, LooksErrors,
    ::testing::Values(BadFile{"bad_shape.json", {"entry \"tower\"", "line 3", "\"blob\"", "circle"}},
                      BadFile{"bad_color.json", {"entry \"enemy\"", "line 3", "#12345"}},
                      BadFile{"missing_default.json", {"\"default\""}},
                      BadFile{"syntax_error.json", {"line 3"}},
                      BadFile{"unknown_key.json", {"entry \"button\"", "unknown key \"outlne\""}},
                      BadFile{"duplicate.json", {"entry \"bar\"", "2 times"}},
                      BadFile{"missing_color.json", {"entry \"path\"", "no \"color\""}},
                      BadFile{"missing_color.json", {"entry \"path\"", "\"glyph\" must be a text"}},
                      BadFile{"no_such_file.json", {"cannot be read"}}));

TEST(Looks, KeepsTheSoundEntriesOfAFileWithErrors) {
    std::vector<std::string> errors;
    Looks looks = Looks::load(fixture("bad_shape.json"), errors);
    // Exactly one error: the bad shape must not set off further messages about the same entry or
    // the rest of the file.
    EXPECT_EQ(errors.size(), 1u) << joined(errors);
    // The faulty entry is left out altogether rather than kept with a guessed shape, so
    // find("tower") would give the default look.
    EXPECT_FALSE(looks.has("tower"));
    EXPECT_EQ(looks.defaultLook().color, Color::fromRgba8(0xff, 0xff, 0xff));
}

}  // namespace
}  // namespace engine
