#pragma once
// The attack board with the 24 pets of data/pets.json. A pet is given to a tower by hand, as tower
// loading would, with a round share and no perk roll unless a test asks for one.
#include "_scripts/battle/Pet.h"
#include "tests/battle/attacks/AttackBoard.h"

class PetBoard : public AttackBoard {
protected:
    PetBoard() { towers->buildShippedPets(); }

    // The pet of that slot of the tower's type, serving the tower. The tower itself holds its fire
    // (its own timer never runs out) and aims at `target`, so every hit booked is the pet's.
    Pet& givePet(Tower& tower, int slot, Enemy& target) {
        Pet& pet = *towers->pet(tower.towerInfo.towerType, slot);
        tower.pet = &pet;
        tower.petActiveNum = slot;
        pet.assignedTower = &tower;
        pet.useStatPct = 0.5f;
        pet.useTriggerChance = 0.0f;
        pet.usePerkPower1 = 3.0f;
        tower.attSpeedTimer = 1e9f;
        tower.targetEnemy = &target;
        return pet;
    }
};
