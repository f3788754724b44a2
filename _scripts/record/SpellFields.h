#pragma once
#include <array>
#include <cstddef>

#include "_scripts/record/GameManager.h"

// The record fields of one spell. The rules that walk every spell (timers, auto-cast, loading
// repairs, titles, the wave markers) read them from the one table below, in spell-number order.
struct SpellFields {
    int GameManager::*level;
    float GameManager::*activeTime;  // seconds of game time the running cast has left
    float GameManager::*cooldownTime;
    bool GameManager::*autoUnlocked;
    bool GameManager::*autoActive;
    bool GameManager::*autoBosses;  // auto-cast at boss waves only
    int GameManager::*castWave;     // the wave of the last cast, cleared when a wave completes

    // Spell 1..12 (1 MapDmg ... 12 Weaken); nullptr for any other number.
    static const SpellFields* of(int spellNum);

    // The auto-cast choice. The menu's check boxes, the HUD toggle and the loadouts all write it
    // through setAutoMode, so the two flags are never both set; a stored pair with both set reads
    // as Always.
    enum class AutoMode { Off, Always, Bosses };
    AutoMode autoMode(const GameManager& gm) const;
    void setAutoMode(GameManager& gm, AutoMode mode) const;
};

inline constexpr std::array<SpellFields, 12> kSpellFields{{
    {&GameManager::spellMapDmgLvl, &GameManager::spellMapDmgActiveTime, &GameManager::spellMapDmgCooldownTime,
     &GameManager::spellMapDmgAutoUnlocked, &GameManager::spellMapDmgAutoActive, &GameManager::spellMapDmgAutoBosses,
     &GameManager::spell1Wave},
    {&GameManager::spellPctDmgLvl, &GameManager::spellPctDmgActiveTime, &GameManager::spellPctDmgCooldownTime,
     &GameManager::spellPctDmgAutoUnlocked, &GameManager::spellPctDmgAutoActive, &GameManager::spellPctDmgAutoBosses,
     &GameManager::spell2Wave},
    {&GameManager::spellDpsLvl, &GameManager::spellDpsActiveTime, &GameManager::spellDpsCooldownTime,
     &GameManager::spellDpsAutoUnlocked, &GameManager::spellDpsAutoActive, &GameManager::spellDpsAutoBosses,
     &GameManager::spell3Wave},
    {&GameManager::spellAttSpeedLvl, &GameManager::spellAttSpeedActiveTime, &GameManager::spellAttSpeedCooldownTime,
     &GameManager::spellAttSpeedAutoUnlocked, &GameManager::spellAttSpeedAutoActive,
     &GameManager::spellAttSpeedAutoBosses, &GameManager::spell4Wave},
    {&GameManager::spellCritDmgLvl, &GameManager::spellCritDmgActiveTime, &GameManager::spellCritDmgCooldownTime,
     &GameManager::spellCritDmgAutoUnlocked, &GameManager::spellCritDmgAutoActive, &GameManager::spellCritDmgAutoBosses,
     &GameManager::spell5Wave},
    {&GameManager::spellCritChanceLvl, &GameManager::spellCritChanceActiveTime,
     &GameManager::spellCritChanceCooldownTime, &GameManager::spellCritChanceAutoUnlocked,
     &GameManager::spellCritChanceAutoActive, &GameManager::spellCritChanceAutoBosses, &GameManager::spell6Wave},
    {&GameManager::spellGoldDropLvl, &GameManager::spellGoldDropActiveTime, &GameManager::spellGoldDropCooldownTime,
     &GameManager::spellGoldDropAutoUnlocked, &GameManager::spellGoldDropAutoActive,
     &GameManager::spellGoldDropAutoBosses, &GameManager::spell7Wave},
    {&GameManager::spellBlocksChanceLvl, &GameManager::spellBlocksChanceActiveTime,
     &GameManager::spellBlocksChanceCooldownTime, &GameManager::spellBlocksChanceAutoUnlocked,
     &GameManager::spellBlocksChanceAutoActive, &GameManager::spellBlocksChanceAutoBosses, &GameManager::spell8Wave},
    {&GameManager::spellFreezeLvl, &GameManager::spellFreezeActiveTime, &GameManager::spellFreezeCooldownTime,
     &GameManager::spellFreezeAutoUnlocked, &GameManager::spellFreezeAutoActive, &GameManager::spellFreezeAutoBosses,
     &GameManager::spell9Wave},
    {&GameManager::spellExpBoostLvl, &GameManager::spellExpBoostActiveTime, &GameManager::spellExpBoostCooldownTime,
     &GameManager::spellExpBoostAutoUnlocked, &GameManager::spellExpBoostAutoActive,
     &GameManager::spellExpBoostAutoBosses, &GameManager::spell10Wave},
    {&GameManager::spellGameSpeedLvl, &GameManager::spellGameSpeedActiveTime, &GameManager::spellGameSpeedCooldownTime,
     &GameManager::spellGameSpeedAutoUnlocked, &GameManager::spellGameSpeedAutoActive,
     &GameManager::spellGameSpeedAutoBosses, &GameManager::spell11Wave},
    {&GameManager::spellWeakenLvl, &GameManager::spellWeakenActiveTime, &GameManager::spellWeakenCooldownTime,
     &GameManager::spellWeakenAutoUnlocked, &GameManager::spellWeakenAutoActive, &GameManager::spellWeakenAutoBosses,
     &GameManager::spell12Wave},
}};

// The four HUD slots, spellActive1 ... spellActive4: a spell number, 0 for an empty slot.
inline constexpr std::array<int GameManager::*, 4> kSpellSlots{&GameManager::spellActive1, &GameManager::spellActive2,
                                                              &GameManager::spellActive3, &GameManager::spellActive4};

inline const SpellFields* SpellFields::of(int spellNum) {
    if (spellNum < 1 || spellNum > static_cast<int>(kSpellFields.size())) return nullptr;
    return &kSpellFields[static_cast<std::size_t>(spellNum - 1)];
}

inline SpellFields::AutoMode SpellFields::autoMode(const GameManager& gm) const {
    if (gm.*autoActive) return AutoMode::Always;
    return gm.*autoBosses ? AutoMode::Bosses : AutoMode::Off;
}

inline void SpellFields::setAutoMode(GameManager& gm, AutoMode mode) const {
    gm.*autoActive = mode == AutoMode::Always;
    gm.*autoBosses = mode == AutoMode::Bosses;
}
