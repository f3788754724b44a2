/*
 * Holds the pet perks as a constant table and finds a row by pet type and slot. An active row
 * carries a function that Pet::attackEnemy calls after a successful trigger roll; it either starts
 * a timer on the tower with the pet's first power as its seconds or calls one of the tower's area
 * methods. A passive row has only texts and a null function, and that null is what active() goes
 * by. The lookup computes the place of a row instead of searching, so the order of the rows is
 * part of the contract and is checked at compile time.
 */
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

using V = PetPerk::Value;

// In pet order: damage 1 to 6, support, debuff, special.
constexpr std::array<PetPerk, 24> kPerks{{
    {1, 1, "Overdrive Perk", {"This monster gains maximum attack speed for <b>", V::Seconds, "</b> seconds."},
     "Overdrive!", false,
     [](const Pet& pet, Tower& tower) {
         // Overwrites the wait in progress, so a tower with 2 seconds left until its next attack
         // shoots after 0.1 instead.
         tower.attSpeedTimer = kOverdriveFirstShot;
         // Assigned, not added: a 5 second perk that fires again with 2 seconds left runs 5 more
         // seconds, not 7. The other timer perks in this table restart in the same way.
         tower.perkOverdriveTimer = pet.usePerkPower1;
         // The timers above take effect even for a tower without a look or an animator; only the
         // faster animation is left out.
         if (tower.towerCharInfo != nullptr && tower.towerCharInfo->animator != nullptr)
             tower.towerCharInfo->animator->setFloat(TowerCharInfo::animSpeedParameter, kOverdriveAnimSpeed);
     }},
    {1, 2, "Bomber Perk", {"This monster\u2019s attacks deal 100% splash damage for <b>", V::Seconds, "</b> seconds."},
     "Bomber!", false, [](const Pet& pet, Tower& tower) { tower.perkBomberTimer = pet.usePerkPower1; }},
    {1, 3, "Gambler Perk",
     {"This monster\u2019s attacks deal between 200% and 500% damage for <b>", V::Seconds, "</b> seconds."}, "Gambler!",
     false, [](const Pet& pet, Tower& tower) { tower.perkGamblerTimer = pet.usePerkPower1; }},
    {1, 4, "Assistant Perk",
     {"All <i>other</i> damage type monsters within range gain <b>", V::PlusPercent, "</b> of this monster's DPS."},
     nullptr, false, nullptr},
    {1, 5, "Eagle Eye Perk",
     {"This monster gains +100% crit hit chance and +100% crit hit damage for <b>", V::Seconds, "</b> seconds."},
     "Eagle Eye!", false,
     [](const Pet& pet, Tower& tower) {
         // The timer must be set before updStats, which is given no argument and can learn of the
         // perk only from the tower's own state. attackEnemy reads the crit values after this
         // function, so the attack that fired the perk uses the refreshed stats.
         tower.perkEagleEyeTimer = pet.usePerkPower1;
         tower.updStats();
     }},
    {1, 6, "Teamwork Perk",
     {"This monster gains <b>", V::PlusPercent2d,
      "</b> DPS for every level of <i>other</i> damage-type monsters within range."},
     nullptr, false, nullptr},
    {2, 1, "Stretch Perk", {"This monster gains <b>", V::PlusPercent, "</b> range."}, nullptr, false, nullptr},
    {2, 2, "Magic Power Perk", {"This monster gains <b>", V::PlusPercent, "</b> <i>base</i> skill power."}, nullptr,
     false, nullptr},
    {2, 3, "Recovery Perk", {"All monsters within range gain <b>", V::MinusPercent, "</b> skill cooldown."}, nullptr,
     false, nullptr},
    {2, 4, "Outreach Perk", {"All monsters within range gain <b>", V::PlusPercent, "</b> range."}, nullptr, false,
     nullptr},
    {2, 5, "Magic Might Perk", {"All monsters within range gain <b>", V::PlusPercent, "</b> <i>base</i> skill power."},
     nullptr, false, nullptr},
    {2, 6, "Supernatural Perk", {"This monster gains <b>", V::PlusPercent, "</b> <i>base</i> skill power."}, nullptr,
     false, nullptr},
    {3, 1, "Sluggish Perk", {"All enemies within range have <b>", V::MinusPercent, "</b> movement speed."}, nullptr,
     false, nullptr},
    {3, 2, "Immobilize Perk", {"All enemies within range are stunned for <b>", V::Seconds, "</b> seconds."},
     "Immobilize!", false, [](const Pet& pet, Tower& tower) { tower.applyPetStun(pet.usePerkPower1); }},
    {3, 3, "Impaired Perk",
     {"All enemies within range are weakened, causing them to take <b>", V::PlusPercent, "</b> extra damage."},
     nullptr, false, nullptr},
    {3, 4, "Drainage Perk",
     {"Drain <b>", V::Percent, "</b> of the remaining HP of all enemies in range (half effective for bosses)."},
     "Drainage!", false, [](const Pet& pet, Tower& tower) { tower.applyPetDrainage(pet.usePerkPower1); }},
    {3, 5, "Crippled Perk",
     {"All enemies within range are weakened by +100% (stacks), drained 5% HP, and confused for <b>", V::Seconds,
      "</b> seconds."},
     "Cripple!", false, [](const Pet& pet, Tower& tower) { tower.applyPetCripple(pet.usePerkPower1); }},
    {3, 6, "Mass Reset Perk",
     {"All enemies within range are teleported and slowed between 20% and 90% for <b>", V::Seconds,
      "</b> seconds. Also restores <b>", V::SecondPercent, "</b> of all spell cooldowns."},
     "Mass Reset!", false,
     [](const Pet& pet, Tower& tower) { tower.applyPetMassReset(pet.usePerkPower1, pet.usePerkPower2); }},
    {4, 1, "Gold Farm Perk",
     {"This monster produces 5x normal enemy gold drop on each attack for <b>", V::Seconds, "</b> seconds."},
     "Gold Farm!", false, [](const Pet& pet, Tower& tower) { tower.perkGoldFarmTimer = pet.usePerkPower1; }},
    {4, 2, "Time Wizard Perk", {"Increase game speed by +50% for <b>", V::Seconds, "</b> seconds."}, "Time Wizard!",
     false,
     [](const Pet& pet, Tower& tower) {
         // Stored before setGameSpeed for the same reason: the call passes nothing, so the new
         // speed can only follow from a timer that is already running.
         tower.perkTimeWizardTimer = pet.usePerkPower1;
         GameManager::Instance->setGameSpeed();
     }},
    {4, 3, "Exp Share Perk",
     {"All monsters within range gain kill exp for all enemies killed within range for <b>", V::Seconds,
      "</b> seconds."},
     "Exp Share!", false, [](const Pet& pet, Tower& tower) { tower.perkExpShareTimer = pet.usePerkPower1; }},
    {4, 4, "Energy Farm Perk", {"This monster produces 1 energy on each attack for <b>", V::Seconds, "</b> seconds."},
     "Energy Farm!", true, [](const Pet& pet, Tower& tower) { tower.perkEnergyFarmTimer = pet.usePerkPower1; }},
    {4, 5, "Energy Factory Perk",
     {"This monster produces 2 energy on each attack for <b>", V::Seconds, "</b> seconds."}, "Energy Factory!", true,
     [](const Pet& pet, Tower& tower) { tower.perkEnergyFactoryTimer = pet.usePerkPower1; }},
    {4, 6, "Exp Stack Perk",
     {"All enemies killed within range grant <b>", V::PlusPercent,
      "</b> exp for each unique special-type monster skill it has been tagged with <i>(excluding auras)</i>."},
     nullptr, false, nullptr},
}};

// Checks that each row names the type and slot of its place. Index 13 must be type 13 / 6 + 1 = 3
// and slot 13 % 6 + 1 = 2, the Immobilize row.
constexpr bool inPetOrder() {
    for (std::size_t i = 0; i < kPerks.size(); ++i)
        if (kPerks[i].type != static_cast<int>(i / 6) + 1 || kPerks[i].slot != static_cast<int>(i % 6) + 1) return false;
    return true;
}
// Without this a row moved or inserted in the wrong place would still compile, and pets would get
// each other's perks.
static_assert(inPetOrder(), "of() reads a perk by its place");

}  // namespace

// Type 3 slot 2 gives index 2 x 6 + 2 - 1 = 13. The pointer leads into the constant table, so it
// stays valid for the whole run and a pet can keep it without owning it.
const PetPerk* PetPerk::of(int type, int slot) {
    // Both ranges are needed, not just a check of the final index: type 1 slot 7 would give index
    // 6, which is inside the table but belongs to type 2 slot 1. Slot 0, which Pet::slotNum
    // returns for a pet outside the lists, ends here too.
    if (type < 1 || type > 4 || slot < 1 || slot > 6) return nullptr;
    return &kPerks[static_cast<std::size_t>((type - 1) * 6 + slot - 1)];
}

// Only the function decides, not the word. A new active row needs a word as well, because
// attackEnemy turns it into a std::string, which must not be built from a null pointer.
const PetPerk* PetPerk::active(int type, int slot) {
    const PetPerk* perk = of(type, slot);
    return perk != nullptr && perk->apply != nullptr ? perk : nullptr;
}

// The slots are listed by hand and not derived from the table's Value, so a new perk whose power
// is used as 1 - p must be added here, or the loader will not hold its base below the limit. Mass
// Reset's first power is a time in seconds and therefore gives false.
bool PetPerk::isFraction(int type, int slot, bool second) {
    if (second) return type == 3 && slot == 6;  // Mass Reset's cooldown cut
    return (type == 2 && slot == 3) || (type == 3 && (slot == 1 || slot == 4));  // Recovery, Sluggish, Drainage
}
