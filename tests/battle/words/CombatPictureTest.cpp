// A picture of the battle as the window draws it: damage numbers over the enemies hit, the reward
// text of a kill beside it, and the stage boss's health panel under the top bar.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/GoldTextTemplate.h"
#include "_scripts/battle/ObjectPoolManager.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/Picture.h"

namespace {

// Plays a short battle, writes one frame as a PNG and counts the pixels of the expected colour
// inside the screen rectangle of each element. The two helpers search the pools for an active
// text, since pools hold hidden ones too, and return null while there is none, which lets the test
// poll them as it advances time.
const engine::Text* shownNumber() {
    for (const engine::Text* number : ObjectPoolManager::Instance->textDmg)
        if (number->gameObject().activeSelf() && number->text.size() > 1) return number;
    return nullptr;
}

const GoldTextTemplate* shownGold() {
    for (const GoldTextTemplate* text : ObjectPoolManager::Instance->textGold)
        if (text->gameObject().activeSelf()) return text;
    return nullptr;
}

TEST(CombatPicture, ShowsDamageNumbersRewardTextsAndTheBossPanel) {
    BattleHarness h;
    h.startBattle();
    Tower& bee = h.placeTower("bee", 3);
    h.placeTower("skeleton", 5);
    h.placeTower("wolf", 8);
    h.enemies().removeAllEnemies(true);
    // Must be set before spawnNewWave so that the new enemies get it; with this much health they
    // outlast the hits while the scene is set up.
    h.gm().baseEnemyHp = 1e12;
    h.enemies().spawnNewWave();
    Enemy& boss = h.releaseEnemy("StageBoss1");
    ASSERT_TRUE(h.advanceUntil([&] { return shownNumber() != nullptr && boss.isInGameArea; }, 30.0f));
    h.advance(2.0f);
    h.tap("StageBoss1");
    ASSERT_TRUE(h.shown("MainBossHealthPanel"));

    // A kill of the wave: its gold rises beside it once the payout comes.
    Enemy& victim = *h.waveEnemies().front();
    // Damage equal to the remaining health kills whatever that health is, and the hit is neither
    // critical nor from a skill.
    victim.takeDamage(victim.currHp, false, &bee, false, false, false, false);
    ASSERT_TRUE(h.advanceUntil([] { return shownGold() != nullptr; }, 2.0f));
    h.advance(0.2f);

    const std::filesystem::path file = std::filesystem::path(VORLANTH_TEST_PICTURES) / "combat-texts.png";
    std::filesystem::create_directories(file.parent_path());
    h.writeFramePng(file);
    const Picture picture = Picture::readPng(file);
    const engine::Canvas canvas = engine::Canvas::of(h.engine());

    // Looked up again because the text found while waiting may be hidden by now. No time passes
    // after the frame is written, so what is active here is what was drawn.
    const engine::Text* number = shownNumber();
    ASSERT_NE(number, nullptr);
    EXPECT_GT(picture.count(canvas.screenRectOf(number->gameObject()), number->color, 30), 30)
        << "the digits of \"" << number->text << "\"";
    const GoldTextTemplate* gold = shownGold();
    ASSERT_NE(gold, nullptr);
    EXPECT_GT(picture.count(canvas.screenRectOf(gold->gameObject()), gold->text->color, 30), 30)
        << "the digits of \"" << gold->text->text << "\"";
    EXPECT_GT(picture.count(canvas.screenRectOf(h.object("MainBossHealthText")), UIManager::white, 30), 60)
        << "the boss's health";
    // The bar is a filled area, so far more pixels are asked for than for digits, and its colour
    // comes from the shipped looks, so it follows a change there.
    EXPECT_GT(picture.count(canvas.screenRectOf(h.object("MainBossHealthSlider")),
                            BattleHarness::shippedLooks().find("bar_hp").color, 20), 500)
        << "the boss's bar";
}

}  // namespace
