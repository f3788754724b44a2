#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Tower;

// The loadout texts of the record, read and written in one place, so that a preview shows what a
// load does. The texts come from the device or from the cloud copy and are not trusted: every
// reader here returns what it could read and one warning for each field it could not, and never
// throws.
namespace loadout_texts {

// Ten tower slots, then the two commander slots.
inline constexpr std::size_t kLayoutEntries = 12;
inline constexpr std::size_t kTowerEntries = 10;
// Each entry followed by ","; an empty entry is an empty slot.
std::string joinLayout(const std::array<std::string, kLayoutEntries>& entries);
// The entries of a layout text: the full form (each entry followed by ","), the ten-entry form
// without the last ",", or none (never saved); entries the text lacks are empty, entries past
// the twelfth are ignored with a warning.
std::array<std::string, kLayoutEntries> splitLayout(std::string_view text, const std::string& field,
                                                    std::vector<std::string>& warnings);

// A tower's targeting settings as a loadout stores them: the four skill boss-only flags, the
// priority, focus bosses, skill support and the range slider with two decimals in the en-US form
// ("1,0,1,0,2,1,0,0.50"), whatever the running culture.
std::string formatTargeting(const Tower& tower);
// The fields a targeting text sets; a field it lacks, or holds badly, keeps the tower's setting.
struct Targeting {
    std::array<std::optional<bool>, 4> skillBossOnly;
    std::optional<int> priority;
    std::optional<bool> focusBosses;
    std::optional<bool> skillSupport;
    std::optional<float> rangeAdj;
};
// A flag is "0" for off and any other text for on; a priority not a whole number in 0..3 and a
// range that is not a finite number are skipped, a range outside 0..1 is clamped, and fields past
// the eighth are ignored; each with a warning.
Targeting parseTargeting(std::string_view text, const std::string& field, std::vector<std::string>& warnings);
void applyTargeting(const Targeting& targeting, Tower& tower);

// A spell loadout: the spells of HUD slots 1 to 4 (0 an empty slot) and their auto-cast codes.
struct SpellSet {
    std::array<int, 4> spells{};
    // Codes 0..3 (see the auto-cast table); none where the text holds no valid code, which leaves
    // that spell's flags as they are.
    std::array<std::optional<int>, 4> codes;
};
// None for a loadout never saved (an empty spells text). A spell entry that is not a whole number
// in 0..12, or repeats an earlier slot's spell, is an empty slot; a code outside 0..3 is none;
// each with a warning.
std::optional<SpellSet> parseSpellSet(std::string_view spells, std::string_view codes, const std::string& field,
                                      std::vector<std::string>& warnings);
std::string joinNumbers(const std::array<int, 4>& numbers);

}  // namespace loadout_texts
