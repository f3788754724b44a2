// The collection as a late player reads it, every tower owned: each shown text of a cell fits at a
// readable size, and every colour of a cell (stats, skill names, the damage type's icon) stands out
// from the card or frame under it, unfolded and folded. Pictures of both are kept for a person.
#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/menus/TowerMenu.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Outline.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/Contrast.h"
#include "tests/support/LateGameRecord.h"
#include "tests/support/TextFit.h"

namespace {

std::filesystem::path picture(const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(VORLANTH_TEST_PICTURES) / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    return file;
}

// A folded cell's name may take two lines ("Ancient Dark" over "Dragon"); other texts keep theirs.
int linesOf(const BattleHarness& h, const std::string& name) {
    if (name.starts_with("TowerMenuCellMin_") && name.ends_with("Name")) return 2;
    const std::string text = h.text(name);
    return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
}

class CollectionReading : public ::testing::Test {
protected:
    CollectionReading() {
        EXPECT_TRUE(h.advanceUntilLoaded());
        for (Tower* t : h.towers().allTowers) t->cards = std::max(t->cards, 1);
        h.ui().clickedMainMenuButton(1);
        h.ui().clickedSubTabTowers(2);
        h.frame();
    }
    void expectTextsFit() {
        TextFit fit;
        fit.expectShownTextsFit(h, h.object("TowerListContent"), [&](const std::string& name) { return linesOf(h, name); },
                                28.0f);
    }
    // Each colour a shown part of the cell draws reads on the cell's own background.
    void expectColoursRead(const std::string& cell, std::initializer_list<const char*> parts) {
        const engine::Color card = contrast::drawnBackground(h, cell);
        for (const char* suffix : parts) {
            const std::string part = cell + suffix;
            if (!h.shown(part)) continue;
            const auto* edge = h.object(part).getComponent<engine::Outline>();
            const bool icon = part.ends_with("Type");
            for (const engine::Color fill : icon ? std::vector{h.color(part)} : contrast::coloursOf(h, part))
                EXPECT_EQ(contrast::misread(fill, card, edge), "") << part;
        }
    }
    BattleHarness h{lateGameOptions()};
};

// Each damage type, a common and a top rarity, so every type's icon and every frame meet the cell.
const char* const kOneOfEachType[] = {"bee", "rabbit", "flower", "sunflower", "nexusbot", "reaper"};

TEST_F(CollectionReading, UnfoldedCellsFitAndReadOnTheCard) {
    h.writeFramePng(picture("collection-late-unfolded"));
    expectTextsFit();
    h.scrollIntoView("TowerMenuCellMax_nexusbot");  // the longest names and four skills each
    h.writeFramePng(picture("collection-late-unfolded-top-rarity"));
    for (const char* tower : kOneOfEachType) {
        SCOPED_TRACE(tower);
        expectColoursRead(std::string("TowerMenuCellMax_") + tower,
                          {"Name", "Level", "Dps", "Speed", "Range", "Gold", "Skills", "Type"});
    }
}

TEST_F(CollectionReading, FoldedCellsFitAndReadOnTheirFrames) {
    for (int rarity = 1; rarity <= 8; ++rarity) h.component<TowerMenu>("TowerCollection").clickedMinMaxButton(rarity);
    h.frame();
    h.writeFramePng(picture("collection-late-folded"));
    expectTextsFit();
    for (const char* tower : kOneOfEachType) {
        SCOPED_TRACE(tower);
        expectColoursRead(std::string("TowerMenuCellMin_") + tower, {"Name", "Level", "Dps", "Type"});
    }
}

}  // namespace
