// The prestige: the points a run earns, the price of the next permanent perk, the temporary boosts,
// the boss-rush limit the last prestige sets, and the prestige itself, which ends the run.
//
// Numbers (docs/numbers.md, docs/prestige.md): the bonus, the requirement factor x h and the rush
// reach and limit are float; the points are a float product rounded half to even.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/Pet.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/online/AnalyticsEvents.h"
#include "_scripts/online/AttributionEvents.h"
#include "_scripts/menus/PrestigeMenu.h"
#include "_scripts/record/CommanderCells.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/online/LeaderboardFlair.h"
#include "_scripts/record/LeaderboardTitles.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/record/SpellFields.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/Culture.h"

namespace {
using C = Commander;

float fac(int level, float step) { return NumberRules::factor(level, step); }


// The badge points at the perk panel's cells: a scene without the panel has none to unlock.
int prestigePerkPanelCells() {
    // The zero for a missing panel makes the "unlocks below cell count" test in doPrestige fail,
    // so the badge stays off without a separate null check there.
    return PrestigeMenu::Instance != nullptr ? static_cast<int>(PrestigeMenu::Instance->listCells.size()) : 0;
}

// The flags are pointers to members, so the table can be constexpr and still name a field of
// whichever record is playing. doPrestige passes it on after the prestige count has gone up.
constexpr std::array<GameManager::DesktopAchievement, 3> kPrestigeAchievements{{
    {4, "prestige1", &GameManager::steamAchPrestige1},
    {49, "prestige2", &GameManager::steamAchPrestige2},
    {249, "prestige3", &GameManager::steamAchPrestige3},
}};

constexpr std::array<GameManager::DesktopAchievement, 3> kTournamentAchievements{{
    {0, "joinTourn1", &GameManager::steamAchJoinTourn1},
    {4, "joinTourn2", &GameManager::steamAchJoinTourn2},
    {11, "joinTourn3", &GameManager::steamAchJoinTourn3},
}};

}  // namespace

// Groups open above 2, 6 and 11 unlocks; the candidates keep this order, which the seeded draw
// depends on. The panel lists its cells in its own order.
const std::array<GameManager::PrestigeUnlock, 16> GameManager::kPrestigeUnlocks{{
    {"dps", &GameManager::prestigeDps, 10, &C::row6_col1, -1},
    {"killExp", &GameManager::prestigeKillExp, 1, nullptr, -1},
    {"goldDrop", &GameManager::prestigeGoldDrop, 1, &C::row7_col1, -1},
    {"spellCd", &GameManager::prestigeSpellCd, 2, nullptr, 2},
    {"attSpeed", &GameManager::prestigeAttSpeed, 1, nullptr, 2},
    {"critChance", &GameManager::prestigeCritChance, 1, nullptr, 2},
    {"repeatCards", &GameManager::prestigeRepeatCards, 10, nullptr, 2},
    {"goldDrop2x", &GameManager::prestigeGoldDrop2x, 2, nullptr, 6},
    {"resHaulerGold", &GameManager::prestigeResHaulerGold, 5, nullptr, 6},
    {"swarmGold", &GameManager::prestigeSwarmGold, 10, nullptr, 6},
    {"tankGold", &GameManager::prestigeTankGold, 15, nullptr, 6},
    {"tankEnergy", &GameManager::prestigeTankEnergy, 200, nullptr, 6},
    {"killExp2x", &GameManager::prestigeKillExp2x, 1, nullptr, 11},
    {"bossEnergy", &GameManager::prestigeBossEnergy, 1, nullptr, 11},
    {"techPts", &GameManager::prestigeTechPts, 1, nullptr, 11},
    {"topHeroChance", &GameManager::prestigeTopHeroChance, 1, nullptr, 11},
}};

// getNewPrestigeTempBoosts tells boosts apart by their id alone and picks by position among the
// free ones. Ids therefore have to stay unique, and moving, adding or removing a row changes what
// a given random draw yields.
const std::array<GameManager::PrestigeTempBoost, 20> GameManager::kPrestigeTempBoosts{{
    {"dps", 5, 9999, 5e6, 'A', 4},
    {"attSpeed", 1, 25, 15e6, 'C', 6},
    {"critChance", 1, 25, 25e6, 'C', 6},
    {"critDmg", 5, 25, 15e6, 'C', 6},
    {"skillCd", 1, 10, 25e6, 'F', 6},
    {"spellCd", 1, 10, 15e6, 'F', 5},
    {"spellDuration", 1, 5, 25e6, 'F', 8},
    {"killExpPct", 1, 999, 25e6, 'B', 5},
    {"goldDropPct", 1, 9999, 25e6, 'A', 4},
    {"bossGold", 3, 25, 15e6, 'C', 6},
    {"bossEnergy", 1, 25, 75e6, 'F', 12},
    {"resHaulerGold", 3, 25, 15e6, 'C', 6},
    {"resHaulerEnergy", 1, 25, 50e6, 'F', 12},
    {"swarmGold", 3, 25, 15e6, 'C', 5},
    {"swarmCd", 1, 15, 15e6, 'C', 6},
    {"swarmDuration", 1, 15, 25e6, 'C', 6},
    {"tankGold", 3, 10, 25e6, 'F', 6},
    {"tankEnergy", 500, 25, 15e6, 'D', 5},
    {"tankCd", 1, 15, 50e6, 'F', 12},
    {"gameSpeed", 5, 25, 25e6, 'C', 6},
}};

// Compares the text of the id, case included, and returns a pointer into the static table, which
// stays valid for the whole program. An unknown id gives nullptr, so callers have to test the
// result.
const GameManager::PrestigeUnlock* GameManager::findPrestigeUnlock(std::string_view id) {
    for (const PrestigeUnlock& perk : kPrestigeUnlocks)
        if (id == perk.cellId) return &perk;
    return nullptr;
}

const GameManager::PrestigeTempBoost* GameManager::findPrestigeTempBoost(std::string_view id) {
    for (const PrestigeTempBoost& boost : kPrestigeTempBoosts)
        if (id == boost.id) return &boost;
    return nullptr;
}

// The product is made in float and widened only for the rounding, where a half goes to the even
// neighbour: with a bonus of 4.5, wave 5 gives 22.5 and pays 22, while wave 7 gives 31.5 and pays
// 32.
double GameManager::calcPrestigePts(int useWaveNum) {
    const float points = static_cast<float>(useWaveNum) * getPrestigePtsGlobalBonus();
    return std::nearbyint(static_cast<double>(points));
}

// Sources of one kind add up among themselves, and the kinds then multiply each other. With
// artPrestigePts1 at 2, artPrestigePts2 at 1 and everything else neutral, the artifacts give 1 +
// 0.2 + 0.25 = 1.45 and the result is 1.45 x 3 = 4.35 points a wave.
float GameManager::getPrestigePtsGlobalBonus() const {
    const float a = fac(CommanderCells::debuff(&C::row3_col1), 0.5f);
    // The commander factor scales only this upgrade's own share. At upgrade level 0 the share is 0
    // whatever the commander gives, and 1 + b below stays 1. The tech share in c works the same
    // way.
    const float b = 0.1f * static_cast<float>(resPrestigePtsUpg) * fac(CommanderCells::exotic(&C::row7_col1), 0.1f);
    const float c = 0.15f * static_cast<float>(techPrestigePts) * fac(CommanderCells::exotic(&C::row7_col2), 0.1f);
    const float artifacts = 1.0f + 0.1f * static_cast<float>(artPrestigePts1) + 0.25f * static_cast<float>(artPrestigePts2) +
                            0.75f * static_cast<float>(artPrestigePts3) + 2.0f * static_cast<float>(artPrestigePts4) +
                            0.5f * static_cast<float>(artJackpot) + 1.25f * static_cast<float>(artJackpot2);
    // Float multiplication rounds after each step, so regrouping or reordering these factors can
    // shift the last digits and, through the rounding in calcPrestigePts, the points paid.
    float d = (1.0f + lbTitlePrestigePtsBoost) * a * (1.0f + b) * artifacts * (1.0f + c) * fac(tournPrestigePts, 0.15f);
    if (isMapPerkActive("prestigePts")) d *= 1.0f + 0.2f * getMapPerkBonus();
    return d * 3.0f;
}

// Counts perks that have been opened, not their levels: a perk at level 10 counts once, like one
// at level 1. The price, the opening of the groups and the badge all build on this number.
int GameManager::getPrestigeUnlocksCount() const {
    return static_cast<int>(std::count_if(kPrestigeUnlocks.begin(), kPrestigeUnlocks.end(),
                                          [this](const PrestigeUnlock& perk) { return this->*perk.level > 0; }));
}

// The comparison is strict, so -1 admits a perk even with no unlocks. The groups hold 3, 4, 5 and
// 4 perks: when perks are opened only from this list, the third unlock opens the second group, the
// seventh the third and the twelfth the last. The list is empty once all 16 are open.
std::vector<const GameManager::PrestigeUnlock*> GameManager::prestigeUnlockCandidates() const {
    const int unlocks = getPrestigeUnlocksCount();
    std::vector<const PrestigeUnlock*> candidates;
    for (const PrestigeUnlock& perk : kPrestigeUnlocks)
        if (this->*perk.level == 0 && unlocks > perk.drawnAbove) candidates.push_back(&perk);
    return candidates;
}

// The price depends only on how many perks are open: 500 for the first, 500 + 500 x 4 = 2,500 for
// the second, 500 + 500 x (4 + 9) = 7,000 for the third.
double GameManager::calcPrestigeUnlockCost() const {
    const int n = getPrestigeUnlocksCount();
    double squares = 0.0;
    // With no perk open the loop does not run at all. The cast comes before the multiplication, so
    // the square is already worked out in double.
    for (int k = 2; k <= n + 1; ++k) squares += static_cast<double>(k) * k;
    double x = 500.0 + 500.0 * squares;
    // The larger limit is tested first, since 10 also passes the test for 5. The doubling makes a
    // visible jump: 27,500 with four perks open, 45,500 x 2 = 91,000 with five.
    if (n >= 10)
        x *= 4.0;
    else if (n >= 5)
        x *= 2.0;
    return std::nearbyint(x);
}

// Leaves out the boosts held in the three slots at the moment of the call. A caller filling
// several slots has to store each result before asking for the next, or the same boost can come up
// twice.
std::string GameManager::getNewPrestigeTempBoosts() {
    std::vector<const char*> free;
    for (const PrestigeTempBoost& boost : kPrestigeTempBoosts)
        if (prestigeTempType1 != boost.id && prestigeTempType2 != boost.id && prestigeTempType3 != boost.id)
            free.push_back(boost.id);
    // Three slots can rule out at most three of the 20 boosts, so this guards the draw against an
    // empty range only if the table shrinks to three rows or fewer.
    if (free.empty()) return {};
    return free[static_cast<std::size_t>(engine().random.range(0, static_cast<int>(free.size())))];
}

// Gives the wave the next run must reach, as a falling share of the last run's highest wave. The
// share drops at each band edge, so a better run can ask for less: 2,499 gives 1,249, but 2,500
// gives 1,125.
int GameManager::nextPrestigeReqWave(int highestWave) {
    // The bands are as the rules write them: ">= 2,500" for the lowest, "above" for the others.
    float factor = 0.5f;
    // The bands are tested from the top down, because a high wave also passes every lower test.
    if (highestWave > 9999)
        factor = 0.3f;
    else if (highestWave > 7499)
        factor = 0.35f;
    else if (highestWave > 4999)
        factor = 0.4f;
    else if (highestWave >= 2500)
        factor = 0.45f;
    // A float product: widened to double, 2,500 would give 1,124 instead of 1,125.
    const int required = NumberRules::truncToInt(factor * static_cast<float>(highestWave));
    // Short runs meet a floor of 50: a highest wave of 80 would ask for 40 and is raised to 50,
    // and so is a run that ended at 0.
    return required <= 50 ? 50 : required;
}

// At most one prompt comes out, by order of the tests. At prestige 200, a multiple of both 25 and
// 8, the rating prompt wins; with the rating flag off, the community prompt takes its place.
GameManager::PrestigePrompt GameManager::prestigePromptFor(int prestiges, bool showRatePanel, bool showDiscordPopup) {
    if (prestiges == 2) return PrestigePrompt::Guide;
    if (showRatePanel && (prestiges == 5 || prestiges == 12 || (prestiges > 0 && prestiges % 25 == 0)))
        return PrestigePrompt::Rating;
    if (showDiscordPopup && prestiges > 0 && prestiges % 8 == 0) return PrestigePrompt::Community;
    return PrestigePrompt::None;
}

// Works from the wave stored by the last prestige, not from the current run. Without the map perk,
// a last wave of 1,001 gives 750.75 and a limit of 750.
GameManager::BossRushLimit GameManager::getBossRushLimit() const {
    float reach = 0.75f;
    if (isMapPerkActive("bossRush")) reach = 0.75f + 0.15f * getMapPerkBonus();
    const float limit = reach * static_cast<float>(prestigeLastWave);
    // An int cannot express infinity, so the third value reports an unbounded product separately
    // and callers need not infer it from the whole number.
    return {reach, NumberRules::truncToInt(limit), std::isinf(limit)};
}

// The order matters throughout: the old run is paid out and reported first, then its values are
// reset, then the new map, boosts and wave are set up, and the record is saved at the end. The UI,
// tower and enemy managers may each be missing; the record is still reset.
void GameManager::doPrestige() {
    UIManager* ui = UIManager::Instance;
    TowerManager* towers = TowerManager::Instance;

    if (ui != nullptr) ui->bossRushActive = 0;
    // Has to be read before the reset below sets currHighestWave to 0; getBossRushLimit works from
    // this copy during the next run.
    prestigeLastWave = currHighestWave;
    resPrestigePts += prestigePointsEarned;
    if (ui != nullptr && getPrestigeUnlocksCount() < prestigePerkPanelCells() && resPrestigePts >= calcPrestigeUnlockCost()) {
        engine::setShown(ui->prestigePanelNotif, true);
        ui->updUpgPanelNotif();
    }

    // A tournament join: the record is joined whole; its ranking arrives with the tournament screens.
    // The screens that lead here can stay open across midnight: a join for a day that has ended
    // would count for a tournament that is over and put a 0 into its closed board.
    if (ui != nullptr && ui->tournDoJoin && !tournamentDayRuns()) {
        // Clearing the flag here also skips the join block that follows, which tests it again.
        ui->tournDoJoin = false;
        UIManager::notifyOnScreen("The tournament has ended.", &UIManager::tournPtsSprite, "");
    }
    if (ui != nullptr && ui->tournDoJoin) {
        tournActive = true;
        tournScore = 0;
        tournStatus = 3;
        tournClaimedReward = false;
        // The time is cut down to the start of its day before formatting, so two joins on the same
        // day store the same text.
        tournLastDate = platform::Culture::formatDate(std::chrono::sys_seconds(std::chrono::floor<std::chrono::days>(currTime)));
        checkTitleData();
        achTournamentsValue = NumberRules::addSaturated(achTournamentsValue, 1);
        // Tested for equality rather than "at least", so counts already past the requirement do
        // not announce it again.
        if (achTournamentsValue == getAchNeededValues("tournaments")) {
            // The first join reaches the ladder's first requirement, one tournament.
            if (achTournamentsValue == 1) {
                AnalyticsEvents::SendEvent("ZRK_tournament");
                // The one message sent as it stands, without the "User  " form.
                AttributionEvents::CallCustomEvent(
                    AttributionEvents::token(&platform::ServiceSettings::attributionEventTournament), "tournament",
                    "participates in the first tournament");
            }
            announceAchievement("tournaments");
        }
        // Reached with the 60th join; the flag keeps later joins from repeating the notice.
        if (!lbTitleTournJoined && achTournamentsValue > 59) {
            lbTitleTournJoined = true;
            UIManager::notifyOnScreen(LeaderboardTitles::unlockedText(LeaderboardTitles::Kind::Challenge, "Gladiator"),
                                      &UIManager::tournPtsSprite, "+25%");
        }
        sendDesktopAchievements(kTournamentAchievements, achTournamentsValue);
        ui->tournDoJoin = false;
    }

    // Everything still scheduled in this battle (payouts, wave ends, hits) ends with it.
    swarmEnemyActiveTime = 0;
    if (EnemyManager::Instance != nullptr) EnemyManager::Instance->removeAllEnemies(true);
    if (ui != nullptr) {
        ui->updSwarmEnemyButton();
        ui->updTankEnemyButton();
        ui->updTechEnemyButton();
    }

    if (towers != nullptr) {
        for (Commander* commander : towers->listCommanders) commander->park();
        towers->deselectCommander();
        for (Tower* tower : towers->allTowers) {
            tower->level = 1;
            tower->levelCost = 5;
            tower->levelDps = tower->baseDps;
            tower->skillCooldownTimer1 = tower->getSkillCooldownTime(1);
            tower->skillCooldownTimer2 = tower->getSkillCooldownTime(2);
            tower->skillCooldownTimer3 = tower->getSkillCooldownTime(3);
            tower->skillCooldownTimer4 = tower->getSkillCooldownTime(4);
            // The enemies were removed above, so a target kept from the old battle must not carry
            // over into the new one.
            tower->targetEnemy = nullptr;
            tower->onPlaceNum = 0;
            tower->gameObject().setWorldPosition(Tower::parkedPosition);
            if (tower->pet != nullptr) tower->pet->gameObject().setWorldPosition(Tower::parkedPosition);
        }
        // The towers left every slot, the old map's too: no hidden slot may keep a parked tower.
        towers->emptyAllSlots();
        towers->selectedTower = nullptr;
        towers->selectedPlacement = nullptr;
        towers->hideSelectedTowerPanel();
        towers->updateRangeCircle();
        towers->updatePassiveDisplays();
    }

    // Needs the old run's highest wave: after the reset it would see 0 and return the floor of 50
    // every time.
    prestigeReqWave = nextPrestigeReqWave(currHighestWave);
    leadPrestiges = NumberRules::addSaturated(leadPrestiges, 1);
    // Before the reset: the push carries the old run's highest wave.
    updateLeaderboards(tournActive);
    if (ui != nullptr) {
        ui->updateLeaderboardTimer = 999.0f;
        ui->updateTournLeaderboardTimer = 999.0f;
    }

    baseEnemyHp = 10.0;
    baseHpAtStage = 10.0;
    currHighestWave = 0;
    onWaveNum = 1;
    highestBossWave = 0;
    prestigePointsEarned = 0.0;
    resGold = 5.0;
    // Only the counters of the current run go back to zero. The ach values, such as the highest
    // wave ever reached, stay.
    statCurrRunEnergy = 0;
    statCurrRunTime = 0;
    statCurrRunTimeAdj = 0;
    statCurrRunWavesPassed = 0;
    statCurrRunWavesFailed = 0;
    statCurrRunExp = 0.0;
    statCurrRunGold = 0.0;
    statCurrRunHighestGoldDrop = 0.0;
    statCurrRunTechsKilled = 0;
    statCurrRunSkills = 0;
    statCurrRunEnemiesKilled = 0;
    statCurrRunTanksKilled = 0;
    statCurrRunSpells = 0;

    if (ui != nullptr) {
        // The confirmation never hands over a map that does not exist; a caller that did gets the first.
        onMapNum = ui->newMapNum >= 0 && ui->newMapNum < UIManager::kMapCount ? ui->newMapNum : 0;
        ui->showMap(onMapNum);
        ui->updSpaceBg();
        // The perks chosen for the new map replace the old ones only now, after the old run's
        // points were paid and its leaderboard push was made.
        mapPerk1 = ui->newMapPerk1;
        mapPerk2 = ui->newMapPerk2;
        mapPerk3 = ui->newMapPerk3;
    }

    prestigeTempLevel1 = prestigeTempLevel2 = prestigeTempLevel3 = 0;
    // All three slots are emptied before the first draw, so the old run's boosts can come up
    // again. Each draw then sees the ones stored before it, from 20, 19 and 18 free boosts, and
    // the three always differ.
    prestigeTempType1.clear();
    prestigeTempType2.clear();
    prestigeTempType3.clear();
    prestigeTempType1 = getNewPrestigeTempBoosts();
    prestigeTempType2 = getNewPrestigeTempBoosts();
    prestigeTempType3 = getNewPrestigeTempBoosts();
    tempPrestigeMaxTemps = 0;
    for (bool GameManager::*flag : {&GameManager::tempPrestigeMax1, &GameManager::tempPrestigeMax2,
                                    &GameManager::tempPrestigeMax3, &GameManager::tempPrestigeMax4,
                                    &GameManager::tempPrestigeMax5, &GameManager::tempPrestigeMax6})
        this->*flag = false;

    // The new map's slots were emptied with every other map's when the towers left them.
    setMapPlacementsPath();
    if (towers != nullptr) towers->checkEvolveParticles();

    for (const SpellFields& spell : kSpellFields) {
        this->*spell.activeTime = 0.0f;
        this->*spell.cooldownTime = 0.0f;
    }
    if (ui != nullptr) ui->updateSpellsPanel();

    achPrestigesValue = NumberRules::addSaturated(achPrestigesValue, 1);
    if (achPrestigesValue == getAchNeededValues("prestiges")) announceAchievement("prestiges");
    addValToMission("prestiges", 1);
    // At most one step of the ladder is taken per prestige. The added boost enters
    // getPrestigePtsGlobalBonus, but this prestige's points were already paid above, so it does
    // not change them.
    if (const auto* next = LeaderboardTitles::nextStep(LeaderboardFlair::ladder(LeaderboardFlair::Ladder::Prestiges), lbTitlePrestigePtsLvl, achPrestigesValue)) {
        ++lbTitlePrestigePtsLvl;
        lbTitlePrestigePtsBoost += next->step;
        UIManager::notifyOnScreen(LeaderboardTitles::ladderText("Prestiges"), &UIManager::prestigePtsSprite,
                                  next->bonusText);
    }
    sendDesktopAchievements(kPrestigeAchievements, achPrestigesValue);

    if (ui != nullptr) {
        ui->updateWavePanel();
        ui->updateResPanel();
        ui->updTournButton();
    }
    updEverything();
    if (ui != nullptr) {
        ui->updPrestigeButton();
        engine::setShown(ui->prestigeWhiteBg, false);
        ui->clickedPlayPauseButton(false);
        // The arrow appears on the first three prestiges whatever the wave, and after that for as
        // long as the highest wave ever reached is below 100. The saturating count cannot wrap
        // round and start the hints over.
        if (showedPauseArrowPrestige < 3 || achHighestWaveValue <= 99) {
            showedPauseArrowPrestige = NumberRules::addSaturated(showedPauseArrowPrestige, 1);
            engine::setShown(ui->arrowToPlayButton, true);
        }
    }
    // The new wave comes only after the enemy health, wave number, map and path have been set, so
    // it is not built from the old run's values.
    if (EnemyManager::Instance != nullptr) EnemyManager::Instance->spawnNewWave();

    if (ui != nullptr) {
        // A prompt with nowhere to lead on this platform counts as one that may no longer appear
        // (its flag stays as it is).
        switch (prestigePromptFor(achPrestigesValue, showRatePanel && UIManager::rateMePanelLeadsSomewhere(),
                                  showDiscordPopup && UIManager::discordPanelLeadsSomewhere())) {
            case PrestigePrompt::Guide: engine::setShown(ui->faqPrompt, true); break;
            case PrestigePrompt::Rating: ui->openRateMePanel(); break;
            case PrestigePrompt::Community: engine::setShown(ui->discordPanel, true); break;
            case PrestigePrompt::None: break;
        }
    }
    // Reports prestigeLastWave, because currHighestWave is already 0 here.
    engine::Log::info("prestige " + std::to_string(achPrestigesValue) + " at wave " + std::to_string(prestigeLastWave) +
                      ": the next run starts on map " + std::to_string(onMapNum) + " and asks for wave " +
                      std::to_string(prestigeReqWave));
    // Saving comes last, so the stored record holds the finished reset together with the new map,
    // boosts and requirement, not a state halfway between two runs.
    if (DataManager::Instance != nullptr) DataManager::Instance->saveData(true);
}
