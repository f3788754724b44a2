// The late-game record's ten towers each with a pet of its type: every pet links to its tower at
// loading, stands beside it smaller, and the window shows it.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/battle/Pet.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/battle/TowerManager.h"
#include "engine/core/GameObject.h"
#include "engine/world/Camera.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/Picture.h"

namespace {

engine::Rect around(engine::Vec2 p, float half) { return {p.x - half, p.y - half, 2.0f * half, 2.0f * half}; }

TEST(PetsOnTheMap, TheLateGameTowersEachShowTheirPetBesideThem) {
    std::ifstream in(std::string(VORLANTH_TEST_DATA) + "/records/late-game.json");
    BattleHarness::Options o;
    o.startRecord.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    BattleHarness h(o);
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

}  // namespace
