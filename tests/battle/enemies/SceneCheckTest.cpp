// The scene data is checked when the scene is built: a scene whose lists cannot feed
// a wave, or whose maps break the slot rules, does not load, and the error says why.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "_scripts/GameComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/WorldComponents.h"
#include "platform/ScratchDirectory.h"

namespace {

using nlohmann::ordered_json;

// Every call parses the file anew, so a case can break its copy without touching the next case.
// The ordered type keeps the keys in the order of the file when the scene is written out again.
ordered_json shippedScene() {
    std::ifstream in(std::filesystem::path(VORLANTH_SHIPPED_DATA) / "scene" / "GameScene.json");
    return ordered_json::parse(in);
}

// Returns a reference into the given scene, so an edit through it changes the document that is
// about to be saved. It looks at the top-level objects alone and takes the first component of the
// match. An unknown name throws, so a renamed object fails the test loudly instead of leaving the
// scene unbroken.
ordered_json& componentOf(ordered_json& scene, const std::string& objectName) {
    for (auto& object : scene["objects"])
        if (object["name"] == objectName) return object["components"][0];
    throw std::out_of_range(objectName);
}

// Loads the scene after `change`; the load error, or "" when it loads.
std::string loadError(const std::function<void(ordered_json&)>& change) {
    ordered_json scene = shippedScene();
    // The change runs on the parsed document before it is written, so the loader reads the fault
    // from a real file, as it would any other scene.
    change(scene);
    // A directory of its own: ctest runs the cases of this file side by side.
    const platform::ScratchDirectory dir("vorlanth-scene-check");
    const auto file = dir.path() / "GameScene.json";
    // The stream is a temporary that closes at the end of this statement. That flushes the text to
    // disk before the loader opens the file below.
    std::ofstream(file) << scene.dump();
    // The files the scene includes (every folder beside it) come along unchanged.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(VORLANTH_SHIPPED_DATA) / "scene"))
        if (entry.is_directory())
            std::filesystem::copy(entry.path(), dir.path() / entry.path().filename(),
                                  std::filesystem::copy_options::recursive);
    // The registry is filled with the UI, world and game components before it goes to the loader.
    // Registry and engine are new in each call, so no object of one load reaches the next.
    engine::ComponentRegistry registry;
    engine::registerUiComponents(registry);
    engine::registerWorldComponents(registry);
    registerGameComponents(registry);
    engine::Engine eng;
    try {
        engine::SceneLoader(eng, registry).load(file);
    } catch (const engine::SceneLoadError& e) {
        // The text is copied into the returned string before the exception is destroyed. Only load
        // errors are turned into a result; another exception leaves this function and fails the
        // test.
        return e.what();
    }
    return "";
}

// One way to break the scene: the label printed on failure, the edit, and the part of the load
// error that must appear.
struct Fault {
    const char* what;
    std::function<void(ordered_json&)> change;
    const char* message;
};

}  // namespace

// The baseline for the cases below: the unchanged scene takes the same way through the scratch
// directory, so an error seen there comes from the edit and not from the copying.
TEST(SceneCheck, TheShippedSceneLoads) { EXPECT_EQ(loadError([](ordered_json&) {}), ""); }

TEST(SceneCheck, FaultsStopTheLoadWithTheirReason) {
    auto enemyManager = [](ordered_json& s) -> ordered_json& { return componentOf(s, "EnemyManager"); };
    auto towerManager = [](ordered_json& s) -> ordered_json& { return componentOf(s, "TowerManager"); };
    auto pools = [](ordered_json& s) -> ordered_json& { return componentOf(s, "ObjectPoolManager"); };
    // The counts in the messages depend on the shipped scene. Erasing one of ten first-kind
    // enemies leaves the 9 named in the first row, and an added slot makes 11 of 10. Those lists
    // stand exactly at their limits, so a change to the scene's counts needs a change here. The
    // edits hold the three helpers by reference and must not outlive this test body.
    const std::vector<Fault> faults{
        {"nine first-kind enemies", [&](ordered_json& s) { enemyManager(s)["enemies1"].erase(0); },
         "EnemyManager.enemies1: holds 9 enemies; a wave needs at least 10"},
        {"three second-kind enemies", [&](ordered_json& s) { enemyManager(s)["enemies2"].erase(0); },
         "EnemyManager.enemies2: holds 3 enemies; a wave needs at least 4"},
        {"one fourth-kind enemy", [&](ordered_json& s) { enemyManager(s)["enemies4"].erase(0); },
         "EnemyManager.enemies4: holds 1 enemies; a wave needs at least 2"},
        {"no stage boss", [&](ordered_json& s) { enemyManager(s)["stageBosses"] = ordered_json::array(); },
         "EnemyManager.stageBosses: holds 0 enemies; a wave needs at least 1"},
        {"no swarm", [&](ordered_json& s) { enemyManager(s)["swarmEnemies"] = ordered_json::array(); },
         "EnemyManager.swarmEnemies: holds 0 enemies"},
        {"no third hauler", [&](ordered_json& s) { enemyManager(s).erase("resHauler3"); },
         "EnemyManager.resHauler3: is required"},
        {"a boss among the first kind", [&](ordered_json& s) { enemyManager(s)["enemies1"][0] = "MiniBoss1"; },
         "\"MiniBoss1\" is an enemy of type 2; this list holds enemies of type 1"},
        {"an enemy twice", [&](ordered_json& s) { enemyManager(s)["enemies1"][1] = "Enemy1_1"; },
         "names \"Enemy1_1\" twice"},
        {"a path without an end", [&](ordered_json& s) { enemyManager(s)["pathDesert"] = {"DesertWaypoint0"}; },
         "EnemyManager.pathDesert: needs at least two waypoints"},
        {"eleven tower slots", [&](ordered_json& s) { towerManager(s)["placementsForest"].push_back("SnowSlot1"); },
         "TowerManager.placementsForest: holds 11 slots; a map has exactly 10"},
        {"one commander slot", [&](ordered_json& s) { towerManager(s)["commPlacementsSnow"].erase(0); },
         "TowerManager.commPlacementsSnow: holds 1 slots; a map has exactly 2"},
        {"skill words that never hide", [&](ordered_json& s) { pools(s)["textSkills"] = "ExpTexts"; },
         "ObjectPoolManager.textSkills: element \"ExpText1\" needs a Text and a SkillsTextTemplate"},
        {"experience texts that never hide", [&](ordered_json& s) { pools(s)["textExp"] = "SkillWords"; },
         "ObjectPoolManager.textExp: element \"SkillWord1\" needs a GoldTextTemplate"},
        {"anchors that follow nothing", [&](ordered_json& s) { pools(s)["enemyUiFollowers"] = "SkillWords"; },
         "ObjectPoolManager.enemyUiFollowers: element \"SkillWord1\" needs an EnemyUiFollower"},
        {"spell effects that never hide", [&](ordered_json& s) { pools(s)["spellDps"] = "SkillWords"; },
         "ObjectPoolManager.spellDps: element \"SkillWord1\" needs a ParticlesPlayThenHide"},
        {"too few swarm bars", [&](ordered_json& s) { pools(s)["enemyHpBarsSwarm"] = "EnemyHpBarsBoss"; },
         "ObjectPoolManager.enemyHpBarsSwarm: holds 2 bars; the scene has 12 enemies of type 5"},
        {"no boss bars", [&](ordered_json& s) { pools(s).erase("enemyHpBarsBoss"); },
         "ObjectPoolManager.enemyHpBarsBoss: holds 0 bars; the scene has 2 enemies of types 2 and 3"},
        {"bars that are no bars", [&](ordered_json& s) { pools(s)["enemyHpBarsNormal"] = "SkillWords"; },
         "ObjectPoolManager.enemyHpBarsNormal: element \"SkillWord1\" needs an EnemyHpBar"},
        {"damage numbers that never hide", [&](ordered_json& s) { pools(s)["textDmg"] = "SkillWords"; },
         "ObjectPoolManager.textDmg: element \"SkillWord1\" needs a Text and a DmgTextTemplate"},
    };
    // Only a part of the error is compared, so the loader may put more text around it. A failed
    // expectation does not end the loop, and the remaining faults are still tried.
    for (const Fault& fault : faults)
        EXPECT_THAT(loadError(fault.change), ::testing::HasSubstr(fault.message)) << fault.what;
}

TEST(SceneCheck, TheMusicNeedsEightTracksInEachList) {
    // The music component is the second on its object. The first is the audio source, which the
    // last test of this file takes away.
    auto music = [](ordered_json& s) -> ordered_json& {
        for (auto& object : s["objects"])
            if (object["name"] == "MusicManager") return object["components"][1];
        throw std::out_of_range("MusicManager");
    };
    for (const char* list : {"listAllSongs", "listSongsNotPlayedYet"}) {
        const std::string error = loadError([&](ordered_json& s) {
            ordered_json& tracks = music(s)[list];
            // Three tracks go and the error must report 7, so the shipped lists hold ten each.
            // Seven is the largest count that is still too small.
            tracks.erase(tracks.begin(), tracks.begin() + 3);
        });
        EXPECT_THAT(error, ::testing::HasSubstr(std::string("property \"") + list + "\": must list at least 8 tracks"));
        EXPECT_THAT(error, ::testing::HasSubstr("found 7"));
    }
}

TEST(SceneCheck, TheSoundAndMusicManagersSitOnTopLevelObjectsWithTheirOwnSource) {
    for (const char* manager : {"SoundManager", "MusicManager"}) {
        // Cuts the manager's object out of the top-level list and hands it back, so that each case
        // can put it in a wrong place or shape without leaving a second one behind.
        auto take = [&](ordered_json& s) {
            auto& objects = s["objects"];
            for (auto it = objects.begin(); it != objects.end(); ++it)
                if ((*it)["name"] == manager) {
                    // The copy has to come before the erase, which destroys the element and
                    // invalidates the iterator. Returning at once keeps the loop from advancing
                    // it.
                    ordered_json object = *it;
                    objects.erase(it);
                    return object;
                }
            throw std::out_of_range(manager);
        };
        const std::string nested = loadError([&](ordered_json& s) {
            ordered_json object = take(s);
            // The lookup by value() reads a missing name as empty and adds no key to the object.
            // The assignment replaces whatever children the object had with the one manager.
            for (auto& other : s["objects"])
                if (other.value("name", "") == "UIManager") other["children"] = ordered_json::array({object});
        });
        EXPECT_THAT(nested, ::testing::HasSubstr(std::string(manager) + " must sit on a top-level object, not under \"UIManager\""));
        const std::string sourceless = loadError([&](ordered_json& s) {
            ordered_json object = take(s);
            // Only the first component goes, and the object returns to the top level. The nesting
            // rule is therefore met, and the missing source is what stops the load.
            object["components"].erase(0);
            s["objects"].push_back(object);
        });
        EXPECT_THAT(sourceless, ::testing::HasSubstr(std::string(manager) + " needs an AudioSource on its own object"));
    }
}
