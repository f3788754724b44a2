/*
 * A slot number is turned into a set of pointers to GameManager members, so one rule can serve
 * nine separately named groups of fields. The rows hold no values: a caller gets the row for a
 * slot and applies its pointers to a GameManager object to read or write the record.
 */
#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "_scripts/record/GameManager.h"

// The record fields of one daily-mission slot. Every rule that walks the nine slots (progress,
// badges, the draw, the loading upgrades, the cells) reads them from the one table below.
struct MissionSlot {
    std::string GameManager::*title;
    // Used as gm.*(slot->value), which reads or writes the field in the given object.
    int GameManager::*value;
    int GameManager::*reqValue;
    bool GameManager::*completed;
    bool GameManager::*claimed;

    // Slot 1..9; nullptr for any other number.
    static const MissionSlot* of(int misNum);
};

inline constexpr int kMissionSlots = 9;

// Slot n sits at index n - 1. The two int columns and the two bool columns share a type, so
// swapping a pair would compile and silently mix up the fields.
inline constexpr std::array<MissionSlot, kMissionSlots> kMissionSlotFields{{
    {&GameManager::misTitle1, &GameManager::misValue1, &GameManager::misReqValue1, &GameManager::misCompleted1,
     &GameManager::misClaimed1},
    {&GameManager::misTitle2, &GameManager::misValue2, &GameManager::misReqValue2, &GameManager::misCompleted2,
     &GameManager::misClaimed2},
    {&GameManager::misTitle3, &GameManager::misValue3, &GameManager::misReqValue3, &GameManager::misCompleted3,
     &GameManager::misClaimed3},
    {&GameManager::misTitle4, &GameManager::misValue4, &GameManager::misReqValue4, &GameManager::misCompleted4,
     &GameManager::misClaimed4},
    {&GameManager::misTitle5, &GameManager::misValue5, &GameManager::misReqValue5, &GameManager::misCompleted5,
     &GameManager::misClaimed5},
    {&GameManager::misTitle6, &GameManager::misValue6, &GameManager::misReqValue6, &GameManager::misCompleted6,
     &GameManager::misClaimed6},
    {&GameManager::misTitle7, &GameManager::misValue7, &GameManager::misReqValue7, &GameManager::misCompleted7,
     &GameManager::misClaimed7},
    {&GameManager::misTitle8, &GameManager::misValue8, &GameManager::misReqValue8, &GameManager::misCompleted8,
     &GameManager::misClaimed8},
    {&GameManager::misTitle9, &GameManager::misValue9, &GameManager::misReqValue9, &GameManager::misCompleted9,
     &GameManager::misClaimed9},
}};

inline const MissionSlot* MissionSlot::of(int misNum) {
    // Checked before the subtraction, since slot 0 would otherwise become a huge unsigned index.
    // Slot 9 maps to index 8.
    if (misNum < 1 || misNum > kMissionSlots) return nullptr;
    return &kMissionSlotFields[static_cast<std::size_t>(misNum - 1)];
}
