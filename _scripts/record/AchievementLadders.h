#pragma once
#include <span>
#include <string_view>

#include "_scripts/record/GameManager.h"

// The 20 achievement ladders, in the menu's order. The requirements, the badge check, the cells,
// the claims and the Completionist all read this one table.
struct AchievementLadder {
    std::string_view id;
    int GameManager::*value;  // nullptr: the pets unlocked, which have no stored counter
    int GameManager::*level;
    std::span<const int> requirements;  // one per level; the top level is their count
    std::string_view label;             // the menu's label
    std::string_view noticeWord;        // the completion notice's name for the ladder

    int topLevel() const { return static_cast<int>(requirements.size()); }
    int valueOf(const GameManager& gm) const { return value ? gm.*value : gm.getPetsUnlockedAmt(); }
    // The requirement of the next level of `level`; 0 at or above the top and below 0.
    int requirementAt(int level) const;
    // The level below the top whose requirement (at least 1) the value has reached.
    bool isReady(const GameManager& gm) const;

    // Every ladder at `level` or above (the Completionist asks for 10 on all 20).
    static constexpr int kCompletionistLevel = 10;
    static bool allAtLeast(const GameManager& gm, int level);

    static const AchievementLadder* find(std::string_view id);
    static std::span<const AchievementLadder> all();
};
