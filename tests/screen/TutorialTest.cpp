// The tutorial on the game's scene from a real new player's start: what each step shows and
// pauses, the text panels' lock, the kill steps, the end, and a restart midway.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/online/LoginManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiGraphic.h"
#include "engine/world/Animator.h"
#include "platform/PreferenceStore.h"
#include "platform/LocalServices.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/RecordedServices.h"
#include "tests/support/TutorialChain.h"

namespace {

using Names = std::vector<std::string>;

Names sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
}

// A new player's game once the intro is skipped and over.
void startAndSkipIntro(BattleHarness& h) {
    ASSERT_TRUE(h.advanceUntilLoaded());
    h.tap("IntroSkipButton");
    ASSERT_TRUE(h.advanceUntil([&] { return !h.shown("IntroScene"); }, 3.0f));
}

std::string storedUserData(BattleHarness& h) { return h.data().preferences->getString(DataManager::kUserDataKey); }

TEST(Tutorial, EachStepShowsItsObjectsAndHoldsOrLiftsThePause) {
    BattleHarness h(BattleHarness::newPlayer());
    startAndSkipIntro(h);
    Enemy& walker = *h.waveEnemies().front();
    for (const TutorialChainStep& s : tutorialChain()) {
        SCOPED_TRACE(s.step);
        if (std::string(s.step) != "welcome") h.ui().doTutorial(s.step);
        EXPECT_EQ(h.tutStep(), s.step);
        EXPECT_EQ(sorted(h.shownTutorialObjects()), sorted(s.shown));
        EXPECT_EQ(h.gamePaused(), s.paused);
        EXPECT_EQ(h.tutorialPaused(), s.paused);
    }
    // The welcome holds the game without touching the enemies; the later pauses stand them still.
    h.ui().doTutorial("spawn enemies close");
    EXPECT_EQ(walker.animator->currentState(), "Move");
    h.ui().doTutorial("unlock towers 1");
    EXPECT_EQ(walker.animator->currentState(), "Idle");
}

// Only the seven text panels take taps: a hint, arrow or glow that did would hide the slot, the
// button or the tab it points at.
TEST(Tutorial, OnlyTheTextPanelsTakeTaps) {
    BattleHarness h(BattleHarness::newPlayer());
    const engine::GameObject* root = h.ui().tutParent;
    ASSERT_NE(root, nullptr);
    std::vector<std::string> panels;
    for (auto field : UIManager::kTutorialTextPanels) panels.push_back((h.ui().*field)->name());
    std::function<void(const engine::GameObject&, bool)> visit = [&](const engine::GameObject& o, bool inPanel) {
        for (const auto& c : o.components()) {
            const auto* graphic = dynamic_cast<const engine::UiGraphic*>(c.get());
            if (graphic != nullptr && !inPanel) {
                EXPECT_FALSE(graphic->raycastTarget) << o.name();
            }
        }
        for (const engine::GameObject* child : o.children())
            visit(*child, inPanel || std::find(panels.begin(), panels.end(), child->name()) != panels.end());
    };
    visit(*root, false);
    for (const std::string& panel : panels) {
        const auto& button = h.component<engine::Button>(panel);
        EXPECT_EQ(button.dimmedColor, button.brightColor) << panel << ": a locked panel does not look dimmed";
    }
}

// A tap meant for one panel does not skip the next: it takes taps one second after it shows.
TEST(Tutorial, ATextPanelTakesTapsOneSecondAfterItShows) {
    BattleHarness h(BattleHarness::newPlayer());
    startAndSkipIntro(h);
    h.tap("TutWelcomePanel");
    ASSERT_EQ(h.tutStep(), "intro");
    h.advance(0.9f - BattleHarness::kFrame);
    h.tap("TutIntroPanel");
    EXPECT_EQ(h.tutStep(), "intro");
    h.advance(0.2f);
    h.tap("TutIntroPanel");
    EXPECT_EQ(h.tutStep(), "place tower 1");
    EXPECT_TRUE(h.shown("TutPlaceTowerGlow1"));
}

// The 4th and the 12th normal kill move the tutorial on; other kinds do not count.
TEST(Tutorial, TheFourthAndTwelfthNormalKillsMoveItOn) {
    BattleHarness h(BattleHarness::newPlayer());
    startAndSkipIntro(h);
    h.ui().doTutorial("spawn enemies close");
    auto kill = [&](const std::string& name) {
        Enemy& enemy = h.component<Enemy>(name);
        if (std::find(h.enemies().listCurrEnemies.begin(), h.enemies().listCurrEnemies.end(), &enemy) ==
            h.enemies().listCurrEnemies.end())
            h.releaseEnemy(name);
        enemy.takeDamage(1e12, false, nullptr, false, false, false, false);
    };
    h.gm().achEnemyKillsValue = 3;
    kill("MiniBoss1");
    EXPECT_EQ(h.gm().achEnemyKillsValue, 3);
    EXPECT_EQ(h.tutStep(), "spawn enemies close");
    EXPECT_FALSE(h.gamePaused());
    kill("Enemy1_1");
    EXPECT_EQ(h.tutStep(), "upgrade tower 1");
    EXPECT_TRUE(h.gamePaused());
    EXPECT_TRUE(h.shown("TutUpgradeTower1"));
    // Unchecked, as the kill rules write it: the 12th kill acts whatever the step.
    h.gm().achEnemyKillsValue = 11;
    kill("Enemy1_2");
    EXPECT_EQ(h.tutStep(), "unlock towers 1");
    kill("Enemy1_3");
    EXPECT_EQ(h.tutStep(), "unlock towers 1");
}

// The level-up panel, open since the level-up steps, covers the tab bar, and nothing may close it
// during the tutorial: the step that points at the towers tab closes it, or the tutorial locks.
TEST(Tutorial, TheTowersTabIsFreeToTapWhenTheStepPointsAtIt) {
    BattleHarness h(BattleHarness::newPlayer());
    startAndSkipIntro(h);
    h.placeTower("bee", 3);
    for (const char* step : {"intro", "place tower 1", "build tower 1", "spawn enemies", "spawn enemies close", "upgrade tower 1"})
        h.ui().doTutorial(step);
    h.tap("ForestSlot3");
    ASSERT_EQ(h.tutStep(), "upgrade tower 2");
    h.ui().doTutorial("upgrade tower 3");
    ASSERT_TRUE(h.shown("SelectedTowerPanel"));
    h.ui().doTutorial("unlock towers 1");
    EXPECT_FALSE(h.shown("SelectedTowerPanel"));
    h.tap("TowersTab");
    EXPECT_EQ(h.tutStep(), "unlock towers 2");
    EXPECT_TRUE(h.shown("TowersUnlockPanel"));
}

class TutorialEnd : public ::testing::Test {
protected:
    // The tutorial run to its last panel, as its steps leave the game there.
    void runToBeginGame(BattleHarness& h) {
        recorded.attach(h.services().services());
        startAndSkipIntro(h);
        h.placeTower("bee", 3);
        for (const char* step : {"spawn enemies close", "unlock towers 1", "aura effects", "begin game"}) h.ui().doTutorial(step);
        h.advance(1.1f);
    }
    RecordedEvents recorded;
    RecordedAnalytics& analytics = recorded.analytics;
    RecordedAttribution& attribution = recorded.attribution;
};

TEST_F(TutorialEnd, TheLastPanelSavesOnceSendsItsEventsOnceAndTheGameRunsOn) {
    BattleHarness h(BattleHarness::newPlayer());
    runToBeginGame(h);
    h.data().saveData(true);
    EXPECT_TRUE(storedUserData(h).empty()) << "nothing is saved during the tutorial";

    h.tap("TutBeginGame");
    EXPECT_TRUE(h.data().doneTut);
    EXPECT_FALSE(storedUserData(h).empty()) << "saved at the end";
    EXPECT_EQ(std::count(analytics.events.begin(), analytics.events.end(), "ZRK_finish_tutorial"), 1);
    ASSERT_EQ(attribution.events.size(), 1u);
    EXPECT_EQ(attribution.events[0].first, h.services().settings.attributionEventFinishedTutorial);
    EXPECT_EQ(attribution.events[0].second, (platform::PartnerParameters{{"finish_tutorial", "User  finishes the tutorial"}}));
    EXPECT_FALSE(h.shown("TutParent"));
    EXPECT_TRUE(h.shown("PauseHudButton"));
    EXPECT_FALSE(h.shown("PlayHudButton"));
    EXPECT_EQ(h.gm().showedPauseArrowStart, 0);
    EXPECT_TRUE(h.object("TowersUnlockPanel").activeSelf()) << "the towers menu opens next on its card decks";

    const engine::Vec3 before = h.waveEnemies().front()->gameObject().worldPosition();
    h.advance(1.0f);
    EXPECT_FALSE(h.gamePaused());
    EXPECT_NE(h.waveEnemies().front()->gameObject().worldPosition(), before) << "the game runs";
    h.tap("PauseHudButton");
    h.frame();
    EXPECT_TRUE(h.gamePaused()) << "and takes its pause button";
}

// The privacy panel follows the tutorial's end only off the desktop, while it is still to accept.
TEST_F(TutorialEnd, ThePrivacyPanelShowsOnlyOffTheDesktop) {
    struct Case {
        const char* platform;
        bool toAccept, shown;
    };
    for (const Case& c : {Case{"desktop", true, false}, Case{"android", true, true}, Case{"android", false, false}}) {
        SCOPED_TRACE(std::string(c.platform) + (c.toAccept ? ", to accept" : ", accepted"));
        BattleHarness::Options options = BattleHarness::newPlayer();
        options.platform = c.platform;
        BattleHarness h(options);
        engine::GameObject& privacy = h.engine().activeScene().createObject("privacyPanel");
        privacy.setActive(false);
        h.ui().privacyPanel = &privacy;
        runToBeginGame(h);
        h.gm().showPrivacyPolicyPanel = c.toAccept;
        h.tap("TutBeginGame");
        EXPECT_EQ(privacy.activeSelf(), c.shown);
    }
}

// Nothing is saved before the end, so a player who quits midway is a new player again.
TEST(Tutorial, QuittingMidwayStartsAgainFromTheWelcome) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("vorlanth-tutorial-restart-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        BattleHarness::Options options = BattleHarness::newPlayer();
        options.dataDir = dir;
        BattleHarness h(options);
        startAndSkipIntro(h);
        h.placeTower("bee", 3);
        h.ui().doTutorial("unlock towers 2");
        h.engine().sendApplicationQuit();
    }
    BattleHarness::Options options = BattleHarness::newPlayer();
    options.dataDir = dir;
    BattleHarness h(options);
    ASSERT_TRUE(h.advanceUntilLoaded());
    EXPECT_EQ(h.tutStep(), "welcome");
    EXPECT_TRUE(h.shown("IntroScene"));
    EXPECT_EQ(h.towers().bee->onPlaceNum, 0);
    std::filesystem::remove_all(dir);
}

}  // namespace
