// The HUD's loadouts button: hidden from a new player until the tutorial's end, then it opens the
// panel; it rises with play and pause over the selection's panel.
#include <gtest/gtest.h>

#include "_scripts/battle/TowerManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "tests/support/BattleHarness.h"

namespace {

TEST(LoadoutsHud, ANewPlayerSeesTheButtonFromTheTutorialsEnd) {
    BattleHarness h(BattleHarness::newPlayer());
    ASSERT_TRUE(h.advanceUntilLoaded());
    h.tap("IntroSkipButton");
    ASSERT_TRUE(h.advanceUntil([&] { return !h.shown("IntroScene"); }, 3.0f));
    EXPECT_FALSE(h.shown("LoadoutsHudButton"));
    h.placeTower("bee", 3);
    for (const char* step : {"spawn enemies close", "unlock towers 1", "aura effects", "begin game"}) h.ui().doTutorial(step);
    h.advance(1.1f);
    h.tap("TutBeginGame");
    ASSERT_TRUE(h.shown("LoadoutsHudButton"));
    h.tap("LoadoutsHudButton");
    EXPECT_TRUE(h.shown("LoadoutsPanel"));
    h.pressKey(engine::Key::Escape);
    EXPECT_FALSE(h.shown("LoadoutsPanel")) << "the back key hides it";
}

TEST(LoadoutsHud, TheButtonRisesWithPlayAndPause) {
    BattleHarness h;
    h.startBattle();
    h.engine().screenSize = {540.0f, 960.0f};
    const float pauseY = h.object("PauseHudButton").rect.anchoredPosition.y;
    const float loadoutsY = h.object("LoadoutsHudButton").rect.anchoredPosition.y;
    h.ui().moveRectsSelectedTower(true);
    EXPECT_EQ(h.object("LoadoutsHudButton").rect.anchoredPosition.y - loadoutsY,
              h.object("PauseHudButton").rect.anchoredPosition.y - pauseY);
    EXPECT_LT(h.object("LoadoutsHudButton").rect.anchoredPosition.y, loadoutsY);
    // The spells panel never moves: the raised buttons stay clear of its slots.
    h.frame();
    const engine::Canvas& canvas = engine::Canvas::of(h.engine());
    const engine::Rect spells = canvas.screenRectOf(h.object("SpellsPanel"));
    for (const char* raised : {"LoadoutsHudButton", "PauseHudButton"}) {
        const engine::Rect r = canvas.screenRectOf(h.object(raised));
        EXPECT_TRUE(r.y >= spells.y + spells.h || r.y + r.h <= spells.y || r.x >= spells.x + spells.w || r.x + r.w <= spells.x)
            << raised << " covers a spell slot";
    }
}

}  // namespace
