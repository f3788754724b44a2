// The tower details panel as the window draws it: a picture of each tab with a late-game tower,
// and every text shown fits its rect in the real fonts, at a readable size.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/menus/details/DetailsScene.h"
#include "tests/support/TextFit.h"

namespace {

void forEachShownText(engine::GameObject& root, const std::function<void(engine::GameObject&, engine::Text&)>& visit) {
    if (!root.activeInHierarchy()) return;
    if (auto* t = root.getComponent<engine::Text>()) visit(root, *t);
    for (engine::GameObject* child : root.children()) forEachShownText(*child, visit);
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The lines a text may take: its own line breaks, two for a skill's description, three for a
// pet perk's, and the guide box's paragraphs wrap freely inside their box.
int allowedLines(const std::string& name, const std::string& text) {
    if (name.find("SkillDesc") != std::string::npos) return 2;
    if (name.find("PerkDesc") != std::string::npos) return 3;
    if (name == "TowerDetailsPetFaqMaxText") return 60;
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.x + inner.w <= outer.x + outer.w + 0.5f &&
           inner.y + inner.h <= outer.y + outer.h + 0.5f;
}

// A godly tower with four skills at late-game values: the longest texts each tab shows.
TEST(DetailsPictures, EachTabIsReadableAndNothingIsClipped) {
    DetailsScene s;
    Tower& tower = s.h.placeTower("windmage", 5);
    tower.level = 99999;
    tower.levelDps = 9.99e140;
    tower.evolveLvl = 35;
    tower.evolveNextExp = 9.87e20;
    tower.evolveCurrExp = 9.87e20;  // ready: the evolve button is bright
    tower.statKills = 2000000000;
    tower.cards = 2000000000;
    tower.cardsMilestoneLevel = 1500;
    tower.cardsMilestoneLastAmt = 1990000000;
    tower.cardsMilestoneNextReq = 2100000000;
    tower.updStats();
    s.h.gm().resEnergy = GameManager::kEnergyCeiling;

    const engine::Canvas& canvas = engine::Canvas::of(s.h.engine());
    const engine::Rect card = canvas.screenRectOf(s.h.object("TowerDetailsPanel"));
    TextFit fit;
    const char* tabs[] = {"general", "evolution", "pets", "targeting"};
    for (int tab = 1; tab <= 4; ++tab) {
        SCOPED_TRACE(tabs[tab - 1]);
        s.open(tower, tab);
        const std::filesystem::path file =
            std::filesystem::path(VORLANTH_TEST_PICTURES) / ("tower-details-" + std::string(tabs[tab - 1]) + ".png");
        std::filesystem::create_directories(file.parent_path());
        s.h.writeFramePng(file);
        forEachShownText(s.h.object("TowerDetailsPanel"), [&](engine::GameObject& object, engine::Text& text) {
            const std::string& name = object.name();
            if (text.text.empty() || !s.h.inViewport(name)) return;  // below a scroll view's edge: scrolled to
            SCOPED_TRACE(name);
            EXPECT_EQ(fit.misfit(s.h, name, allowedLines(name, text.text)), "") << text.text;
            EXPECT_TRUE(inside(canvas.screenRectOf(object), card));
            EXPECT_GE(text.fontSize, 28.0f);
            if (endsWith(name, "Title") && name.find("Skill") == std::string::npos) {
                EXPECT_GE(text.fontSize, 40.0f);
            }
        });
    }
}

// Every roster tower's names fit the header and the portraits, and its skills, at the skill power
// of ten evolutions, their 112-unit boxes.
TEST(DetailsPictures, EverySkillOfTheRosterFitsItsBox) {
    DetailsScene s;
    TextFit fit;
    for (Tower* tower : s.h.towers().allTowers) {
        tower->loadData("{\"evolveLvl\":11}");
        s.open(*tower, 2);
        for (const char* name : {"TowerDetailsEvName1", "TowerDetailsEvName2"})
            EXPECT_EQ(fit.misfit(s.h, name), "") << s.h.text(name);
        s.open(*tower, 1);
        EXPECT_EQ(fit.misfit(s.h, "TowerDetailsName"), "") << s.h.text("TowerDetailsName");
        for (int n = 1; n <= 4; ++n) {
            const std::string row = std::to_string(n);
            if (!s.h.shown("TowerDetailsSkill" + row)) continue;
            SCOPED_TRACE(tower->towerInfo.towerId + " skill " + row);
            EXPECT_EQ(fit.misfit(s.h, "TowerDetailsSkillTitle" + row), "") << s.h.text("TowerDetailsSkillTitle" + row);
            EXPECT_EQ(fit.misfit(s.h, "TowerDetailsSkillCooldown" + row), "");
            EXPECT_EQ(fit.misfit(s.h, "TowerDetailsSkillDesc" + row, 2), "") << s.h.text("TowerDetailsSkillDesc" + row);
        }
    }
}

}  // namespace
