// Wave completion (the counters, records, titles and rewards of a finished wave, the next wave's
// enemy health and the boss-rush end) and the defeat step.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/Pet.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/online/AnalyticsEvents.h"
#include "_scripts/online/AttributionEvents.h"
#include "_scripts/record/CommanderCells.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/online/LeaderboardFlair.h"
#include "_scripts/record/LeaderboardTitles.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/record/SpellFields.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/world/Animator.h"

namespace {

// Skips a null object, so the wave steps can pass screen fields without checking each one first.
void show(engine::GameObject* object) {
    if (object != nullptr) object->setActive(true);
}

// ---- Secret titles for full sets of towers and pets ----

enum class Recalc { None, KillGold, TowerStats, GameSpeed, KillExp };

// A pet by its tower type (1 damage ... 4 special) and its slot 1..6 in that type's list.
struct PetSlot {
    int towerType;
    int slotNum;
};

// One row per secret title: the record fields that hold its flag and counter, the set that must
// stand, what to recalculate on unlock and the toast's parts. Member pointers let one loop serve
// every title. The two lists only refer to their elements, which live as long as the static table;
// a row built as a local and copied out would point at dead arrays.
struct SetTitle {
    bool GameManager::*flag;
    int GameManager::*track;
    std::initializer_list<Tower * TowerManager::*> towers;
    std::initializer_list<PetSlot> pets;
    Recalc recalc;
    const char* titleName;
    std::string UIManager::*icon;
    const char* bonus;
};

// Built on the first call and handed out by reference. Sets may overlap: skeleton and deathmage
// stand in both the Reaper and the Battlemage row, so one wave can advance both counters. The
// bonus text goes to the toast alone; changing it here changes no boost.
const std::array<SetTitle, 5>& setTitles() {
    static const std::array<SetTitle, 5> titles{{
        {&GameManager::lbTitleBotanist,
         &GameManager::lbTrackBotanist,
         {&TowerManager::flower, &TowerManager::sunflower, &TowerManager::plantspore, &TowerManager::blossom,
          &TowerManager::mushroom, &TowerManager::cactus},
         {{2, 1}, {2, 4}, {4, 2}},
         Recalc::KillGold,
         "Botanist",
         &UIManager::goldDropSprite,
         "+25%"},
        {&GameManager::lbTitleReaper,
         &GameManager::lbTrackReaper,
         {&TowerManager::ghost, &TowerManager::skeleton, &TowerManager::creeper, &TowerManager::worm,
          &TowerManager::shade, &TowerManager::deathmage, &TowerManager::reaper},
         {{1, 4}},
         Recalc::TowerStats,
         "Reaper",
         &UIManager::dpsSprite,
         "+25%"},
        {&GameManager::lbTitleZoologist,
         &GameManager::lbTrackZoologist,
         {&TowerManager::bird, &TowerManager::rabbit, &TowerManager::cat, &TowerManager::bat, &TowerManager::mole,
          &TowerManager::crab, &TowerManager::dog, &TowerManager::wolf, &TowerManager::snake, &TowerManager::scorpion},
         {{2, 2}},
         Recalc::GameSpeed,
         "Zoologist",
         &UIManager::gameSpeedSprite,
         "+25%"},
        {&GameManager::lbTitleMechalord,
         &GameManager::lbTrackMechalord,
         {&TowerManager::deliverybot, &TowerManager::tentaclebot, &TowerManager::ballbot, &TowerManager::oneeyebot,
          &TowerManager::nexusbot},
         {{1, 1}, {1, 2}, {1, 5}, {2, 3}, {2, 5}, {3, 2}, {3, 4}},
         Recalc::KillExp,
         "MechaLord",
         &UIManager::killExpSprite,
         "+10%"},
        {&GameManager::lbTitleBattlemage,
         &GameManager::lbTrackBattlemage,
         {&TowerManager::skeleton, &TowerManager::soul, &TowerManager::golem, &TowerManager::firemage,
          &TowerManager::angel, &TowerManager::icemage, &TowerManager::windmage, &TowerManager::deathmage},
         {},
         Recalc::None,
         "Battlemage",
         &UIManager::spellDurationSprite,
         "+5s"},
    }};
    return titles;
}

// True when every listed tower is placed and every listed pet sits on a placed tower. A tower or
// pet that does not exist counts as missing. An empty pet list, as Battlemage has, asks for
// nothing more than the towers.
bool setIsComplete(const TowerManager& towers, const SetTitle& title) {
    for (Tower* TowerManager::*member : title.towers) {
        const Tower* tower = towers.*member;
        if (tower == nullptr || !tower->isPlaced()) return false;
    }
    for (PetSlot slot : title.pets) {
        const Pet* p = towers.pet(slot.towerType, slot.slotNum);
        // The tower that carries the pet may be any placed one; it need not belong to the set.
        if (p == nullptr || p->assignedTower == nullptr || !p->assignedTower->isPlaced()) return false;
    }
    return true;
}

// ---- The wave milestones ----

constexpr std::array<GameManager::DesktopAchievement, 3> kHighestWaveAchievements{{
    {99, "highestWave1", &GameManager::steamAchHighestWave1},
    {999, "highestWave2", &GameManager::steamAchHighestWave2},
    {2499, "highestWave3", &GameManager::steamAchHighestWave3},
}};

struct Milestone {
    // The wave just beaten, one below the wave the texts name: beating 49 is what "gets to the
    // wave 50".
    int completedWave;
    std::string platform::ServiceSettings::*token;
    const char* attributionName;
    const char* message;
    const char* analyticsName;  // nullptr: attribution only
};
const std::array<Milestone, 4>& milestones() {
    static const std::array<Milestone, 4> rows{{
        {49, &platform::ServiceSettings::attributionEventWave50, "wave_50", "gets to the wave 50", nullptr},
        {99, &platform::ServiceSettings::attributionEventWave100, "wave_100", "gets to the wave 100", "ZRK_wave_100"},
        {199, &platform::ServiceSettings::attributionEventWave200, "wave_200", "gets to the wave 200", nullptr},
        {399, &platform::ServiceSettings::attributionEventWave400, "wave_400", "gets to the wave 400", "ZRK_wave_400"},
    }};
    return rows;
}

// ---- Enemy health growth ----

// The factor for the new wave number w before the band that late waves subtract.
double baseGrowthFactor(int w) {
    // Must come before the test on the last digit: 100 also ends in 0 and would otherwise grow by
    // 1.1 instead of 1.25.
    if (w % 50 == 0) return 1.25;
    const int t = w % 10;
    if (t == 5) return 1.075;
    if (t == 0) return 1.1;
    return 1.05;
}

// The first band that matches w. The 2,501-3,500 band subtracts less than the one below it.
double growthBand(int w) {
    struct Band {
        int above;
        double minus;
    };
    // Ordered from the highest bound down, because the search stops at the first match; in rising
    // order, wave 3,600 would stop at the 120 row and lose 0.01 instead of 0.045. The bounds are
    // exclusive: wave 120 loses nothing, wave 121 loses 0.01.
    static constexpr std::array<Band, 8> kBands{{
        {5000, 0.048},
        {3500, 0.045},
        {2500, 0.0375},
        {1000, 0.0425},
        {600, 0.035},
        {300, 0.03},
        {180, 0.025},
        {120, 0.01},
    }};
    for (const Band& band : kBands)
        if (w > band.above) return band.minus;
    return 0.0;
}

// The first fifty waves add a fixed amount; later ones multiply.
double earlyWaveAddition(int w) {
    // Exclusive bounds, checked from the top: wave 10 adds 2, wave 11 adds 4. The caller asks only
    // for waves up to 50, so 10 is the largest addition.
    if (w > 40) return 10.0;
    if (w > 30) return 8.0;
    if (w > 20) return 6.0;
    if (w > 10) return 4.0;
    return 2.0;
}

}  // namespace

// How many waves one completion counts, starting with waveNum itself. Mode 1 lands on the next
// multiple of 5 and mode 3 on the next multiple of 10, both strictly ahead: from wave 15, mode 1
// counts 5 and lands on 20. Any other mode, 0 included, counts a single wave.
int GameManager::bossRushWaveCount(int mode, int waveNum) {
    switch (mode) {
        case 1:
            return 5 - waveNum % 5;
        case 2: {
            // Mode 2 lands on the next wave ending in 3, 5, 8 or 0. From wave 16, g is 6 and 8 - 6
            // = 2 waves lead to 18; from wave 18, 10 - 8 = 2 lead to 20.
            const int g = waveNum % 10;
            if (g <= 2) return 3 - g;
            if (g <= 4) return 5 - g;
            if (g <= 7) return 8 - g;
            return 10 - g;
        }
        case 3:
            return 10 - waveNum % 10;
        default:
            return 1;
    }
}

// newWaveNum is the wave being entered, not the one beaten. Entering wave 150 with 1,000 health
// gives 1.25 - 0.01 = 1.24, so 1,240. Late factors are small: entering wave 5,001 uses 1.05 -
// 0.048 = 1.002, which takes 200 to 200.4, rounds back to 200 and so ends at 201 by the step
// below. An infinite health stays infinite; the callers cap it.
double GameManager::nextBaseEnemyHp(int newWaveNum, double previousHp) {
    double h = newWaveNum > 50 ? std::nearbyint((baseGrowthFactor(newWaveNum) - growthBand(newWaveNum)) * previousHp)
                               : previousHp + earlyWaveAddition(newWaveNum);
    // Health always grows, also where the rounding would keep it (7 x 1.05 = 7.35 -> 7).
    if (!(h > previousHp)) h += 1.0;
    return h;
}

// Settles the wave just beaten, or several at once in a boss rush, and then starts the next one.
// The waves are counted first, since the health cap, the end of the rush, the kill rewards, the
// panel and the spawn all come after the new wave number is set.
void GameManager::completedWave(bool offlineProgress) {
    // Kept because the counting below moves onWaveNum; both the size of the rush and the log loop
    // need the wave it started from.
    const int w0 = onWaveNum;
    const int n = bossRushWaveCount(UIManager::Instance != nullptr ? UIManager::Instance->bossRushActive : 0, w0);

    // Cleared once per completion, however many waves a boss rush counts.
    for (const SpellFields& spell : kSpellFields) this->*spell.castWave = 0;

    // Also runs once per completion, so a rush over five waves moves a set title's counter by one,
    // not five.
    checkSetTitles();

    // The record holds waves 1 to 20,999: a boss rush near the cap stops there too.
    for (int i = 0; i < n && onWaveNum < kWaveCap; ++i) countCompletedWave();
    // Boss waves are the milestones a player (and a headless run's log) follows; offline progress
    // logs its waves in one line.
    for (int w = w0; !offlineProgress && w < onWaveNum; ++w)
        if (w % 5 == 0)
            engine::Log::info("wave " + std::to_string(w) + " beaten, with its " + (w % 10 == 0 ? "stage" : "mini") +
                              " boss");

    // Growth can overflow to infinity while several waves are counted. Infinity stays infinite
    // through the remaining waves, so one cap after the loop is enough, and the spawn below starts
    // from a finite number.
    if (!std::isfinite(baseEnemyHp)) baseEnemyHp = Enemy::kHpCeiling;

    endBossRushWhenFarEnough();

    calcBaseKillGold();
    calcBaseKillExp();
    // Offline progress completes its waves in bulk, without enemies, and draws the wave panel
    // once after the last (its text would cost allocations on every one).
    if (offlineProgress) return;
    if (UIManager::Instance != nullptr) UIManager::Instance->updateWavePanel();
    if (EnemyManager::Instance != nullptr) EnemyManager::Instance->spawnNewWave();
}

// Adds one to the counter of each title not yet earned whose set stands complete. The completions
// need not follow each other: taking a tower away pauses the counter and does not reset it.
void GameManager::checkSetTitles() {
    const TowerManager* towers = TowerManager::Instance;
    if (towers == nullptr) return;
    for (const SetTitle& title : setTitles()) {
        if (this->*title.flag || !setIsComplete(*towers, title)) continue;
        int& track = this->*title.track;
        track = NumberRules::addSaturated(track, 1);
        // The title comes with the count of 10,000: 9,999 still goes on to the next row.
        if (track <= 9999) continue;
        // Raised before the recalculation so that it runs with the title already owned, and so
        // that later completions skip this row.
        this->*title.flag = true;
        switch (title.recalc) {
            case Recalc::KillGold:
                calcBaseKillGold();
                break;
            case Recalc::TowerStats:
                if (TowerManager::Instance != nullptr) TowerManager::Instance->updAllTowerStats();
                break;
            case Recalc::GameSpeed:
                setGameSpeed();
                break;
            case Recalc::KillExp:
                calcBaseKillExp();
                break;
            case Recalc::None:
                break;
        }
        UIManager::notifyOnScreen(LeaderboardTitles::unlockedText(LeaderboardTitles::Kind::SecretBold, title.titleName),
                                  title.icon, title.bonus);
    }
}

// Counts exactly one wave. Until the increment near the end, onWaveNum is the wave just beaten,
// and the experience, totals, milestones and records rely on that; afterwards it is the wave to be
// played.
void GameManager::countCompletedWave() {
    if (TowerManager::Instance != nullptr && CommanderCells::isPlaced(TowerManager::Instance->commanderDebuff))
        giveCommanderExp(*TowerManager::Instance->commanderDebuff, 2);

    statTotalWaves = NumberRules::addSaturated(statTotalWaves, 1);
    leadTotalWaves = NumberRules::addSaturated(leadTotalWaves, 1);
    statCurrRunWavesPassed = NumberRules::addSaturated(statCurrRunWavesPassed, 1);
    addValToMission("totalWaves", 1);

    for (const Milestone& milestone : milestones()) {
        // An exact match is enough, since a boss rush also passes through here one wave at a time
        // and cannot jump over a milestone.
        if (milestone.completedWave != onWaveNum) continue;
        if (milestone.analyticsName != nullptr) AnalyticsEvents::SendEvent(milestone.analyticsName);
        AttributionEvents::CallCustomEvent(AttributionEvents::token(milestone.token), milestone.attributionName,
                                           AttributionEvents::message(milestone.message));
    }

    // Two separate records, the highest wave ever and the highest of this run. Beating a wave
    // again that is not above the stored one triggers neither.
    if (achHighestWaveValue < onWaveNum) reachNewHighestWave();
    if (currHighestWave < onWaveNum) reachNewRunHighestWave();

    ++onWaveNum;
    // Follows the increment because the formula takes the wave being entered: beating 49 enters 50
    // and adds 10, beating 50 enters 51 and multiplies by 1.05.
    baseEnemyHp = nextBaseEnemyHp(onWaveNum, baseEnemyHp);
    // Waves ending in 1 open a stage of ten, and their health is kept as the stage's base. It is
    // capped here as well, because completedWave caps baseEnemyHp only after its last wave, by
    // which time this copy is already taken.
    if (onWaveNum % 10 == 1) baseHpAtStage = std::isfinite(baseEnemyHp) ? baseEnemyHp : Enemy::kHpCeiling;
}

// Runs only when the wave just beaten lies above the stored record, so its notices are not
// repeated for waves beaten again. The unlocks compare with exact waves and so fire at the moment
// the record lands on 50, 100, 250 or 400.
void GameManager::reachNewHighestWave() {
    achHighestWaveValue = onWaveNum;
    UIManager* screen = UIManager::Instance;

    if (screen != nullptr && achHighestWaveValue == 50) {
        show(screen->prestigeFirstInfoBox);
        show(screen->prestigeFirstNotifArrow);
        screen->enableButton(screen->storeMainMenuButton, screen->storeMainMenuIcon, screen->storeMainMenuText);
        show(screen->resPlusButton);
    } else if (screen != nullptr && achHighestWaveValue == 100) {
        screen->updTankEnemyButton();
    } else if (screen != nullptr && achHighestWaveValue == 250) {
        show(screen->bossRushInfoBox);
    } else if (screen != nullptr && achHighestWaveValue == 400) {
        screen->updTechEnemyButton();
    }
    if (achHighestWaveValue == getAchNeededValues("highestWave")) announceAchievement("highestWave");

    sendDesktopAchievements(kHighestWaveAchievements, achHighestWaveValue);

    // The level is the index of the next step, so it must rise together with the boost. One new
    // record climbs at most one step; a level that lags behind catches up one step with each
    // further record.
    if (const auto* next = LeaderboardTitles::nextStep(LeaderboardFlair::ladder(LeaderboardFlair::Ladder::HighestWave), lbTitleDpsLvl, achHighestWaveValue)) {
        ++lbTitleDpsLvl;
        lbTitleDpsBoost += next->step;
        if (TowerManager::Instance != nullptr) TowerManager::Instance->updAllTowerStats();
        UIManager::notifyOnScreen(LeaderboardTitles::ladderText("Highest Wave"), &UIManager::dpsSprite,
                                  next->bonusText);
    }

    // A new record on a stage's tenth wave announces one artifact. The toast is sent even without
    // a screen; just the panel marks need one.
    if (onWaveNum % 10 == 0) {
        if (screen != nullptr) {
            show(screen->artPanelNotif);
            screen->updUpgPanelNotif();
        }
        UIManager::notifyOnScreen("A new <b><color=yellow>Artifact</color></b> is ready to be discovered!",
                                  &UIManager::chestSprite, "+1");
    }
}

// Runs once for each wave that is new to this run, which keeps the prestige points of a wave from
// being added twice.
void GameManager::reachNewRunHighestWave() {
    currHighestWave = onWaveNum;
    prestigePointsEarned += calcPrestigePts(onWaveNum);
    prestigePointsHighestEarned = std::max(prestigePointsHighestEarned, prestigePointsEarned);
    if (UIManager* screen = UIManager::Instance) {
        if (onWaveNum == prestigeReqWave) {
            show(screen->prestigeHudButtonNotif);
            screen->updPrestigeButton();
            if (UIManager::isShown(screen->prestigePanel)) screen->openPrestigeMenu();
        }
        if (tournStatus == 2 && onWaveNum == 100) {
            screen->tournHudButtonShowNotif = true;
            screen->updTournButton();
        }
    }
    if (tournActive) {
        // Wave x 100,000 fits an int up to the cap, but the run time is the player's: saturate.
        const std::int64_t score = std::int64_t{onWaveNum} * 100000 - statCurrRunTime + 86400;
        const auto clamped = static_cast<int>(
            std::clamp<std::int64_t>(score, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        // Waves dominate and time breaks ties: wave 120 with a run time of 5,000 scores 12,000,000
        // - 5,000 + 86,400 = 12,081,400. The maximum keeps an earlier, better score when a long
        // run time makes this one lower.
        tournScore = std::max(tournScore, clamped);
    }
}

// Called after the counting, so onWaveNum is already the wave to be entered. Setting the mode to 0
// makes the next completion count a single wave again.
void GameManager::endBossRushWhenFarEnough() {
    UIManager* screen = UIManager::Instance;
    if (screen == nullptr || screen->bossRushActive <= 0) return;
    const BossRushLimit rush = getBossRushLimit();
    if (rush.infinite || onWaveNum >= rush.limitWave) screen->bossRushActive = 0;
}

// Ends a boss rush, clears the field and spawns the current wave again; the wave number and health
// stay as they are. The rush ends even when there is no enemy manager. The entries of the enemy
// list must not be null.
void GameManager::doDefeat() {
    if (UIManager::Instance != nullptr) UIManager::Instance->bossRushActive = 0;
    EnemyManager* enemies = EnemyManager::Instance;
    if (enemies == nullptr) return;
    auto& current = enemies->listCurrEnemies;
    // Goes from the back because erasing shifts only the entries behind i, which are already
    // handled; going forward would skip the one after each erased enemy. The test before the
    // decrement keeps the unsigned index from wrapping, also on an empty list.
    for (std::size_t i = current.size(); i-- > 0;) {
        Enemy* enemy = current[i];
        if (enemy->enemyType < Enemy::kSwarm) {
            enemy->initEnemy();
            current.erase(current.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            // Enemies from kSwarm up stay in the list and carry their remaining health over in
            // savedHp instead of being reset.
            if (enemy->animator != nullptr) enemy->animator->play("Move");
            enemy->savedHp = enemy->currHp;
        }
    }
    if (UIManager::Instance != nullptr) UIManager::Instance->updateWavePanel();
    enemies->spawnNewWave();
}
