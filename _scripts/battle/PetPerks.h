#pragma once

class Pet;
class Tower;

// The 24 pet perks, one row per pet slot: its title and description for the pet card, and for
// the 13 active perks the word shown when it fires and what it does to the pet's tower (or, for
// the area perks, to the enemies in the tower's range). The passive perks have no word and no
// effect here: the stat and reward formulas read them while the pet's tower stands.
struct PetPerk {
    // The value a description shows: the first power in seconds (S), as a signed, a minus or an
    // unsigned percent (+P, -P, P), as a percent with two decimals (+P2d), or the second power as
    // a percent (Q).
    enum class Value { None, Seconds, PlusPercent, MinusPercent, Percent, PlusPercent2d, SecondPercent };
    // A description: the text before the value, the value, and what follows it; Mass Reset alone
    // has a second value and text.
    struct Description {
        const char* before;
        Value value;
        const char* after;
        Value value2 = Value::None;
        const char* after2 = "";
    };

    int type;  // tower type 1 to 4
    int slot;  // 1 to 6, the pet's place in its type's list
    const char* title;
    Description description;
    const char* word;  // shown over the tower when an active perk fires; nullptr for a passive one
    bool unbeatenWavesOnly;  // the energy perks: tried only in a wave the run has not beaten
    void (*apply)(const Pet& pet, Tower& tower);  // nullptr for a passive perk

    // The perk of that pet slot; none for a slot outside the lists.
    static const PetPerk* of(int type, int slot);
    // The active perk of that pet slot; none for a passive one or a slot outside the lists.
    static const PetPerk* active(int type, int slot);
    // The perks whose power is a share that `1 - p` multiplies: the data keeps their base below 0.4,
    // so twice the base with the talents stays below 1. `second` asks about the second power.
    static bool isFraction(int type, int slot, bool second);
};
