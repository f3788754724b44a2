#pragma once
#include <array>
#include <span>
#include <string_view>

// One skill of the catalogue: the kind of skill power that scales it, its tier values as its
// description shows them (250 is 250 %) and the texts of its description.
struct SkillEntry {
    // How the description is put together from `texts` and the value v = tier value x skill power.
    enum class Layout {
        Value,         // texts[0] v texts[1]
        CappedValue,   // the same, v at most 100
        TwoBounds,     // texts[0] low texts[1] high texts[2]: the low bound `tierValues`, not scaled;
                       // the high bound `highValues` x skill power
        RoundedValue,  // texts[0] v texts[1] when v is whole after rounding half up, else
                       // texts[0] v texts[2] rounded texts[3]
        FixedTexts,    // texts[tier - 1], no value
    };

    std::string_view name;
    std::string_view kind;  // the kind getSkillBonusAmt takes: "null", "aura", "combo", ...
    int tierCount;          // tiers I .. tierCount exist
    std::array<float, 4> tierValues;
    Layout layout;
    std::array<std::string_view, 4> texts;
    std::array<float, 4> highValues{};
};

// The skill catalogue. A title is a name and a tier suffix, "Slow IV".
class SkillTitles {
public:
    static std::span<const SkillEntry> catalogue();
    // The first skill of the catalogue whose name the title contains; none for a title that
    // names no skill.
    static const SkillEntry* find(std::string_view title);
    // 4 when the title contains " IV", else 3 for " III", 2 for " II", 1 for " I", else 0. In that
    // order: "Teleport III" also contains " I".
    static int tierOf(std::string_view title);
    // The value of a tier; 0 for a tier the skill has no value for.
    static float tierValue(const SkillEntry& skill, int tier);
    static float highValue(const SkillEntry& skill, int tier);
    // True for a catalogue name followed by " I" ... up to the name's highest tier.
    static bool isKnown(std::string_view title);
};
