#pragma once
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Math.h"

namespace engine {
class Engine;
class GameObject;
class PropertyReader;
}

// What a tutorial step points at and a player taps: a tower slot of the current map, the towers
// tab, the Build button of a roster tower's full cell in the collection, or a named UI object.
// The tutorial's arrows follow it and the runs without a player tap it.
struct TutorialTarget {
    int slot = 0;
    bool towersTab = false;
    std::string buildTower;  // a tower id
    std::string object;      // an object name

    static TutorialTarget slotNum(int num) { return {num, false, {}, {}}; }
    static TutorialTarget tab() { return {0, true, {}, {}}; }
    static TutorialTarget build(std::string towerId) { return {0, false, std::move(towerId), {}}; }
    static TutorialTarget named(std::string name) { return {0, false, {}, std::move(name)}; }
    // The one key of a scene component that names it ("slot", "towersTab", "buildTower" or
    // "target"); fails the load with anything else.
    static TutorialTarget read(engine::PropertyReader& props);

    // The target's object while it is shown; nullptr otherwise (or while the scene lacks it).
    engine::GameObject* find(engine::Engine& engine) const;
    // Where a tap on it lands on the screen: a slot's ground point through the main camera, a UI
    // object's centre. Nothing while it is not shown.
    std::optional<engine::Vec2> screenPoint(engine::Engine& engine) const;
    // For the log: "slot 3", "the towers tab", "bee's Build button", "\"TowersMenuClose\"".
    std::string describe() const;
};
