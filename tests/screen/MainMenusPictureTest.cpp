// Pictures of the tab bar and of each main menu as the window draws them, and the layout rules they
// must keep: every frame's text readable and inside its rect in the real fonts, nothing of a menu's
// frame on top of another part of it, the tab bar inside the canvas and the play button clear of
// every menu.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/FontCache.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/support/BattleHarness.h"

namespace {

bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float e = 0.5f;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.w <= outer.x + outer.w + e &&
           inner.y + inner.h <= outer.y + outer.h + e;
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::filesystem::path picture(const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(VORLANTH_TEST_PICTURES) / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    return file;
}

// The shown Texts under `root`, leaving out the subtrees whose names are given (panels that other
// screens fill and check themselves).
void collectTexts(const engine::GameObject& root, const std::vector<std::string>& skip,
                  std::vector<const engine::GameObject*>& out) {
    for (const std::string& name : skip)
        if (root.name() == name) return;
    if (!root.activeInHierarchy()) return;
    if (root.getComponent<engine::Text>() != nullptr) out.push_back(&root);
    for (const engine::GameObject* child : root.children()) collectTexts(*child, skip, out);
}

struct Menu {
    int number;
    const char* root;
    const char* title;
    // Its sub-tab buttons, in their row's order (the leaderboards' flair row).
    std::vector<std::string> subTabs;
};

const std::vector<Menu> kMenus{
    {1, "TowersMainMenu", "Towers", {"TowersUnlockTab", "TowersViewTab", "TowersCommandersTab"}},
    {2, "UpgradesMainMenu", "Upgrades", {"UpgSpellsTab", "UpgArtTab", "UpgResTab", "UpgPrestigeTab", "UpgTechTab", "UpgTournTab"}},
    {3, "StoreMainMenu", "Store", {"StoreGemsTab"}},
    {4, "ChallengesMainMenu", "Challenges", {"ChalAchTab", "ChalMissionsTab", "ChalLbIconsTab", "ChalLbTitlesTab", "ChalStatsTab"}},
    {5, "LeaderboardsMainMenu", "Leaderboards", {"LbIconsTab", "LbTitlesTab"}},
    {6, "SettingsMainMenu", "Settings", {"SetSettingsTab", "SetCloudTab", "SetFaqTab", "SetChangeLogTab"}},
};

const std::vector<std::string> kTabs{"TowersTab", "UpgradesTab", "StoreTab", "ChallengesTab", "LeaderboardsTab", "SettingsTab"};

class MainMenusPicture : public ::testing::Test {
protected:
    MainMenusPicture() { h.startBattle(); }
    engine::Rect rect(const std::string& name) { return engine::Canvas::rectOf(h.object(name)); }
    // Lays the text out in its rect as the renderer does and says what does not fit: a label off
    // its one line or wider than its rect, a paragraph running out of its rect's foot.
    std::string misfit(const std::string& name) {
        const engine::Text& t = h.component<engine::Text>(name);
        const engine::Rect r = rect(name);
        const std::vector<engine::PlacedText> placed = engine::TextLayout::layout(t.runs(), r, {t.alignment, t.wrap, 1.0f, t.ellipsis}, fonts);
        for (const engine::PlacedText& piece : placed) {
            if (!t.wrap && piece.position.y != placed.front().position.y) return "breaks onto a second line";
            if (piece.position.x < r.x - 0.5f || piece.position.x + piece.width > r.x + r.w + 0.5f)
                return "is wider than its rect (" + std::to_string(piece.position.x + piece.width - r.x) + " of " +
                       std::to_string(r.w) + ")";
            const float foot = piece.position.y + fonts.lineHeight(piece.style.bold, piece.style.italic, piece.pixelSize);
            if (foot > r.y + r.h + 0.5f)
                return "runs out of its rect (" + std::to_string(foot - r.y) + " of " + std::to_string(r.h) + ")";
        }
        return {};
    }
    engine::FontCache fonts;
    BattleHarness h;
};

TEST_F(MainMenusPicture, TheTabBarFitsTheCanvasBesideThePlayButton) {
    // A first start's look: paused, with the hint to Play, and two badges.
    h.ui().clickedPlayPauseButton(false);
    h.ui().arrowToPlayButton->setActive(true);
    h.ui().upgPanelNotif->setActive(true);
    h.ui().chalNotifIcon->setActive(true);
    h.writeFramePng(picture("main-menu-tabs"));
    const engine::Rect screen{0.0f, 0.0f, h.engine().screenSize.x, h.engine().screenSize.y};
    ASSERT_TRUE(h.shown("ArrowToPlayButton"));
    EXPECT_TRUE(inside(rect("ArrowToPlayButton"), screen));
    for (const std::string& tab : kTabs) EXPECT_FALSE(overlap(rect(tab), rect("ArrowToPlayButton"))) << tab;
    for (const char* button : {"PlayHudButton", "PauseHudButton"}) {
        h.object(button).setActive(true);
        EXPECT_TRUE(inside(rect(button), rect("BottomBar"))) << button;
        for (const std::string& tab : kTabs) EXPECT_FALSE(overlap(rect(tab), rect(button))) << tab << " / " << button;
    }
    EXPECT_TRUE(inside(rect("BottomBar"), screen));
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        SCOPED_TRACE(kTabs[i]);
        EXPECT_TRUE(inside(rect(kTabs[i]), rect("BottomBar")));
        EXPECT_TRUE(inside(rect(kTabs[i] + "Text"), rect(kTabs[i])));
        EXPECT_TRUE(inside(rect(kTabs[i] + "Icon"), rect(kTabs[i])));
        EXPECT_FALSE(overlap(rect(kTabs[i] + "Icon"), rect(kTabs[i] + "Text")));
        EXPECT_GE(h.component<engine::Text>(kTabs[i] + "Text").fontSize, 28.0f);
        EXPECT_EQ(misfit(kTabs[i] + "Text"), "");
        for (std::size_t j = i + 1; j < kTabs.size(); ++j) EXPECT_FALSE(overlap(rect(kTabs[i]), rect(kTabs[j]))) << kTabs[j];
    }
}

TEST_F(MainMenusPicture, EachMenuKeepsItsFrameReadableAndApartAndLeavesTheTabsAndPlayFree) {
    for (const Menu& m : kMenus) {
        SCOPED_TRACE(m.root);
        h.ui().clickedMainMenuButton(m.number);
        ASSERT_TRUE(h.shown(m.root));
        h.writeFramePng(picture(std::string("menu-") + m.title));

        const engine::Rect menu = rect(m.root);
        EXPECT_NEAR(menu.y, 700.0f, 20.0f) << "the upper board stays free";
        EXPECT_LE(menu.y + menu.h, rect("BottomBar").y + 0.5f) << "the tab bar stays free";
        for (const char* button : {"PlayHudButton", "PauseHudButton"}) EXPECT_FALSE(overlap(menu, rect(button))) << button;

        const std::string prefix = std::string(m.title);
        const std::string title = prefix + "MenuTitle", close = prefix + "MenuClose";
        EXPECT_EQ(h.text(title), m.title);
        EXPECT_GE(h.component<engine::Text>(title).fontSize, 40.0f);
        EXPECT_TRUE(inside(rect(title), menu));
        EXPECT_TRUE(inside(rect(close), menu));
        EXPECT_FALSE(overlap(rect(title), rect(close)));
        for (std::size_t i = 0; i < m.subTabs.size(); ++i) {
            SCOPED_TRACE(m.subTabs[i]);
            EXPECT_TRUE(inside(rect(m.subTabs[i]), menu));
            EXPECT_FALSE(overlap(rect(m.subTabs[i]), rect(title)));
            EXPECT_TRUE(inside(rect(m.subTabs[i] + "Text"), rect(m.subTabs[i])));
            for (std::size_t j = i + 1; j < m.subTabs.size(); ++j)
                EXPECT_FALSE(overlap(rect(m.subTabs[i]), rect(m.subTabs[j]))) << m.subTabs[j];
        }
        // The collection, the card decks, the achievements list, the gem shop, the spells menu and the
        // settings tab check their own cells.
        std::vector<const engine::GameObject*> texts;
        collectTexts(h.object(m.root),
                     {"TowersUnlockPanel", "TowersViewPanel", "AchList", "StoreGemsContent", "SpellsMenuPanel", "SettingsContent"},
                     texts);
        for (const engine::GameObject* text : texts) {
            EXPECT_GE(text->getComponent<engine::Text>()->fontSize, 28.0f) << text->name();
            EXPECT_TRUE(inside(rect(text->name()), menu)) << text->name();
            EXPECT_EQ(misfit(text->name()), "") << text->name();
        }
    }
}

// The FAQ and the change log are ours: their pictures, and every heading and paragraph of the
// FAQ inside its section's fixed height (the offline heading's depth depends on them).
TEST_F(MainMenusPicture, TheFaqAndTheChangeLogRead) {
    h.ui().clickedMainMenuButton(6);
    h.ui().clickedSubTabSettings(3);
    h.writeFramePng(picture("menu-Settings-Faq"));
    const engine::GameObject& content = h.object("FaqContent");
    ASSERT_EQ(content.children().size(), 16u);
    for (const engine::GameObject* section : content.children()) {
        SCOPED_TRACE(section->name());
        EXPECT_TRUE(inside(rect(section->name()), rect("FaqContent")));
        for (const engine::GameObject* part : section->children()) {
            EXPECT_EQ(misfit(part->name()), "") << part->name();
            EXPECT_TRUE(inside(rect(part->name()), rect(section->name()))) << part->name();
        }
    }
    for (const char* part : {"ChangeLogHeading", "ChangeLogText"}) EXPECT_EQ(misfit(part), "") << part;
    h.ui().offlineExplainedButton();
    h.writeFramePng(picture("menu-Settings-Faq-offline"));
    h.ui().clickedSubTabSettings(4);
    h.writeFramePng(picture("menu-Settings-ChangeLog"));
    h.ui().exitMainMenu();
    h.ui().clickedMainMenuButton(5);
    h.ui().clickedSubTabLbFlair(1);
    h.writeFramePng(picture("menu-Leaderboards-Icons"));
}

}  // namespace
