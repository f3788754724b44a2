#pragma once

class Pet;
class Tower;

// The active pet perks: which pet slot carries which, its word, and what it does to the pet's
// tower (or, for the area perks, to the enemies in the tower's range). Every other pet slot
// carries a passive perk that the stat and reward formulas read while the pet's tower stands.
struct PetPerk {
    int type;  // tower type 1 to 4
    int slot;  // 1 to 6, the pet's place in its type's list
    const char* word;  // shown over the tower when the perk fires
    bool unbeatenWavesOnly;  // the energy perks: tried only in a wave the run has not beaten
    void (*apply)(const Pet& pet, Tower& tower);

    // The active perk of that pet slot; none for a passive one or a slot outside the lists.
    static const PetPerk* active(int type, int slot);
    // The perks whose power is a share that `1 - p` multiplies: the data keeps their base below 0.4,
    // so twice the base with the talents stays below 1. `second` asks about the second power.
    static bool isFraction(int type, int slot, bool second);
};
