// A picture of the battle while skills fire, as the window draws it: skill words over the enemies
// they reached, a kill-experience text over a tower and the ready-to-evolve marker over another.
#include <algorithm>
#include <filesystem>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/EnemyUiFollower.h"
#include "_scripts/battle/GoldTextTemplate.h"
#include "_scripts/battle/ObjectPoolManager.h"
#include "_scripts/battle/SkillsTextTemplate.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/record/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/Picture.h"

namespace {

const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

std::vector<const engine::Text*> shownWords() {
    std::vector<const engine::Text*> shown;
    for (const engine::Text* word : ObjectPoolManager::Instance->textSkills)
        if (word->gameObject().activeSelf()) shown.push_back(word);
    return shown;
}

const Enemy* enemyUnder(const engine::Text& word) {
    const engine::GameObject* anchor = word.gameObject().getComponent<SkillsTextTemplate>()->anchor();
    return anchor != nullptr ? anchor->getComponent<EnemyUiFollower>()->thisEnemy : nullptr;
}

// Two words over live enemies far enough apart that neither word covers the other.
std::vector<const engine::Text*> twoReadableWords() {
    const std::vector<const engine::Text*> shown = shownWords();
    for (const engine::Text* a : shown)
        for (const engine::Text* b : shown) {
            const Enemy* under = enemyUnder(*a);
            const Enemy* other = enemyUnder(*b);
            if (under == nullptr || other == nullptr || under->currHp <= 0.0 || other->currHp <= 0.0) continue;
            if (engine::Vec3::distance(under->gameObject().worldPosition(), other->gameObject().worldPosition()) > 3.0f)
                return {a, b};
        }
    return {};
}

bool overlap(engine::Rect a, engine::Rect b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

const GoldTextTemplate* shownExpText() {
    for (const GoldTextTemplate* text : ObjectPoolManager::Instance->textExp)
        if (text->gameObject().activeSelf()) return text;
    return nullptr;
}

TEST(SkillWordsPicture, ShowsSkillWordsOverEnemiesAndExperienceOverTowers) {
    BattleHarness h;
    h.startBattle();
    // Stuns near the entry, slows in the middle and pierces near the exit: words over enemies far
    // apart, on a wave too strong to die of them. The first skills come back every 2 s here (a word
    // lives 1.5 s), so the picture need not wait for the cooldowns and no two words of one tower
    // cover each other; the second ones wait.
    Tower& mushroom = h.placeTower("mushroom", 1);
    Tower& flower = h.placeTower("flower", 6);
    Tower& bee = h.placeTower("bee", 10);
    h.enemies().removeAllEnemies(true);
    h.gm().baseEnemyHp = 1e12;
    h.enemies().spawnNewWave();
    bool ready = false;
    for (int frames = 0; frames < 120 * 60 && !ready; ++frames) {
        for (Tower* tower : {&mushroom, &flower, &bee}) {
            if (frames % 120 == 0) tower->skillCooldownTimer1 = 0.0f;
            tower->skillCooldownTimer2 = 60.0f;
        }
        h.frame();
        ready = !twoReadableWords().empty();
    }
    ASSERT_TRUE(ready);
    const std::vector<const engine::Text*> words = twoReadableWords();

    // The bee kills an enemy of a wave the run has not beaten: its experience rises over the bee.
    h.gm().currHighestWave = 0;
    const auto wave = h.waveEnemies();
    const auto unworded = std::find_if(wave.begin(), wave.end(), [&](const Enemy* e) {
        return e != enemyUnder(*words[0]) && e != enemyUnder(*words[1]);
    });
    ASSERT_NE(unworded, wave.end());
    (*unworded)->takeDamage((*unworded)->currHp, false, &bee, false, false, false, false);
    ASSERT_NE(shownExpText(), nullptr);
    const GoldTextTemplate& exp = *shownExpText();
    // A kill for a tower whose bar is full gives it nothing: the ready-to-evolve marker rises.
    mushroom.evolveCurrExp = mushroom.evolveNextExp;
    mushroom.giveExp(0.0, 18, false, false, false);
    const GoldTextTemplate* marker = ObjectPoolManager::getGoldText(ObjectPoolManager::Instance->readyToEvolve);
    ASSERT_NE(marker, ObjectPoolManager::Instance->readyToEvolve.front()) << "the first marker is shown";

    // Kept beside the build's other pictures, for a person to look at.
    const std::filesystem::path file = std::filesystem::path(VORLANTH_TEST_PICTURES) / "skill-words.png";
    std::filesystem::create_directories(file.parent_path());
    h.writeFramePng(file);
    const Picture picture = Picture::readPng(file);
    const engine::Canvas canvas = engine::Canvas::of(h.engine());
    const engine::Camera& camera = *engine::Camera::main(h.engine());

    // Each word stands over its enemy, above its feet, and neither covers the other.
    for (const engine::Text* word : words) {
        const engine::Rect r = canvas.screenRectOf(word->gameObject());
        const engine::Vec2 feet = camera.worldToScreen(enemyUnder(*word)->gameObject().worldPosition());
        EXPECT_LT(std::abs(r.x + r.w / 2.0f - feet.x), 2.0f) << "\"" << word->text << "\" beside its enemy";
        EXPECT_TRUE(r.y + r.h < feet.y && r.y > feet.y - 150.0f) << "\"" << word->text << "\" not over its enemy";
        EXPECT_GT(picture.count(r, kWhite, 30), 40) << "the letters of \"" << word->text << "\"";
    }
    EXPECT_FALSE(overlap(canvas.screenRectOf(words[0]->gameObject()), canvas.screenRectOf(words[1]->gameObject())));

    const engine::Rect markerRect = canvas.screenRectOf(ObjectPoolManager::Instance->readyToEvolve.front()->gameObject());
    EXPECT_GT(picture.count(markerRect, BattleHarness::shippedLooks().find("icon_evolve").color, 30), 100) << "the marker";
    const engine::Vec2 mushroomAt = camera.worldToScreen(mushroom.gameObject().worldPosition());
    EXPECT_LT(std::abs(markerRect.x + markerRect.w / 2.0f - mushroomAt.x), 30.0f) << "the marker over its tower";

    const engine::Rect expRect = canvas.screenRectOf(exp.gameObject());
    EXPECT_GT(picture.count(expRect, exp.text->color, 30), 40) << "the letters of \"" << exp.text->text << "\"";
}

}  // namespace
