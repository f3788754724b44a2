// The record's frame step (real time and game time, the once-per-second bookkeeping, the spell
// timers with auto-cast) and the recalculations other parts call after a change: the game speed,
// the full recalculation, the map's placements and path, and the auto-cast.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/Pet.h"
#include "_scripts/battle/SpellButton.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerPlacement.h"
#include "_scripts/record/CommanderCells.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/online/LeaderboardFlair.h"
#include "_scripts/record/LeaderboardTitles.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/record/SpellFields.h"
#include "_scripts/screen/StatsMenu.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Engine.h"

namespace {

// Spell numbers start at 1 and sit one above the index in kSpellFields, so number 11 is entry 10
// and number 12 is entry 11.
constexpr int kSpellGameSpeed = 11, kSpellWeaken = 12;

const std::vector<std::string> kTips{
    "<b>Tip:</b> Join our Discord to learn strategies from the top players.",
    "<b>Tip:</b> Double tap a monster to quickly open his details menu.",
    "<b>Tip:</b> Unlock leaderboard icons and titles for permanent boosts.",
    "<b>Tip:</b> Killing Tanks and Necromancers give TONS of kill exp.",
    "<b>Tip:</b> Remember to rate the game to thank the developer!",
};
const std::string kAndroidTip = "<b>Tip:</b> Use the Android 'Back' button to quickly close menus.";
const std::string kDesktopTip = "<b>Tip:</b> Use the ESC key to quickly close menus.";

using Kind = LeaderboardTitles::Kind;

// The first number of each row must be exceeded, not met, and counts seconds: 86399 is passed at
// 86400, one full day, and the next two at ten and twenty-five days.
constexpr std::array<GameManager::DesktopAchievement, 3> kPlayTimeAchievements{{
    {86399, "timePlayed1", &GameManager::steamAchTimePlayed1},
    {863999, "timePlayed2", &GameManager::steamAchTimePlayed2},
    {2159999, "timePlayed3", &GameManager::steamAchTimePlayed3},
}};

// Held in hundredths to match the integer that setGameSpeed compares, so 1250 means a game speed
// of 12.5.
constexpr int kSpeedDemonTrack = 1250;  // game speed x 100

// A placed tower whose skill speeds up the whole game.
float skillSpeedTerm(Tower* tower, float step) {
    // A missing or unplaced tower adds 0, so the caller can sum over its sources without testing
    // them.
    return tower != nullptr && tower->isPlaced() ? step * tower->getSkillBonusAmt("null") : 0.0f;
}

// A placed tower, not being dragged, that speeds the game up for every special tower standing
// on a slot of the current map within its range (its own slot included).
float auraSpeedTerm(const TowerManager& towers, Tower* tower, float step) {
    if (tower == nullptr || !tower->isStanding()) return 0.0f;
    int inRange = 0;
    for (const TowerPlacement* slot : towers.placementsUseList) {
        const Tower* onSlot = slot != nullptr ? slot->thisTower : nullptr;
        // Empty slots and towers of other types do not count; type 4 marks the special towers.
        if (onSlot == nullptr || onSlot->towerInfo.towerType != 4) continue;
        if (tower->reaches(slot->gameObject().worldPosition())) ++inRange;
    }
    // The bonus grows with the number of towers reached: a step of 0.1, a skill bonus of 2 and
    // three special towers in range give 0.6. With none in range the term is 0.
    return step * tower->getSkillBonusAmt("null") * static_cast<float>(inRange);
}

}  // namespace

void GameManager::update() { frameStep(engine().time.deltaTime); }

void GameManager::frameStep(float realDeltaSeconds) {
    // Until the record is loaded no timer advances, so nothing below can count time or push
    // statistics from a half-filled record.
    if (DataManager::Instance == nullptr || !DataManager::Instance->gameIsLoaded) return;

    // The server-time poll (every 90 s) and the statistics push restart these when they fire.
    getTimeTimer += realDeltaSeconds;
    // Offline, the poll is also the reconnect timer (checkTimes signs in again).
    if (getTimeTimer >= kServerTimeSeconds) checkTimes(false);
    // The limit is asked for anew on each frame, so going idle or entering a tournament changes it
    // at once while the time already gathered is kept.
    updateLeaderboardsTimer += realDeltaSeconds;
    if (updateLeaderboardsTimer >= getStatisticsPushPeriod()) updateLeaderboards(tournActive);

    // Placed above the pause test, so energy is brought back into range even while paused, and the
    // bookkeeping below reads a value between 0 and the ceiling.
    resEnergy = std::clamp(resEnergy, 0, kEnergyCeiling);

    // A pause stops play time, missions and spells, but the server poll and the statistics push
    // above keep running on real time.
    if (gameIsPaused) return;

    // Taken once, before the bookkeeping. If runOncePerSecond changes the speed, the spell timers
    // still use the old speed for this frame and the new one from the next.
    const float gameDelta = realDeltaSeconds * gameSpeed;
    timePlayedTimerAdj += gameDelta;
    // Counts run time in game seconds: a real step of 0.5 s at speed 3 adds 1.5, of which one
    // second is counted now and 0.5 stays in the timer.
    if (timePlayedTimerAdj >= 1.0f) {
        statCurrRunTimeAdj = NumberRules::addSaturated(statCurrRunTimeAdj, 1);
        timePlayedTimerAdj -= 1.0f;
    }

    // At most one second per frame: a long frame leaves its remainder for the next ones.
    timePlayedTimer += realDeltaSeconds;
    if (timePlayedTimer >= 1.0f) {
        runOncePerSecond();
        timePlayedTimer -= 1.0f;
    }

    // Spells run on game time, so a faster game shortens both their effect and their cooldown in
    // real seconds.
    runSpellTimers(gameDelta);
}

float GameManager::getStatisticsPushPeriod() const {
    // Seconds between pushes: 300 in a tournament and 600 otherwise. Idling doubles either, to 600
    // or 1200. Without a DataManager the player counts as active.
    const float period = tournActive ? 300.0f : 600.0f;
    const bool idle = DataManager::Instance != nullptr && DataManager::Instance->playerIsIdle;
    return idle ? 2.0f * period : period;
}

void GameManager::runOncePerSecond() {
    statCurrRunTime = NumberRules::addSaturated(statCurrRunTime, 1);
    // The run statistics are redrawn only while their panel is really visible, which spares the
    // work on the other seconds.
    if (const engine::GameObject* statsPanel = UIManager::Instance ? UIManager::Instance->chalStatsPanel : nullptr;
        statsPanel != nullptr && statsPanel->activeInHierarchy()) {
        if (StatsMenu* stats = statsPanel->getComponent<StatsMenu>(); stats != nullptr) stats->updCurrRun();
    }

    const std::string& platform = engine().app.platform;
    // A tip comes every seven minutes of the current run, and only while the best wave is at most
    // 800. The counter was raised just above, so a run starting from 0 gets its first tip at
    // second 420.
    if (statCurrRunTime % 420 == 0 && achHighestWaveValue <= 800) {
        std::vector<std::string> tips = kTips;
        if (platform == "android") tips.push_back(kAndroidTip);
        if (platform == "desktop") tips.push_back(kDesktopTip);
        // The list size serves as an exclusive upper bound, so a platform tip appended above can
        // be drawn like the others.
        const int pick = engine().random.range(0, static_cast<int>(tips.size()));
        UIManager::notifyOnScreen(tips[static_cast<std::size_t>(pick)], &UIManager::infoSprite, "");
    }

    achTimePlayedValue = NumberRules::addSaturated(achTimePlayedValue, 1);
    // The counter grows by one here, so it cannot jump over the requirement and the equality test
    // does not miss it.
    if (achTimePlayedValue == getAchNeededValues("timePlayed")) announceAchievement("timePlayed");
    addValToMission("timePlayed", 1);

    sendDesktopAchievements(kPlayTimeAchievements, achTimePlayedValue);

    // Equality is let through on purpose of the inner test: energy resting at its maximum still
    // reaches the title check, which passes from 100,000,000 on. The flag keeps the notice to a
    // single showing.
    if (resEnergy >= statEnergyMax) {
        statEnergyMax = resEnergy;
        if (!lbTitleMaxEnergy && statEnergyMax > 99999999) {
            lbTitleMaxEnergy = true;
            UIManager::notifyOnScreen(LeaderboardTitles::unlockedText(Kind::Challenge, "Energyholic"),
                                      &UIManager::energySprite, "+3");
        }
    }

    // Unlike the energy test above, this needs a new maximum. The tracker follows that maximum
    // until the title is won at 10,000 gems, then stays as it is.
    if (resGems > statGemsMax) {
        statGemsMax = resGems;
        if (!lbTitleHoarder) {
            lbTrackHoarder = statGemsMax;
            if (lbTrackHoarder > 9999) {
                lbTitleHoarder = true;
                UIManager::notifyOnScreen(LeaderboardTitles::unlockedText(Kind::SecretCyan, "Hoarder"),
                                          &UIManager::gemsSprite, "+5");
            }
        }
    }

    // This tracker is itself the maximum and keeps rising after the title, which is won at 15,000
    // points.
    if (resTechPts > lbTrackTechnician) {
        lbTrackTechnician = resTechPts;
        if (lbTrackTechnician > 14999 && !lbTitleTechnician) {
            lbTitleTechnician = true;
            UIManager::notifyOnScreen(LeaderboardTitles::unlockedText(Kind::SecretCyan, "Technician"),
                                      &UIManager::techSprite, "+5");
        }
    }

    // Climbs at most one step per second, so a record that already qualifies for three steps gets
    // them over three seconds, each with its own notice.
    if (const auto* next = LeaderboardTitles::nextStep(LeaderboardFlair::ladder(LeaderboardFlair::Ladder::TimePlayed), lbTitleGameSpeedLvl, achTimePlayedValue)) {
        ++lbTitleGameSpeedLvl;
        lbTitleGameSpeedBoost += next->step;
        // Has to follow the raised boost, because getGameSpeedBonus reads lbTitleGameSpeedBoost
        // when it rebuilds the speed.
        setGameSpeed();
        UIManager::notifyOnScreen(LeaderboardTitles::ladderText("Time Played"), &UIManager::gameSpeedSprite,
                                  next->bonusText);
    }

    // The swarm's running time counts down first; the wait for the next swarm only after it.
    UIManager* ui = UIManager::Instance;
    if (swarmEnemyActiveTime >= 1) {
        // On the second that takes this from 1 to 0 the waiting time is left alone; its own
        // countdown starts with the next second.
        --swarmEnemyActiveTime;
        if (ui != nullptr) ui->updSwarmEnemyButton();
    } else if (swarmEnemyNextTime > 0) {
        --swarmEnemyNextTime;
        if (ui != nullptr) {
            ui->updSwarmEnemyButton();
            // When the wait runs out while the panel is already showing, the menu is opened again
            // so that it reflects the new state.
            if (swarmEnemyNextTime < 1 && UIManager::isShown(ui->swarmPanel)) ui->openSwarmEnemyMenu();
        }
    }

    // savedEnergy holds the last amount the button was updated for, so the button is touched only
    // when energy has changed, and only once the best wave is 400 or more.
    if (achHighestWaveValue > 399 && resEnergy != savedEnergy) {
        savedEnergy = resEnergy;
        if (ui != nullptr) ui->updTechEnemyButton();
    }
}

void GameManager::runSpellTimers(float gameDelta) {
    // In each frame a spell does one thing: run its effect, run its cooldown, or try an auto-cast.
    // The cooldown therefore stands still while the effect lasts. Timers run for unequipped spells
    // too; only the auto-cast asks for a slot.
    for (std::size_t i = 0; i < kSpellFields.size(); ++i) {
        const SpellFields& spell = kSpellFields[i];
        const int spellNum = static_cast<int>(i) + 1;
        float& active = this->*spell.activeTime;
        float& cooldown = this->*spell.cooldownTime;
        if (active > 0.0f) {
            active -= gameDelta;
            // The time is lowered before this call, so the recalculation it starts finds the spell
            // no longer active. With 0.03 left and a step of 0.05 the time becomes -0.02 and the
            // effect ends in this frame; later frames see it as finished and do not end it twice.
            if (active <= 0.0f) endSpellEffect(spellNum);
        } else if (cooldown > 0.0f) {
            cooldown -= gameDelta;
        } else if ((this->*spell.autoActive || this->*spell.autoBosses) && isSpellEquipped(spellNum)) {
            // With both flags set the boss flag decides, so the spell waits for a boss.
            doAutoCast(spellNum, this->*spell.autoBosses);
        }
    }
}

void GameManager::endSpellEffect(int spellNum) {
    // Nothing is subtracted when a spell ends. The affected values are computed afresh from the
    // current state, which now lacks the spell.
    if (SpellButton::changesTowerStats(spellNum)) {
        if (TowerManager::Instance != nullptr) TowerManager::Instance->updAllTowerStats();
    } else if (spellNum == kSpellGameSpeed) {
        setGameSpeed();
    } else if (spellNum == kSpellWeaken && EnemyManager::Instance != nullptr) {
        const auto& current = EnemyManager::Instance->listCurrEnemies;
        // Enemies hold their speed in useMoveSpeed, so those already on the list need a new value
        // or they would keep the one set during the spell.
        for (auto it = current.rbegin(); it != current.rend(); ++it) (*it)->useMoveSpeed = (*it)->calcUseMoveSpeed();
    }
}

bool GameManager::isSpellEquipped(int spellNum) const {
    return spellActive1 == spellNum || spellActive2 == spellNum || spellActive3 == spellNum || spellActive4 == spellNum;
}

void GameManager::doAutoCast(int spellNum, bool bossOnly) {
    const EnemyManager* enemies = EnemyManager::Instance;
    // With no enemy on the list the cast is put off, and the timers try again on the next frame.
    if (enemies == nullptr || enemies->listCurrEnemies.empty()) return;
    if (bossOnly) {
        // Boss casts are limited to waves ending in 0 or 5: wave 35 goes on to the boss test, wave
        // 37 stops here.
        const int lastDigit = onWaveNum % 10;
        if (lastDigit != 0 && lastDigit != 5) return;
        // A run loaded at a boss wave has drawn no boss yet: a missing boss is not in the game area.
        auto inGameArea = [](const Enemy* boss) { return boss != nullptr && boss->isInGameArea; };
        if (!inGameArea(enemies->miniBoss) && !inGameArea(enemies->stageBoss)) return;
    }
    const UIManager* screen = UIManager::Instance;
    if (screen == nullptr) return;
    const std::array<std::pair<int, SpellButton*>, 4> slots{{{spellActive1, screen->spellButton1},
                                                             {spellActive2, screen->spellButton2},
                                                             {spellActive3, screen->spellButton3},
                                                             {spellActive4, screen->spellButton4}}};
    // The first slot holding the spell decides and ends the search, so one request presses at most
    // one button.
    for (const auto& [slotSpell, button] : slots) {
        if (slotSpell != spellNum) continue;
        if (button != nullptr) button->useSpell();
        return;
    }
}

float GameManager::getGameSpeedBonus(float useBonusAmt) {
    float s = 0.0f;
    // A starting bonus for the first 5400 seconds, or 90 minutes, of total play time.
    if (achTimePlayedValue < 5400) s += 0.25f;
    s += 0.25f * CommanderCells::exotic(&Commander::row1_col1);
    if (spellGameSpeedActiveTime > 0.0f) s += getSpellBoost(spellGameSpeedLvl, 0.1f);
    if (UIManager::Instance != nullptr && UIManager::Instance->videoAdSpeedBoostTimer > 0.0f) s += 1.0f;
    if (const TowerManager* towers = TowerManager::Instance; towers != nullptr) {
        // Time Mastery, then Time Combo, each in roster order: the float sum depends on the order.
        for (const auto& [tower, wire] : towers->wiredSources(SkillPath::GameSpeedWhilePlaced))
            s += skillSpeedTerm(tower, wire->amount());
        for (const auto& [tower, wire] : towers->wiredSources(SkillPath::GameSpeedPerSpecial))
            s += auraSpeedTerm(*towers, tower, wire->amount());
    }
    // The first operand is widened so that the levels are added in 64 bits and large ones cannot
    // overflow an int. Levels totalling 40 add 2.0 to the speed, and a gemGameSpeed of 3 adds 0.3.
    s += lbTitleGameSpeedBoost +
         0.05f * static_cast<float>(int64_t{resGameSpeed} + artGameSpeed + getPrestigeTempBoostLevel("gameSpeed") +
                                    tournGameSpeed) +
         0.1f * gemGameSpeed;
    s += 2.0f * ownedIconSum(LeaderboardFlair::IconKind::GameSpeed);
    if (const TowerManager* towers = TowerManager::Instance; towers != nullptr) {
        const Pet* timeWizard = towers->pet(4, 2);
        const Tower* wizardTower = timeWizard != nullptr ? timeWizard->assignedTower : nullptr;
        if (wizardTower != nullptr && wizardTower->isPlaced() && wizardTower->perkTimeWizardTimer > 0.0f) s += 0.5f;
    }
    if (isMapPerkActive("gameSpeed")) s += 0.2f * getMapPerkBonus();
    if (lbTitleSpeedDemon) s += 0.25f;
    if (lbTitleZoologist) s += 0.25f;
    if (isEventActive(2)) s += 1.0f;
    s += 1.0f;
    // The slider scales everything gathered, including the fixed 1 above, but not the base speed.
    // With no other bonus the result is 1 at slider 0 and 2 at slider 1; with bonuses of 0.25 and
    // the slider at 0.5 it is 1.625.
    return 1.0f + s * useBonusAmt;
}

void GameManager::setGameSpeed() {
    gameSpeed = getGameSpeedBonus(gameSpeedSlider);
    // Once the title is held, the tracker is no longer updated and the notice cannot come again.
    if (lbTitleSpeedDemon) return;
    // Cut, not rounded, to hundredths: 12.499 becomes 1249 and falls short, while 12.5 becomes
    // 1250 and wins the title.
    const int a = NumberRules::truncToInt(gameSpeed * 100.0f);
    if (a >= lbTrackSpeedDemon) lbTrackSpeedDemon = a;
    if (a >= kSpeedDemonTrack) {
        lbTitleSpeedDemon = true;
        UIManager::notifyOnScreen(LeaderboardTitles::unlockedText(Kind::SecretCyan, "Speed Demon"),
                                  &UIManager::gameSpeedSprite, "+25%");
    }
}

// The tower stats come first: the kill gold reads the pets' shares and the game speed reads the
// towers' ranges.
void GameManager::updEverything() {
    TowerManager* towers = TowerManager::Instance;
    // Without a tower manager the gold, experience and speed are still recalculated, just without
    // the tower steps.
    if (towers != nullptr) {
        towers->updAllTowerStats();
        towers->updAllPetPerks();
        towers->updAllTowerRange();
    }
    calcBaseKillGold();
    calcBaseKillExp();
    setGameSpeed();
    if (towers != nullptr) towers->checkEvolveParticles();
}

void GameManager::setMapPlacementsPath() {
    TowerManager* towers = TowerManager::Instance;
    EnemyManager* enemies = EnemyManager::Instance;
    // Both managers are needed before anything is switched, so the slots and the path cannot end
    // up belonging to different maps.
    if (towers == nullptr || enemies == nullptr) return;
    using Placements = std::vector<TowerPlacement*> TowerManager::*;
    using CommanderPlacements = std::vector<CommanderPlacement*> TowerManager::*;
    using Path = std::vector<engine::GameObject*> EnemyManager::*;
    struct MapLists {
        Placements towerSlots;
        CommanderPlacements commanderSlots;
        Path path;
    };
    // onMapNum is the index into this table, so the rows must stay in map-number order: 0 is the
    // forest, 5 the marketplace.
    static constexpr std::array<MapLists, 6> kMaps{{
        {&TowerManager::placementsForest, &TowerManager::commPlacementsForest, &EnemyManager::pathForest},
        {&TowerManager::placementsSnow, &TowerManager::commPlacementsSnow, &EnemyManager::pathSnow},
        {&TowerManager::placementsDungeon, &TowerManager::commPlacementsDungeon, &EnemyManager::pathDungeon},
        {&TowerManager::placementsCemetary, &TowerManager::commPlacementsCemetary, &EnemyManager::pathCemetary},
        {&TowerManager::placementsDesert, &TowerManager::commPlacementsDesert, &EnemyManager::pathDesert},
        {&TowerManager::placementsMarketplace, &TowerManager::commPlacementsMarketplace,
         &EnemyManager::pathMarketplace},
    }};
    // An unknown map number leaves the lists of the previous map in use.
    if (onMapNum < 0 || onMapNum >= static_cast<int>(kMaps.size())) return;
    const MapLists& map = kMaps[static_cast<std::size_t>(onMapNum)];
    // auraSpeedTerm walks this list, so the game speed reflects the new map's slots only after the
    // next setGameSpeed.
    towers->placementsUseList = towers->*map.towerSlots;
    towers->commPlacementsUseList = towers->*map.commanderSlots;
    enemies->pathUseList = enemies->*map.path;
}

void GameManager::sendDesktopAchievements(std::span<const DesktopAchievement> achievements, int value) {
    // Other platforms leave before the sent flags are touched.
    if (engine().app.platform != "desktop") return;
    for (const DesktopAchievement& ach : achievements) {
        // Each entry is judged by itself, so a value beyond several limits sends all those not yet
        // sent in one call.
        if (value <= ach.above || this->*ach.sent) continue;
        this->*ach.sent = true;
        if (UIManager::Instance != nullptr) UIManager::Instance->doSteamAch(ach.id);
    }
}

void GameManager::addEnergy(std::int64_t amount) {
    // The sum is made in 64 bits and clamped before it is narrowed, so a large gain stops at the
    // ceiling instead of wrapping. A negative amount spends energy down to 0 at the lowest: 100
    // with -250 gives 0.
    resEnergy = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{resEnergy} + amount, 0, kEnergyCeiling));
}
