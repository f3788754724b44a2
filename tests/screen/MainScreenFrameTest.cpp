// The main screen's frame step on the game's scene: the pause it derives from what is shown, the
// order of its stops, the boost timers, the back key's table, the play and pause buttons and quit.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "tests/support/BattleHarness.h"

namespace {

// A loaded game that has not pressed Play yet: it stands paused with Play shown.
struct MainScreen {
    // Loads a full battle with a fixed seed and the tutorial already done, but leaves Play
    // untouched. The game is therefore paused until a test calls play(), and a test that needs
    // running time has to do that first.
    MainScreen() : h({.seed = 1, .doneTut = true, .infoLog = true, .pressPlay = false}) { h.loadBattle(); }

    // A plain object standing in for a panel the scene does not hold yet.
    engine::GameObject& panel(const std::string& name, bool shown) {
        // The object joins the active scene and the scene owns it, so the returned reference may
        // be stored in a UIManager or TowerManager pointer for as long as this game lives.
        engine::GameObject& o = h.engine().activeScene().createObject(name);
        o.setActive(shown);
        return o;
    }
    void play() { h.ui().clickedPlayPauseButton(true); }

    BattleHarness h;
};

// The same for the tests that use one game.
class MainScreenTest : public ::testing::Test, protected MainScreen {};

// Every case builds its own game, so a panel pointer or flag set by one case cannot leak into the
// next.
TEST(MainScreen, ThePauseFollowsWhatIsShown) {
    struct Case {
        const char* what;
        std::function<void(MainScreen&)> setUp;
        bool paused;
    };
    const Case cases[] = {
        {"nothing shown", [](MainScreen& t) { t.play(); }, false},
        {"the play button (not pressed yet)", [](MainScreen&) {}, true},
        {"the play button again after pause",
         [](MainScreen& t) {
             t.play();
             t.h.ui().clickedPlayPauseButton(false);
         },
         true},
        {"the defeat countdown",
         [](MainScreen& t) {
             t.play();
             // Play is pressed before the panel is shown, so the Play button is hidden and the
             // countdown is the sole reason left for the pause. The white-out and cloud cover
             // cases work the same way.
             t.h.ui().defeatPanel->setActive(true);
         },
         true},
        {"the prestige white-out",
         [](MainScreen& t) {
             t.play();
             t.h.ui().prestigeWhiteBg = &t.panel("whiteOut", true);
         },
         true},
        {"the cloud-login cover",
         [](MainScreen& t) {
             t.play();
             t.h.ui().setCloudLoginCover = &t.panel("cloudCover", true);
         },
         true},
        {"a hidden parent does not hide the play button",
         [](MainScreen& t) { t.h.object("SafeArea").setActive(false); }, true},
        {"a tutorial step's pause holds with nothing shown",
         [](MainScreen& t) {
             t.play();
             t.h.data().doneTut = false;
             // The tutorial has to be marked as running for this to mean anything: with doneTut
             // false, the step's own pause holds although no button or panel asks for one.
             t.h.ui().setTutorialPause(true);
         },
         true},
        {"during the tutorial without its pause, the screens decide",
         [](MainScreen& t) {
             t.play();
             t.h.data().doneTut = false;
             // The flag is set by hand to the wrong value. The frame must overwrite it with false,
             // which proves that the pause is derived anew and not merely kept.
             t.h.gm().gameIsPaused = true;
         },
         false},
    };
    for (const Case& c : cases) {
        MainScreen t;
        c.setUp(t);
        t.h.frame();
        // The second frame derives the pause again from the same screen, so a value that flips
        // back and forth would show up here.
        t.h.frame();
        EXPECT_EQ(t.h.gm().gameIsPaused, c.paused) << c.what;
    }
}

// The countdown's end starts the stage over once, sets the timer back and stops the frame: that
// frame neither derives the pause nor reads the back key.
TEST_F(MainScreenTest, TheCountdownsEndStopsTheFrame) {
    play();
    h.frame();
    ASSERT_FALSE(h.gm().gameIsPaused);
    h.ui().defeatPanel->setActive(true);
    h.frame();
    ASSERT_TRUE(h.gm().gameIsPaused);
    // Short enough to run out within the one frame that the key press below drives, so the
    // countdown's end and the back key meet in the same frame.
    h.ui().defeatTimer = 0.01f;
    h.ui().bossRushActive = 2;  // the defeat ends a boss rush: it shows that the defeat ran
    h.pressKey(engine::Key::Escape);
    EXPECT_FALSE(h.shown("DefeatPanel"));
    EXPECT_EQ(h.ui().defeatTimer, UIManager::kDefeatSeconds);
    EXPECT_EQ(h.ui().bossRushActive, 0);
    EXPECT_TRUE(h.gm().gameIsPaused) << "the pause is derived on the next frame";
    EXPECT_FALSE(h.shown("QuitPanel")) << "the back key of that frame is not read";
    // A second run of the defeat would set this back to 0, so a 2 that survives the next frame
    // shows that the defeat did not repeat.
    h.ui().bossRushActive = 2;
    h.frame();
    EXPECT_FALSE(h.gm().gameIsPaused);
    EXPECT_EQ(h.ui().bossRushActive, 2) << "the defeat ran once";
}

// A boost's end refreshes what it changed once, on the frame its timer reaches 0.
TEST_F(MainScreenTest, EachBoostEndsOnce) {
    // Without Play the boost timers would stand still and neither boost would end.
    play();
    Tower& bee = h.placeTower("bee", 3);
    // Read before the damage boost's timer is set, so the later rise can be put down to the
    // doubled levelDps.
    const double before = bee.useDps;
    h.ui().videoAdDmgBoostTimer = 0.05f;
    h.ui().videoAdSpeedBoostTimer = 0.05f;
    // The speed has to be worked out again after the timer is set, so that the value read next
    // includes the boost. When the boost ends, exactly 1.0 must come off it.
    h.gm().setGameSpeed();
    const float boosted = h.gm().gameSpeed;
    // useDps is a derived value that changes when the stats are refreshed. Doubling its input
    // without a refresh turns it into a probe: it stays stale until something refreshes it.
    bee.levelDps *= 2.0;
    h.frame();
    EXPECT_EQ(bee.useDps, before) << "no refresh while the boost runs";
    // Together with the frame already run this is longer than the 0.05 s on both timers, so both
    // boosts end in here.
    h.advance(0.05f);
    EXPECT_LE(h.ui().videoAdDmgBoostTimer, 0.0f);
    EXPECT_GT(bee.useDps, before) << "the boost's end refreshed the stats";
    EXPECT_FLOAT_EQ(h.gm().gameSpeed, boosted - 1.0f);
    const double refreshed = bee.useDps;
    // The input changes once more after the boost is over. A refresh in any of the following
    // frames would carry it into useDps and break the equality below.
    bee.levelDps *= 2.0;
    h.advance(1.0f);
    EXPECT_EQ(bee.useDps, refreshed) << "and not every frame after";
}

// The same timer is watched in three states in turn: Play not pressed, tutorial running, and
// neither. The first two compare with exactly 5.0, so not even one frame's time may be taken off.
TEST_F(MainScreenTest, TheBoostTimersWaitWhilePausedAndDuringTheTutorial) {
    h.ui().videoAdGoldBoostTimer = 5.0f;
    h.advance(1.0f);
    EXPECT_EQ(h.ui().videoAdGoldBoostTimer, 5.0f) << "paused";
    play();
    // Switched off after Play was pressed, so the tutorial alone holds the timer back in this
    // second part.
    h.data().doneTut = false;
    h.advance(1.0f);
    EXPECT_EQ(h.ui().videoAdGoldBoostTimer, 5.0f) << "tutorial";
    h.data().doneTut = true;
    h.advance(1.0f);
    EXPECT_LT(h.ui().videoAdGoldBoostTimer, 5.0f);
}

TEST_F(MainScreenTest, PlayAndPauseSwapTheButtonsAndTheEnemiesWalkOrStand) {
    // Shown by hand so that the Play tap has something to hide.
    h.ui().arrowToPlayButton->setActive(true);
    // Called directly because the game is still paused, and the buttons need enemies on the board
    // to act on.
    h.enemies().spawnNewWave();
    const std::vector<Enemy*> wave = h.waveEnemies();
    ASSERT_FALSE(wave.empty());
    // Everyone starts from Idle, so a Move seen after the Play tap was set by that tap.
    for (Enemy* e : wave) e->animator->play("Idle");
    wave.front()->currHp = 0.0;  // a dying enemy keeps its animation
    h.frame();
    ASSERT_TRUE(h.gm().gameIsPaused);

    h.tap("PlayHudButton");
    EXPECT_FALSE(h.shown("PlayHudButton"));
    EXPECT_TRUE(h.shown("PauseHudButton"));
    EXPECT_FALSE(h.shown("ArrowToPlayButton"));
    EXPECT_FALSE(h.gm().gameIsPaused);
    EXPECT_EQ(wave.front()->animator->currentState(), "Idle");
    for (std::size_t i = 1; i < wave.size(); ++i) EXPECT_EQ(wave[i]->animator->currentState(), "Move");

    h.tap("PauseHudButton");
    EXPECT_TRUE(h.shown("PlayHudButton"));
    EXPECT_FALSE(h.shown("PauseHudButton"));
    EXPECT_TRUE(h.gm().gameIsPaused);
    // The loop starts at 1 because the front enemy has 0 health and is left out of the switch
    // between walking and standing.
    for (std::size_t i = 1; i < wave.size(); ++i) EXPECT_EQ(wave[i]->animator->currentState(), "Idle");
}

// Which shown panels one back key acts on: the first of the table's order, and only it.
TEST(MainScreen, TheBackKeyClosesTheFirstShownPanelOfItsOrder) {
    // The last two members have defaults, so a case names a platform or key just when it differs
    // from Escape on the desktop.
    struct Case {
        const char* what;
        std::function<void(MainScreen&)> setUp;
        std::function<void(MainScreen&)> check;
        std::string platform = "desktop";
        engine::Key key = engine::Key::Escape;
    };
    const Case cases[] = {
        {"nothing shown: the quit panel opens", [](MainScreen&) {},
         [](MainScreen& t) { EXPECT_TRUE(t.h.shown("QuitPanel")); }},
        {"the Android back key does the same", [](MainScreen&) {},
         [](MainScreen& t) { EXPECT_TRUE(t.h.shown("QuitPanel")); }, "android", engine::Key::Back},
        {"not on the iPhone", [](MainScreen&) {}, [](MainScreen& t) { EXPECT_FALSE(t.h.shown("QuitPanel")); }, "ios"},
        {"the quit panel first, the menu under it stays",
         [](MainScreen& t) {
             // Opens the towers menu, so that two closable panels are up at once and the order
             // decides which one goes.
             t.h.ui().clickedMainMenuButton(1);
             t.h.object("QuitPanel").setActive(true);
         },
         [](MainScreen& t) {
             EXPECT_FALSE(t.h.shown("QuitPanel"));
             EXPECT_TRUE(t.h.shown("TowersMainMenu"));
         }},
        {"a menu before the selected tower's panel",
         [](MainScreen& t) {
             t.h.towers().selectedTowerPanel = &t.panel("levelUpPanel", true);
             t.h.ui().clickedMainMenuButton(1);
             // Set so the check can see that closing the menu also clears this flag, while the
             // tower's panel stays open for the next key press.
             t.h.ui().isTowerBuildMenu = true;
         },
         [](MainScreen& t) {
             EXPECT_FALSE(t.h.shown("TowersMainMenu"));
             EXPECT_FALSE(t.h.ui().isTowerBuildMenu);
             EXPECT_TRUE(t.h.shown("levelUpPanel"));
             EXPECT_FALSE(t.h.shown("QuitPanel"));
         }},
        {"the tower details before a menu",
         [](MainScreen& t) {
             t.h.ui().clickedMainMenuButton(1);
             t.h.ui().towerInfoPanel = &t.panel("details", true);
         },
         [](MainScreen& t) {
             EXPECT_FALSE(t.h.shown("details"));
             EXPECT_TRUE(t.h.shown("TowersMainMenu"));
         }},
        {"the countdown at 7 s drops to 1.5 s",
         [](MainScreen& t) {
             t.h.ui().defeatPanel->setActive(true);
             t.h.ui().defeatTimer = 7.0f;
         },
         [](MainScreen& t) {
             // Compared exactly: the frame that cuts the countdown to 1.5 s must not also take its
             // own time off the new value.
             EXPECT_EQ(t.h.ui().defeatTimer, 1.5f);
             EXPECT_FALSE(t.h.shown("QuitPanel"));
         }},
        {"the countdown at 1 s keeps counting",
         [](MainScreen& t) {
             t.h.ui().defeatPanel->setActive(true);
             // Already below 1.5 s, so the key must not lift it back up. Only the frame's own time
             // comes off.
             t.h.ui().defeatTimer = 1.0f;
         },
         [](MainScreen& t) { EXPECT_FLOAT_EQ(t.h.ui().defeatTimer, 1.0f - BattleHarness::kFrame); }},
        {"the privacy panel must be answered",
         [](MainScreen& t) { t.h.ui().privacyPanel = &t.panel("privacy", true); },
         [](MainScreen& t) {
             // The key is used up without effect: the panel stays, and the quit panel does not
             // open as it would with nothing shown.
             EXPECT_TRUE(t.h.shown("privacy"));
             EXPECT_FALSE(t.h.shown("QuitPanel"));
         }},
        {"nothing during the tutorial, with a menu open",
         [](MainScreen& t) {
             t.h.ui().clickedMainMenuButton(1);
             t.h.data().doneTut = false;
         },
         [](MainScreen& t) {
             EXPECT_TRUE(t.h.shown("TowersMainMenu"));
             EXPECT_FALSE(t.h.shown("QuitPanel"));
         }},
        {"nothing under the battery saver",
         [](MainScreen& t) {
             // The cover and an open menu are up together. The menu staying open shows that the
             // key is stopped before the panels are looked at.
             t.h.ui().batterySaverCover = &t.panel("batterySaver", true);
             t.h.ui().clickedMainMenuButton(1);
         },
         [](MainScreen& t) {
             EXPECT_TRUE(t.h.shown("TowersMainMenu"));
             EXPECT_FALSE(t.h.shown("QuitPanel"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainScreen t;
        // Must be set before the key is pressed, because the same empty screen opens the quit
        // panel on desktop and Android but not on iOS.
        t.h.engine().app.platform = c.platform;
        c.setUp(t);
        t.h.pressKey(c.key);
        c.check(t);
    }
}

TEST_F(MainScreenTest, TwoBackKeysOpenAndCloseTheQuitPanel) {
    h.pressKey(engine::Key::Escape);
    EXPECT_TRUE(h.shown("QuitPanel"));
    // The open quit panel now comes first in the order, so the same key that opened it closes it.
    h.pressKey(engine::Key::Escape);
    EXPECT_FALSE(h.shown("QuitPanel"));
}

// The quit panel's backdrop takes the taps meant for the board behind it; Cancel closes it and
// Quit saves and ends the program.
TEST_F(MainScreenTest, TheQuitPanel) {
    play();
    h.pressKey(engine::Key::Escape);
    ASSERT_TRUE(h.shown("QuitPanel"));
    const engine::Camera* camera = engine::Camera::main(h.engine());
    // Aims at the screen point where a tower slot is drawn. Without the backdrop a tap there would
    // be meant for the slot, so the nearest hit has to be the quit panel.
    const auto hit = h.engine().raycast(camera->worldToScreen(h.object("ForestSlot1").worldPosition()));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object, &h.object("QuitPanel"));

    h.tap("QuitCancelButton");
    EXPECT_FALSE(h.shown("QuitPanel"));
    EXPECT_FALSE(h.engine().quitRequested());

    h.advance(1.1f);  // the device copy is written at most once a second
    h.pressKey(engine::Key::Escape);
    h.tap("QuitConfirmButton");
    // Quit raises a request on the engine and the test goes on running, which is why the stored
    // record can still be read afterwards.
    EXPECT_TRUE(h.engine().quitRequested());
    const std::string stored = h.data().preferences->getString(DataManager::kUserDataKey);
    EXPECT_FALSE(stored.empty()) << "the quit saved";
}

}  // namespace
