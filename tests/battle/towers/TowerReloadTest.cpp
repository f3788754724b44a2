#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "_scripts/battle/TowerDefinitions.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/SavedForm.h"
#include "tests/battle/towers/TowerBoard.h"
#include "tests/support/BattleHarness.h"

// A second load of the same tower (a record loaded again) moves it: the slot and the pet the first
// load gave it are free again, so another tower can take them and no perk or slot still names it.
TEST_F(TowerBoard, ALoadAgainLetsGoOfTheEarlierSlotAndPet) {
    Tower& bee = tower("bee");
    bee.loadData(R"({"onPlaceNum":1,"petActiveNum":2})");
    ASSERT_EQ(towers->placementsUseList[0]->thisTower, &bee);
    ASSERT_EQ(towers->dmgPets[1]->assignedTower, &bee);

    bee.loadData(R"({"onPlaceNum":3,"petActiveNum":5})");
    EXPECT_EQ(towers->placementsUseList[0]->thisTower, nullptr);
    EXPECT_EQ(towers->placementsUseList[2]->thisTower, &bee);
    EXPECT_EQ(towers->dmgPets[1]->assignedTower, nullptr);
    EXPECT_EQ(towers->dmgPets[4]->assignedTower, &bee);
    EXPECT_EQ(towers->towersOnSlots(), std::vector<Tower*>{&bee});

    Tower& bird = tower("bird");
    bird.loadData(R"({"onPlaceNum":1,"petActiveNum":2})");
    EXPECT_EQ(bird.onPlaceNum, 1);
    EXPECT_EQ(bird.pet, towers->dmgPets[1]);
    EXPECT_TRUE(warnings.empty());
}

namespace {

// The container's key of a roster tower's record.
std::string towerKey(std::string_view towerId) {
    const auto& order = TowerDefinitions::rosterOrder;
    return "Tower" + std::to_string(std::find(order.begin(), order.end(), towerId) - order.begin()) + "Data";
}

// Puts a container with the bee's and the bird's records on the device, as a cloud take-over
// or a loadout would before the loading runs.
void storeBeeAndBird(BattleHarness& h, const std::string& bee, const std::string& bird) {
    const nlohmann::ordered_json container{{"doneTut", true}, {towerKey("bee"), bee}, {towerKey("bird"), bird}};
    h.data().preferences->setString(DataManager::kUserDataKey, encoding::encodeSavedForm(container.dump()));
}

nlohmann::json savedTowerRecord(BattleHarness& h, std::string_view towerId) {
    encoding::SavedFormError error;
    auto json = encoding::decodeSavedForm(h.data().preferences->getString(DataManager::kUserDataKey), error);
    if (!json) throw std::runtime_error(error.message());
    return nlohmann::json::parse(nlohmann::json::parse(*json).at(towerKey(towerId)).get<std::string>());
}

std::vector<std::string> towerWarnings(const BattleHarness& h) {
    std::vector<std::string> lines;
    for (const std::string& line : h.logLines())
        if (line.rfind("tower ", 0) == 0) lines.push_back(line);
    return lines;
}

}  // namespace

// A record loaded again may swap towers between slots and pets: every slot and pet is free before
// the record's towers take theirs, so neither tower is left unplaced and the save keeps both.
TEST(TowerReload, ASwappedRecordLoadedAgainPlacesEveryTowerAndSavesIt) {
    BattleHarness h;
    for (int n = 1; n <= 2; ++n) {
        engine::GameObject& pet = h.engine().activeScene().createObject("ReloadPet" + std::to_string(n));
        h.towers().dmgPets.push_back(&pet.addComponent<Pet>());
    }
    Tower& bee = *h.towers().bee;
    Tower& bird = *h.towers().bird;
    storeBeeAndBird(h, R"({"onPlaceNum":1,"petActiveNum":1})", R"({"onPlaceNum":2,"petActiveNum":2})");
    h.frame();
    ASSERT_TRUE(h.data().gameIsLoaded);
    ASSERT_EQ(h.towers().towersOnSlots(), (std::vector<Tower*>{&bee, &bird}));

    storeBeeAndBird(h, R"({"onPlaceNum":2,"petActiveNum":2})", R"({"onPlaceNum":1,"petActiveNum":1})");
    h.data().loadData();
    EXPECT_EQ(bee.onPlaceNum, 2);
    EXPECT_EQ(bird.onPlaceNum, 1);
    EXPECT_EQ(h.towers().towersOnSlots(), (std::vector<Tower*>{&bird, &bee}));
    EXPECT_EQ(bee.pet, h.towers().dmgPets[1]);
    EXPECT_EQ(bird.pet, h.towers().dmgPets[0]);
    EXPECT_TRUE(towerWarnings(h).empty()) << towerWarnings(h).front();

    h.advance(1.0f);
    h.data().saveData(true);
    EXPECT_EQ(savedTowerRecord(h, "bee")["onPlaceNum"], 2);
    EXPECT_EQ(savedTowerRecord(h, "bee")["petActiveNum"], 2);

    // Within one record a slot is still taken once: the first tower in roster order keeps it.
    storeBeeAndBird(h, R"({"onPlaceNum":4})", R"({"onPlaceNum":4})");
    h.data().loadData();
    EXPECT_EQ(bee.onPlaceNum, 4);
    EXPECT_EQ(bird.onPlaceNum, 0);
    EXPECT_EQ(towerWarnings(h), std::vector<std::string>{"tower bird: slot 4 is taken; the tower stays unplaced"});
}
