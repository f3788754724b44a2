// The nine daily missions: their requirements, progress, completion notice, rewards, badge and the
// daily draw. Progress is reported on every kill, crit, skill and second, so that path compares
// ids without allocating and writes a badge only when it changes.
#include <algorithm>
#include <array>
#include <string>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/menus/DailyMissionsPanel.h"
#include "_scripts/record/CommanderCells.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/MissionKinds.h"
#include "_scripts/record/MissionSlot.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/record/UtilityMethods.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

// Indexed by slot number minus one, so the later slots pay more, from 2 for slot 1 to 25 for slot
// 9.
constexpr std::array<int, kMissionSlots> kSlotBaseReward{2, 4, 6, 8, 10, 12, 15, 20, 25};
constexpr int kUnknownMissionTarget = 999999;
constexpr int kExoticType = 5;

}  // namespace

int GameManager::getMissionNeededValues(std::string_view misTitle, int misNum, int highestWave) {
    const MissionKind* kind = MissionKind::find(misTitle);
    // An unknown title gets a very high target rather than 0, since 0 would make isMissionDamaged
    // treat the slot as broken.
    if (kind == nullptr) return kUnknownMissionTarget;
    if (misNum < 1 || misNum > kMissionSlots) return 0;
    const int entry = kind->targets[static_cast<std::size_t>(misNum - 1)];
    // Kinds without a scale ask for the same amount at every wave.
    if (kind->scale == nullptr) return entry;
    // A float product, then its integer part: widened to double, 750 x 0.9f would give 674.
    return NumberRules::truncToInt(static_cast<float>(entry) * kind->scale->factorAt(highestWave));
}

int GameManager::getMissionNeededValues(std::string_view misTitle, int misNum) const {
    return getMissionNeededValues(misTitle, misNum, achHighestWaveValue);
}

int GameManager::getMissionReward(int misNum) const {
    if (misNum < 1 || misNum > kMissionSlots) return 0;
    int reward = kSlotBaseReward[static_cast<std::size_t>(misNum - 1)];
    // The event doubles the base before the commander's bonus is applied and rounded. Slot 7 in
    // the event goes from 15 to 30, and a row3_col2 of 4 then makes it 1.2 x 30 = 36.
    if (eventActive && eventType == 6) reward *= 2;
    if (const Commander* exotic = CommanderCells::commanderOfType(kExoticType); CommanderCells::isPlaced(exotic))
        reward = UtilityMethods::roundFloatToInt((1.0f + 0.05f * static_cast<float>(exotic->row3_col2)) *
                                                 static_cast<float>(reward));
    return reward;
}

bool GameManager::isMissionDamaged(int misNum) const {
    const MissionSlot* slot = MissionSlot::of(misNum);
    // The null test comes first because the other two read through the slot. A number outside the
    // slots therefore counts as damaged too.
    return slot == nullptr || (this->*slot->title).empty() || this->*slot->reqValue < 1;
}

bool GameManager::isMissionReady(int misNum) const {
    // This must come first: it rules out the null slot that the next line would dereference, and a
    // requirement of 0 that zero progress would already meet.
    if (isMissionDamaged(misNum)) return false;
    const MissionSlot& slot = *MissionSlot::of(misNum);
    return !(this->*slot.claimed) && this->*slot.value >= this->*slot.reqValue;
}

// Only reports; the slots stay as they are, and isMissionReady and addValToMission leave damaged
// ones uncompleted.
void GameManager::warnDamagedMissionSlots() const {
    for (int k = 1; k <= kMissionSlots; ++k)
        if (isMissionDamaged(k))
            engine::Log::warning("daily mission slot " + std::to_string(k) + " has no mission or a requirement below 1 (\"" +
                                 this->*MissionSlot::of(k)->title + "\", " +
                                 std::to_string(this->*MissionSlot::of(k)->reqValue) +
                                 "): it cannot complete until the next daily draw");
}

void GameManager::addValToMission(std::string_view misTitle, int addAmt) {
    if (addAmt <= 0) {
        engine::Log::error("mission progress must be more than 0, got " + std::to_string(addAmt) + ": nothing counted");
        return;
    }
    for (int k = 1; k <= kMissionSlots; ++k) {
        const MissionSlot& slot = *MissionSlot::of(k);
        // Compares the stored title with the view directly, so no string is built for the many
        // reports that match no slot.
        if (this->*slot.title != misTitle) continue;
        int& value = this->*slot.value;
        value = NumberRules::addSaturated(value, addAmt);
        // The completed flag limits the notice to one per draw, while progress goes on counting
        // past the requirement. Claiming is a separate flag, so a completed mission still counts
        // as ready until it is claimed.
        if (!(this->*slot.completed) && !isMissionDamaged(k) && value >= this->*slot.reqValue) {
            this->*slot.completed = true;
            const MissionKind* kind = MissionKind::find(misTitle);
            UIManager::notifyOnScreen("<b><color=cyan>Completed</color></b> the <b><color=yellow>" +
                                          std::string(kind ? kind->noticeName : std::string_view{}) +
                                          "</color></b> daily mission!",
                                      &UIManager::gemsSprite, "+" + std::to_string(getMissionReward(k)));
        }
        // The daily draw gives each id to at most one slot, so the first match is the only one.
        break;
    }
    checkMissionsCompleted();
}

void GameManager::checkMissionsCompleted() {
    bool anyReady = false;
    // Stops at the first ready slot, as the badge only needs to know whether there is one.
    for (int k = 1; k <= kMissionSlots && !anyReady; ++k) anyReady = isMissionReady(k);
    UIManager::setChallengeBadge(&UIManager::chalMisNotifIcon, anyReady);
}

void GameManager::resetDailyMissions() {
    // Progress and both flags go before the new titles come in, or a fresh mission would inherit
    // the old slot's count or claim.
    for (const MissionSlot& slot : kMissionSlotFields) {
        this->*slot.value = 0;
        this->*slot.completed = false;
        this->*slot.claimed = false;
    }
    // With all progress at 0 nothing can be ready, so the badge is switched off without a check.
    UIManager::setChallengeBadge(&UIManager::chalMisNotifIcon, false);

    // The fixed candidates, then the optional ones and one of each skill group, in this order: the
    // group picks draw from the random source while the list is built.
    std::array<std::string_view, 18> candidates{"timePlayed", "totalWaves", "prestiges",  "enemyKills", "resHaulerKills",
                                                "bossKills",  "swarmKills", "towerCards", "towerLevels", "critHits",
                                                "skillsUsed", "spellsUsed", "tankKills"};
    // The number of live entries at the front of the array. The 13 fixed ids leave room for
    // exactly the five that may follow: techKills, three group picks and petPerks.
    std::size_t count = 13;
    auto& random = engine().random;
    if (achHighestWaveValue >= 400) candidates[count++] = "techKills";
    constexpr std::array<std::string_view, 3> kShots{"pierceShot", "explosiveShot", "headshot"};
    constexpr std::array<std::string_view, 3> kBoosts{"goldLust", "expBoost", "energySource"};
    constexpr std::array<std::string_view, 4> kControls{"stun", "weaken", "confuse", "teleport"};
    // Each group offers a single id, so no day can hold two missions of the same group.
    candidates[count++] = kShots[static_cast<std::size_t>(random.range(0, 3))];
    candidates[count++] = kBoosts[static_cast<std::size_t>(random.range(0, 3))];
    candidates[count++] = kControls[static_cast<std::size_t>(random.range(0, 4))];
    if (getPetsUnlockedAmt() > 0) candidates[count++] = "petPerks";

    for (int k = 1; k <= kMissionSlots; ++k) {
        // The pool starts with 16 to 18 ids and loses one per slot, so at least 8 are left for the
        // ninth draw and the range is never empty.
        const auto pick = static_cast<std::size_t>(random.range(0, static_cast<int>(count)));
        const std::string_view id = candidates[pick];
        // Closes the gap left by the drawn id, which keeps the order and prevents a second draw of
        // it. With pick 2 of 17, entries 3 to 16 move down one place and 16 remain.
        std::copy(candidates.begin() + static_cast<std::ptrdiff_t>(pick) + 1,
                  candidates.begin() + static_cast<std::ptrdiff_t>(count), candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        --count;
        const MissionSlot& slot = *MissionSlot::of(k);
        this->*slot.title = std::string(id);
        // The requirement is stored with the best wave of this moment, so reaching higher waves
        // later does not raise the target of a mission already drawn.
        this->*slot.reqValue = getMissionNeededValues(id, k);
    }
    if (DailyMissionsPanel* panel = DailyMissionsPanel::onScreen()) panel->updPanel();
}

int GameManager::getPetsUnlockedAmt() const {
    const TowerManager* towers = TowerManager::Instance;
    if (towers == nullptr) return 0;
    // Only the most evolved tower of each type counts. Type 1 towers at 7 and 12 leave 12, worth
    // two pets; a type without towers stays at 0 and gives none.
    std::array<int, 4> highestEvolution{};
    for (const Tower* tower : towers->allTowers) {
        if (tower == nullptr) continue;
        const int type = tower->towerInfo.towerType;
        // Other types have no place in the four-entry array and would index outside it.
        if (type < 1 || type > 4) continue;
        int& highest = highestEvolution[static_cast<std::size_t>(type - 1)];
        highest = std::max(highest, tower->evolveLvl);
    }
    int pets = 0;
    // One pet every five evolutions, six at most.
    for (const int evolution : highestEvolution) pets += std::clamp(evolution / 5, 0, 6);
    return pets;
}
