// The special enemies on the real scene: the HUD buttons of the mob, the tank and the necromancer,
// their panels and starts, the paid health cuts, and the enemies leaving the path. Each panel is
// pictured in build/test-pictures.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/online/LoginManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "platform/Culture.h"
#include "platform/LocalServices.h"
#include "tests/support/BattleHarness.h"

namespace {

void picture(BattleHarness& h, const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(VORLANTH_TEST_PICTURES) / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    h.writeFramePng(file);
}

void connect(bool on) { LoginManager::Instance->isConnectedBackend = on; }

int registrations(BattleHarness& h, const Enemy* enemy) {
    const auto& current = h.enemies().listCurrEnemies;
    return static_cast<int>(std::count(current.begin(), current.end(), enemy));
}

// A player who may call the tank: connected, past wave 100, one tank killed before.
void readyForTank(GameManager& gm) {
    connect(true);
    gm.achHighestWaveValue = 150;
    gm.achTankKillsValue = 1;
    gm.tankEnemyNextTime = platform::Culture::formatDate(gm.currTime);
    gm.tankEnemyCurrHp = gm.tankEnemyMaxHp = 4.0e9;
    gm.tankHpReduction = 0;
    gm.resGold = 5.0e8;
}

// A player who may call the necromancer: past wave 400, the energy for its price.
void readyForNecromancer(GameManager& gm) {
    gm.achHighestWaveValue = 450;
    gm.achTechKillsValue = 1;
    gm.resEnergy = 200;
    gm.techEnemyCost = 50;
    gm.techEnemyCurrHp = gm.techEnemyMaxHp = 1.0e11;
}

TEST(Activities, TheHudShowsTheMobTankAndNecromancerStates) {
    BattleHarness h;
    h.startBattle();
    GameManager& gm = h.gm();
    // No wave walks to the path's end (its defeat would pause the clocks).
    h.enemies().removeAllEnemies(false);
    connect(true);
    gm.achHighestWaveValue = 450;
    gm.resEnergy = 1000;
    gm.tankEnemyNextTime = platform::Culture::formatDate(gm.currTime + std::chrono::seconds(3 * 3600 + 125));
    h.ui().updSwarmEnemyButton();
    h.ui().updTankEnemyButton();
    h.ui().updTechEnemyButton();
    EXPECT_EQ(h.text("SwarmHudButtonText"), "Ready!");
    EXPECT_EQ(h.color("SwarmHudButtonText"), UIManager::yellow);
    EXPECT_EQ(h.text("TankHudButtonText"), "3h 2m");
    EXPECT_EQ(h.color("TankHudButtonIcon"), UIManager::colorWhite125a);
    EXPECT_EQ(h.text("TechHudButtonText"), "Ready!");

    // The mob runs its 30 seconds, then the cooldown counts minutes and seconds from 20m 0s.
    h.tap("SwarmHudButton");
    EXPECT_EQ(h.text("SwarmPanelGoldText"), "<color=yellow>3.0x</color> Gold Drops");
    picture(h, "swarm-panel");
    h.tap("SwarmPanelButton");
    EXPECT_FALSE(h.shown("SwarmPanel"));
    EXPECT_EQ(h.text("SwarmHudButtonText"), "30s");
    EXPECT_EQ(h.color("SwarmHudButtonText"), UIManager::green);
    h.advance(1.0f);
    EXPECT_EQ(h.text("SwarmHudButtonText"), "29s");
    picture(h, "activities-hud");
    h.advance(29.0f);
    EXPECT_EQ(h.text("SwarmHudButtonText"), "20m 0s");
    EXPECT_EQ(h.color("SwarmHudButtonText"), UIManager::colorGreyLight200f);
    h.advance(1.0f);
    EXPECT_EQ(h.text("SwarmHudButtonText"), "19m 59s");
    // A stale start while the cooldown runs changes nothing.
    h.ui().doSwarmEnemy();
    EXPECT_EQ(gm.swarmEnemyActiveTime, 0);
    EXPECT_EQ(gm.swarmEnemyNextTime, 1199);
    // A panel left open on the cooldown turns to "Begin!" when it ends.
    gm.swarmEnemyNextTime = 1;
    h.ui().openSwarmEnemyMenu();
    EXPECT_EQ(h.text("SwarmPanelButtonText"), "Cooldown\n0m 1s");
    EXPECT_FALSE(h.interactable("SwarmPanelButton"));
    h.advance(1.0f);
    EXPECT_EQ(h.text("SwarmPanelButtonText"), "Begin!");
    EXPECT_TRUE(h.interactable("SwarmPanelButton"));
}

TEST(Activities, ANewPlayerStartsWithoutTheActivityButtonsAndTheTutorialsEndShowsThem) {
    BattleHarness h(BattleHarness::newPlayer());
    ASSERT_TRUE(h.advanceUntilLoaded());
    const std::vector<std::string> buttons{"SwarmHudButton", "TankHudButton", "TechHudButton", "TournHudButton"};
    for (const std::string& button : buttons) EXPECT_FALSE(h.object(button).activeSelf()) << button;
    h.ui().doTutorial("end tutorial");
    for (const std::string& button : buttons) EXPECT_TRUE(h.object(button).activeSelf()) << button;
}

TEST(Activities, ThePriceLadders) {
    // The tank's cut: 1e8 times 10, 9, ..., 2, then 2 a level; past a double's range the stand-in.
    for (auto [level, cost] : std::vector<std::pair<int, double>>{
             {0, 1e8}, {1, 1e9}, {2, 9e9}, {3, 7.2e10}, {10, 7.2576e14}, {985, 1.5e308}, {2000, 1.5e308}})
        EXPECT_DOUBLE_EQ(UIManager::tankReductionCost(level), cost) << "level " << level;
    // The necromancer's cut: 10,000 energy a level, at most 200,000 from level 19 on.
    for (auto [level, cost] : std::vector<std::pair<int, int>>{{0, 10000}, {1, 20000}, {18, 190000}, {19, 200000}, {500, 200000}})
        EXPECT_EQ(UIManager::techReductionCost(level), cost) << "level " << level;
    // The necromancer's price after each call, from 50.
    std::vector<int> prices{50};
    while (prices.back() < 25000) prices.push_back(UIManager::nextTechEnemyCost(prices.back()));
    for (auto [index, price] : std::vector<std::pair<std::size_t, int>>{
             {1, 100}, {9, 500}, {10, 600}, {19, 1500}, {20, 1750}, {33, 5000}, {34, 5500}, {43, 10000},
             {44, 11000}, {53, 20000}, {54, 22500}})
        EXPECT_EQ(prices.at(index), price) << "after " << index << " calls";
    EXPECT_EQ(UIManager::nextTechEnemyCost(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
}

TEST(Activities, TheTankPanelSellsACutAndStartsTheTankOnce) {
    BattleHarness h;
    h.startBattle();
    h.signInToBackend();
    h.services().backend.setClock(h.services().backend.now());
    GameManager& gm = h.gm();
    // The clock the tank's cooldown runs on is the backend's.
    const auto before = gm.currTime;
    gm.checkTimes(false);
    ASSERT_TRUE(h.advanceUntil([&] { return gm.currTime != before; }, 1.0f));
    readyForTank(gm);
    gm.achTankKillsValue = 0;
    connect(false);
    h.tap("TankHudButton");
    EXPECT_FALSE(h.shown("TankPanelHpReductionPanel"));
    EXPECT_EQ(h.text("TankPanelButtonText"), "Not Connected to Server");
    EXPECT_FALSE(h.interactable("TankPanelButton"));
    h.ui().updTankEnemyButton();
    EXPECT_EQ(h.text("TankHudButtonText"), "N/A");
    picture(h, "tank-panel-offline");

    // The cut: a quarter of the health, the full health never below 175,000 (then the cover).
    connect(true);
    gm.achTankKillsValue = 1;
    gm.tankEnemyCurrHp = gm.tankEnemyMaxHp = 600000.0;
    h.ui().openTankEnemyMenu();
    EXPECT_EQ(h.text("TankPanelHpText"), "600.00K / 600.00K HP");
    EXPECT_EQ(h.text("TankPanelHpReductionLevel"), "<i>(Lv. 0)</i>");
    ASSERT_TRUE(h.interactable("TankPanelHpReductionButton"));
    h.tap("TankPanelHpReductionButton");
    EXPECT_DOUBLE_EQ(gm.resGold, 4.0e8);
    EXPECT_EQ(gm.tankHpReduction, 1);
    EXPECT_DOUBLE_EQ(gm.tankEnemyCurrHp, 150000.0);
    EXPECT_DOUBLE_EQ(gm.tankEnemyMaxHp, 175000.0);
    EXPECT_EQ(h.text("TankPanelHpReductionLevel"), "(Lv. 1)");
    EXPECT_TRUE(h.shown("TankPanelHpReductionMaxCover"));
    EXPECT_FALSE(h.shown("TankPanelHpReductionButton"));
    picture(h, "tank-panel-reduction-max");

    // The 10x chance above 5 % offers the safe and the gamble start instead of the plain one.
    gm.tankEnemyCurrHp = gm.tankEnemyMaxHp = 4.0e9;
    gm.artGoldDrop10x = 6;
    h.ui().openTankEnemyMenu();
    EXPECT_FALSE(h.shown("TankPanelButton"));
    ASSERT_TRUE(h.shown("TankSpawnSafeButton"));
    EXPECT_EQ(h.text("TankSpawnSafeButtonText"), "Safe (3x Gold)");
    EXPECT_EQ(h.text("TankSpawnGambleButtonText"), "Gamble");
    picture(h, "tank-panel-safe-gamble");
    h.tap("TankSpawnSafeButton");
    Enemy* tank = h.enemies().tankBoss;
    EXPECT_FALSE(h.shown("TankPanel"));
    EXPECT_TRUE(h.ui().tankSpawnSafe);
    EXPECT_EQ(registrations(h, tank), 1);
    EXPECT_EQ(h.text("TankHudButtonText"), "Active");
    EXPECT_EQ(h.color("TankHudButtonText"), UIManager::green);
    EXPECT_EQ(platform::Culture::parseDate(gm.tankEnemyNextTime), gm.currTime + std::chrono::seconds(14400));
    EXPECT_EQ(h.sounds().back(), "enemy_bossSpawn");
    // Above a 5 % ten-fold chance the start is told to the backend, by its kind.
    ASSERT_TRUE(h.advanceUntil([&] { return !h.services().backend.playerEvents().empty(); }, 1.0f));
    EXPECT_EQ(h.services().backend.playerEvents().back().name, "customEvent_spawnTank_safe");

    // A second start from a panel drawn before (a stale click) only redraws: one tank, one entry.
    h.ui().doTankEnemy(false);
    EXPECT_EQ(registrations(h, tank), 1);
    EXPECT_TRUE(h.ui().tankSpawnSafe);
    // While the tank walks its cut stays dimmed and a click pays nothing: its health would be
    // written back over the cut.
    h.ui().openTankEnemyMenu();
    EXPECT_EQ(h.text("TankPanelButtonText"), "Active");
    EXPECT_FALSE(h.interactable("TankPanelHpReductionButton"));
    h.ui().upgTankHpReduction();
    EXPECT_DOUBLE_EQ(gm.resGold, 4.0e8);
    EXPECT_EQ(gm.tankHpReduction, 1);

    // At the path's end the tank leaves and its HUD button shows the cooldown.
    const auto& path = h.enemies().pathUseList;
    ASSERT_TRUE(h.advanceUntil([&] { return tank->isInGameArea; }, 1.0f));
    tank->onPathNum = static_cast<int>(path.size()) - 1;
    tank->gameObject().setWorldPosition(path.back()->worldPosition());
    ASSERT_TRUE(h.advanceUntil([&] { return registrations(h, tank) == 0; }, 1.0f));
    EXPECT_EQ(h.text("TankHudButtonText"), "4h 0m");
    EXPECT_EQ(h.color("TankHudButtonText"), UIManager::colorGreyLight200f);
    EXPECT_DOUBLE_EQ(gm.tankEnemyCurrHp, 4.0e9);
}

TEST(Activities, StoredValuesThatWouldMakeAPriceNegativeKeepTheirButtonsDimmed) {
    BattleHarness h;
    h.startBattle();
    GameManager& gm = h.gm();
    readyForTank(gm);
    readyForNecromancer(gm);
    gm.tankHpReduction = -1;
    gm.techHpReduction = -1;
    gm.resEnergy = 100000;
    h.ui().openTankEnemyMenu();
    EXPECT_FALSE(h.interactable("TankPanelHpReductionButton"));
    h.ui().openTechEnemyMenu();
    EXPECT_FALSE(h.interactable("TechPanelHpReductionButton"));
    h.ui().upgTechHpReduction();
    EXPECT_EQ(gm.resEnergy, 100000);
    gm.techHpReduction = 0;
    gm.techEnemyCost = 10;
    h.ui().openTechEnemyMenu();
    EXPECT_FALSE(h.interactable("TechPanelButton"));
    h.ui().doTechEnemy();
    EXPECT_EQ(gm.resEnergy, 100000);
    EXPECT_EQ(registrations(h, h.enemies().techBoss), 0);
}

TEST(Activities, TheNecromancerIsBoughtWithEnergyAndItsPriceClimbs) {
    BattleHarness h;
    h.startBattle();
    GameManager& gm = h.gm();
    readyForNecromancer(gm);
    gm.achHighestWaveValue = 350;
    gm.achTechKillsValue = 0;
    h.tap("TechHudButton");
    EXPECT_TRUE(h.shown("TechPanelButtonCover"));
    EXPECT_EQ(h.text("TechPanelButtonCoverText"), "Wave 400\nRequired");
    EXPECT_FALSE(h.shown("TechPanelButton"));
    EXPECT_EQ(h.text("TechHudButtonText"), "W.400");
    picture(h, "necromancer-panel-locked");

    gm.achHighestWaveValue = 450;
    gm.achTechKillsValue = 1;
    gm.misTitle1 = "techKills";
    gm.misValue1 = 0;
    h.ui().openTechEnemyMenu();
    EXPECT_TRUE(h.shown("TechPanelHpReductionPanel"));
    EXPECT_EQ(h.text("TechPanelButtonText"), "50");
    ASSERT_TRUE(h.interactable("TechPanelButton"));
    picture(h, "necromancer-panel");
    h.tap("TechPanelButton");
    EXPECT_EQ(gm.resEnergy, 150);
    EXPECT_EQ(gm.techEnemyCost, 100);
    EXPECT_EQ(gm.misValue1, 1);
    EXPECT_EQ(registrations(h, h.enemies().techBoss), 1);
    EXPECT_EQ(h.text("TechHudButtonText"), "Active");
    EXPECT_FALSE(h.shown("TechPanel"));
    // The open panel follows the necromancer's end.
    h.ui().openTechEnemyMenu();
    EXPECT_EQ(h.text("TechPanelButtonCoverText"), "Active");
    h.enemies().techBoss->initEnemy();
    h.enemies().listCurrEnemies.clear();
    h.ui().openTechEnemyMenu();
    EXPECT_TRUE(h.shown("TechPanelButton"));
    EXPECT_EQ(h.text("TechPanelButtonText"), "100");
}

}  // namespace
