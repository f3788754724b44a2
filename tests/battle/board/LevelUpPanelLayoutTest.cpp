// The level-up panel's layout on the portrait canvas: clear of the toasts above it and of the play
// and pause column beside it, text large enough to read, every text on one line inside its rect
// with the longest content it can take, in the real fonts, and every colour reading on the panel.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "_scripts/battle/TowerDefinitions.h"
#include "_scripts/screen/UIManager.h"
#include "engine/render/FontCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "tests/battle/board/BoardScene.h"
#include "tests/support/Contrast.h"
#include "tests/support/TextFit.h"

namespace {

class LevelUpPanelLayout : public BoardScene {
protected:
    LevelUpPanelLayout() {
        h.placeTower("bee", 3);
        h.tap(slotName(3));
    }
    engine::Rect rect(const std::string& name) { return engine::Canvas::rectOf(h.object(name)); }
    engine::Text& text(const std::string& name) { return h.component<engine::Text>(name); }

    // The longest short form of a whole number, in either notation.
    static std::string longestShortNumber(bool scientific) {
        std::string longest;
        for (int e = 0; e <= 308; ++e)
            for (double m : {9.99999, 9.999949, 1.0}) {
                const double v = std::nearbyint(m * std::pow(10.0, e));
                if (!std::isfinite(v)) continue;
                const std::string s = UIManager::convertNumberFormat(fmt::format("{:.0f}", v), scientific);
                if (s.size() > longest.size()) longest = s;
            }
        return longest;
    }

    // Every tower of the shipped roster with its three looks: the board holds only some of them,
    // and the evolved names ("Ancient Nexus Bot") are the longest.
    const TowerDefinitions roster = TowerDefinitions::load(TowerDefinitions::shippedFile());

    std::string misfit(const std::string& name) { return fit.misfit(h, name); }
    TextFit fit;
    engine::FontCache fonts;
};

TEST_F(LevelUpPanelLayout, StaysClearOfTheToastsAndThePlayColumnAndTakesTheTapsOnIt) {
    const engine::Rect panel = rect("SelectedTowerPanel");
    // Between the DPS line and the milestone line: only the background is there.
    const engine::Canvas& canvas = engine::Canvas::of(h.engine());
    const engine::Rect milestone = canvas.screenRectOf(h.object("SelectedTowerMilestoneText"));
    EXPECT_TRUE(h.engine().isPointerOverUi({milestone.x + milestone.w / 2.0f, milestone.y - 2.0f}));
    EXPECT_GE(panel.x, 0.0f);
    EXPECT_LE(panel.x + panel.w, 816.0f) << "the toasts' rows end there; the play column starts at 830";
    EXPECT_GE(panel.y, 1920.0f - 236.0f) << "the raised toasts start 243 above the bottom";
    EXPECT_LE(panel.y + panel.h, 1920.0f);
    for (const char* child : {"SelectedTowerFrame", "SelectedTowerNotifEvolve", "SelectedTowerInfoButton", "SelectedTowerRemoveButton",
                              "SelectedTowerName", "SelectedTowerStars8", "SelectedTowerMilestoneText", "SelectedTowerMultButton",
                              "SelectedTowerCloseButton", "SelectedTowerUpgButton"}) {
        const engine::Rect r = rect(child);
        EXPECT_TRUE(r.x >= panel.x && r.y >= panel.y && r.x + r.w <= panel.x + panel.w && r.y + r.h <= panel.y + panel.h)
            << child << " leaves the panel";
    }
}

TEST_F(LevelUpPanelLayout, TextsAreLargeEnoughToRead) {
    struct Case {
        const char* name;
        float least;
    };
    for (const Case& c : {Case{"SelectedTowerName", 40}, Case{"SelectedTowerLevelText", 28}, Case{"SelectedTowerEvoText", 28},
                          Case{"SelectedTowerDpsText", 28}, Case{"SelectedTowerUpgButtonTitle", 28},
                          Case{"SelectedTowerUpgButtonCost", 28}, Case{"SelectedTowerMultButtonText", 28},
                          Case{"SelectedTowerRemoveText", 28}, Case{"SelectedTowerDpsNextText", 22},
                          Case{"SelectedTowerMilestoneText", 22}, Case{"SelectedTowerStars8", 22}})
        EXPECT_GE(text(c.name).fontSize, c.least) << c.name;
}

TEST_F(LevelUpPanelLayout, EveryTextFitsItsRectWithItsLongestContent) {
    std::string longestName;
    for (const TowerDefinition& tower : roster.towers())
        for (const TowerLookDefinition& look : tower.looks)
            if (look.towerName.size() > longestName.size()) longestName = look.towerName;
    std::string number = longestShortNumber(false);
    if (const std::string sci = longestShortNumber(true); sci.size() > number.size()) number = sci;
    // Prices stop being finite after level 9,167, so no tower buys a level of five digits.
    struct Case {
        const char* name;
        std::string content;
    };
    for (const Case& c : {Case{"SelectedTowerName", longestName},
                          Case{"SelectedTowerLevelText", "Level: <color=yellow><b>9168</b></color>"},
                          Case{"SelectedTowerEvoText", "Evolution: <color=lime><b>99</b></color>"},
                          Case{"SelectedTowerDpsText", "DPS: <color=black><b>" + number + "</b></color>"},
                          Case{"SelectedTowerDpsNextText", "(<b>+" + number + "</b>)"},
                          Case{"SelectedTowerDpsNextText", "<i><color=black>(Skill Support)</color></i>"},
                          Case{"SelectedTowerMilestoneText", "(<b>+50%</b> DPS at <color=yellow><b>Lv. 9200</b></color>)"},
                          Case{"SelectedTowerMultButtonText", "x10000"}, Case{"SelectedTowerMultButtonText", "xMax"},
                          Case{"SelectedTowerUpgButtonTitle", "Lv. +10000"}, Case{"SelectedTowerUpgButtonCost", number},
                          Case{"SelectedTowerStars8", text("SelectedTowerStars8").text},
                          Case{"SelectedTowerRemoveText", text("SelectedTowerRemoveText").text}}) {
        text(c.name).text = c.content;
        EXPECT_EQ(misfit(c.name), "") << c.name << ": " << c.content;
    }
}

// The name stands at the left of its row and the tower's stars at the right of the same row, in
// every look: an evolved name ("Ancient Nexus Bot") is the longest.
TEST_F(LevelUpPanelLayout, EachTowersNameAndStarsShareTheirRow) {
    const engine::Rect row = rect("SelectedTowerName");
    const engine::Text& name = text("SelectedTowerName");
    for (const TowerDefinition& tower : roster.towers())
        for (const TowerLookDefinition& look : tower.looks) {
            const engine::Text& stars = text("SelectedTowerStars" + std::to_string(tower.info.rarity));
            const float width = fonts.width(look.towerName, true, false, static_cast<int>(name.fontSize)) +
                                fonts.width(stars.text, false, false, static_cast<int>(stars.fontSize));
            EXPECT_LE(width + 8.0f, row.w) << look.towerName;
        }
}


// The panel hides the buttons' row under it, and on it the level's yellow, the evolution's lime, the
// stars' gold and the dark labels all read: each by itself or by its edge. The picture shows the
// longest name with the most stars.
TEST_F(LevelUpPanelLayout, AnOpaquePanelOnWhichEveryColourReads) {
    Tower& nexus = h.placeTower("nexusbot", 4);
    nexus.loadData(R"({"evolveLvl": 3, "level": 9168})");
    h.tap(slotName(4));
    ASSERT_EQ(h.text("SelectedTowerName"), "Ancient Nexus Bot");
    h.frame();
    const std::filesystem::path file = std::filesystem::path(VORLANTH_TEST_PICTURES) / "level-up-panel-long-name.png";
    std::filesystem::create_directories(file.parent_path());
    h.writeFramePng(file);

    const auto& image = h.component<engine::Image>("SelectedTowerPanel");
    EXPECT_EQ(BattleHarness::shippedLooks().find(image.sprite).color.a * image.color.a, 1.0f);
    const engine::Color panel = contrast::drawnBackground(h, "SelectedTowerPanel");
    for (const char* name : {"SelectedTowerName", "SelectedTowerStars8", "SelectedTowerLevelText", "SelectedTowerEvoText",
                             "SelectedTowerDpsText", "SelectedTowerDpsNextText", "SelectedTowerMilestoneText"}) {
        ASSERT_TRUE(h.shown(name)) << name;
        for (const engine::Color fill : contrast::coloursOf(h, name))
            EXPECT_EQ(contrast::misread(fill, panel, h.object(name).getComponent<engine::Outline>()), "") << name;
    }
}

}  // namespace
