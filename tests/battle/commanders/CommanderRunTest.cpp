// A stored record past wave 3,500 with two commanders on their slots, played: the commanders stand
// where the record says, the log warns of none of them, and the placed damage commander learns from kills.
#include <nlohmann/json.hpp>

#include "tests/battle/commanders/CommanderScene.h"

namespace {

TEST(CommanderRun, ARecordsCommandersStandOnTheirSlotsAndTheDamageCommanderLearnsFromKills) {
    nlohmann::ordered_json gm{{"achHighestWaveValue", 3600}, {"currHighestWave", 1}, {"gameSpeedSlider", 0}};
    nlohmann::ordered_json bee{{"onPlaceNum", 3}, {"cards", 1}, {"evolveLvl", 1}, {"baseDps", 1e6}, {"levelDps", 1e6},
                               {"evolveNextExp", 2000.0}};
    BattleHarness::Options o;
    o.startRecord = nlohmann::ordered_json{{"doneTut", true},
                                           {"GameManagerData", gm},
                                           {"Tower0Data", bee},
                                           {"CommanderDpsData", {{"onPlaceNum", 12}, {"level", 1}}},
                                           {"CommanderSpecialData", {{"onPlaceNum", 11}, {"level", 2}}}}
                        .dump();
    BattleHarness h(o);
    ASSERT_TRUE(h.advanceUntilLoaded());
    const TowerManager& towers = h.towers();
    EXPECT_EQ(towers.commanderDps->onPlaceNum, 12);
    EXPECT_EQ(towers.commanderSpecial->onPlaceNum, 11);
    EXPECT_EQ(towers.commanderSlot(12)->thisCommander, towers.commanderDps);
    EXPECT_EQ(towers.commanderSlot(11)->thisCommander, towers.commanderSpecial);
    EXPECT_EQ(towers.commanderSlot(12)->spriteRenderer->sprite, towers.commPlacementActive);

    ASSERT_TRUE(h.advanceUntil([&] { return towers.commanderDps->progVal > 0; }, 60.0f));
    EXPECT_NE(towers.commanderDps->targetEnemy, nullptr);
    for (const std::string& line : h.logLines()) EXPECT_EQ(line.find("commander"), std::string::npos) << line;
}

}  // namespace
