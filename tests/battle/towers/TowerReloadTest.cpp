#include <gtest/gtest.h>

#include "tests/battle/towers/TowerBoard.h"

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
