#pragma once
// The tutorial's chain of steps as a player meets it: what each shows and whether it holds the
// game paused (both the record's flag and the step's own), for the tests that follow it.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct TutorialChainStep {
    const char* step;
    std::vector<std::string> shown;
    bool paused;
};

inline const std::vector<TutorialChainStep>& tutorialChain() {
    static const std::vector<TutorialChainStep> chain{
        {"welcome", {"TutWelcomePanel"}, true},
        {"intro", {"TutIntroPanel"}, true},
        {"place tower 1", {"TutPlaceTowerPanel1", "TutPlaceTowerArrow1", "TutPlaceTowerGlow1"}, true},
        {"build tower 1", {"TutBuildTowerPanel1", "TutBuildTowerArrow1"}, true},
        {"spawn enemies", {"TutSpawnEnemiesPanel"}, true},
        {"spawn enemies close", {}, false},
        {"upgrade tower 1", {"TutUpgradeTower1", "TutPlaceTowerArrow1", "TutPlaceTowerGlow1"}, true},
        {"upgrade tower 2", {"TutUpgradeTower2", "TutUpgradeTowerArrow2"}, true},
        {"upgrade tower 3", {}, false},
        {"unlock towers 1", {"TutUnlockTowers1", "TutUnlockTowersArrow1"}, true},
        {"unlock towers 2", {"TutUnlockTowers2", "TutUnlockTowersArrow2"}, true},
        {"unlock towers 3", {}, true},
        {"unlock towers 4", {"TutUnlockTowers4", "TutUnlockTowersArrow4"}, true},
        {"place tower 2", {"TutPlaceTowerPanel2", "TutPlaceTowerArrow2", "TutPlaceTowerGlow2"}, true},
        {"build tower 2", {"TutBuildTowerPanel2", "TutBuildTowerArrow2"}, true},
        {"aura effects", {"TutAuraEffects"}, true},
        {"tower skills", {"TutTowerSkills"}, true},
        {"final tips", {"TutFinalTips"}, true},
        {"begin game", {"TutBeginGame"}, true},
    };
    return chain;
}

// Whether the shipped scene has every target the walk taps: the collection's Build buttons, the
// Starter Deck and the deck result's close come with the card decks and the collection. Until
// then the walk stops at "build tower 1", and the tests of the whole walk skip.
inline bool shippedSceneHasEveryWalkTarget() {
    const std::filesystem::path menus = std::filesystem::path(VORLANTH_SHIPPED_DATA) / "scene" / "menus";
    auto holds = [&](const char* file, const char* name) {
        std::ifstream in(menus / file);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        return text.find(name) != std::string::npos;
    };
    return holds("CardDecks.json", "\"TowerUnlockMenuCell1Buy\"") && holds("DeckResult.json", "\"NewTowersPanelClose\"") &&
           holds("Collection.json", "\"TowerMenuCellMax\"");
}
