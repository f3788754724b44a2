// The late-game record's ten towers each with a pet of its type: every pet links to its tower at
// loading, stands beside it smaller, and the window shows it.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/battle/ObjectPoolManager.h"
#include "_scripts/battle/Pet.h"
#include "_scripts/battle/PetPerks.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/Picture.h"

namespace {

BattleHarness::Options lateGame() {
    std::ifstream in(std::string(VORLANTH_TEST_DATA) + "/records/late-game.json");
    BattleHarness::Options o;
    o.startRecord.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return o;
}

engine::Rect around(engine::Vec2 p, float half) { return {p.x - half, p.y - half, 2.0f * half, 2.0f * half}; }

TEST(PetsOnTheMap, TheLateGameTowersEachShowTheirPetBesideThem) {
    BattleHarness h(lateGame());
    ASSERT_TRUE(h.advanceUntilLoaded());
    for (const std::string& line : h.logLines()) EXPECT_EQ(line.find("pet "), std::string::npos) << line;

    int withPets = 0;
    for (Tower* tower : h.towers().allTowers) {
        if (!tower->isPlaced()) continue;
        SCOPED_TRACE(tower->towerInfo.towerId);
        ASSERT_NE(tower->pet, nullptr);
        EXPECT_EQ(tower->pet, h.towers().pet(tower->towerInfo.towerType, tower->petActiveNum));
        EXPECT_EQ(tower->pet->assignedTower, tower);
        ++withPets;
    }
    EXPECT_EQ(withPets, 10);

    // Long enough for a wave's enemies to come into range and for every pet to have shot.
    h.advance(12.0f);
    const std::filesystem::path file = std::filesystem::path(VORLANTH_TEST_PICTURES) / "pets-beside-towers.png";
    std::filesystem::create_directories(file.parent_path());
    h.writeFramePng(file);
    const Picture picture = Picture::readPng(file);
    const engine::Looks looks = BattleHarness::shippedLooks();
    const engine::Camera& camera = *engine::Camera::main(h.engine());
    for (Tower* tower : h.towers().allTowers) {
        if (!tower->isPlaced()) continue;
        const Pet& pet = *tower->pet;
        SCOPED_TRACE(pet.gameObject().name());
        const engine::Vec3 at = pet.gameObject().worldPosition();
        EXPECT_EQ(at, pet.standingPoint(*tower));
        EXPECT_GT(picture.count(around(camera.worldToScreen(at), 12.0f), looks.find(pet.petInfo->towerIcon).color, 30), 20);
    }
}

// A perk that fires shows its word over its tower, in the perk words' own pool, and plays the
// skill sound.
TEST(PetsOnTheMap, AFiredPerkShowsItsWordOverItsTower) {
    BattleHarness h(lateGame());
    ASSERT_TRUE(h.advanceUntilLoaded());
    // The first tower whose pet has an active perk to find a target.
    Tower* fired = nullptr;
    ASSERT_TRUE(h.advanceUntil(
        [&] {
            for (Tower* tower : h.towers().allTowers)
                if (tower->isPlaced() && tower->pet->perk != nullptr && tower->targetEnemy != nullptr) fired = tower;
            return fired != nullptr;
        },
        20.0f));
    h.gm().settingsSounds = true;
    fired->pet->useTriggerChance = 100.0f;
    fired->pet->attackEnemy();
    fired->pet->useTriggerChance = 0.0f;
    h.frame();

    // Other pets may fire their perks meanwhile (how many frames the loading took varies with the
    // machine): the word is the shown one nearest this tower.
    const engine::Vec2 towerOnScreen = h.screenPointOf(fired->gameObject().worldPosition());
    const engine::Text* word = nullptr;
    float nearest = 1e9f;
    for (const engine::Text* text : ObjectPoolManager::Instance->textPerks) {
        if (!text->gameObject().activeSelf()) continue;
        const engine::Rect r = engine::Canvas::of(h.engine()).screenRectOf(text->gameObject());
        const float d = std::abs(r.x + 0.5f * r.w - towerOnScreen.x) + std::abs(r.y + 0.5f * r.h - towerOnScreen.y);
        if (d < nearest) {
            nearest = d;
            word = text;
        }
    }
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->text, fired->pet->perk->word);
    EXPECT_EQ(word->fontSize, 24.0f);
    const engine::Rect shown = engine::Canvas::of(h.engine()).screenRectOf(word->gameObject());
    EXPECT_LT(shown.y + 0.5f * shown.h, towerOnScreen.y) << "over the tower";
    EXPECT_LT(std::abs(shown.x + 0.5f * shown.w - towerOnScreen.x), 60.0f);
    const std::vector<std::string> sounds = h.sounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "tower_skill"), sounds.end());

    const std::filesystem::path file = std::filesystem::path(VORLANTH_TEST_PICTURES) / "pet-perk-word.png";
    h.writeFramePng(file);
}

}  // namespace
