/*
 * Turns stored loadout texts into typed values and back. The readers split a text at its commas,
 * judge each entry by itself and append any complaint to the caller's warnings, so one bad entry
 * does not cost the others. Targeting takes two steps: parseTargeting fills optionals without
 * touching a tower, and applyTargeting writes those that hold a value. A preview can therefore
 * parse a text without changing the game.
 */
#include "_scripts/menus/LoadoutTexts.h"

#include <algorithm>
#include <cmath>

#include "_scripts/battle/Tower.h"
#include "_scripts/record/SpellFields.h"
#include "_scripts/record/UtilityMethods.h"
#include "platform/Culture.h"

namespace loadout_texts {
namespace {

// The warning texts below spell these bounds out as "0 to 3", so a change here needs a change
// there.
constexpr int kLowestPriority = 0;
constexpr int kHighestPriority = 3;
constexpr std::size_t kTargetingFields = 8;
constexpr int kHighestCode = 3;

// Empty entries are kept: "a,,b" gives three parts, "a," gives two and an empty text gives one
// empty part. The parts are views into the text, which must outlive them.
std::vector<std::string_view> splitAtCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

void warnPast(std::size_t count, std::size_t kept, const std::string& field, std::vector<std::string>& warnings) {
    if (count > kept)
        warnings.push_back(field + ": " + std::to_string(count - kept) + " entries past the " + std::to_string(kept) +
                           " it holds are ignored");
}

const char* flag(bool on) { return on ? "1" : "0"; }

}  // namespace

// Twelve empty slots give twelve commas, not an empty text, so a saved empty board stays distinct
// from one never saved.
std::string joinLayout(const std::array<std::string, kLayoutEntries>& entries) {
    std::string text;
    for (const std::string& entry : entries) text += entry + ",";
    return text;
}

std::array<std::string, kLayoutEntries> splitLayout(std::string_view text, const std::string& field,
                                                    std::vector<std::string>& warnings) {
    std::array<std::string, kLayoutEntries> entries;
    // Also guards text.back() below, which is undefined on an empty view.
    if (text.empty()) return entries;
    std::vector<std::string_view> parts = splitAtCommas(text);
    // The full form ends with ","; the ten-entry form does not.
    if (text.back() == ',') parts.pop_back();
    // Counted after the closing empty part is dropped; otherwise a full text of twelve entries
    // would count as thirteen and warn. A ten-entry text whose last slot is empty loses just that
    // empty part, which reads back as empty anyway.
    warnPast(parts.size(), kLayoutEntries, field, warnings);
    for (std::size_t i = 0; i < parts.size() && i < kLayoutEntries; ++i) entries[i] = std::string(parts[i]);
    return entries;
}

std::string formatTargeting(const Tower& tower) {
    std::string text;
    // The order written here is the order parseTargeting reads by index: flags at 0 to 3, priority
    // at 4, focus bosses at 5, skill support at 6, range at 7.
    for (bool bossOnly : {tower.skillBossOnly1, tower.skillBossOnly2, tower.skillBossOnly3, tower.skillBossOnly4})
        text += std::string(flag(bossOnly)) + ",";
    text += std::to_string(tower.targetPriority) + ",";
    text += std::string(flag(tower.targetFocusBosses)) + "," + flag(tower.targetSkillSupport) + ",";
    // A culture with a decimal comma would split the range into two fields, hence the fixed en-US
    // form.
    return text + platform::Culture::enUS().formatNumber(tower.rangeAdj, "f2");
}

Targeting parseTargeting(std::string_view text, const std::string& field, std::vector<std::string>& warnings) {
    Targeting targeting;
    if (text.empty()) return targeting;
    const std::vector<std::string_view> parts = splitAtCommas(text);
    warnPast(parts.size(), kTargetingFields, field, warnings);
    // A missing or empty field gives no value, which is different from off. Only the exact text
    // "0" is off, so "00" reads as on.
    auto flagAt = [&parts](std::size_t i) -> std::optional<bool> {
        if (i >= parts.size() || parts[i].empty()) return std::nullopt;
        return parts[i] != "0";
    };
    for (std::size_t skill = 0; skill < targeting.skillBossOnly.size(); ++skill) targeting.skillBossOnly[skill] = flagAt(skill);
    if (parts.size() > 4 && !parts[4].empty()) {
        const std::optional<int> priority = UtilityMethods::wholeNumber(parts[4]);
        if (priority && *priority >= kLowestPriority && *priority <= kHighestPriority) targeting.priority = priority;
        else warnings.push_back(field + ": priority " + quoted(parts[4]) + " is not 0 to 3; the priority is kept");
    }
    targeting.focusBosses = flagAt(5);
    targeting.skillSupport = flagAt(6);
    if (parts.size() > 7 && !parts[7].empty()) {
        const std::optional<double> range = platform::Culture::enUS().parseNumber(parts[7]);
        // Tested before the clamp, because NaN compares false with both bounds and std::clamp
        // would hand it back unchanged.
        if (!range || !std::isfinite(*range)) {
            warnings.push_back(field + ": range " + quoted(parts[7]) + " is not a number; the range is kept");
        } else {
            // "1.2" becomes 1 with a warning, while "0.5" passes as it is.
            const double clamped = std::clamp(*range, 0.0, 1.0);
            if (clamped != *range)
                warnings.push_back(field + ": range " + quoted(parts[7]) + " lies outside 0 to 1; it is clamped");
            targeting.rangeAdj = static_cast<float>(clamped);
        }
    }
    return targeting;
}

void applyTargeting(const Targeting& targeting, Tower& tower) {
    // Pointers in the same order as the parsed flags, so one index serves both.
    bool* bossOnly[] = {&tower.skillBossOnly1, &tower.skillBossOnly2, &tower.skillBossOnly3, &tower.skillBossOnly4};
    // The condition asks whether a value is present, not whether it is true; a stored "off" is
    // written as well.
    for (std::size_t skill = 0; skill < targeting.skillBossOnly.size(); ++skill)
        if (targeting.skillBossOnly[skill]) *bossOnly[skill] = *targeting.skillBossOnly[skill];
    if (targeting.priority) tower.targetPriority = *targeting.priority;
    if (targeting.focusBosses) tower.targetFocusBosses = *targeting.focusBosses;
    if (targeting.skillSupport) tower.targetSkillSupport = *targeting.skillSupport;
    if (targeting.rangeAdj) tower.rangeAdj = *targeting.rangeAdj;
}

std::optional<SpellSet> parseSpellSet(std::string_view spells, std::string_view codes, const std::string& field,
                                      std::vector<std::string>& warnings) {
    if (spells.empty()) return std::nullopt;
    SpellSet set;
    const std::vector<std::string_view> spellParts = splitAtCommas(spells);
    const std::vector<std::string_view> codeParts = codes.empty() ? std::vector<std::string_view>{} : splitAtCommas(codes);
    warnPast(spellParts.size(), set.spells.size(), field + " spells", warnings);
    warnPast(codeParts.size(), set.codes.size(), field + " auto-cast", warnings);
    // Spell numbers start at 1, so the table's size is itself the highest valid number.
    const int highestSpell = static_cast<int>(kSpellFields.size());
    // Runs over the four slots whatever the text's length; a missing entry is judged like an empty
    // one.
    for (std::size_t slot = 0; slot < set.spells.size(); ++slot) {
        const std::string_view entry = slot < spellParts.size() ? spellParts[slot] : std::string_view{};
        const std::optional<int> spell = UtilityMethods::wholeNumber(entry);
        const std::string where = field + " slot " + std::to_string(slot + 1) + ": ";
        if (!spell || *spell < 0 || *spell > highestSpell) {
            warnings.push_back(where + "spell " + quoted(entry) + " is not 0 to 12; the slot stays empty");
        } else if (*spell != 0 && std::find(set.spells.begin(), set.spells.begin() + static_cast<std::ptrdiff_t>(slot),
                                            *spell) != set.spells.begin() + static_cast<std::ptrdiff_t>(slot)) {
            warnings.push_back(where + "spell " + std::to_string(*spell) + " is in an earlier slot; the slot stays empty");
        } else {
            set.spells[slot] = *spell;
        }
        // The code is read even when the slot's spell was refused, so codes keep their slot
        // positions.
        const std::string_view codeEntry = slot < codeParts.size() ? codeParts[slot] : std::string_view{};
        const std::optional<int> code = UtilityMethods::wholeNumber(codeEntry);
        if (code && *code >= 0 && *code <= kHighestCode) set.codes[slot] = code;
        else warnings.push_back(where + "auto-cast " + quoted(codeEntry) + " is not 0 to 3; the spell's auto-cast is kept");
    }
    return set;
}

// No comma follows the last number, since parseSpellSet would count the empty part after it as a
// fifth entry.
std::string joinNumbers(const std::array<int, 4>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) text += (i == 0 ? "" : ",") + std::to_string(numbers[i]);
    return text;
}

}  // namespace loadout_texts
