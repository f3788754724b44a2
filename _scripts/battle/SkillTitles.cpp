#include "_scripts/battle/SkillTitles.h"

#include <array>
#include <utility>

namespace {

// Every skill name with the number of tiers the skill descriptions give values for.
constexpr std::array<std::pair<std::string_view, int>, 40> catalogue{{
    {"Pierce Shot", 3}, {"Explosive Shot", 3}, {"Splash", 3}, {"Kingslayer", 3}, {"Nuke", 3},
    {"Headshot", 3}, {"Bleed", 3}, {"Drain", 3}, {"Berserk", 3}, {"Hit-or-Miss", 3},
    {"Initiative", 3}, {"Strength Aura", 3}, {"Strength Combo", 3}, {"Strength Mastery", 3},
    {"Power Aura", 3}, {"Power Combo", 3}, {"Power Mastery", 3}, {"Chance Aura", 3},
    {"Chance Combo", 3}, {"Chance Mastery", 3}, {"Haste Aura", 3}, {"Haste Combo", 3},
    {"Haste Mastery", 3}, {"Teleport", 3}, {"Confuse", 3}, {"Assassinate", 4}, {"Slow", 4},
    // The scorpion stuns for 6 s, the step after 3, 4 and 5: a fourth tier.
    {"Stun", 4},
    {"Poison", 4}, {"Weaken", 4}, {"Gold Lust", 4}, {"Gold Aura", 3}, {"Energy Source", 3},
    {"Energy Aura", 3}, {"Exp Boost", 4}, {"Exp Aura", 3}, {"Time Mastery", 3}, {"Time Combo", 3},
    {"Restore", 3}, {"Execute", 3},
}};
constexpr std::array<std::string_view, 4> tierSuffixes{" I", " II", " III", " IV"};

bool matches(std::string_view title, std::pair<std::string_view, int> skill) {
    if (!title.starts_with(skill.first)) return false;
    std::string_view suffix = title.substr(skill.first.size());
    for (int tier = 0; tier < skill.second; ++tier)
        if (suffix == tierSuffixes[static_cast<std::size_t>(tier)]) return true;
    return false;
}

}  // namespace

bool SkillTitles::isKnown(std::string_view title) {
    for (const auto& skill : catalogue)
        if (matches(title, skill)) return true;
    return false;
}
