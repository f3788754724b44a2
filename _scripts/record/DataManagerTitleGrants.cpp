// The one-time upgrade that grants the leaderboard titles a player earned before the titles
// existed. Each grant runs only while its title (or its ladder's fifth level) is still missing; the
// recalculation at the end of the loading picks the new bonuses up.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "_scripts/battle/TowerManager.h"
#include "_scripts/online/LeaderboardFlair.h"
#include "_scripts/online/LeaderboardTitleCounts.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/LeaderboardTitles.h"
#include "_scripts/screen/UIManager.h"

namespace {

using Icon = std::string UIManager::*;

// The five ladders whose fifth level came later: at level 4 with the goal met they climb to 5.
struct LadderGrant {
    // Pointers to members, so one loop can serve all the ladders; they name a field and are bound
    // to the running record only when a grant is checked.
    int GameManager::*level;
    float GameManager::*boost;
    // Added to the boost the lower levels built up, in the boost's own unit: 2.5 goes with the
    // toast's "+250%", 0.25 with "+25%".
    float boostStep;
    std::function<bool(const GameManager&)> goalMet;
    const char* ladderName;
    Icon icon;
    // Shown in the toast only; the amount that counts is boostStep, so the two must be changed
    // together.
    const char* bonusText;
};

using TitleKind = LeaderboardTitles::Kind;
using Counts = LeaderboardTitleCounts;
// The evolution titles compare their count for equality with this number, so it has to match the
// number of towers that can be counted; one tower short, 39, grants nothing.
constexpr int kRosterSize = 40;

// Unlike a ladder grant this carries no amount: granting sets the flag and nothing else in the
// record, and bonusText is only what the toast says.
struct TitleGrant {
    bool GameManager::*flag;
    // Takes the towers besides the record because the evolution titles count over the roster; the
    // other conditions ignore that argument.
    std::function<bool(const GameManager&, const TowerManager&)> earned;
    TitleKind kind;
    const char* titleName;
    Icon icon;
    const char* bonusText;
};

// The Gems Spent ladder's top step: the grant reads the ladder the purchases climb.
const LeaderboardTitles::LadderStep& gemsSpentTop() { return LeaderboardFlair::ladder(LeaderboardFlair::Ladder::GemsSpent).back(); }

// Goals on whole-number counters are written as "greater than the goal minus one": > 7499 first
// holds at wave 7500. Gems Spent takes its step, threshold and text from the ladder itself, so a
// change there reaches this grant too.
const std::array<LadderGrant, 5>& ladderGrants() {
    static const std::array<LadderGrant, 5> grants{{
        {&GameManager::lbTitleDpsLvl, &GameManager::lbTitleDpsBoost, 2.5f,
         [](const GameManager& gm) { return gm.achHighestWaveValue > 7499; }, "Highest Wave", &UIManager::dpsSprite,
         "+250%"},
        {&GameManager::lbTitleGoldDropLvl, &GameManager::lbTitleGoldDropBoost, gemsSpentTop().step,
         [](const GameManager& gm) { return gm.statGemsSpent >= gemsSpentTop().threshold; }, "Gems Spent",
         &UIManager::goldDropSprite, gemsSpentTop().bonusText},
        {&GameManager::lbTitleKillExpLvl, &GameManager::lbTitleKillExpBoost, 0.25f,
         [](const GameManager& gm) { return gm.achEnemyKillsValue > 49999999; }, "Enemy Kills",
         &UIManager::killExpSprite, "+25%"},
        {&GameManager::lbTitlePrestigePtsLvl, &GameManager::lbTitlePrestigePtsBoost, 1.0f,
         [](const GameManager& gm) { return gm.achPrestigesValue > 1999; }, "Prestiges", &UIManager::prestigePtsSprite,
         "+100%"},
        {&GameManager::lbTitleGameSpeedLvl, &GameManager::lbTitleGameSpeedBoost, 0.5f,
         [](const GameManager& gm) { return gm.achTimePlayedValue > 8639999; }, "Time Played",
         &UIManager::gameSpeedSprite, "+50%"},
    }};
    return grants;
}

// UIManager has no star sprite yet; that toast shows the info sprite.
const std::vector<TitleGrant>& titleGrants() {
    using TM = const TowerManager&;
    using GM = const GameManager&;
    // Built on the first call and kept; the conditions capture nothing and read the record they
    // are handed, so each run sees current values. The order of the rows is the order of the
    // toasts. Rows reading an lbTrack counter or statEnergyMax rely on refreshTitleTracks having
    // run before.
    static const std::vector<TitleGrant> grants{
        {&GameManager::lbTitleEvo3, [](GM, TM t) { return Counts::towersAtEvolution(t, 3) == kRosterSize; },
         TitleKind::Challenge, "Evolved", &UIManager::dpsSprite, "+25%"},
        {&GameManager::lbTitleEvo11,
         [](GM, TM t) { return Counts::towersAtEvolution(t, 11) == kRosterSize; }, TitleKind::Challenge,
         "Beast Tamer", &UIManager::killExpSprite, "+10%"},
        {&GameManager::lbTitleTotalEvolutions, [](GM g, TM) { return g.achEvolutionsValue > 999; }, TitleKind::Challenge,
         "Beastmaster", &UIManager::dpsSprite, "+50%"},
        {&GameManager::lbTitleMonsterLevel, [](GM g, TM) { return g.highestTowerLvl > 499; }, TitleKind::Challenge,
         "Monster Trainer", &UIManager::goldDropSprite, "+25%"},
        {&GameManager::lbTitleMaxedPets,
         [](GM g, TM) {
             // Kept in a local so that begin and end belong to the same array. One type with 5
             // maxed pets is enough here, while Dex Master needs the sum over the types to be 20:
             // counts of 5, 3, 0 and 0 earn this title but give a sum of only 8.
             const auto pets = Counts::maxedPetsByType(g);
             return *std::max_element(pets.begin(), pets.end()) == 5;
         },
         TitleKind::Challenge, "Pet Master", &UIManager::killExpSprite, "+10%"},
        {&GameManager::lbTitleCardPacks, [](GM g, TM) { return g.achCardPacksValue > 1499; }, TitleKind::Challenge,
         "Collector", &UIManager::cardsInDeckSprite, "+25%"},
        {&GameManager::lbTitleMaxedSpells,
         [](GM g, TM) { return Counts::maxedSpells(g) == 12; },
         TitleKind::Challenge, "Archmage", &UIManager::spellCdSprite, "-5%"},
        {&GameManager::lbTitleMaxEnergy, [](GM g, TM) { return g.statEnergyMax > 99999999; }, TitleKind::Challenge,
         "Energyholic", &UIManager::energySprite, "+3"},
        {&GameManager::lbTitleSwarmKills, [](GM g, TM) { return g.achSwarmKillsValue > 2499999; }, TitleKind::Challenge,
         "Mob Hunter", &UIManager::goldDropSprite, "+25%"},
        {&GameManager::lbTitleTankKills, [](GM g, TM) { return g.achTankKillsValue > 324; }, TitleKind::Challenge,
         "General", &UIManager::gemsSprite, "+10"},
        {&GameManager::lbTitlePerfectTank, [](GM g, TM) { return g.statPerfectTankProcs > 3; }, TitleKind::Challenge,
         "Perfect Tank", &UIManager::goldDropSprite, "+25%"},
        {&GameManager::lbTitleTechKills, [](GM g, TM) { return g.achTechKillsValue > 2749; }, TitleKind::Challenge,
         "Necromonger", &UIManager::techSprite, "+5"},
        {&GameManager::lbTitleTournJoined, [](GM g, TM) { return g.achTournamentsValue > 59; }, TitleKind::Challenge,
         "Gladiator", &UIManager::tournPtsSprite, "+25%"},
        {&GameManager::lbTitleTournChampion, [](GM g, TM) { return g.tournBestPlace == 1; }, TitleKind::Challenge,
         "Champion", &UIManager::infoSprite, ""},
        {&GameManager::lbTitleCompleteAch,
         [](GM g, TM) { return Counts::achievementsAtLevel10(g) == 20; },
         TitleKind::Challenge, "Completionist", &UIManager::dailyFlatSprite, "+5x"},
        {&GameManager::lbTitleHoarder, [](GM g, TM) { return g.lbTrackHoarder > 9999; }, TitleKind::SecretCyan,
         "Hoarder", &UIManager::gemsSprite, "+5"},
        {&GameManager::lbTitleThePowerful, [](GM g, TM) { return g.lbTrackThePowerful > 249; }, TitleKind::SecretCyan,
         "The Powerful", &UIManager::techSprite, "+5"},
        {&GameManager::lbTitleDexMaster, [](GM g, TM) { return g.lbTrackDexMaster == 20; }, TitleKind::SecretCyan,
         "Dex Master", &UIManager::petPerksSprite, "+50%"},
        {&GameManager::lbTitlePredator, [](GM g, TM) { return g.lbTrackPredator > 24999999; }, TitleKind::SecretBold,
         "Predator", &UIManager::killExpSprite, "+10%"},
        {&GameManager::lbTitleTheStinger, [](GM g, TM) { return g.lbTrackTheStinger > 4999999; }, TitleKind::SecretBold,
         "The Stinger", &UIManager::dpsSprite, "+25%"},
        {&GameManager::lbTitleImBatman, [](GM g, TM) { return g.lbTrackImBatman > 29; }, TitleKind::SecretBold,
         "Im Batman", &UIManager::goldDropSprite, "+25%"},
        {&GameManager::lbTitleScorpionKing, [](GM g, TM) { return g.lbTrackScorpionKing > 29; }, TitleKind::SecretBold,
         "The Real Scorpion King", &UIManager::critDmgSprite, "+25%"},
    };
    return grants;
}

// The progress counters the secret titles read, brought up to what the record already shows.
void refreshTitleTracks(GameManager& gm, const TowerManager& towers) {
    // A highest-ever statistic: the current balance can only raise it.
    gm.statEnergyMax = std::max(gm.statEnergyMax, gm.resEnergy);
    // Plain copies, not maxima: these two counters follow their source even when it is lower than
    // the stored value.
    gm.lbTrackHoarder = gm.statGemsMax;
    gm.lbTrackThePowerful = gm.techHpReduction;
    // Cleared first because the loop adds to it; otherwise a second run would count the same pets
    // again.
    gm.lbTrackDexMaster = 0;
    for (int maxed : Counts::maxedPetsByType(gm)) gm.lbTrackDexMaster += maxed;
    // The best single tower counts, not the sum: two towers with 15,000,000 kills each leave the
    // counter at 15,000,000, below the 25,000,000 the title asks for. A higher stored value is
    // kept.
    for (const Tower* tower : towers.allTowers)
        if (tower) gm.lbTrackPredator = std::max(gm.lbTrackPredator, tower->statKills);
    // A tower that is not there leaves its counter at the stored value.
    if (towers.bee) gm.lbTrackTheStinger = towers.bee->statKills;
    if (towers.bat) gm.lbTrackImBatman = towers.bat->evolveLvl;
    if (towers.scorpion) gm.lbTrackScorpionKing = towers.scorpion->evolveLvl;
}

}  // namespace

// Needs the record and the tower manager to exist, with their saved values loaded. Running it
// again grants nothing twice, since a raised level and a set flag both exclude their row.
void DataManager::grantEarlierLeaderboardTitles() {
    GameManager& gm = *GameManager::Instance;
    const TowerManager& towers = *TowerManager::Instance;
    for (const LadderGrant& grant : ladderGrants()) {
        // Exactly level 4: a ladder at level 3 is skipped even with the goal met, and one at 5
        // already holds its boost. At level 4 with highest wave 7500, the level becomes 5 and the
        // boost grows by 2.5.
        if (gm.*grant.level != 4 || !grant.goalMet(gm)) continue;
        gm.*grant.level = 5;
        gm.*grant.boost += grant.boostStep;
        UIManager::notifyOnScreen(LeaderboardTitles::ladderText(grant.ladderName), grant.icon, grant.bonusText);
    }
    // Has to come before the title loop, whose secret titles would otherwise be judged by outdated
    // counters.
    refreshTitleTracks(gm, towers);
    for (const TitleGrant& grant : titleGrants()) {
        // The flag is tested first, so owned titles skip the counting over towers, pets and
        // spells.
        if (gm.*grant.flag || !grant.earned(gm, towers)) continue;
        gm.*grant.flag = true;
        UIManager::notifyOnScreen(LeaderboardTitles::unlockedText(grant.kind, grant.titleName), grant.icon,
                                  grant.bonusText);
    }
}
