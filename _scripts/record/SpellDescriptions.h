#pragma once
#include <array>
#include <string>

class GameManager;

// What the spells menu says of spell 1..12 at a level: one row per spell, in spell-number order,
// beside the record fields of SpellFields. The amounts follow the spell's commander and the spell
// event as the casts do, so a cell shows what its next cast gives.
struct SpellDescription {
    enum class Form { Timed, MapDmg, PctDmg, EnergyChance, Freeze, Weaken };
    Form form;
    // The amount per level (at least one step, even below level 1); Weaken's slow has its own.
    int step;
    int slowStep;
    // The commander type (1 damage, 3 debuff, 4 special) whose spell power cell row5_col2 raises
    // the amount by f per point while it stands on a commander slot.
    int commanderType;
    float f;
    // The title 'Spellcaster' lifts the cap of these spells by five levels.
    bool titleLevels;
    // The timed spells' opening words, before the amount.
    const char* lead;

    // Spell 1..12; nullptr for any other number.
    static const SpellDescription* of(int spellNum);
};

namespace spell_texts {

// step x level (at least the step), x the commander's spell power while placed, x 1.1 in the
// spell event; single precision, not rounded.
float amount(const GameManager& gm, int step, int commanderType, float f, int level);
// The cell's description at the spell's level; empty for a number that is no spell.
std::string describe(const GameManager& gm, int spellNum);
// The highest level: maxLvl, five more for the title's spells while 'Spellcaster' is held.
int levelCap(const GameManager& gm, int spellNum, int maxLvl);

}  // namespace spell_texts
