// The pet cards as the player meets them in the late-game record: a double tap on the evolution-15
// tower, the pets tab, training its tier-3 pet, taking over the other damage tower's pet and
// dismissing it, with pictures of open, locked and maxed cards whose texts fit.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/battle/Pet.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/menus/TowerDetailsPanel.h"
#include "_scripts/record/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/TextFit.h"

namespace {

BattleHarness::Options lateGameRecord() {
    std::ifstream in(std::string(VORLANTH_TEST_DATA) + "/records/late-game.json");
    BattleHarness::Options o;
    o.startRecord.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return o;
}

Tower& onSlot(BattleHarness& h, int slot) {
    for (Tower* t : h.towers().allTowers)
        if (t->onPlaceNum == slot) return *t;
    throw std::out_of_range("no tower on that slot");
}

void forEachShownText(engine::GameObject& root, const std::function<void(engine::GameObject&, engine::Text&)>& visit) {
    if (!root.activeInHierarchy()) return;
    if (auto* t = root.getComponent<engine::Text>()) visit(root, *t);
    for (engine::GameObject* child : root.children()) forEachShownText(*child, visit);
}

// A picture of the pets tab scrolled to `card`, whose shown texts fit their rects.
void picture(BattleHarness& h, const std::string& card, const std::string& file) {
    h.scrollIntoView(card);
    const std::filesystem::path path = std::filesystem::path(VORLANTH_TEST_PICTURES) / file;
    std::filesystem::create_directories(path.parent_path());
    h.writeFramePng(path);
    TextFit fit;
    forEachShownText(h.object(card), [&](engine::GameObject& object, engine::Text& text) {
        if (text.text.empty() || !h.inViewport(object.name())) return;
        const int lines = object.name().find("PerkDesc") != std::string::npos ? 3 : 1;
        EXPECT_EQ(fit.misfit(h, object.name(), lines), "") << object.name() << ": " << text.text;
    });
}

TEST(PetCardsLateGame, TrainReassignAndDismissByTapping) {
    BattleHarness h(lateGameRecord());
    ASSERT_TRUE(h.advanceUntilLoaded());
    GameManager& gm = h.gm();
    Tower& fire = onSlot(h, 6);  // evolution 15, serving damage pet 3 with its kills full
    Tower& second = onSlot(h, 2);  // the other damage tower, serving damage pet 2
    ASSERT_EQ(fire.evolveLvl, 15);
    ASSERT_EQ(second.petActiveNum, 2);
    Pet& pet2 = *h.towers().pet(1, 2);
    Pet& pet3 = *h.towers().pet(1, 3);

    h.tap("ForestSlot6");
    h.tap("ForestSlot6");
    ASSERT_TRUE(h.shown("TowerDetailsPanel"));
    h.tap("TowerDetailsTabPets");
    picture(h, "petCell1", "pet-cards-unlocked.png");

    h.scrollIntoView("petCell3TrainButton");
    EXPECT_EQ(h.text("petCell3KillsText"), "37,500 / 37,500");
    EXPECT_TRUE(h.shown("petCell3ActiveCover"));
    ASSERT_TRUE(h.interactable("petCell3TrainButton"));
    const int energy = gm.resEnergy;
    h.tap("petCell3TrainButton");
    EXPECT_EQ(gm.resEnergy, energy - 10000);
    EXPECT_EQ(gm.petLvlDmg3, 1);
    EXPECT_EQ(gm.petKillsDmg3, 0);
    EXPECT_EQ(h.text("petCell3Level"), "(Lv. 1)");
    EXPECT_EQ(h.text("petCell3KillsText"), "0 / 75,000");

    h.scrollIntoView("petCell2AssignButtonUsed");
    h.tap("petCell2AssignButtonUsed");
    EXPECT_EQ(fire.pet, &pet2);
    EXPECT_EQ(fire.petActiveNum, 2);
    EXPECT_EQ(second.pet, nullptr);
    EXPECT_EQ(second.petActiveNum, 0);
    EXPECT_EQ(pet3.assignedTower, nullptr);
    EXPECT_TRUE(h.shown("petCell3AssignButtonNew"));

    h.scrollIntoView("petCell2DismissButton");
    h.tap("petCell2DismissButton");
    EXPECT_EQ(fire.pet, nullptr);
    EXPECT_EQ(fire.petActiveNum, 0);
    EXPECT_EQ(pet2.assignedTower, nullptr);
    EXPECT_TRUE(h.shown("petCell2AssignButtonNew"));

    picture(h, "petCell4", "pet-cards-locked.png");
    EXPECT_EQ(h.text("petCell4LockedText"), "Evolution Lv. 20 Required");

    gm.petLvlDmg1 = 15;
    gm.updEverything();
    h.component<TowerDetailsPanel>("TowerDetailsPanel").updPets();
    picture(h, "petCell1", "pet-cards-maxed.png");
    EXPECT_TRUE(h.shown("petCell1MaxCover"));
}

}  // namespace
