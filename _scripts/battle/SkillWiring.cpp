/*
 * Lists which skill each tower slot applies and compares that list with the titles in the tower
 * definitions. The rows are built at compile time by three small helpers, one for effects that go
 * through the skill intake, one for passive sums and one for the other paths. check first tests
 * the rows on their own, then walks towers and slots, finds the rows for each slot and hands a
 * single matching row to amountFault and pathFault. Those two return a text, empty when all
 * agrees, and check adds each finding to the caller's list instead of stopping at the first.
 */
#include "_scripts/battle/SkillWiring.h"

#include <algorithm>
#include <sstream>

#include "_scripts/battle/SkillTitles.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerDefinitions.h"

namespace {

using P = SkillPath;
using E = SkillEffect;
using R = SkillReach;
// Short names that keep the table rows narrow. F marks a percentage written as a fraction, so 20
// in the catalogue is 0.2 in the row; S marks a number written as it stands, so a stun of 3
// seconds is 3.
constexpr AmountUnit F = AmountUnit::Fraction;
constexpr AmountUnit S = AmountUnit::Same;

// Intake rows carry an effect, because one path serves many skills and the effect tells them
// apart. They have no reach, and the second amount stays 0.
constexpr SkillWire intake(std::string_view tower, int slot, std::string_view skill, int tier, E effect, AmountUnit unit,
                           double amount) {
    return {tower, slot, skill, tier, P::Intake, R::None, effect, unit, {amount, 0.0}};
}
// Teleport and Restore: the tier decides only the cooldown.
constexpr SkillWire intake(std::string_view tower, int slot, std::string_view skill, int tier, E effect) {
    // The unit None records that there is no amount, which amountFault accepts only for skills
    // with fixed texts. An amount of 0 with another unit would be compared as a real value.
    return {tower, slot, skill, tier, P::Intake, R::None, effect, AmountUnit::None, {0.0, 0.0}};
}
// Here path and reach together say what the row does, so the effect is None. "Strength Aura" and
// "Strength Mastery" share the path PassiveDamage and differ in reach.
constexpr SkillWire passive(std::string_view tower, int slot, std::string_view skill, int tier, P path, R reach,
                            AmountUnit unit, double amount) {
    return {tower, slot, skill, tier, path, reach, E::None, unit, {amount, 0.0}};
}
// For paths that need neither reach nor effect. Only the Hit-or-Miss rows pass a second amount:
// tier 1 has the bounds 25 and 200 in the catalogue, written as 0.25 and 2.0.
constexpr SkillWire applied(std::string_view tower, int slot, std::string_view skill, int tier, P path,
                            AmountUnit unit, double amount, double secondAmount = 0.0) {
    return {tower, slot, skill, tier, path, R::None, E::None, unit, {amount, secondAmount}};
}

// Which tower carries which title, and why, is docs/towers.md.
constexpr std::array<SkillWire, 115> kWiring{{
    intake("bee", 1, "Pierce Shot", 1, E::Pierce, F, 2.5),
    intake("bee", 2, "Berserk", 1, E::Berserk, S, 3),
    intake("bird", 1, "Explosive Shot", 1, E::Explosive, F, 1.0),
    applied("bird", 2, "Initiative", 1, P::Initiative, F, 0.25),
    passive("rabbit", 1, "Strength Aura", 1, P::PassiveDamage, R::Aura, F, 0.15),
    passive("rabbit", 2, "Haste Aura", 1, P::PassiveAttackSpeed, R::Aura, F, 0.03),
    intake("flower", 1, "Slow", 1, E::Slow, F, 0.2),
    intake("flower", 2, "Weaken", 1, E::Weaken, F, 0.2),
    intake("sunflower", 1, "Gold Lust", 1, E::GoldLust, F, 1.0),
    intake("sunflower", 2, "Exp Boost", 1, E::ExpBoost, F, 1.0),
    intake("deliverybot", 1, "Headshot", 1, E::Headshot, F, 0.25),
    applied("deliverybot", 2, "Kingslayer", 1, P::Kingslayer, F, 0.25),
    passive("plantspore", 1, "Power Aura", 1, P::PassiveCritDamage, R::Aura, F, 0.15),
    passive("plantspore", 2, "Chance Aura", 1, P::PassiveCritChance, R::Aura, S, 3),
    passive("blossom", 1, "Strength Combo", 1, P::PassiveDamage, R::Combo, F, 0.05),
    passive("blossom", 2, "Haste Combo", 1, P::PassiveAttackSpeed, R::Combo, F, 0.01),
    intake("mushroom", 1, "Stun", 1, E::Stun, S, 3),
    intake("mushroom", 2, "Poison", 1, E::Poison, F, 0.03),
    intake("ghost", 1, "Energy Source", 1, E::EnergySource, S, 1),
    applied("ghost", 2, "Time Mastery", 1, P::GameSpeedWhilePlaced, F, 0.1),
    applied("skeleton", 1, "Hit-or-Miss", 1, P::HitOrMiss, F, 0.25, 2.0),
    applied("skeleton", 2, "Splash", 1, P::Splash, F, 0.25),
    passive("cat", 1, "Power Combo", 1, P::PassiveCritDamage, R::Combo, F, 0.05),
    passive("cat", 2, "Chance Combo", 1, P::PassiveCritChance, R::Combo, S, 1),
    intake("bat", 1, "Confuse", 1, E::Confuse, S, 2),
    intake("bat", 2, "Assassinate", 1, E::Assassinate, S, 3),
    intake("mole", 1, "Teleport", 1, E::Teleport),
    intake("mole", 2, "Slow", 2, E::Slow, F, 0.3),
    applied("tentaclebot", 1, "Execute", 1, P::Execute, F, 0.04),
    applied("tentaclebot", 2, "Gold Aura", 1, P::GoldAura, F, 0.3),
    intake("target", 1, "Nuke", 1, E::Nuke, F, 0.5),
    intake("target", 2, "Berserk", 2, E::Berserk, S, 4),
    intake("target", 3, "Drain", 1, E::Drain, F, 0.08),
    passive("crab", 1, "Strength Aura", 2, P::PassiveDamage, R::Aura, F, 0.30),
    passive("crab", 2, "Strength Mastery", 1, P::PassiveDamage, R::Mastery, F, 0.10),
    passive("crab", 3, "Chance Combo", 2, P::PassiveCritChance, R::Combo, S, 2),
    intake("spider", 1, "Confuse", 2, E::Confuse, S, 3),
    intake("spider", 2, "Poison", 2, E::Poison, F, 0.04),
    intake("spider", 3, "Weaken", 2, E::Weaken, F, 0.3),
    applied("dog", 1, "Exp Aura", 1, P::ExpAura, F, 0.3),
    applied("dog", 2, "Gold Aura", 2, P::GoldAura, F, 0.65),
    applied("dog", 3, "Energy Aura", 1, P::EnergyAura, S, 1),
    intake("bomb", 1, "Gold Lust", 2, E::GoldLust, F, 2.0),
    applied("bomb", 2, "Time Combo", 1, P::GameSpeedPerSpecial, F, 0.03),
    intake("bomb", 3, "Restore", 1, E::Restore),
    intake("cactus", 1, "Pierce Shot", 2, E::Pierce, F, 3.5),
    intake("cactus", 2, "Bleed", 1, E::Bleed, F, 0.75),
    applied("cactus", 3, "Initiative", 2, P::Initiative, F, 0.35),
    intake("ballbot", 1, "Explosive Shot", 2, E::Explosive, F, 2.0),
    intake("ballbot", 2, "Headshot", 2, E::Headshot, F, 0.5),
    applied("ballbot", 3, "Hit-or-Miss", 2, P::HitOrMiss, F, 0.35, 2.5),
    passive("creeper", 1, "Haste Combo", 2, P::PassiveAttackSpeed, R::Combo, F, 0.02),
    passive("creeper", 2, "Power Aura", 2, P::PassiveCritDamage, R::Aura, F, 0.30),
    passive("creeper", 3, "Power Mastery", 1, P::PassiveCritDamage, R::Mastery, F, 0.10),
    intake("worm", 1, "Slow", 3, E::Slow, F, 0.4),
    intake("worm", 2, "Stun", 2, E::Stun, S, 4),
    intake("worm", 3, "Assassinate", 2, E::Assassinate, S, 6),
    intake("soul", 1, "Exp Boost", 2, E::ExpBoost, F, 2.0),
    intake("soul", 2, "Energy Source", 2, E::EnergySource, S, 2),
    applied("soul", 3, "Time Mastery", 2, P::GameSpeedWhilePlaced, F, 0.15),
    applied("wolf", 1, "Kingslayer", 2, P::Kingslayer, F, 0.35),
    applied("wolf", 2, "Splash", 2, P::Splash, F, 0.35),
    intake("wolf", 3, "Drain", 2, E::Drain, F, 0.12),
    passive("firedragon", 1, "Power Combo", 2, P::PassiveCritDamage, R::Combo, F, 0.10),
    passive("firedragon", 2, "Chance Aura", 2, P::PassiveCritChance, R::Aura, S, 5),
    passive("firedragon", 3, "Chance Mastery", 1, P::PassiveCritChance, R::Mastery, S, 2),
    passive("golem", 1, "Strength Combo", 2, P::PassiveDamage, R::Combo, F, 0.10),
    passive("golem", 2, "Haste Aura", 2, P::PassiveAttackSpeed, R::Aura, F, 0.05),
    passive("golem", 3, "Haste Mastery", 1, P::PassiveAttackSpeed, R::Mastery, F, 0.02),
    intake("oneeyebot", 1, "Teleport", 2, E::Teleport),
    intake("oneeyebot", 2, "Poison", 3, E::Poison, F, 0.05),
    intake("oneeyebot", 3, "Weaken", 3, E::Weaken, F, 0.4),
    applied("shade", 1, "Execute", 2, P::Execute, F, 0.06),
    applied("shade", 2, "Exp Aura", 2, P::ExpAura, F, 0.65),
    applied("shade", 3, "Time Combo", 2, P::GameSpeedPerSpecial, F, 0.05),
    intake("firemage", 1, "Nuke", 2, E::Nuke, F, 0.75),
    intake("firemage", 2, "Berserk", 3, E::Berserk, S, 5),
    intake("firemage", 3, "Bleed", 2, E::Bleed, F, 1.0),
    applied("firemage", 4, "Hit-or-Miss", 3, P::HitOrMiss, F, 0.5, 3.0),
    passive("angel", 1, "Strength Mastery", 2, P::PassiveDamage, R::Mastery, F, 0.25),
    passive("angel", 2, "Haste Mastery", 2, P::PassiveAttackSpeed, R::Mastery, F, 0.04),
    passive("angel", 3, "Power Mastery", 2, P::PassiveCritDamage, R::Mastery, F, 0.25),
    passive("angel", 4, "Chance Mastery", 2, P::PassiveCritChance, R::Mastery, S, 4),
    intake("icemage", 1, "Teleport", 3, E::Teleport),
    intake("icemage", 2, "Slow", 4, E::Slow, F, 0.5),
    intake("icemage", 3, "Weaken", 4, E::Weaken, F, 0.5),
    intake("icemage", 4, "Assassinate", 3, E::Assassinate, S, 9),
    intake("deathmage", 1, "Exp Boost", 3, E::ExpBoost, F, 3.0),
    intake("deathmage", 2, "Energy Source", 3, E::EnergySource, S, 3),
    applied("deathmage", 3, "Execute", 3, P::Execute, F, 0.08),
    applied("deathmage", 4, "Time Mastery", 3, P::GameSpeedWhilePlaced, F, 0.2),
    intake("windmage", 1, "Gold Lust", 3, E::GoldLust, F, 3.0),
    applied("windmage", 2, "Energy Aura", 2, P::EnergyAura, S, 2),
    applied("windmage", 3, "Time Combo", 3, P::GameSpeedPerSpecial, F, 0.08),
    intake("windmage", 4, "Restore", 2, E::Restore),
    intake("nexusbot", 1, "Pierce Shot", 3, E::Pierce, F, 5.0),
    intake("nexusbot", 2, "Headshot", 3, E::Headshot, F, 0.75),
    intake("nexusbot", 3, "Drain", 3, E::Drain, F, 0.15),
    applied("nexusbot", 4, "Kingslayer", 3, P::Kingslayer, F, 0.5),
    applied("darkdragon", 1, "Initiative", 3, P::Initiative, F, 0.5),
    intake("darkdragon", 2, "Explosive Shot", 3, E::Explosive, F, 3.0),
    intake("darkdragon", 3, "Nuke", 3, E::Nuke, F, 1.0),
    applied("darkdragon", 4, "Splash", 3, P::Splash, F, 0.5),
    passive("snake", 1, "Strength Aura", 3, P::PassiveDamage, R::Aura, F, 0.50),
    passive("snake", 2, "Haste Aura", 3, P::PassiveAttackSpeed, R::Aura, F, 0.08),
    passive("snake", 3, "Power Aura", 3, P::PassiveCritDamage, R::Aura, F, 0.50),
    passive("snake", 4, "Chance Aura", 3, P::PassiveCritChance, R::Aura, S, 8),
    intake("scorpion", 1, "Confuse", 3, E::Confuse, S, 4),
    intake("scorpion", 2, "Poison", 4, E::Poison, F, 0.06),
    intake("scorpion", 3, "Stun", 4, E::Stun, S, 6),
    intake("scorpion", 4, "Assassinate", 4, E::Assassinate, S, 12),
    intake("reaper", 1, "Gold Lust", 4, E::GoldLust, F, 4.0),
    applied("reaper", 2, "Gold Aura", 3, P::GoldAura, F, 1.0),
    intake("reaper", 3, "Exp Boost", 4, E::ExpBoost, F, 4.0),
    applied("reaper", 4, "Exp Aura", 3, P::ExpAura, F, 1.0),
}};

// Has to match the spelling used in tower titles, leading space included, since check compares the
// joined title with the tower's title character by character.
constexpr std::array<std::string_view, 4> kTierSuffixes{" I", " II", " III", " IV"};

// Joins name and tier into the form a tower title has: "Slow" with tier 4 becomes "Slow IV". A
// tier outside 1 to 4 leaves the bare name, which keeps the index inside the array and still gives
// a readable message.
std::string titleOf(const SkillWire& wire) {
    const bool tiered = wire.tier >= 1 && wire.tier <= 4;
    return std::string(wire.skill) + std::string(tiered ? kTierSuffixes[static_cast<std::size_t>(wire.tier - 1)] : "");
}

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A stream prints up to six significant digits and drops trailing zeros, so 2.5 reads as 2.5 in
// the message, where std::to_string would give 2.500000.
std::string number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Compares the whole name, unlike SkillTitles::find, which is content with a name contained in a
// longer text. A row with a slightly different name therefore gives null and is reported.
const SkillEntry* catalogueSkill(std::string_view name) {
    for (const SkillEntry& skill : SkillTitles::catalogue())
        if (skill.name == name) return &skill;
    return nullptr;
}

// What is wrong with the amounts of the row; empty when nothing is.
std::string amountFault(const SkillWire& wire) {
    const SkillEntry* skill = catalogueSkill(wire.skill);
    if (skill == nullptr) return "the code applies " + inQuotes(wire.skill) + ", a name the skill catalogue lacks";
    const bool fixedTexts = skill->layout == SkillEntry::Layout::FixedTexts;
    // Unit and layout must agree before numbers are compared: no amount goes with fixed texts, and
    // an amount goes with tier values. Past these two tests the skill has a tier value to compare
    // with.
    if (wire.unit == AmountUnit::None)
        return fixedTexts ? "" : "the code applies it with no amount, but the skill has tier values";
    if (fixedTexts) return "the code applies it with an amount, but the skill has no tier values";
    // Brings the catalogue number into the unit of the row. For Pierce Shot tier 1 with Fraction,
    // 250 / 100 is 2.5; for Stun tier 1 with Same, 3 / 1 is 3. A row with the wrong unit shows up
    // as a wrong amount.
    const double scale = wire.unit == AmountUnit::Fraction ? 100.0 : 1.0;
    // The cast comes before the division so that it is done in double. The tier values are whole
    // numbers, which float holds exactly, and 3 / 100 in double rounds to the same number as the
    // literal 0.03. A division in float would give a slightly different value and the exact
    // comparison below would fail.
    const double low = static_cast<double>(SkillTitles::tierValue(*skill, wire.tier)) / scale;
    if (wire.amounts[0] != low)
        return "the code applies it with " + number(wire.amounts[0]) + ", the tier value is " + number(low);
    // Only this layout has an upper bound to compare. Hit-or-Miss tier 2 must carry 0.35 and 2.5,
    // from 35 and 250.
    if (skill->layout == SkillEntry::Layout::TwoBounds) {
        const double high = static_cast<double>(SkillTitles::highValue(*skill, wire.tier)) / scale;
        if (wire.amounts[1] != high)
            return "the code applies it with a high bound of " + number(wire.amounts[1]) + ", the tier value is " +
                   number(high);
    }
    return "";
}

// An active title must reach the skill intake and a passive one must not.
std::string pathFault(const SkillWire& wire, const std::string& title) {
    const float cooldown = Tower::getBaseSkillCooldownTime(title);
    // The base cooldown decides whether a skill is active: one below passiveCooldown fires, one
    // equal to it or above counts as passive. The two tests that follow cover both ways in which
    // this can disagree with the path of the row.
    const bool fires = cooldown < Tower::passiveCooldown;
    if (fires && wire.path != SkillPath::Intake)
        return "it fires every " + number(cooldown) +
               " s, but the code applies it outside the skill intake: it would fire with no effect";
    if (!fires && wire.path == SkillPath::Intake)
        return "it is a passive skill that never fires, but the code applies it in the skill intake";
    return "";
}

}  // namespace

// The array length and the rows must be changed together. Too many rows do not compile; a length
// that is too large adds rows with an empty tower and slot 0, which the first loop of check
// reports.
std::span<const SkillWire> SkillWiring::table() { return kWiring; }

// Only appends to errors, so entries from earlier checks stay, and a list that has not grown means
// that nothing disagreed.
void SkillWiring::check(const std::vector<TowerDefinition>& towers, std::span<const SkillWire> wiring,
                        const std::string& fileName, std::vector<std::string>& errors) {
    const auto& roster = TowerDefinitions::rosterOrder;
    for (const SkillWire& wire : wiring) {
        // Tested separately because the loop over towers below asks only for roster ids and slots
        // 1 to 4. A row with another id or with slot 5 would match nothing there and pass without
        // a message.
        if (std::find(roster.begin(), roster.end(), wire.tower) == roster.end() || wire.slot < 1 || wire.slot > 4)
            errors.push_back(fileName + ": the skill wiring applies " + inQuotes(titleOf(wire)) + " to " +
                             inQuotes(wire.tower) + " slot " + std::to_string(wire.slot) +
                             ", which is no roster tower's skill slot");
    }
    // Definition and roster id are paired by position, so towers must be in roster order. The loop
    // ends with the shorter of the two lists, which keeps both indexes in range.
    for (std::size_t index = 0; index < towers.size() && index < roster.size(); ++index) {
        const TowerInfo& info = towers[index].info;
        // Pointers avoid copying the four titles; they point into the definition, which outlives
        // this pass of the loop.
        const std::array<const std::string*, 4> titles{&info.skillTitle1, &info.skillTitle2, &info.skillTitle3,
                                                       &info.skillTitle4};
        for (int slot = 1; slot <= 4; ++slot) {
            const std::string& title = *titles[static_cast<std::size_t>(slot - 1)];
            // Puts file, tower entry and field in front of each message. Slots count from 1 but
            // the field index from 0, so slot 1 is reported as skills[0].
            auto fail = [&](const std::string& what) {
                errors.push_back(TowerDefinitions::describeEntry(fileName, index) + ": field \"skills[" +
                                 std::to_string(slot - 1) + "]\": " + what);
            };
            // rows counts each row for this tower and slot, claims only those whose title also
            // matches. The difference separates a slot that no row mentions from one where a row
            // names another skill.
            int rows = 0;
            std::vector<const SkillWire*> claims;
            for (const SkillWire& wire : wiring) {
                if (wire.tower != roster[index] || wire.slot != slot) continue;
                ++rows;
                // The tier is part of the comparison: a row for "Slow I" does not claim a slot
                // titled "Slow II" and is reported as a different skill.
                const std::string wired = titleOf(wire);
                if (wired == title)
                    claims.push_back(&wire);
                else if (title.empty())
                    fail("the code applies " + inQuotes(wired) + " here, but the tower has no skill in this slot");
                else
                    fail(inQuotes(title) + " is not the skill the code applies here, " + inQuotes(wired));
            }
            // An empty title is allowed, as for a tower with two skills in slots 3 and 4. A row
            // that points at such a slot has been reported in the loop above.
            if (title.empty()) continue;
            // Tests rows and not claims, so a slot whose only row names another skill gets that
            // one message and not a second one here.
            if (rows == 0) fail(inQuotes(title) + ": no code applies this skill to this tower in this slot");
            if (claims.size() > 1)
                fail(inQuotes(title) + " is applied by " + std::to_string(claims.size()) +
                     " rows of the skill wiring; exactly one must apply it");
            // Amount and path are examined only when exactly one row claims the title. This also
            // guarantees that front() has an element.
            if (claims.size() != 1) continue;
            // Both texts are built before the loop starts, so one title can produce two messages,
            // one for its amount and one for its path.
            for (const std::string& fault : {amountFault(*claims.front()), pathFault(*claims.front(), title)})
                if (!fault.empty()) fail(inQuotes(title) + ": " + fault);
        }
    }
}
