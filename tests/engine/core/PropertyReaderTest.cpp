// The one reader of scene-file properties that every component library shares.
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/PropertyReader.h"
#include "engine/core/SceneBinding.h"

namespace {

using engine::PropertyReader;
using Range = PropertyReader::Range;
using nlohmann::json;

// Serves the reader as its link to the scene: names are looked up in the engine, and a failure
// becomes a std::runtime_error whose text is the bare message, so a test can compare it word for
// word.
class ThrowingBinding final : public engine::SceneBinding {
public:
    explicit ThrowingBinding(engine::Engine& engine) : engine_(engine) {}
    engine::GameObject& object(const std::string& name) override {
        if (auto* o = engine_.find(name)) return *o;
        // No return follows because fail() is [[noreturn]] and leaves by throwing. A binding whose
        // fail() came back would run off the end of this function without a reference to give.
        fail("no object named \"" + name + "\"");
    }
    [[noreturn]] void fail(const std::string& what) override { throw std::runtime_error(what); }

private:
    engine::Engine& engine_;
};

enum class Shape { Disc, Box };
// Pairs the text used in a scene file with its value. The error for a wrong choice lists the texts
// in this order: "expected one of disc, box".
constexpr std::array<std::pair<std::string_view, Shape>, 2> kShapes{{{"disc", Shape::Disc}, {"box", Shape::Box}}};

// Every kind a component can ask for, read from one set of properties.
struct Values {
    // The defaults differ from the values the first test reads (speed 1 against 2.5, Disc against
    // Box), so a read that did nothing would show up there.
    float speed = 1.0f;
    int count = 0;
    bool loop = false;
    std::string clip;
    engine::Vec2 offset;
    engine::Vec3 size{1.0f, 1.0f, 1.0f};
    engine::Color tint;
    engine::GameObject* target = nullptr;
    Shape shape = Shape::Disc;

    // Each read names a key and the field that takes its value, and a missing key leaves the field
    // at its default. finish() has to come last: a key such as "speeed" can be called unknown only
    // once the reads have named the keys they accept.
    void readFrom(PropertyReader& in) {
        in.read("speed", speed, Range::NonNegative);
        in.read("count", count, Range::NonNegative);
        in.read("loop", loop);
        in.read("clip", clip);
        in.read("offset", offset);
        in.read("size", size, Range::Positive);
        in.read("tint", tint);
        in.read("target", target);
        in.readChoice("shape", shape, kShapes);
        in.finish();
    }
};

class PropertyReaderTest : public ::testing::Test {
protected:
    // The values are returned by copy, but target still points at an object inside eng, so it is
    // good for as long as the fixture keeps that object.
    Values read(const json& props, const std::string& typeName = {}) {
        Values v;
        PropertyReader in(props, binding, typeName);
        v.readFrom(in);
        return v;
    }
    // Gives the message of the failure, or "accepted" when the properties were read without one,
    // so a row that should fail but does not shows a readable mismatch. A slip in the JSON text
    // itself raises nlohmann's own exception type, which this catch does not take, so it cannot
    // pass for a reader message.
    std::string failure(const char* props, const std::string& typeName = {}) {
        try {
            read(json::parse(props), typeName);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "accepted";
    }

    // Declared before binding, which keeps a reference to it: members are destroyed in reverse
    // order, so the engine outlives the binding.
    engine::Engine eng;
    ThrowingBinding binding{eng};
};

TEST_F(PropertyReaderTest, ReadsEveryKindAndKeepsDefaultsForMissingKeys) {
    auto& tower = eng.activeScene().createObject("Tower");
    Values v = read(json::parse(R"({"speed": 2.5, "count": 3, "loop": true, "clip": "hit", "offset": [1, -2],
                                    "size": [1, 2, 3], "tint": "Orange", "target": "Tower", "shape": "box"})"));
    EXPECT_FLOAT_EQ(v.speed, 2.5f);
    EXPECT_EQ(v.count, 3);
    EXPECT_TRUE(v.loop);
    EXPECT_EQ(v.clip, "hit");
    EXPECT_EQ(v.offset, (engine::Vec2{1.0f, -2.0f}));
    EXPECT_EQ(v.size, (engine::Vec3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(v.tint, engine::Color::fromRgba8(255, 165, 0));
    EXPECT_EQ(v.target, &tower);
    EXPECT_EQ(v.shape, Shape::Box);

    // The eight digits are read in pairs as red, green, blue and alpha, so 0x40 is the alpha. The
    // array on the next line has three numbers and gets an alpha of 1.
    EXPECT_EQ(read(json::parse(R"({"tint": "#10203040"})")).tint, engine::Color::fromRgba8(0x10, 0x20, 0x30, 0x40));
    EXPECT_EQ(read(json::parse(R"({"tint": [0, 0.5, 1]})")).tint, (engine::Color{0.0f, 0.5f, 1.0f, 1.0f}));
    // A default-made json is null, not an empty object. It counts as having no properties, while
    // the last row of the table below shows that an array is refused.
    Values defaults = read(json());
    EXPECT_FLOAT_EQ(defaults.speed, 1.0f);
    EXPECT_EQ(defaults.size, (engine::Vec3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(defaults.target, nullptr);
}

struct BadProps {
    const char* props;
    const char* typeName;
    const char* message;
};

class PropertyReaderBadProps : public PropertyReaderTest, public ::testing::WithParamInterface<BadProps> {};

TEST_P(PropertyReaderBadProps, FailWithAMessageNamingTheProperty) {
    EXPECT_EQ(failure(GetParam().props, GetParam().typeName), GetParam().message);
}

// With a type name the message begins "Probe.count", without one it begins property "speed".
// 3000000000 is above the int limit of 2147483647, and 1e300 fits a double but not a float.
// -3000000000 is also negative, yet the range of the type is what gets reported. The message for
// "Nobody" has no prefix because it comes from the binding, not from the reader.
INSTANTIATE_TEST_SUITE_P(
    Table, PropertyReaderBadProps,
    ::testing::Values(
        BadProps{R"({"count": 3000000000})", "Probe", "Probe.count: the number is out of range"},
        BadProps{R"({"count": -3000000000})", "Probe", "Probe.count: the number is out of range"},
        BadProps{R"({"count": 1.5})", "Probe", "Probe.count: expected a whole number, got 1.5"},
        BadProps{R"({"speed": 1e300})", "Probe", "Probe.speed: the number is out of range"},
        BadProps{R"({"speed": -1})", "", "property \"speed\": must not be negative, got -1"},
        BadProps{R"({"size": [1, 0, 1]})", "", "property \"size\": must be above 0, got 0"},
        BadProps{R"({"offset": [1]})", "Probe", "Probe.offset: expected an array of 2 numbers, got [1]"},
        BadProps{R"({"tint": [1, 2, 0]})", "Probe", "Probe.tint: must be from 0 to 1, got 2"},
        BadProps{R"({"tint": "mauvish"})", "Probe",
                 "Probe.tint: expected a colour (\"#rrggbb\", \"#rrggbbaa\", a colour name or [r, g, b, a] in 0..1), got \"mauvish\""},
        BadProps{R"({"target": "Nobody"})", "Probe", "no object named \"Nobody\""},
        BadProps{R"({"shape": "cone"})", "Probe", "Probe.shape: expected one of disc, box, got \"cone\""},
        BadProps{R"({"speeed": 1})", "Probe", "Probe: unknown property \"speeed\""},
        BadProps{R"({"speeed": 1})", "", "unknown property \"speeed\""},
        BadProps{R"([1])", "", "properties must be an object, got [1]"}));

}  // namespace
