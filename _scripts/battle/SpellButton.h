#pragma once
#include "engine/core/Component.h"

// One of the four HUD spell slots. Its button casts the spell the record has equipped in the slot;
// the auto-cast of the record's frame step casts through it too.
class SpellButton : public engine::Component {
public:
    // 1 to 4: which of spellActive1 ... spellActive4 this slot shows.
    int spellSlotNum = 1;

    // Casts the slot's spell: counters, active and cooldown times, the wave marker, the instant
    // effect and the 'Spellcaster' title. Nothing before the tutorial is done or from an empty slot.
    void useSpell();
    // The spell number equipped in this slot, 0 for none.
    int activeSpellNum() const;
    // The spells the tower stats read while they run (damage, attack speed, critical damage and
    // chance): their cast and their end refresh every tower on the map.
    static bool changesTowerStats(int spellNum);
};
