// Every tower and commander slot of the six maps can be tapped while the rects that stay on screen
// are shown: the level-up panel and the HUD's bars and buttons (with the buttons raised over the
// panel on narrow windows) and the spell slots. Later screens that stay on screen join the list.
#include <string>
#include <vector>

#include "_scripts/battle/CommanderPlacement.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/ui/Canvas.h"
#include "tests/battle/board/BoardScene.h"

namespace {

const std::vector<std::string> kRectsOnScreen{"SelectedTowerPanel", "TopBar",        "BottomBar",
                                              "TowersTab",          "PlayHudButton", "PauseHudButton",
                                              // the HUD's spell slots
                                              "SpellSlot1", "SpellSlot2", "SpellSlot3", "SpellSlot4",
                                              // the special enemies' HUD column
                                              "SwarmHudButton", "TankHudButton", "TechHudButton", "TournHudButton",
                                              // the bonus button and the side stack
                                              "VideoAdButton", "EventButton", "DailyPlayButton"};

bool inside(engine::Vec2 p, const engine::Rect& r) { return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h; }

TEST(SlotClearance, EverySlotOfEveryMapStaysClearOfTheRectsOnScreen) {
    // The window's shape (and the phone's), a very narrow one, and a landscape one.
    for (engine::Vec2 screen : {engine::Vec2{1080.0f, 1920.0f}, engine::Vec2{450.0f, 1000.0f}, engine::Vec2{1280.0f, 1024.0f}}) {
        BattleHarness h;
        h.engine().screenSize = screen;
        h.loadBattle();
        Tower& bee = h.placeTower("bee", 1);
        // The side stack at its fullest: the daily button under the event button.
        h.ui().eventButton->setActive(true);
        h.ui().dailyPlayButton->setActive(true);
        h.ui().updPromoRectPos();
        for (int map = 0; map < 6; ++map) {
            h.gm().onMapNum = map;
            h.gm().setMapPlacementsPath();
            h.ui().showMap(map);
            h.towers().selectedTower = &bee;
            h.towers().showSelectedTowerPanel();
            h.frame();
            ASSERT_TRUE(h.shown("SelectedTowerPanel"));
            std::vector<std::pair<std::string, engine::Vec2>> slots;
            for (const TowerPlacement* slot : h.towers().placementsUseList)
                slots.emplace_back(slot->gameObject().name(), h.screenPointOf(slot->gameObject().name()));
            for (const CommanderPlacement* slot : h.towers().commPlacementsUseList)
                slots.emplace_back(slot->gameObject().name(), h.screenPointOf(slot->gameObject().name()));
            ASSERT_FALSE(slots.empty());
            const engine::Canvas& canvas = engine::Canvas::of(h.engine());
            for (const auto& [name, point] : slots) {
                SCOPED_TRACE(name + " on a " + std::to_string(static_cast<int>(screen.x)) + " x " +
                             std::to_string(static_cast<int>(screen.y)) + " screen");
                EXPECT_TRUE(inside(point, {0.0f, 0.0f, screen.x, screen.y})) << "off the screen";
                for (const std::string& rect : kRectsOnScreen)
                    if (h.shown(rect)) {
                        EXPECT_FALSE(inside(point, canvas.screenRectOf(h.object(rect))))
                            << "under " << rect << " at " << point.x << ", " << point.y;
                    }
            }
            h.towers().closeUpgradePanel();
        }
    }
}

}  // namespace
