// How long a spell stays active and how long it cools down afterwards, with their global bonuses;
// and the refresh of the four HUD slots.
#include <algorithm>
#include <array>
#include <cmath>

#include "_scripts/battle/SpellButton.h"
#include "_scripts/record/CommanderCells.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/screen/UIManager.h"

namespace {

// Per spell number 1..12: the base cooldown in seconds and the tower type of the commander whose
// talents shorten the cooldown and lengthen the active time (1 damage, 3 debuff, 4 special).
struct SpellTiming {
    float baseCooldown;
    int commanderType;
};
constexpr std::array<SpellTiming, 12> kSpellTimings{{
    {180.0f, 3},
    {240.0f, 3},
    {300.0f, 1},
    {300.0f, 1},
    {300.0f, 1},
    {300.0f, 1},
    {240.0f, 4},
    {240.0f, 4},
    {360.0f, 3},
    {240.0f, 4},
    {420.0f, 4},
    {300.0f, 3},
}};
// This spell has its own active time formula but still needs its table row, which supplies the
// cooldown.
constexpr int kSpellFreeze = 9;

float fac(int level, float step) { return NumberRules::factor(level, step); }

// Spell numbers start at 1 and the table at 0, so spell 12 reads index 11, while 0 and 13 give
// null.
const SpellTiming* timingOf(int spellNum) {
    if (spellNum < 1 || spellNum > static_cast<int>(kSpellTimings.size())) return nullptr;
    return &kSpellTimings[static_cast<std::size_t>(spellNum - 1)];
}

}  // namespace

// Spells 1 and 2 last a fixed second, untouched by bonuses. Others add whole seconds to 15: a
// global bonus of 6 and a talent of 4 make 25.
float UIManager::getSpellActiveTime(int spellNum) {
    const GameManager& gm = *GameManager::Instance;
    if (spellNum == 1 || spellNum == 2) return 1.0f;
    if (spellNum == kSpellFreeze) {
        // Level 0 would give 2.5 seconds, so the floor holds it at 3; level 5 gives 5.
        float f = std::max(3.0f, 3.0f + 0.5f * static_cast<float>(gm.spellFreezeLvl - 1));
        f *= fac(CommanderCells::debuff(&Commander::row5_col2), 0.05f);
        if (gm.isEventActive(4)) f *= 1.1f;
        return f;
    }
    const SpellTiming* timing = timingOf(spellNum);
    const int talent = timing != nullptr ? CommanderCells::ofType(timing->commanderType, &Commander::row7_col2) : 0;
    return static_cast<float>(15 + getSpellDurationGlobalBonus() + talent);
}

int UIManager::getSpellDurationGlobalBonus() {
    const GameManager& gm = *GameManager::Instance;
    return CommanderCells::exotic(&Commander::row3_col1) + gm.techSpellDuration + 2 * gm.tournSpellDuration +
           gm.getPrestigeTempBoostLevel("spellDuration") + (gm.lbTitleBattlemage ? 5 : 0);
}

// Rounds to whole seconds after all factors are applied; an unknown spell number gives 0.
float UIManager::getSpellCooldownTime(int spellNum) {
    const SpellTiming* timing = timingOf(spellNum);
    if (timing == nullptr) return 0.0f;
    const float talent = fac(CommanderCells::ofType(timing->commanderType, &Commander::row6_col2), -0.02f);
    return std::nearbyint(timing->baseCooldown * talent * getSpellCdGlobalBonus());
}

// The reductions multiply instead of adding up. With the title and event 4 active and the other
// factors at 1, the result is 0.95 * 0.9 = 0.855, which turns 240 seconds into 205.2, rounded to
// 205.
float UIManager::getSpellCdGlobalBonus() {
    const GameManager& gm = *GameManager::Instance;
    float bonus = fac(CommanderCells::exotic(&Commander::row4_col1), -0.02f) * fac(gm.artSpellCd, -0.03f) *
                  fac(gm.prestigeSpellCd, -0.02f) * fac(gm.getPrestigeTempBoostLevel("spellCd"), -0.01f) *
                  fac(gm.tournSpellCd, -0.02f);
    if (gm.lbTitleMaxedSpells) bonus *= 0.95f;
    // The 0.08 must match the factor 8 in the "spellCd" row of kPerks, or the perk's text would
    // promise another value. At strength 1.5 this multiplies by 0.88.
    if (gm.isMapPerkActive("spellCd")) bonus *= 1.0f - 0.08f * gm.getMapPerkBonus();
    if (gm.isEventActive(4)) bonus *= 0.9f;
    return bonus;
}

void UIManager::updateSpellsPanel() {
    for (SpellButton* slot : {spellButton1, spellButton2, spellButton3, spellButton4})
        if (slot != nullptr) slot->updPanel();
}
