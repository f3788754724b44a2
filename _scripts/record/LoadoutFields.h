/*
 * Turns a map and loadout number into pointers to the record's numbered fields, so that callers
 * need no switch over field names. Three constant tables hold the rows: two of the same
 * six-by-eight shape for the tower loadouts, one for the record's part and one for each tower's
 * part, and a short one for the spells. Each lookup checks its numbers and returns the address of
 * a row, or nullptr. The caller then applies the row's member pointers to a GameManager or a
 * Tower; the rows hold no player data themselves.
 */
#pragma once
#include <array>
#include <string>

#include "_scripts/battle/Tower.h"
#include "_scripts/record/GameManager.h"

// The record fields of the loadouts, found by number. Map m = 0..5 and loadout k = 1..8 give the
// tower loadout's name and layout on the record and each tower's targeting text and pet number;
// spell loadout n = 1..4 gives its name, spells and auto-cast codes. Any other number gives none.
struct TowerLoadoutFields {
    // Says which field, not whose: it needs a GameManager to be applied to, as in
    // record.*(row->name). The row is constant, but the field reached through it can be written.
    std::string GameManager::*name;
    std::string GameManager::*layout;
    const char* layoutKey;  // the layout's record key, for the messages about its text

    // These two counts size both tower tables and bound both tower lookups. Raising one without
    // adding rows still compiles: the new rows would hold null member pointers, and the lookup
    // would return them as if they were valid.
    static constexpr int kMaps = 6;
    static constexpr int kLoadouts = 8;
    // Defined below the tables, since a table needs this type complete and the lookup needs the
    // table. The row returned lives for the whole program and is not the caller's to free.
    static const TowerLoadoutFields* of(int map, int loadout);
};

// The part of a tower loadout that is stored on the towers. There is one row per map and loadout,
// not one per tower: the same row is applied to each tower in turn.
struct TowerLoadoutTowerFields {
    std::string Tower::*targeting;
    int Tower::*pet;
    // Repeats the targeting member's name as text. The compiler does not compare the two, so a
    // renamed or moved row needs both changed.
    const char* targetingKey;

    // Takes the same pair of numbers as TowerLoadoutFields::of and accepts the same range, so when
    // one finds a row the other does too.
    static const TowerLoadoutTowerFields* of(int map, int loadout);
};

// Spell loadouts do not depend on the map, so a single number finds the row.
struct SpellLoadoutFields {
    std::string GameManager::*name;
    std::string GameManager::*spells;
    std::string GameManager::*autoCast;

    // Separate from the tower count of the same name: 4 here, 8 there. A loop over spell loadouts
    // must use this one, or numbers 5 to 8 give nullptr.
    static constexpr int kLoadouts = 4;
    static const SpellLoadoutFields* of(int loadout);
};


// Position is the only link between number and field: the outer index is the map, the inner one
// the loadout less 1, so map 3 with loadout 5 reads [3][4], map3Name5. The first loadout's fields
// carry no number, map0Name and not map0Name1. Every name and layout has the same type, so a
// swapped row or column would compile and quietly send one loadout's text to another. Being
// inline, the table is one object across the program.
inline constexpr std::array<std::array<TowerLoadoutFields, TowerLoadoutFields::kLoadouts>, TowerLoadoutFields::kMaps>
    kTowerLoadoutFields{{
    {{{&GameManager::map0Name, &GameManager::map0Layout, "map0Layout"},
      {&GameManager::map0Name2, &GameManager::map0Layout2, "map0Layout2"},
      {&GameManager::map0Name3, &GameManager::map0Layout3, "map0Layout3"},
      {&GameManager::map0Name4, &GameManager::map0Layout4, "map0Layout4"},
      {&GameManager::map0Name5, &GameManager::map0Layout5, "map0Layout5"},
      {&GameManager::map0Name6, &GameManager::map0Layout6, "map0Layout6"},
      {&GameManager::map0Name7, &GameManager::map0Layout7, "map0Layout7"},
      {&GameManager::map0Name8, &GameManager::map0Layout8, "map0Layout8"}}},
    {{{&GameManager::map1Name, &GameManager::map1Layout, "map1Layout"},
      {&GameManager::map1Name2, &GameManager::map1Layout2, "map1Layout2"},
      {&GameManager::map1Name3, &GameManager::map1Layout3, "map1Layout3"},
      {&GameManager::map1Name4, &GameManager::map1Layout4, "map1Layout4"},
      {&GameManager::map1Name5, &GameManager::map1Layout5, "map1Layout5"},
      {&GameManager::map1Name6, &GameManager::map1Layout6, "map1Layout6"},
      {&GameManager::map1Name7, &GameManager::map1Layout7, "map1Layout7"},
      {&GameManager::map1Name8, &GameManager::map1Layout8, "map1Layout8"}}},
    {{{&GameManager::map2Name, &GameManager::map2Layout, "map2Layout"},
      {&GameManager::map2Name2, &GameManager::map2Layout2, "map2Layout2"},
      {&GameManager::map2Name3, &GameManager::map2Layout3, "map2Layout3"},
      {&GameManager::map2Name4, &GameManager::map2Layout4, "map2Layout4"},
      {&GameManager::map2Name5, &GameManager::map2Layout5, "map2Layout5"},
      {&GameManager::map2Name6, &GameManager::map2Layout6, "map2Layout6"},
      {&GameManager::map2Name7, &GameManager::map2Layout7, "map2Layout7"},
      {&GameManager::map2Name8, &GameManager::map2Layout8, "map2Layout8"}}},
    {{{&GameManager::map3Name, &GameManager::map3Layout, "map3Layout"},
      {&GameManager::map3Name2, &GameManager::map3Layout2, "map3Layout2"},
      {&GameManager::map3Name3, &GameManager::map3Layout3, "map3Layout3"},
      {&GameManager::map3Name4, &GameManager::map3Layout4, "map3Layout4"},
      {&GameManager::map3Name5, &GameManager::map3Layout5, "map3Layout5"},
      {&GameManager::map3Name6, &GameManager::map3Layout6, "map3Layout6"},
      {&GameManager::map3Name7, &GameManager::map3Layout7, "map3Layout7"},
      {&GameManager::map3Name8, &GameManager::map3Layout8, "map3Layout8"}}},
    {{{&GameManager::map4Name, &GameManager::map4Layout, "map4Layout"},
      {&GameManager::map4Name2, &GameManager::map4Layout2, "map4Layout2"},
      {&GameManager::map4Name3, &GameManager::map4Layout3, "map4Layout3"},
      {&GameManager::map4Name4, &GameManager::map4Layout4, "map4Layout4"},
      {&GameManager::map4Name5, &GameManager::map4Layout5, "map4Layout5"},
      {&GameManager::map4Name6, &GameManager::map4Layout6, "map4Layout6"},
      {&GameManager::map4Name7, &GameManager::map4Layout7, "map4Layout7"},
      {&GameManager::map4Name8, &GameManager::map4Layout8, "map4Layout8"}}},
    {{{&GameManager::map5Name, &GameManager::map5Layout, "map5Layout"},
      {&GameManager::map5Name2, &GameManager::map5Layout2, "map5Layout2"},
      {&GameManager::map5Name3, &GameManager::map5Layout3, "map5Layout3"},
      {&GameManager::map5Name4, &GameManager::map5Layout4, "map5Layout4"},
      {&GameManager::map5Name5, &GameManager::map5Layout5, "map5Layout5"},
      {&GameManager::map5Name6, &GameManager::map5Layout6, "map5Layout6"},
      {&GameManager::map5Name7, &GameManager::map5Layout7, "map5Layout7"},
      {&GameManager::map5Name8, &GameManager::map5Layout8, "map5Layout8"}}}
}};

// Must keep the order of the table above, as both are read with the same numbers: map 2 with
// loadout 7 reads [2][6], targetLoadoutMap2_7 and petLoadoutMap2_7. Here the first loadout does
// carry its number, _1.
inline constexpr std::array<std::array<TowerLoadoutTowerFields, TowerLoadoutFields::kLoadouts>, TowerLoadoutFields::kMaps>
    kTowerLoadoutTowerFields{{
    {{{&Tower::targetLoadoutMap0_1, &Tower::petLoadoutMap0_1, "targetLoadoutMap0_1"},
      {&Tower::targetLoadoutMap0_2, &Tower::petLoadoutMap0_2, "targetLoadoutMap0_2"},
      {&Tower::targetLoadoutMap0_3, &Tower::petLoadoutMap0_3, "targetLoadoutMap0_3"},
      {&Tower::targetLoadoutMap0_4, &Tower::petLoadoutMap0_4, "targetLoadoutMap0_4"},
      {&Tower::targetLoadoutMap0_5, &Tower::petLoadoutMap0_5, "targetLoadoutMap0_5"},
      {&Tower::targetLoadoutMap0_6, &Tower::petLoadoutMap0_6, "targetLoadoutMap0_6"},
      {&Tower::targetLoadoutMap0_7, &Tower::petLoadoutMap0_7, "targetLoadoutMap0_7"},
      {&Tower::targetLoadoutMap0_8, &Tower::petLoadoutMap0_8, "targetLoadoutMap0_8"}}},
    {{{&Tower::targetLoadoutMap1_1, &Tower::petLoadoutMap1_1, "targetLoadoutMap1_1"},
      {&Tower::targetLoadoutMap1_2, &Tower::petLoadoutMap1_2, "targetLoadoutMap1_2"},
      {&Tower::targetLoadoutMap1_3, &Tower::petLoadoutMap1_3, "targetLoadoutMap1_3"},
      {&Tower::targetLoadoutMap1_4, &Tower::petLoadoutMap1_4, "targetLoadoutMap1_4"},
      {&Tower::targetLoadoutMap1_5, &Tower::petLoadoutMap1_5, "targetLoadoutMap1_5"},
      {&Tower::targetLoadoutMap1_6, &Tower::petLoadoutMap1_6, "targetLoadoutMap1_6"},
      {&Tower::targetLoadoutMap1_7, &Tower::petLoadoutMap1_7, "targetLoadoutMap1_7"},
      {&Tower::targetLoadoutMap1_8, &Tower::petLoadoutMap1_8, "targetLoadoutMap1_8"}}},
    {{{&Tower::targetLoadoutMap2_1, &Tower::petLoadoutMap2_1, "targetLoadoutMap2_1"},
      {&Tower::targetLoadoutMap2_2, &Tower::petLoadoutMap2_2, "targetLoadoutMap2_2"},
      {&Tower::targetLoadoutMap2_3, &Tower::petLoadoutMap2_3, "targetLoadoutMap2_3"},
      {&Tower::targetLoadoutMap2_4, &Tower::petLoadoutMap2_4, "targetLoadoutMap2_4"},
      {&Tower::targetLoadoutMap2_5, &Tower::petLoadoutMap2_5, "targetLoadoutMap2_5"},
      {&Tower::targetLoadoutMap2_6, &Tower::petLoadoutMap2_6, "targetLoadoutMap2_6"},
      {&Tower::targetLoadoutMap2_7, &Tower::petLoadoutMap2_7, "targetLoadoutMap2_7"},
      {&Tower::targetLoadoutMap2_8, &Tower::petLoadoutMap2_8, "targetLoadoutMap2_8"}}},
    {{{&Tower::targetLoadoutMap3_1, &Tower::petLoadoutMap3_1, "targetLoadoutMap3_1"},
      {&Tower::targetLoadoutMap3_2, &Tower::petLoadoutMap3_2, "targetLoadoutMap3_2"},
      {&Tower::targetLoadoutMap3_3, &Tower::petLoadoutMap3_3, "targetLoadoutMap3_3"},
      {&Tower::targetLoadoutMap3_4, &Tower::petLoadoutMap3_4, "targetLoadoutMap3_4"},
      {&Tower::targetLoadoutMap3_5, &Tower::petLoadoutMap3_5, "targetLoadoutMap3_5"},
      {&Tower::targetLoadoutMap3_6, &Tower::petLoadoutMap3_6, "targetLoadoutMap3_6"},
      {&Tower::targetLoadoutMap3_7, &Tower::petLoadoutMap3_7, "targetLoadoutMap3_7"},
      {&Tower::targetLoadoutMap3_8, &Tower::petLoadoutMap3_8, "targetLoadoutMap3_8"}}},
    {{{&Tower::targetLoadoutMap4_1, &Tower::petLoadoutMap4_1, "targetLoadoutMap4_1"},
      {&Tower::targetLoadoutMap4_2, &Tower::petLoadoutMap4_2, "targetLoadoutMap4_2"},
      {&Tower::targetLoadoutMap4_3, &Tower::petLoadoutMap4_3, "targetLoadoutMap4_3"},
      {&Tower::targetLoadoutMap4_4, &Tower::petLoadoutMap4_4, "targetLoadoutMap4_4"},
      {&Tower::targetLoadoutMap4_5, &Tower::petLoadoutMap4_5, "targetLoadoutMap4_5"},
      {&Tower::targetLoadoutMap4_6, &Tower::petLoadoutMap4_6, "targetLoadoutMap4_6"},
      {&Tower::targetLoadoutMap4_7, &Tower::petLoadoutMap4_7, "targetLoadoutMap4_7"},
      {&Tower::targetLoadoutMap4_8, &Tower::petLoadoutMap4_8, "targetLoadoutMap4_8"}}},
    {{{&Tower::targetLoadoutMap5_1, &Tower::petLoadoutMap5_1, "targetLoadoutMap5_1"},
      {&Tower::targetLoadoutMap5_2, &Tower::petLoadoutMap5_2, "targetLoadoutMap5_2"},
      {&Tower::targetLoadoutMap5_3, &Tower::petLoadoutMap5_3, "targetLoadoutMap5_3"},
      {&Tower::targetLoadoutMap5_4, &Tower::petLoadoutMap5_4, "targetLoadoutMap5_4"},
      {&Tower::targetLoadoutMap5_5, &Tower::petLoadoutMap5_5, "targetLoadoutMap5_5"},
      {&Tower::targetLoadoutMap5_6, &Tower::petLoadoutMap5_6, "targetLoadoutMap5_6"},
      {&Tower::targetLoadoutMap5_7, &Tower::petLoadoutMap5_7, "targetLoadoutMap5_7"},
      {&Tower::targetLoadoutMap5_8, &Tower::petLoadoutMap5_8, "targetLoadoutMap5_8"}}}
}};

// Row 0 is loadout 1. All three columns are text fields of the same type, so their order must
// follow the struct's; the compiler would accept spells and auto-cast codes the wrong way round.
inline constexpr std::array<SpellLoadoutFields, SpellLoadoutFields::kLoadouts> kSpellLoadoutFields{{
    {&GameManager::spellLoadoutName1, &GameManager::spellLoadoutSpells1, &GameManager::spellLoadoutAuto1},
    {&GameManager::spellLoadoutName2, &GameManager::spellLoadoutSpells2, &GameManager::spellLoadoutAuto2},
    {&GameManager::spellLoadoutName3, &GameManager::spellLoadoutSpells3, &GameManager::spellLoadoutAuto3},
    {&GameManager::spellLoadoutName4, &GameManager::spellLoadoutSpells4, &GameManager::spellLoadoutAuto4},
}};

inline const TowerLoadoutFields* TowerLoadoutFields::of(int map, int loadout) {
    // Maps count from 0 but loadouts from 1, so (0, 0) gives nullptr while (0, 1) is the first row
    // and (5, 8) the last, at [5][7]. The check must stay ahead of the casts, where a negative
    // number would become a huge index.
    if (map < 0 || map >= kMaps || loadout < 1 || loadout > kLoadouts) return nullptr;
    return &kTowerLoadoutFields[static_cast<std::size_t>(map)][static_cast<std::size_t>(loadout - 1)];
}

inline const TowerLoadoutTowerFields* TowerLoadoutTowerFields::of(int map, int loadout) {
    // The bounds come from TowerLoadoutFields, as this struct has no counts of its own; that keeps
    // the two tower lookups in agreement.
    if (map < 0 || map >= TowerLoadoutFields::kMaps || loadout < 1 || loadout > TowerLoadoutFields::kLoadouts)
        return nullptr;
    return &kTowerLoadoutTowerFields[static_cast<std::size_t>(map)][static_cast<std::size_t>(loadout - 1)];
}

inline const SpellLoadoutFields* SpellLoadoutFields::of(int loadout) {
    // Loadout 0 is refused like any other number outside 1 to 4, so callers must test the result
    // before they use the row.
    if (loadout < 1 || loadout > kLoadouts) return nullptr;
    return &kSpellLoadoutFields[static_cast<std::size_t>(loadout - 1)];
}

// The default names, "Towers<k>" and "Spells<n>", that an empty name field takes when stored.
inline std::string defaultTowerLoadoutName(int loadout) { return "Towers" + std::to_string(loadout); }
// Neither name helper checks its number: 3 gives "Spells3" here, and a number that has no loadout
// still gives a name.
inline std::string defaultSpellLoadoutName(int loadout) { return "Spells" + std::to_string(loadout); }
