/*
 * Holds the fixed table of skills and answers questions about titles such as "Slow IV" from it. A
 * caller splits a title with find for the skill and tierOf for the tier, then passes both to
 * tierValue or highValue for the number. isKnown is the strict test of a whole title, while find
 * and tierOf accept extra text around what they look for. The table is constant and there is no
 * other state, so the calls can come in any order.
 */
#include "_scripts/battle/SkillTitles.h"

#include <cstddef>

namespace {

using L = SkillEntry::Layout;

// The texts shared by many skills.
constexpr std::string_view kAllInRange = "All towers within range gain <b><color=yellow>+";
// Both shared openings stop after the plus sign with the bold and colour tags still open. The
// value comes next, so the text after it has to start by closing the two tags, as the entries that
// use these openings do.
constexpr std::string_view kAllTowers = "All towers gain <b><color=yellow>+";

// The order is the order of the search by name.
constexpr std::array<SkillEntry, 40> kCatalogue{{
    {"Pierce Shot", "null", 3, {250, 350, 500}, L::Value,
     {"This attack deals <b><color=yellow>", "%</color></b> damage to the enemy."}},
    {"Explosive Shot", "null", 3, {100, 200, 300}, L::Value,
     {"This attack deals <b><color=yellow>", "%</color></b> damage to all nearby enemies."}},
    {"Splash", "null", 3, {25, 35, 50}, L::CappedValue,
     {"This tower deals <b><color=yellow>", "%</color></b> splash damage to all nearby enemies."}},
    {"Kingslayer", "null", 3, {25, 35, 50}, L::Value,
     {"This tower deals <b><color=yellow>+", "%</color></b> bonus damage to bosses."}},
    {"Nuke", "null", 3, {50, 75, 100}, L::Value,
     {"This attack deals <b><color=yellow>", "%</color></b> damage to all enemies on the map."}},
    {"Headshot", "null", 3, {25, 50, 75}, L::Value,
     {"This attack is guaranteed to be a critical hit, and does <b><color=yellow>+",
      "%</color></b> bonus critical hit damage."}},
    {"Bleed", "null", 3, {75, 100, 125}, L::Value,
     {"This attack bleeds the enemy, dealing <b><color=yellow>",
      "%</color></b> damage per second for <b>5</b> seconds."}},
    {"Drain", "null", 3, {8, 12, 15}, L::Value,
     {"This attack drains <b><color=yellow>", "%</color></b> of the enemy's remaining HP (half effective for bosses)."}},
    {"Berserk", "null", 3, {3, 4, 5}, L::Value,
     {"This tower attacks <b><color=yellow>", "</color></b> times in extremely quick succession."}},
    {"Hit-or-Miss", "null", 3, {25, 35, 50}, L::TwoBounds,
     {"This tower's attacks randomly deal between <b><color=yellow>", "%</color></b> and <b><color=yellow>",
      "%</color></b> damage."},
     {200, 250, 300}},
    {"Initiative", "null", 3, {25, 35, 50}, L::Value,
     {"This tower's first attack on each enemy deals <b><color=yellow>+", "%</color></b> bonus damage."}},
    {"Strength Aura", "aura", 3, {15, 30, 50}, L::Value, {kAllInRange, "%</color></b> damage."}},
    {"Strength Combo", "combo", 3, {5, 10, 15}, L::Value,
     {kAllTowers, "%</color></b> damage for each active Support tower within range of this tower."}},
    {"Strength Mastery", "mastery", 3, {10, 25, 40}, L::Value, {kAllTowers, "%</color></b> damage."}},
    {"Power Aura", "aura", 3, {15, 30, 50}, L::Value, {kAllInRange, "%</color></b> critical hit damage."}},
    {"Power Combo", "combo", 3, {5, 10, 15}, L::Value,
     {kAllTowers,
      "%</color></b> critical hit damage for each active Support tower within range of this tower."}},
    {"Power Mastery", "mastery", 3, {10, 25, 40}, L::Value, {kAllTowers, "%</color></b> critical hit damage."}},
    {"Chance Aura", "aura", 3, {3, 5, 8}, L::Value, {kAllInRange, "%</color></b> critical hit chance."}},
    {"Chance Combo", "combo", 3, {1, 2, 3}, L::Value,
     {kAllTowers,
      "%</color></b> critical hit chance for each active Support tower within range of this tower."}},
    {"Chance Mastery", "mastery", 3, {2, 4, 6}, L::Value, {kAllTowers, "%</color></b> critical hit chance."}},
    {"Haste Aura", "aura", 3, {3, 5, 8}, L::Value, {kAllInRange, "%</color></b> attack speed."}},
    {"Haste Combo", "combo", 3, {1, 2, 3}, L::Value,
     {kAllTowers, "%</color></b> attack speed for each active Support tower within range of this tower."}},
    {"Haste Mastery", "mastery", 3, {2, 4, 6}, L::Value, {kAllTowers, "%</color></b> attack speed."}},
    {"Teleport", "null", 3, {}, L::FixedTexts,
     {"This attack will teleport the enemy back to the entrance (long cooldown).",
      "This attack will teleport the enemy back to the entrance (medium cooldown).",
      "This attack will teleport the enemy back to the entrance (short cooldown)."}},
    {"Confuse", "null", 3, {2, 3, 4}, L::Value,
     {"This attack sends the enemy running backwards for <b><color=yellow>", "</color></b> seconds."}},
    {"Assassinate", "assassinate", 4, {3, 6, 9, 12}, L::Value,
     {"This attack has a <b><color=yellow>",
      "%</color></b> chance to instantly kill a basic enemy, or deal <b>-25%</b> remaining HP to a boss enemy."}},
    {"Slow", "null", 4, {20, 30, 40, 50}, L::Value,
     {"This attack slows all nearby enemies' movement speed by <b><color=yellow>",
      "%</color></b> for <b>5</b> seconds."}},
    // The scorpion stuns for 6 s, the step after 3, 4 and 5: a fourth tier, so its text shows what
    // the stun does.
    {"Stun", "null", 4, {3, 4, 5, 6}, L::Value,
     {"This attack stuns the enemy in place for <b><color=yellow>", "</color></b> seconds."}},
    {"Poison", "null", 4, {3, 4, 5, 6}, L::Value,
     {"This attack poisons the enemy, removing <b><color=yellow>",
      "%</color></b> of their remaining HP per second for <b>3</b> seconds (half effective for bosses)."}},
    {"Weaken", "weaken", 4, {20, 30, 40, 50}, L::Value,
     {"This attack weakens all nearby enemies, causing them to take <b><color=yellow>+",
      "%</color></b> extra damage from all future attacks."}},
    {"Gold Lust", "null", 4, {100, 200, 300, 400}, L::Value,
     {"This attack marks the enemy to drop <b><color=yellow>+", "%</color></b> gold when killed."}},
    {"Gold Aura", "null", 3, {30, 65, 100}, L::Value,
     {"All enemies killed within range of this tower drop <b><color=yellow>+", "%</color></b> gold."}},
    {"Energy Source", "null", 3, {1, 2, 3}, L::RoundedValue,
     {"This attack marks the enemy to give <b><color=yellow>+", "</color></b> energy when killed.",
      "</color></b> (rounded to <b><color=yellow>", "</color></b>) energy when killed."}},
    {"Energy Aura", "null", 3, {1, 2, 3}, L::Value,
     {"All enemies killed within range of this tower have a <b><color=yellow>",
      "%</color></b> chance to give <b>+1</b> energy."}},
    {"Exp Boost", "null", 4, {100, 200, 300, 400}, L::Value,
     {"This attack marks the enemy to give <b><color=yellow>+", "%</color></b> exp when killed."}},
    {"Exp Aura", "null", 3, {30, 65, 100}, L::Value,
     {"All enemies killed within range of this tower give <b><color=yellow>+", "%</color></b> exp."}},
    {"Time Mastery", "null", 3, {10, 15, 20}, L::Value, {"Increase game speed by <b><color=yellow>+", "%</color></b>."}},
    {"Time Combo", "null", 3, {3, 5, 8}, L::Value,
     {"Increase game speed by <b><color=yellow>+",
      "%</color></b> for each active Special tower within range of this tower."}},
    {"Restore", "null", 3, {}, L::FixedTexts,
     {"Instantly refresh the skill cooldown of all towers within range (long cooldown).",
      "Instantly refresh the skill cooldown of all towers within range (medium cooldown).",
      "Instantly refresh the skill cooldown of all towers within range (short cooldown)."}},
    {"Execute", "null", 3, {4, 6, 8}, L::Value,
     {"This tower will automatically kill his target enemy if it has below <b><color=yellow>",
      "%</color></b> HP remaining (n/a on bosses)."}},
}};
constexpr std::array<std::string_view, 4> kTierSuffixes{" I", " II", " III", " IV"};

// Tiers count from 1 and the array from 0, so tier 3 of Pierce Shot reads index 2 and gives 500. A
// tier outside 1 to tierCount gives 0 and reads nothing, which covers the 0 that tierOf returns
// for a title without a suffix. tierCount must not exceed 4, the length of the array.
float valueOf(const std::array<float, 4>& values, const SkillEntry& skill, int tier) {
    return tier >= 1 && tier <= skill.tierCount ? values[static_cast<std::size_t>(tier - 1)] : 0.0f;
}

}  // namespace

// The span views the constant table itself, so it and pointers to its entries stay valid for the
// whole run.
std::span<const SkillEntry> SkillTitles::catalogue() { return kCatalogue; }

// Matches the name anywhere in the title, with case, and does not look at the tier: "Slow IV" and
// plain "Slow" both give the Slow entry. Callers must handle null.
const SkillEntry* SkillTitles::find(std::string_view title) {
    // An entry with an empty name would match every title that gets as far as it, because an empty
    // text is found in any string. The array size therefore has to equal the number of rows
    // written out; a larger one adds such empty entries at the end.
    for (const SkillEntry& skill : kCatalogue)
        if (title.find(skill.name) != std::string_view::npos) return &skill;
    return nullptr;
}

int SkillTitles::tierOf(std::string_view title) {
    // Counts down because the shorter numerals are contained in the longer ones. "Slow III"
    // contains " III", " II" and " I"; counting up would stop at 1 for it, and " IV" would end as
    // 1 too.
    for (int tier = 4; tier >= 1; --tier)
        if (title.find(kTierSuffixes[static_cast<std::size_t>(tier - 1)]) != std::string_view::npos) return tier;
    return 0;
}

// The number is in the unit of the description, so a percentage comes back as 250 and not as 2.5.
// Teleport and Restore have an empty value list and give 0 for each tier.
float SkillTitles::tierValue(const SkillEntry& skill, int tier) { return valueOf(skill.tierValues, skill, tier); }
// Only Hit-or-Miss fills highValues, where tier 1 gives 200; for the other entries of the
// catalogue the result is 0.
float SkillTitles::highValue(const SkillEntry& skill, int tier) { return valueOf(skill.highValues, skill, tier); }

bool SkillTitles::isKnown(std::string_view title) {
    for (const SkillEntry& skill : kCatalogue) {
        // The name has to open the title here, so a title with text in front of the name is
        // refused although find would accept it.
        if (!title.starts_with(skill.name)) continue;
        const std::string_view suffix = title.substr(skill.name.size());
        // The rest of the title must equal one suffix exactly, and only up to this skill's own
        // highest tier. "Slow IV" passes since Slow has four tiers, "Pierce Shot IV" fails since
        // that skill has three, and a bare "Slow" fails because its rest is empty.
        for (int tier = 1; tier <= skill.tierCount; ++tier)
            if (suffix == kTierSuffixes[static_cast<std::size_t>(tier - 1)]) return true;
    }
    return false;
}
