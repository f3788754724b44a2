#include "_scripts/battle/PetPerks.h"

#include <array>

#include "_scripts/battle/Pet.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/record/GameManager.h"
#include "engine/world/Animator.h"

namespace {

// While Overdrive runs the tower attacks every 0.1 s and its model plays at this speed.
constexpr float kOverdriveFirstShot = 0.1f;
constexpr float kOverdriveAnimSpeed = 11.0f;

constexpr std::array<PetPerk, 13> kActivePerks{{
    {1, 1, "Overdrive!", false,
     [](const Pet& pet, Tower& tower) {
         tower.attSpeedTimer = kOverdriveFirstShot;
         tower.perkOverdriveTimer = pet.usePerkPower1;
         if (tower.towerCharInfo != nullptr && tower.towerCharInfo->animator != nullptr)
             tower.towerCharInfo->animator->setFloat(TowerCharInfo::animSpeedParameter, kOverdriveAnimSpeed);
     }},
    {1, 2, "Bomber!", false, [](const Pet& pet, Tower& tower) { tower.perkBomberTimer = pet.usePerkPower1; }},
    {1, 3, "Gambler!", false, [](const Pet& pet, Tower& tower) { tower.perkGamblerTimer = pet.usePerkPower1; }},
    {1, 5, "Eagle Eye!", false,
     [](const Pet& pet, Tower& tower) {
         tower.perkEagleEyeTimer = pet.usePerkPower1;
         tower.updStats();
     }},
    {3, 2, "Immobilize!", false, [](const Pet& pet, Tower& tower) { tower.applyPetStun(pet.usePerkPower1); }},
    {3, 4, "Drainage!", false, [](const Pet& pet, Tower& tower) { tower.applyPetDrainage(pet.usePerkPower1); }},
    {3, 5, "Cripple!", false, [](const Pet& pet, Tower& tower) { tower.applyPetCripple(pet.usePerkPower1); }},
    {3, 6, "Mass Reset!", false,
     [](const Pet& pet, Tower& tower) { tower.applyPetMassReset(pet.usePerkPower1, pet.usePerkPower2); }},
    {4, 1, "Gold Farm!", false, [](const Pet& pet, Tower& tower) { tower.perkGoldFarmTimer = pet.usePerkPower1; }},
    {4, 2, "Time Wizard!", false,
     [](const Pet& pet, Tower& tower) {
         tower.perkTimeWizardTimer = pet.usePerkPower1;
         GameManager::Instance->setGameSpeed();
     }},
    {4, 3, "Exp Share!", false, [](const Pet& pet, Tower& tower) { tower.perkExpShareTimer = pet.usePerkPower1; }},
    {4, 4, "Energy Farm!", true, [](const Pet& pet, Tower& tower) { tower.perkEnergyFarmTimer = pet.usePerkPower1; }},
    {4, 5, "Energy Factory!", true,
     [](const Pet& pet, Tower& tower) { tower.perkEnergyFactoryTimer = pet.usePerkPower1; }},
}};

}  // namespace

const PetPerk* PetPerk::active(int type, int slot) {
    for (const PetPerk& perk : kActivePerks)
        if (perk.type == type && perk.slot == slot) return &perk;
    return nullptr;
}

bool PetPerk::isFraction(int type, int slot, bool second) {
    if (second) return type == 3 && slot == 6;  // Mass Reset's cooldown cut
    return (type == 2 && slot == 3) || (type == 3 && (slot == 1 || slot == 4));  // Recovery, Sluggish, Drainage
}
