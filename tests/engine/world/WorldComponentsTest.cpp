/*
 * Builds world components by type name from JSON, as a scene load does, and checks the values they
 * take and the errors they raise. A registry filled by registerWorldComponents() makes each
 * component, build() attaches it to a new object and configures it, and the caller gets it back as
 * its real class. One test reads good values and defaults back; a table of bad inputs checks that
 * each error names the property at fault.
 */
#include <string>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/world/Animator.h"
#include "engine/world/AudioSource.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/GroundDiscCollider.h"
#include "engine/world/OutlineRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldComponents.h"
#include "tests/engine/world/WorldTestFixture.h"

using nlohmann::json;

namespace {

class WorldComponentsTest : public WorldTest {
protected:
    WorldComponentsTest() { engine::registerWorldComponents(registry); }

    // Builds a component the way a scene load does and hands it its properties.
    template <class T>
    T& build(const std::string& type, const json& props) {
        // The registry gives null for an unknown type; throwing here reports the name instead of
        // crashing on the attach below.
        auto made = registry.create(type);
        if (!made) throw std::runtime_error("unregistered type " + type);
        // Attached before it is configured, so that configure() runs on a component that already
        // has its object. The counter gives each object its own name, as one test builds many in
        // the same scene.
        auto& c = place("Object" + std::to_string(++objects_), {}).attach(std::move(made), type);
        c.configure(props, binding);
        // The registry hands out the base class, so the cast proves that the name led to the
        // expected type. It comes after configure(), so a bad property is reported first.
        auto* typed = dynamic_cast<T*>(&c);
        if (!typed) throw std::runtime_error(type + " made the wrong class");
        return *typed;
    }

    engine::ComponentRegistry registry;
    ThrowingBinding binding{engine};

private:
    int objects_ = 0;
};

TEST_F(WorldComponentsTest, EveryTypeIsBuiltByNameAndTakesItsValues) {
    auto& camera = build<engine::Camera>("Camera", json{{"pitch", 55}, {"orthographicSize", 14.5}, {"backgroundColor", "#102030"}});
    EXPECT_FLOAT_EQ(camera.pitch, 55.0f);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 14.5f);
    EXPECT_EQ(camera.backgroundColor, engine::Color::fromRgba8(0x10, 0x20, 0x30));

    auto& sprite = build<engine::SpriteRenderer>(
        "SpriteRenderer", json{{"sprite", "enemy_orc"}, {"color", {1, 0.5, 0}}, {"size", {1.2, 2}}, {"sortingOrder", 3}, {"flat", true}});
    EXPECT_EQ(sprite.sprite, "enemy_orc");
    // Three numbers are enough for a colour; alpha is then 1.
    EXPECT_EQ(sprite.color, (engine::Color{1.0f, 0.5f, 0.0f, 1.0f}));
    EXPECT_EQ(sprite.size, (engine::Vec2{1.2f, 2.0f}));
    EXPECT_EQ(sprite.sortingOrder, 3);
    EXPECT_TRUE(sprite.flat);
    // Not among the properties given, so this is the default.
    EXPECT_TRUE(sprite.visible);

    auto& animator = build<engine::Animator>("Animator", json::parse(R"({
        "parameters": {"AnimSpeed": 1},
        "states": [{"name": "Idle", "clip": "tower idle", "length": 2},
                   {"name": "Attack", "length": 0.5, "loop": false, "speedParameter": "AnimSpeed", "next": "Idle"}],
        "defaultState": "Attack"})"));
    // Without defaultState the first one listed, Idle, would be current.
    EXPECT_EQ(animator.currentState(), "Attack");
    EXPECT_FLOAT_EQ(animator.getFloat("AnimSpeed"), 1.0f);

    auto& particles = build<engine::ParticleSystem>("ParticleSystem", json{{"burst", 5}, {"loop", true}, {"playOnEnable", false}});
    EXPECT_EQ(particles.burst, 5);
    EXPECT_TRUE(particles.loop);

    auto& audio = build<engine::AudioSource>("AudioSource", json{{"clip", "gen_coin"}, {"volume", 0.25}, {"mute", true}});
    EXPECT_EQ(audio.clip, "gen_coin");
    EXPECT_FLOAT_EQ(audio.volume, 0.25f);
    EXPECT_TRUE(audio.mute);

    auto& outline = build<engine::OutlineRenderer>("OutlineRenderer", json{{"outline", true}, {"fillColor", "#FFFF0019"}});
    EXPECT_TRUE(outline.outline);
    // The last two digits are alpha: 0x19 is 25.
    EXPECT_EQ(outline.fillColor, engine::Color::fromRgba8(255, 255, 0, 25));

    EXPECT_FLOAT_EQ(build<engine::GroundDiscCollider>("GroundDiscCollider", json{{"radius", 0.9}}).radius, 0.9f);
    auto& box = build<engine::BoxCollider>("BoxCollider", json{{"center", {0, 1, 0}}, {"size", {1, 2, 1}}});
    EXPECT_EQ(box.center, (engine::Vec3{0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(box.size, (engine::Vec3{1.0f, 2.0f, 1.0f}));

    // Defaults stand when nothing is given.
    EXPECT_FLOAT_EQ(build<engine::Camera>("Camera", json::object()).pitch, 60.0f);
}

// One row of the table: a component type, the JSON it must refuse and the name to look for in the
// error.
struct BadValue {
    const char* type;
    const char* props;
    const char* named;  // the property the message must name
};

// Takes build() and the registry from the fixture above; each row runs as its own test with a
// fresh engine.
class WorldComponentsBadValues : public WorldComponentsTest, public ::testing::WithParamInterface<BadValue> {};

TEST_P(WorldComponentsBadValues, FailTheLoadNamingTheProperty) {
    const BadValue bad = GetParam();
    try {
        // With the base class as T the cast in build() succeeds for whichever type the row names.
        build<engine::Component>(bad.type, json::parse(bad.props));
        // Reached only if the input was taken. FAIL records the failure and returns, so the catch
        // below is not involved.
        FAIL() << "accepted " << bad.props;
    } catch (const std::runtime_error& e) {
        // The quotes are part of the search. They keep "sprit" from matching a message that only
        // mentions "sprite", and an error about an unregistered type does not pass for the
        // expected one.
        EXPECT_THAT(e.what(), ::testing::HasSubstr(std::string("\"") + bad.named + "\"")) << bad.props;
    }
}

// The rows cover values out of range, wrong JSON types (a 1 is no boolean, 1.5 no whole number),
// lists of the wrong length and misspelt names. For the animator, a fault inside one state names
// that key, such as "length" or the misspelt "lenght". A fault in how states fit together names
// "states" instead: an unknown next state, an undeclared speed parameter or a repeated name. A new
// property with a limit needs a row here.
INSTANTIATE_TEST_SUITE_P(
    Table, WorldComponentsBadValues,
    ::testing::Values(BadValue{"Camera", R"({"pitch": 95})", "pitch"}, BadValue{"Camera", R"({"orthographicSize": 0})", "orthographicSize"},
                      BadValue{"Camera", R"({"distance": "far"})", "distance"},
                      BadValue{"SpriteRenderer", R"({"color": "#12"})", "color"},
                      BadValue{"SpriteRenderer", R"({"color": [1, 2, 0]})", "color"},
                      BadValue{"SpriteRenderer", R"({"size": [1]})", "size"},
                      BadValue{"SpriteRenderer", R"({"sortingOrder": 1.5})", "sortingOrder"},
                      BadValue{"SpriteRenderer", R"({"sprit": "tower"})", "sprit"},
                      BadValue{"Animator", R"({})", "states"}, BadValue{"Animator", R"({"states": []})", "states"},
                      BadValue{"Animator", R"({"states": [{"name": "Idle", "length": -1}]})", "length"},
                      BadValue{"Animator", R"({"states": [{"name": "A", "next": "B", "loop": false}]})", "states"},
                      BadValue{"Animator", R"({"states": [{"name": "A", "speedParameter": "AnimSpeed"}]})", "states"},
                      BadValue{"Animator", R"({"states": [{"name": "A"}, {"name": "A"}]})", "states"},
                      BadValue{"Animator", R"({"states": [{"name": "A"}], "defaultState": "B"})", "defaultState"},
                      BadValue{"Animator", R"({"states": [{"name": "A", "lenght": 1}]})", "lenght"},
                      BadValue{"ParticleSystem", R"({"burst": -1})", "burst"},
                      BadValue{"ParticleSystem", R"({"lifetime": 0})", "lifetime"},
                      BadValue{"AudioSource", R"({"volume": 1.5})", "volume"}, BadValue{"AudioSource", R"({"loop": 1})", "loop"},
                      BadValue{"OutlineRenderer", R"({"outline": "yes"})", "outline"},
                      BadValue{"GroundDiscCollider", R"({"radius": 0})", "radius"},
                      BadValue{"BoxCollider", R"({"size": [1, 0, 1]})", "size"},
                      BadValue{"BoxCollider", R"({"center": [0, 1]})", "center"}));

}  // namespace
