// Commanders take their slots from the stored record: numbers that name no commander slot of the
// map, and two commanders naming one slot, leave the commander unplaced with a warning.
#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "_scripts/record/DataManager.h"
#include "tests/battle/commanders/CommanderScene.h"

namespace {

class CommanderLoading : public CommanderScene {
protected:
    // Loads a container whose damage and support commanders name these slots (nothing: no record).
    void loadWith(std::optional<int> dpsSlot, std::optional<int> supportSlot) {
        nlohmann::ordered_json container{{"doneTut", true}};
        for (int v = 1; v <= 8; ++v) container["hasV" + std::to_string(v)] = true;
        container["GameManagerData"] = R"({"achHighestWaveValue":3600})";
        auto record = [](int slot) { return R"({"onPlaceNum":)" + std::to_string(slot) + R"(,"level":4,"progVal":9,"row1_col1":2})"; };
        if (dpsSlot) container["CommanderDpsData"] = record(*dpsSlot);
        if (supportSlot) container["CommanderSupportData"] = record(*supportSlot);
        std::string error;
        ASSERT_TRUE(h.data().loadContainer(container.dump(), &error)) << error;
        h.data().loadScene();
    }
    int warningsNaming(const std::string& id) {
        return static_cast<int>(std::count_if(h.logLines().begin(), h.logLines().end(), [&](const std::string& line) {
            return line.find("commander " + id) != std::string::npos && line.find("unplaced") != std::string::npos;
        }));
    }
};

TEST_F(CommanderLoading, ANumberThatIsNoCommanderSlotOfTheMapParksTheCommanderAndKeepsItsLevels) {
    struct Row {
        int stored;
        int placed;  // 0: parked
        bool warns;
    };
    for (const Row row : {Row{0, 0, false}, Row{-1, 0, true}, Row{5, 0, true}, Row{11, 11, false}, Row{12, 12, false},
                          Row{13, 0, true}}) {
        const int before = warningsNaming(dps().towerInfo.towerId);
        loadWith(row.stored, std::nullopt);
        EXPECT_EQ(dps().onPlaceNum, row.placed) << row.stored;
        EXPECT_EQ(warningsNaming(dps().towerInfo.towerId) - before, row.warns ? 1 : 0) << row.stored;
        EXPECT_EQ(dps().level, 4);
        EXPECT_EQ(dps().progVal, 9);
        EXPECT_EQ(dps().row1_col1, 2);
        const engine::Vec3 expected = row.placed == 0 ? Commander::parkedPosition : slotPosition(row.placed);
        EXPECT_EQ(dps().gameObject().worldPosition(), expected) << row.stored;
        // The loading's tail shows the slots as the wave allows: open, one occupied.
        EXPECT_EQ(slotLook(11).sprite, row.placed == 11 ? h.towers().commPlacementActive : h.towers().commPlacementEmpty);
        expectSlotsAndCommandersAgree();
    }
}

TEST_F(CommanderLoading, TheSecondCommanderNamingATakenSlotStaysOff) {
    loadWith(11, 11);
    EXPECT_EQ(dps().onPlaceNum, 11);  // loaded first
    EXPECT_EQ(support().onPlaceNum, 0);
    EXPECT_EQ(support().gameObject().worldPosition(), Commander::parkedPosition);
    EXPECT_EQ(warningsNaming(support().towerInfo.towerId), 1);
    expectSlotsAndCommandersAgree();
}

TEST_F(CommanderLoading, ALoadAgainLetsGoOfTheEarlierSlotsAlsoWhenTheTwoSwap) {
    loadWith(11, 12);
    loadWith(12, 11);
    EXPECT_EQ(dps().onPlaceNum, 12);
    EXPECT_EQ(support().onPlaceNum, 11);
    EXPECT_EQ(warningsNaming(dps().towerInfo.towerId) + warningsNaming(support().towerInfo.towerId), 0);
    // One commander loaded again on its own moves and frees the slot it had.
    dps().onPlaceNum = 11;  // the support commander holds it
    dps().loadData("");
    EXPECT_EQ(dps().onPlaceNum, 0);
    EXPECT_EQ(slot(12).thisCommander, nullptr);
    expectSlotsAndCommandersAgree();
}

}  // namespace
