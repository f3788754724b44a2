#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "_scripts/battle/Tower.h"
#include "_scripts/record/CommanderCells.h"
#include "_scripts/record/GameManager.h"

// How long a tower's skills wait. A base of 999 s marks a passive skill: it never fires.

namespace {

GameManager& record() { return *GameManager::Instance; }

// The first name the title contains decides; the order matters ("Teleport III" contains
// "Teleport I", "Restore III" contains "Restore II").
constexpr std::array<std::pair<std::string_view, float>, 42> baseCooldowns{{
    {"Pierce Shot", 15}, {"Explosive Shot", 15}, {"Splash", 999}, {"Kingslayer", 999}, {"Nuke", 35},
    {"Headshot", 20}, {"Bleed", 18}, {"Drain", 30}, {"Berserk", 20}, {"Hit-or-Miss", 999},
    {"Initiative", 999}, {"Strength Aura", 999}, {"Strength Combo", 999}, {"Strength Mastery", 999},
    {"Power Aura", 999}, {"Power Combo", 999}, {"Power Mastery", 999}, {"Chance Aura", 999},
    {"Chance Combo", 999}, {"Chance Mastery", 999}, {"Haste Aura", 999}, {"Haste Combo", 999},
    {"Haste Mastery", 999}, {"Teleport III", 60}, {"Teleport II", 90}, {"Teleport I", 120}, {"Confuse", 30},
    {"Assassinate", 25}, {"Slow", 15}, {"Stun", 25}, {"Poison", 25}, {"Weaken", 20}, {"Gold Lust", 15},
    {"Gold Aura", 999}, {"Energy Source", 60}, {"Energy Aura", 999}, {"Exp Boost", 15}, {"Exp Aura", 999},
    {"Time Mastery", 999}, {"Time Combo", 999}, {"Restore II", 45}, {"Restore I", 60},
}};

}  // namespace

float Tower::getBaseSkillCooldownTime(const std::string& skillName) {
    for (const auto& [name, seconds] : baseCooldowns)
        if (skillName.find(name) != std::string::npos) return seconds;
    return passiveCooldown;
}

void Tower::cacheBaseSkillCooldowns() {
    const std::array<const std::string*, 4> titles{&towerInfo.skillTitle1, &towerInfo.skillTitle2, &towerInfo.skillTitle3,
                                                   &towerInfo.skillTitle4};
    for (std::size_t n = 0; n < titles.size(); ++n) baseSkillCooldowns[n] = getBaseSkillCooldownTime(*titles[n]);
}

float Tower::getSkillCooldownTime(int skillNum) {
    if (skillNum < 1 || skillNum > 4) return passiveCooldown;
    float base = baseSkillCooldowns[static_cast<std::size_t>(skillNum - 1)];
    if (base == passiveCooldown) return base;
    // A cut of the whole cooldown or more leaves none; it never turns it negative.
    return base * getSkillCdGlobalBonus() * std::max(0.0f, 1.0f - petPassiveSkillCd());
}

float Tower::getSkillCdGlobalBonus() {
    GameManager& gm = record();
    float perk = gm.isMapPerkActive("skillCd") ? 1.0f - 0.08f * gm.getMapPerkBonus() : 1.0f;
    return (1.0f - 0.02f * gm.resSkillCd) * (1.0f - 0.03f * gm.artSkillCd) *
           (1.0f - 0.01f * gm.getPrestigeTempBoostLevel("skillCd")) * (1.0f - 0.03f * gm.techSkillCd) *
           (1.0f - 0.02f * CommanderCells::support(&Commander::row4_col1)) * perk *
           (gm.lbTitleTheAssassin ? 0.95f : 1.0f) * (gm.isEventActive(4) ? 0.9f : 1.0f);
}
