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

