// A picture of the board with a selected tower, as the window draws it: the range circle, the
// in-range slot, the badges, the level-up panel and a toast, all at once and none hiding another.
#include <filesystem>

#include "_scripts/screen/UIManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"
#include "tests/battle/board/BoardScene.h"
#include "tests/support/Picture.h"

namespace {

engine::Rect around(engine::Vec2 p, float half) { return {p.x - half, p.y - half, 2.0f * half, 2.0f * half}; }

class SelectionPicture : public BoardScene {};

TEST_F(SelectionPicture, ShowsTheSelectionItsBadgesThePanelAndAToast) {
    h.placeTower("bee", 3);
    h.placeTower("snake", 4);  // in range, with an aura that gives the bee badges
    h.tap(slotName(3));
    h.ui().doNotification("A toast over the board", h.ui().infoSprite, "+1");
    ASSERT_TRUE(h.shown("SelectedTowerPanel"));
    ASSERT_TRUE(h.shown("PassivePanelDps"));

    // Kept beside the build's other pictures, for a person to look at.
    const std::filesystem::path file = std::filesystem::path(VORLANTH_TEST_PICTURES) / "selected-tower.png";
    std::filesystem::create_directories(file.parent_path());
    h.writeFramePng(file);
    const Picture picture = Picture::readPng(file);
    const engine::Looks looks = BattleHarness::shippedLooks();
    const engine::Camera& camera = *engine::Camera::main(h.engine());
    const engine::Canvas& canvas = engine::Canvas::of(h.engine());
    auto centreOf = [&](const char* name) {
        const engine::Rect r = canvas.screenRectOf(h.object(name));
        return engine::Vec2{r.x + r.w / 2.0f, r.y + r.h / 2.0f};
    };

    const engine::Vec2 snakeSlot = camera.worldToScreen(slotPosition(4));
    EXPECT_GT(picture.count(around(snakeSlot, 50.0f), looks.find("placementInRange").color, 40), 50) << "the in-range slot";
    EXPECT_GT(picture.count(around(centreOf("SelectedTowerPanel"), 200.0f), looks.find(h.component<engine::Image>("SelectedTowerPanel").sprite).color), 1000)
        << "the level-up panel";
    EXPECT_GT(picture.count(around(centreOf("PassivePanelDps"), 20.0f), looks.find("passiveBadge").color, 40), 20) << "a badge";
    EXPECT_GT(picture.count(around(centreOf("NotifPanel1"), 15.0f), looks.find("toast").color, 40), 100) << "the toast";
}

}  // namespace
