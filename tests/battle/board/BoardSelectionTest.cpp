/*
 * Checks how passive badges are laid out and worded, and what the board draws for a selected or
 * ready tower. The badge rules are static functions of TowerManager, so the first tests call them
 * without a scene. The scene tests start from a bee on slot 3, usually select it with a tap, and
 * then read sprites, positions and texts back from the battle's objects. Where a test changes a
 * tower directly, it runs an update call or a frame before looking, because the display follows
 * only then.
 */
#include <cmath>
#include <memory>
#include <vector>

#include "_scripts/battle/ObjectPoolManager.h"
#include "engine/ui/Text.h"
#include "tests/battle/board/BoardScene.h"
#include "tests/support/DrawingRenderer.h"

namespace {

using engine::Vec2;

TEST(PassiveBadges, StandInRowsByHowManyShow) {
    // Entry count - 1 holds the positions for count badges. Rows step down by 20 and hold two
    // badges up to a count of six, three beyond that, and a short last row is centred: seven
    // badges give 3 + 3 + 1, with the last at x = 0. A lone badge sits at -15 instead of -10.
    const std::vector<std::vector<Vec2>> expected{
        {{0, -15}},
        {{0, -10}, {0, -30}},
        {{-31, -10}, {31, -10}, {0, -30}},
        {{-31, -10}, {31, -10}, {-31, -30}, {31, -30}},
        {{-31, -10}, {31, -10}, {-31, -30}, {31, -30}, {0, -50}},
        {{-31, -10}, {31, -10}, {-31, -30}, {31, -30}, {-31, -50}, {31, -50}},
        {{-62, -10}, {0, -10}, {62, -10}, {-62, -30}, {0, -30}, {62, -30}, {0, -50}},
        {{-62, -10}, {0, -10}, {62, -10}, {-62, -30}, {0, -30}, {62, -30}, {-31, -50}, {31, -50}},
    };
    for (int count = 1; count <= 8; ++count)
        EXPECT_EQ(TowerManager::passiveBadgeLayout(count), expected[static_cast<std::size_t>(count - 1)]) << count;
    // Counts outside 1 to 8 give an empty list, so a caller must not index the result without
    // knowing its count.
    EXPECT_TRUE(TowerManager::passiveBadgeLayout(0).empty());
    EXPECT_TRUE(TowerManager::passiveBadgeLayout(9).empty());
}

TEST(PassiveBadges, ReadAsSharesPointsOrReductions) {
    using Form = TowerManager::BadgeForm;
    struct Case {
        float value;
        Form form;
        const char* text;
    };
    // Shares and reductions are fractions and are multiplied by 100, while points are printed as
    // they are. 0.125 and 2.5 are exact in binary, so they are true ties: rounding half to even
    // would give 12 and 2 where 13 and 3 are expected.
    for (const Case& c : {
             Case{0.15f, Form::Share, "+15%"},
             Case{0.125f, Form::Share, "+13%"},  // 12.5 exactly: the tie goes away from zero
             Case{8.0f, Form::Points, "+8%"},     // critical chance is in points already
             Case{2.5f, Form::Points, "+3%"},
             Case{0.125f, Form::Reduction, "-13%"},
         })
        EXPECT_EQ(TowerManager::passiveBadgeText(c.value, c.form), c.text) << c.value;
}

class BoardSelection : public BoardScene {
protected:
    BoardSelection() : bee(h.placeTower("bee", 3)) {}
    Tower& bee;
};

TEST_F(BoardSelection, TheRangeCircleLiesAroundTheTowerScaledToItsRange) {
    h.tap(slotName(3));
    const float r = bee.getRange(false, bee.rangeAdj);
    const engine::GameObject& circle = h.object("SelectedRangeCircle");
    EXPECT_TRUE(circle.activeSelf());
    EXPECT_EQ(circle.worldPosition(), positionOf(bee));
    // The circle's scale is the range divided by 2.5 on both ground axes, so a range of 5 would
    // give a scale of 2.
    EXPECT_FLOAT_EQ(circle.transform.scale.x, r / 2.5f);
    EXPECT_FLOAT_EQ(circle.transform.scale.z, r / 2.5f);
    EXPECT_EQ(h.component<engine::SpriteRenderer>(slotName(3)).sprite, "placementSelected");
}

// "Within r" is a distance of at most r, from tower to tower.
TEST_F(BoardSelection, AnOccupiedSlotAtExactlyTheRangeIsInRange) {
    Tower& bird = h.placeTower("bird", 9);
    h.tap(slotName(3));
    const float r = bee.getRange(false, bee.rangeAdj);
    struct Case {
        float offset;
        const char* sprite;
    };
    // nextafter gives the smallest float above r, so the two cases are the last distance inside
    // the range and the first one outside it.
    for (const Case& c : {Case{r, "placementInRange"}, Case{std::nextafter(r, 2.0f * r), "placementActive"}}) {
        // Only the tower moves, its slot stays where it is. The sprite of slot 9 therefore shows
        // that the distance is taken to the tower and not to the slot.
        bird.gameObject().setWorldPosition(positionOf(bee) + engine::Vec3{c.offset, 0.0f, 0.0f});
        h.towers().updateRangeCircle();
        EXPECT_EQ(h.component<engine::SpriteRenderer>(slotName(9)).sprite, c.sprite) << c.offset;
    }
}

TEST_F(BoardSelection, TheBadgesShowTheSelectedTowersPassivesUnderIt) {
    h.placeTower("snake", 4);
    h.tap(slotName(3));
    struct Badge {
        const char* panel;
        const char* text;
        float value;
        TowerManager::BadgeForm form;
    };
    using Form = TowerManager::BadgeForm;
    const std::vector<Badge> badges{
        {"PassivePanelDps", "PassiveTextDps", bee.passiveGetDps(), Form::Share},
        {"PassivePanelAttSpeed", "PassiveTextAttSpeed", bee.passiveGetAttSpeed(), Form::Share},
        {"PassivePanelCritDmg", "PassiveTextCritDmg", bee.passiveGetCritDmg(), Form::Share},
        {"PassivePanelCritChance", "PassiveTextCritChance", bee.passiveGetCritChance(), Form::Points},
    };
    // The snake's aura reaches the bee with all four.
    const std::vector<Vec2> rows = TowerManager::passiveBadgeLayout(4);
    for (std::size_t i = 0; i < badges.size(); ++i) {
        // A passive of zero would make the four-badge layout the wrong one to compare with, so
        // each value must be positive first.
        ASSERT_GT(badges[i].value, 0.0f) << badges[i].panel;
        EXPECT_TRUE(h.shown(badges[i].panel));
        EXPECT_EQ(h.text(badges[i].text), TowerManager::passiveBadgeText(badges[i].value, badges[i].form));
        // The layout counts y downwards as negative and the panel's anchored position has the
        // opposite sign: {-31, -10} becomes {-31, 10}.
        EXPECT_EQ(h.object(badges[i].panel).rect.anchoredPosition, (Vec2{rows[i].x, -rows[i].y})) << badges[i].panel;
    }
    EXPECT_FALSE(h.shown("PetPassivePanelDps"));
    // Under the tower, they must not take its taps.
    EXPECT_FALSE(h.engine().isPointerOverUi(h.screenPointOf(badges[0].panel)));

    h.towers().closeUpgradePanel();
    for (const Badge& badge : badges) EXPECT_FALSE(h.shown(badge.panel));
}

TEST_F(BoardSelection, TheReadyMarkerOfASlotIsTheOneOfItsNumber) {
    Tower& bird = h.placeTower("bird", 7);
    // Experience equal to the requirement already counts as ready.
    bird.evolveCurrExp = bird.evolveNextExp;
    h.towers().checkEvolveParticles();
    const auto& markers = ObjectPoolManager::Instance->towerReadyToEvolve;
    ASSERT_EQ(markers.size(), 12u);
    // Markers are indexed from 0 and slots from 1, so slot 7 owns marker 6 and the other eleven
    // must stay off.
    for (std::size_t i = 0; i < markers.size(); ++i) EXPECT_EQ(markers[i]->activeSelf(), i == 6) << "marker " << i;
    EXPECT_EQ(markers[6]->worldPosition(), slotPosition(7));
}

TEST_F(BoardSelection, TheSkillReadyRingShowsWhileASkillIsReady) {
    const std::string ring = slotName(3) + "SkillReady";
    // All four timers start far from zero, so the ring cannot come on by itself during the frame.
    bee.skillCooldownTimer1 = bee.skillCooldownTimer2 = bee.skillCooldownTimer3 = bee.skillCooldownTimer4 = 999.0f;
    h.frame();
    EXPECT_FALSE(h.shown(ring));
    // One finished cooldown out of four is enough to show the ring.
    bee.skillCooldownTimer2 = 0.0f;
    h.frame();
    EXPECT_TRUE(h.shown(ring));
    EXPECT_FALSE(h.shown(slotName(5) + "SkillReady"));
}

TEST_F(BoardSelection, EachRosterTowerHasAScreenAnchorThatFollowsIt) {
    // There is one follower for each tower of the roster, placed or not.
    ASSERT_EQ(h.towers().towerUiFollowers.size(), h.towers().allTowers.size());
    h.engine().setRenderer(std::make_unique<DrawingRenderer>());  // anchors move only in drawn frames
    h.frame();
    const engine::Vec2 anchor = h.screenPointOf("TowerUiFollower1");
    const engine::Vec2 tower = h.screenPointOf(positionOf(bee));
    EXPECT_NEAR(anchor.x, tower.x, 0.01f);
    EXPECT_NEAR(anchor.y, tower.y, 0.01f);
}

}  // namespace
