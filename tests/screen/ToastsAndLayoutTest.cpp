// The toast stack on the game's scene, the HUD rects that rise over the selection's panel, the
// camera on narrow screens and the HUD's texts.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "tests/support/BattleHarness.h"

namespace {

// Runs on a loaded battle. Slots are numbered two ways: toasts() counts from 0 and the NotifPanel
// objects from 1, so toasts()[0] belongs to NotifPanel1.
class Toasts : public ::testing::Test {
protected:
    Toasts() { h.loadBattle(); }
    // The bonus text is built from the description, so a check can tell whether both moved to a
    // slot together.
    void post(const std::string& desc) { h.ui().doNotification(desc, h.ui().infoSprite, "+" + desc); }
    // Goes through the slots from the top index down the list and skips hidden ones, so a position
    // in the result is not a slot number once a slot is hidden.
    std::vector<std::string> shownDescs() const {
        std::vector<std::string> descs;
        for (const Toast& t : h.toasts())
            if (t.shown) descs.push_back(t.desc);
        return descs;
    }
    float rowY(int slot) const { return h.object("NotifPanel" + std::to_string(slot)).rect.anchoredPosition.y; }

    BattleHarness h;
};

TEST_F(Toasts, FivePostsKeepTheNewestThreeWithTheNewestInSlotOne) {
    for (const char* desc : {"a", "b", "c", "d", "e"}) {
        post(desc);
        // The gap gives each toast its own hide time. Five posts take 5 seconds, less than the 8 a
        // toast lasts, so "a" and "b" are gone because newer posts pushed them out, not because
        // they ran out.
        h.advance(1.0f);
    }
    EXPECT_EQ(shownDescs(), (std::vector<std::string>{"e", "d", "c"}));
    const auto toasts = h.toasts();
    EXPECT_EQ(toasts[0].bonusText, "+e");
    EXPECT_EQ(toasts[0].icon, h.ui().infoSprite);
    EXPECT_GT(toasts[0].hideAfterTime, toasts[1].hideAfterTime) << "times move with their toasts";
    std::vector<std::string> sounds = h.sounds();
    // Posts whose toasts were pushed out count too: one sound for each post.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "gen_notification"), 5);
}

// Contents move up a slot; whether a slot shows does not move with them.
TEST_F(Toasts, AHiddenSlotStaysHiddenWhenContentsMoveIn) {
    post("old");
    h.advance(5.0f);
    post("middle");
    // Nine seconds have passed: "old" was due at 8, while "middle", posted at 5, is due at 13.
    h.advance(4.0f);  // "old" ran out in slot 2
    ASSERT_EQ(shownDescs(), std::vector<std::string>{"middle"});
    // Contents shift to "new", "middle", "old". Just one more slot is turned on, the second, which
    // "old" had left hidden.
    post("new");
    const auto toasts = h.toasts();
    EXPECT_TRUE(toasts[0].shown);
    EXPECT_TRUE(toasts[1].shown) << "the first hidden slot shows";
    EXPECT_EQ(toasts[1].desc, "middle");
    EXPECT_FALSE(toasts[2].shown) << "slot 3 took the old toast's contents but stays hidden";
    EXPECT_EQ(toasts[2].desc, "old");
}

// Real time runs the toasts, whatever the game does.
TEST(ToastsWhilePaused, ASlotHidesEightSecondsAfterItsPost) {
    // Without the play press the game stays paused, so game time cannot be what hides the toast.
    BattleHarness h({.seed = 1, .doneTut = true, .pressPlay = false});
    h.loadBattle();
    h.frame();
    ASSERT_TRUE(h.gm().gameIsPaused);
    h.ui().doNotification("tip", h.ui().infoSprite, "");
    h.advance(7.9f);
    EXPECT_TRUE(h.toasts()[0].shown);
    // 7.9 + 0.2 = 8.1 seconds; checking on both sides of 8 leaves room for the frame steps.
    h.advance(0.2f);
    EXPECT_FALSE(h.toasts()[0].shown);
}

TEST_F(Toasts, TheStackStandsAboveWhatTheBottomShows) {
    engine::GameObject& levelUp = h.engine().activeScene().createObject("levelUpPanel");
    engine::GameObject& offline = h.engine().activeScene().createObject("offlineNotice");
    h.towers().selectedTowerPanel = &levelUp;
    h.ui().notifDisconnected = &offline;
    struct Case {
        bool selection, offlineNotice;
        float b;
    };
    // The selection wins over the offline notice: with both showing the base is 87, not 87 + 42.
    for (const Case& c : {Case{true, true, 87.0f}, Case{true, false, 87.0f}, Case{false, true, 42.0f},
                          Case{false, false, 0.0f}}) {
        levelUp.setActive(c.selection);
        offline.setActive(c.offlineNotice);
        h.ui().updNotifPanelPos();
        // The canvas is y-down: each row stands that high above the stack's bottom edge.
        EXPECT_EQ(rowY(1), -(c.b + 156.0f)) << c.b;
        // Rows are 42 apart: with the offline notice alone, row 2 stands at 42 + 198 = 240, so y
        // is -240.
        EXPECT_EQ(rowY(2), -(c.b + 198.0f)) << c.b;
        EXPECT_EQ(rowY(3), -(c.b + 240.0f)) << c.b;
    }
}

// The toasts let taps through to the board under them.
TEST_F(Toasts, TakeNoTaps) {
    post("tip");
    h.frame();
    const engine::GameObject& toast = h.object("NotifPanel1");
    // A hidden toast would take no taps either, and the check below would pass without proving
    // anything.
    ASSERT_TRUE(toast.activeInHierarchy());
    const engine::Rect r = engine::Canvas::of(h.engine()).screenRectOf(toast);
    EXPECT_FALSE(h.engine().isPointerOverUi({r.x + r.w / 2.0f, r.y + r.h / 2.0f}));
}

TEST(HudRects, RiseOverTheSelectionOnlyOnNarrowScreens) {
    struct Case {
        engine::Vec2 screen;
        float raised;
    };
    // Width over height decides: 0.5 raises the rects by 180, 0.7 leaves them where they are.
    for (const Case& c : {Case{{500.0f, 1000.0f}, 180.0f}, Case{{700.0f, 1000.0f}, 0.0f}}) {
        // A new harness for each case, so the start positions are not left over from the other
        // screen.
        BattleHarness h;
        h.engine().screenSize = c.screen;
        UIManager& ui = h.ui();
        // Before any frame: the start positions are taken first.
        const engine::Vec2 play = ui.rectPlayButton->rect.anchoredPosition;
        const engine::Vec2 pause = ui.rectPauseButton->rect.anchoredPosition;
        ui.moveRectsSelectedTower(true);
        EXPECT_EQ(ui.rectPlayButton->rect.anchoredPosition, (engine::Vec2{play.x, play.y - c.raised})) << c.screen.x;
        EXPECT_EQ(ui.rectPauseButton->rect.anchoredPosition, (engine::Vec2{pause.x, pause.y - c.raised})) << c.screen.x;
        // A second call must not add up: raising from the current position would give 360 instead
        // of 180.
        ui.moveRectsSelectedTower(true);
        EXPECT_EQ(ui.rectPlayButton->rect.anchoredPosition.y, play.y - c.raised) << "raised once, from the start";
        ui.moveRectsSelectedTower(false);
        EXPECT_EQ(ui.rectPlayButton->rect.anchoredPosition, play);
        EXPECT_EQ(ui.rectPauseButton->rect.anchoredPosition, pause);
    }
}

TEST(ScaleCamera, ShowsMoreOfTheBoardOnVeryNarrowScreensAndFollowsResizes) {
    BattleHarness h;
    engine::Camera* camera = engine::Camera::main(h.engine());
    ASSERT_NE(camera, nullptr);
    const float sceneSize = camera->orthographicSize;
    // If the scene's own size were 17, the steps below could not tell the two sizes apart.
    ASSERT_NE(sceneSize, 17.0f);
    struct Step {
        engine::Vec2 screen;
        float size;
    };
    // The ratios are 0.45, 0.48, 0.449 and 0.5625. The wide size applies at 0.45 itself, and the
    // steps alternate so that each one has to change the camera, back to the scene's size as well.
    for (const Step& s : {Step{{450.0f, 1000.0f}, 17.0f}, Step{{480.0f, 1000.0f}, sceneSize},
                          Step{{449.0f, 1000.0f}, 17.0f}, Step{{540.0f, 960.0f}, sceneSize}}) {
        h.engine().screenSize = s.screen;
        h.frame();
        EXPECT_EQ(camera->orthographicSize, s.size) << s.screen.x << " x " << s.screen.y;
    }
}

TEST(HudTexts, WaveEnemyHealthAndTheThreeCounters) {
    BattleHarness h;
    h.loadBattle();
    h.gm().onWaveNum = 12;
    h.gm().resGold = 1234567.0;
    h.gm().resEnergy = 12345;
    h.gm().resGems = 1500;
    // No frame runs after the values are set, so the texts checked below come from these two
    // calls.
    h.ui().updateWavePanel();
    h.ui().updateResPanel();
    EXPECT_EQ(h.text("WaveText"), "Wave 12");
    // Just the ending is compared, so the test does not depend on how much health wave 12 gives.
    EXPECT_EQ(h.text("HpText").substr(h.text("HpText").size() - 3), " HP");
    // Gold is shortened to two decimals and a suffix, while the other two counters keep all their
    // digits, grouped by commas.
    EXPECT_EQ(h.text("GoldText"), "1.23M");
    EXPECT_EQ(h.text("SecondaryResText"), "12,345");
    EXPECT_EQ(h.text("GemsText"), "1,500");
}

}  // namespace
