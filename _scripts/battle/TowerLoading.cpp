/*
 * Brings a tower into play from its definition and its saved record. setDefinition has to run
 * first, because loadData relies on the tower's rarity and type. loadData then fills in a new
 * record's defaults, picks the look, takes a slot and a pet, and refreshes the stats. The slot and
 * pet steps set both sides of each link together, and clear the stored number when the link cannot
 * be made.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "_scripts/battle/Pet.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/battle/TowerDefinitions.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerPlacement.h"
#include "_scripts/record/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/world/Animator.h"
#include "engine/world/SpriteRenderer.h"

namespace {

std::string describe(const Tower& tower) { return "tower " + tower.towerInfo.towerId; }

}  // namespace

void Tower::setDefinition(const TowerDefinition& definition) {
    towerInfo = definition.info;
    cacheBaseSkillCooldowns();
    cards = definition.startCards;
}

void Tower::loadData(std::string_view loadData) {
    std::string reason;
    // A failed read is only logged; the steps below still run on the values the tower holds.
    if (!readSaved(loadData, &reason))
        engine::Log::warning(describe(*this) + ": the stored record is unreadable (" + reason + "); it keeps its values");
    // Must come before the look, which is chosen by evolveLvl.
    applyFirstTimeDefaults();
    showEvolutionLook();
    placeOnSlot();
    linkPet();
    updStats();
    // Every skill starts a run on full cooldown.
    skillCooldownTimer1 = getSkillCooldownTime(1);
    skillCooldownTimer2 = getSkillCooldownTime(2);
    skillCooldownTimer3 = getSkillCooldownTime(3);
    skillCooldownTimer4 = getSkillCooldownTime(4);
}

void Tower::applyFirstTimeDefaults() {
    if (evolveLvl != 0) return;  // evolution 0 only in a record never loaded before
    evolveLvl = 1;
    level = 1;
    levelCost = 5.0;
    cardsMilestoneLevel = 1;
    // giveCards compares this with the cards less one, so the first milestone passes at 6 cards.
    cardsMilestoneNextReq = 5;
    int rarity = std::clamp(towerInfo.rarity, 1, TowerDefinitions::rarityCount);
    // Doubles with each rarity step: 2000 at rarity 1, 8000 at 3, 256000 at 8.
    evolveNextExp = std::ldexp(2000.0, rarity - 1);
    // 10, then x 1.25, x 1.5, ... for each rarity step: 10, 12.5, 18.75, ...
    double dps = 10.0;
    for (int step = 1; step < rarity; ++step) dps *= 1.0 + 0.25 * step;
    // Halves round to the even number in the default rounding mode, so rarity 2 starts with 12
    // from 12.5, and rarity 3 with 19 from 18.75.
    baseDps = levelDps = std::nearbyint(dps);
}

void Tower::showEvolutionLook() {
    engine::GameObject& object = gameObject();
    object.transform.yaw = 180.0f;
    TowerCharInfo** looks[3] = {&towerCharInfo1, &towerCharInfo2, &towerCharInfo3};
    // Looks are found by child position; a tower with fewer than three children gets null for the
    // rest.
    for (std::size_t i = 0; i < 3; ++i) {
        *looks[i] = nullptr;
        if (i >= object.children().size()) continue;
        engine::GameObject& model = *object.children()[i];
        model.transform.position = {0.0f, model.transform.position.y, 0.0f};
        model.transform.yaw = 0.0f;
        model.setActive(false);
        *looks[i] = model.getComponent<TowerCharInfo>();
    }
    towerCharInfo = lookOf(evolveLvl);
    if (towerCharInfo) towerCharInfo->gameObject().setActive(true);
}

void Tower::placeOnSlot() {
    TowerManager& towers = *TowerManager::Instance;
    // Slots held from an earlier load are given up first, or the tower could stay entered in its
    // old slot after moving.
    for (TowerPlacement* held : towers.placementsUseList) {
        if (held->thisTower != this) continue;
        held->thisTower = nullptr;
        if (held->spriteRenderer) held->spriteRenderer->sprite = towers.placementEmpty;
    }
    if (onPlaceNum != 0) {
        // The number comes from stored text, maybe of another map: trust it only when it names a
        // free slot of this map.
        TowerPlacement* slot = towers.towerSlot(onPlaceNum);
        if (slot && (slot->thisTower == nullptr || slot->thisTower == this)) {
            gameObject().setWorldPosition(slot->gameObject().worldPosition());
            slot->thisTower = this;
            if (slot->spriteRenderer) slot->spriteRenderer->sprite = towers.placementActive;
            return;
        }
        engine::Log::warning(describe(*this) + ": slot " + std::to_string(onPlaceNum) +
                             (slot ? " is taken" : " is not on this map") + "; the tower stays unplaced");
        // Cleared so that the number agrees with the parked position set below.
        onPlaceNum = 0;
    }
    gameObject().setWorldPosition(parkedPosition);
}

void Tower::linkPet() {
    // The old pet is released only if it still names this tower; otherwise another tower's link
    // would be cut.
    if (pet != nullptr && pet->assignedTower == this) pet->assignedTower = nullptr;
    pet = nullptr;
    if (petActiveNum == 0) return;
    Pet* candidate = TowerManager::Instance->pet(towerInfo.towerType, petActiveNum);
    if (candidate && (candidate->assignedTower == nullptr || candidate->assignedTower == this)) {
        pet = candidate;
        pet->assignedTower = this;
        return;
    }
    engine::Log::warning(describe(*this) + ": pet " + std::to_string(petActiveNum) +
                         (candidate ? " serves another tower" : " does not exist for its type") + "; it has no pet");
    // With 0 here, checkPetCanBeUpgraded answers false instead of looking up a pet the tower does
    // not have.
    petActiveNum = 0;
}

void Tower::writeAnimationSpeed() {
    GameManager& record = *GameManager::Instance;
    float speed = record.gameSpeed + 1.0f;
    // Game speed 1 gives 2, and an active spell of level 3 raises that to 2 x 1.3 = 2.6, for the
    // tower and its pet alike.
    if (record.spellAttSpeedActiveTime > 0.0f) speed *= 1.0f + 0.1f * record.spellAttSpeedLvl;
    if (towerCharInfo && towerCharInfo->animator) towerCharInfo->animator->setFloat(TowerCharInfo::animSpeedParameter, speed);
    if (pet && pet->animator) pet->animator->setFloat(TowerCharInfo::animSpeedParameter, speed);
}
