// The special enemies on the real scene: the HUD buttons of the mob, the tank and the necromancer,
// their panels and starts, the paid health cuts, and the enemies leaving the path. Each panel is
// pictured in build/test-pictures.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/online/LoginManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "platform/Culture.h"
#include "tests/support/BattleHarness.h"

namespace {

void picture(BattleHarness& h, const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(VORLANTH_TEST_PICTURES) / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    h.writeFramePng(file);
}

void connect(bool on) { LoginManager::Instance->isConnectedBackend = on; }

TEST(Activities, TheHudShowsTheMobTankAndNecromancerStates) {
    BattleHarness h;
    h.startBattle();
    GameManager& gm = h.gm();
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
    h.tap("SwarmPanelButton");
    EXPECT_FALSE(h.shown("SwarmPanel"));
    EXPECT_EQ(h.text("SwarmHudButtonText"), "30s");
    EXPECT_EQ(h.color("SwarmHudButtonText"), UIManager::green);
    h.advance(1.0f);
    EXPECT_EQ(h.text("SwarmHudButtonText"), "29s");
    picture(h, "activities-hud");
}

}  // namespace
