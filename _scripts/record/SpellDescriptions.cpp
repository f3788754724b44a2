/*
 * The menu text and level cap of a spell are worked out from one table row plus the player's
 * record. The row gives the step, commander and wording form; the level comes from SpellFields
 * under the same spell number, so both tables must keep the same order. The amount is computed
 * once in single precision, then each form rounds it and sets it into its own sentence, while the
 * freeze shows its active time instead.
 */
#include "_scripts/record/SpellDescriptions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "_scripts/battle/Commander.h"
#include "_scripts/record/CommanderCells.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/record/SpellFields.h"
#include "_scripts/record/UtilityMethods.h"
#include "_scripts/screen/UIManager.h"
#include "platform/Culture.h"

namespace {

using Form = SpellDescription::Form;
constexpr int kDps = 1, kDebuff = 3, kSpecial = 4;

// Columns are form, step, slow step, commander type, power per point, title levels and opening
// words. Spell n sits at index n - 1, so inserting a row in the middle would shift the text of
// each later spell.
constexpr std::array<SpellDescription, 12> kDescriptions{{
    {Form::MapDmg, 1, 0, kDebuff, 0.05f, true, ""},
    {Form::PctDmg, 5, 0, kDebuff, 0.05f, false, ""},
    {Form::Timed, 25, 0, kDps, 0.1f, true, "Increase all towers' damage by "},
    {Form::Timed, 10, 0, kDps, 0.1f, true, "Increase all towers' attack speed by "},
    {Form::Timed, 10, 0, kDps, 0.1f, true, "Increase all towers' critical hit damage by "},
    {Form::Timed, 3, 0, kDps, 0.1f, true, "Increase all towers' critical hit chance by "},
    {Form::Timed, 25, 0, kSpecial, 0.1f, true, "Increase gold dropped from enemies by "},
    {Form::EnergyChance, 5, 0, kSpecial, 0.1f, true, ""},
    // The freeze shows its active time, which applies the same commander and event.
    {Form::Freeze, 0, 0, kDebuff, 0.05f, false, ""},
    {Form::Timed, 25, 0, kSpecial, 0.1f, true, "Increase exp earned from kills by "},
    {Form::Timed, 10, 0, kSpecial, 0.1f, true, "Increase the game speed by "},
    {Form::Weaken, 10, 5, kDebuff, 0.05f, false, ""},
}};

constexpr int kTitleLevels = 5;
// The blocks spell pays one energy below a chance of 150 and two from there on, never more.
constexpr float kTwoEnergyChance = 150.0f;
constexpr float kMostEnergy = 2.0f;

// A cell value of 3 with f at 0.1 gives a factor of 1.3; a value of 0 leaves the amount unchanged.
float spellPower(int commanderType, float f) {
    return NumberRules::factor(CommanderCells::ofType(commanderType, &Commander::row5_col2), f);
}

float eventFactor(const GameManager& gm) { return gm.isEventActive(4) ? 1.1f : 1.0f; }

// Rounded half up in float and written "n0". Rounded to an int, the amount of a damaged stored
// level beyond the int range would read as the smallest int.
std::string roundedN0(float amount) {
    return platform::Culture::format(static_cast<double>(UtilityMethods::roundFloat(amount)), "n0");
}

// The active time in its shortest round-trip form.
std::string seconds(int spellNum) {
    // The shortest form of a float fits well within 32 characters. to_chars writes no terminator,
    // so the string is built from the start and the returned end.
    std::array<char, 32> text{};
    const float t = UIManager::getSpellActiveTime(spellNum);
    const auto end = std::to_chars(text.data(), text.data() + text.size(), t).ptr;
    return {text.data(), end};
}

// Closes the bold and color tags that describe opens before the amount; the two pieces must change
// together.
std::string timedEnding(int spellNum) { return "%</b></color> for <b>" + seconds(spellNum) + "</b> seconds."; }

// Takes the unrounded chance, because the thresholds at 100 and 150 are tested on it. Up to 100
// the text gives a percentage for one energy; above that the chance is shown as certain and the
// surplus becomes extra energy.
std::string energyChance(float c, int spellNum) {
    const std::string tail = " energy when killed for <b>" + seconds(spellNum) + "</b> seconds.";
    if (c <= 100.0f)
        return "All enemies have a <color=yellow><b>" + std::to_string(std::min(UtilityMethods::roundFloatToInt(c), 100)) +
               "%</b></color> chance to reward <color=yellow><b>+1</b></color>" + tail;
    // The text follows the kill's payout: from a chance of 250 its own rounding said 3.
    const float e = std::min((c - 100.0f) * 0.01f + 1.0f, kMostEnergy);
    // A chance of 130 shows +1.3 and pays 1, 180 shows +1.8 and pays 2, and 250 is held at +2.0
    // and pays 2.
    const int paid = c >= kTwoEnergyChance ? 2 : 1;
    return "All enemies have a <color=yellow><b>100%</b></color> chance to reward <color=yellow><b>+" +
           platform::Culture::format(static_cast<double>(e), "f1") + "</b></color> (rounded to <b><color=yellow>" +
           std::to_string(paid) + "</color></b>)" + tail;
}

}  // namespace

const SpellDescription* SpellDescription::of(int spellNum) {
    if (spellNum < 1 || spellNum > static_cast<int>(kDescriptions.size())) return nullptr;
    return &kDescriptions[static_cast<std::size_t>(spellNum - 1)];
}

namespace spell_texts {

float amount(const GameManager& gm, int step, int commanderType, float f, int level) {
    // The product is taken in 64 bits because a large stored level times the step could overflow
    // an int. With step 25, level 4 gives 100, while level 0 or a negative level gives 25. At 100,
    // a power factor of 1.2 makes 120, and the event raises that to about 132.
    const float base = static_cast<float>(std::max<std::int64_t>(std::int64_t{step} * level, step));
    return base * spellPower(commanderType, f) * eventFactor(gm);
}

std::string describe(const GameManager& gm, int spellNum) {
    const SpellDescription* row = SpellDescription::of(spellNum);
    if (row == nullptr) return {};
    // The null check on the row also covers this lookup, since both tables accept exactly 1 to 12.
    // The arrow binds before the member access, so no parentheses are needed.
    const int level = gm.*SpellFields::of(spellNum)->level;
    const float a = amount(gm, row->step, row->commanderType, row->f, level);
    const std::string rounded = roundedN0(a);
    switch (row->form) {
        // The std::string in the middle is required: the opening words and the literal are both
        // plain character pointers and cannot be added to each other.
        case Form::Timed: return row->lead + std::string("<color=yellow><b>+") + rounded + timedEnding(spellNum);
        case Form::MapDmg:
            return "Instantly deal <b>(combined active towers DPS) <color=yellow>x" + rounded + "</color></b> to all enemies.";
        case Form::PctDmg:
            return "Instantly remove <color=yellow><b>" + rounded +
                   "%</b></color> of all enemies' remaining HP (half effective for bosses).";
        case Form::EnergyChance: return energyChance(a, spellNum);
        // The row's step is 0, so the computed amount is 0 and goes unused here.
        case Form::Freeze:
            return "Instantly freeze all enemies in place for <b><color=yellow>" +
                   platform::Culture::format(static_cast<double>(UIManager::getSpellActiveTime(spellNum)), "f1") +
                   "</color></b> seconds.";
        case Form::Weaken: {
            // The slow uses its own step with the same level, commander and event: at level 6 the
            // damage starts from 60 and the slow from 30 before those factors.
            const float slow = amount(gm, row->slowStep, row->commanderType, row->f, level);
            return "All enemies take <color=yellow><b>+" + rounded + "%</b></color> extra damage and move <color=yellow><b>-" +
                   roundedN0(slow) + "%</b></color> slower for <b>" + seconds(spellNum) +
                   "</b> seconds.";
        }
    }
    return {};
}

int levelCap(const GameManager& gm, int spellNum, int maxLvl) {
    const SpellDescription* row = SpellDescription::of(spellNum);
    // A number that is no spell, or a spell without title levels, keeps maxLvl as passed; with the
    // title held, a cap of 50 becomes 55.
    return row != nullptr && row->titleLevels && gm.lbTitleSpellCaster ? maxLvl + kTitleLevels : maxLvl;
}

}  // namespace spell_texts
