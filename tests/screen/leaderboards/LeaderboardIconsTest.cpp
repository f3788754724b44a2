// The icons panel: what each cell offers and costs, buying (and the re-check at the click), the
// totals that read the formulas' own sums, and choosing an owned icon.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/battle/Tower.h"
#include "_scripts/online/LeaderboardFlair.h"
#include "_scripts/online/LeaderboardIconPrices.h"
#include "_scripts/online/LeaderboardIconsCell.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/ui/Text.h"
#include "platform/LocalServices.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/TextFit.h"

namespace {

std::filesystem::path picture(const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(VORLANTH_TEST_PICTURES) / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    return file;
}

class IconsPanel : public ::testing::Test {
protected:
    IconsPanel() {
        h.startBattle();
        h.tap("LeaderboardsTab");
        h.tap("LbIconsTab");
    }
    std::string visible(const std::string& name) { return h.component<engine::Text>(name).visibleText(); }
    BattleHarness h;
};

TEST_F(IconsPanel, CellsShowTheirBonusAndPriceAndStayStableOverRedraws) {
    h.gm().resGold = 30000;
    for (int i = 0; i < 3; ++i) {
        h.tap("LbIconsPanelBack");
        h.tap("LbIconsTab");
    }
    EXPECT_EQ(visible("LbIconCell1Desc"), "+20% DPS");
    EXPECT_EQ(visible("LbIconCell13Desc"), "+4% Gold Drop");
    EXPECT_EQ(visible("LbIconCell42Desc"), "+60% Game Speed");
    EXPECT_EQ(visible("LbIconCell1BuyText"), "25.00K");
    EXPECT_EQ(visible("LbIconCell5BuyText"), "2,500");
    EXPECT_EQ(visible("LbIconCell37BuyText"), "2,500");
    EXPECT_TRUE(h.interactable("LbIconCell1Buy"));
    EXPECT_FALSE(h.interactable("LbIconCell2Buy"));
}

// Buying pays the price once and shows the checkbox; a click after the balance fell buys nothing.
TEST_F(IconsPanel, BuyingRechecksThePriceAtTheClick) {
    h.gm().resGold = 30000;
    h.component<LeaderboardIconsCell>("LbIconCell1").updCell();
    h.gm().resGold = 100;  // fell since the redraw (a take-over, a tank call)
    h.component<LeaderboardIconsCell>("LbIconCell1").clickedUnlock();
    EXPECT_FALSE(h.gm().lbIconDps1);
    EXPECT_EQ(h.gm().resGold, 100);
    EXPECT_FALSE(h.interactable("LbIconCell1Buy"));

    h.gm().resGold = 30000;
    h.gm().resGems = 200;
    h.tap("LbIconsPanelBack");
    h.tap("LbIconsTab");
    h.tap("LbIconCell1Buy");
    h.scrollIntoView("LbIconCell9Buy");
    h.tap("LbIconCell9Buy");
    EXPECT_TRUE(h.gm().lbIconDps1);
    EXPECT_TRUE(h.gm().lbIconDps9);
    EXPECT_EQ(h.gm().resGold, 5000);
    EXPECT_EQ(h.gm().resGems, 50);
    EXPECT_EQ(h.gm().statGemsSpent, 150);
    EXPECT_EQ(h.gm().achLbIconsValue, 2);
    EXPECT_FALSE(h.shown("LbIconCell1Buy"));
    EXPECT_TRUE(h.shown("LbIconCell1Checkbox"));
    // A second click on an owned icon pays nothing.
    h.component<LeaderboardIconsCell>("LbIconCell1").clickedUnlock();
    EXPECT_EQ(h.gm().resGold, 5000);

    h.scrollIntoView("LbIconCell1Checkbox");
    h.tap("LbIconCell1Checkbox");
    EXPECT_EQ(h.gm().lbIconNum, 1);
    EXPECT_TRUE(h.shown("LbIconCell1Check"));
    EXPECT_TRUE(h.shown("LbIconCell1Selected"));
    TextFit fit;
    for (const char* label : {"LbIconsDpsTotal", "LbIconsGoldTotal", "LbIconsSpeedTotal", "LbIconCell2Desc", "LbIconCell2BuyText"})
        EXPECT_EQ(fit.misfit(h, label), "") << label;
    h.writeFramePng(picture("leaderboards-icons-bought"));
}

// The totals are the formulas' own doubled sums.
TEST_F(IconsPanel, TotalsReadTheFormulaSums) {
    struct Case {
        std::vector<int> owned;
        const char* dps;
        const char* gold;
        const char* speed;
    };
    std::vector<int> all;
    for (int id = 1; id <= 42; ++id) all.push_back(id);
    for (const Case& c : {Case{{1, 13}, "+20% DPS", "+4% Gold Drop", "+0% Game Speed"},
                          Case{all, "+1,800% DPS", "+310% Gold Drop", "+310% Game Speed"}}) {
        for (int id = 1; id <= 42; ++id) h.gm().*(LeaderboardFlair::icon(id)->flag) = false;
        for (int id : c.owned) h.gm().*(LeaderboardFlair::icon(id)->flag) = true;
        h.tap("LbIconsPanelBack");
        h.tap("LbIconsTab");
        EXPECT_EQ(visible("LbIconsDpsTotal"), c.dps);
        EXPECT_EQ(visible("LbIconsGoldTotal"), c.gold);
        EXPECT_EQ(visible("LbIconsSpeedTotal"), c.speed);
    }
}

// The shipped prices pass their checks, and the checks catch what would break a cell.
TEST(LeaderboardIconPricesFile, ChecksEveryEntry) {
    EXPECT_NO_THROW(LeaderboardIconPrices::load(LeaderboardIconPrices::shippedFile()));
    auto faultOf = [](const std::string& entries) {
        try {
            LeaderboardIconPrices::fromText("{\"icons\": [" + entries + "]}", "icons.json");
        } catch (const LeaderboardIconPrices::DataError& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_NE(faultOf("").find("icon 1 has no entry"), std::string::npos);
    EXPECT_NE(faultOf(R"({"id": 1, "bonusAmt": 11, "goldCost": 1, "energyCost": 0, "gemsCost": 0})").find("not half"),
              std::string::npos);
    EXPECT_NE(faultOf(R"({"id": 1, "bonusAmt": 10, "goldCost": -1, "energyCost": 0, "gemsCost": 0})").find("below 0"),
              std::string::npos);
    EXPECT_NE(faultOf(R"({"id": 43, "bonusAmt": 10, "goldCost": 1, "energyCost": 0, "gemsCost": 0})").find("not an icon id"),
              std::string::npos);
}

}  // namespace

namespace {

// The challenges menu's icons and titles sub-tabs show the same two panels, redrawn where they show.
TEST(FlairPanels, TheChallengesMenuShowsTheSamePanels) {
    BattleHarness h;
    h.startBattle();
    h.gm().lbIconDps1 = true;
    h.tap("ChallengesTab");
    h.tap("ChalLbIconsTab");
    EXPECT_TRUE(h.shown("LbIconsView"));
    EXPECT_TRUE(h.shown("LbIconCell1Checkbox"));
    h.tap("ChalLbTitlesTab");
    EXPECT_FALSE(h.shown("LbIconsView"));
    EXPECT_TRUE(h.shown("LbTitlesView"));
    h.tap("LeaderboardsTab");
    h.tap("LbTitlesTab");
    EXPECT_TRUE(h.shown("LbTitlesView"));
    EXPECT_EQ(h.object("LbTitlesView").parent()->name(), "LbTitlesPanel");
}

}  // namespace

namespace {

// Every icon of the catalogue moves the formula of its kind, by the percentage its cell announces.
TEST(LeaderboardIconCatalogue, EveryIconMovesItsFormula) {
    BattleHarness h;
    h.startBattle();
    Tower& bee = h.placeTower("bee", 3);
    GameManager& gm = h.gm();
    gm.resGoldDrop = 1000000;  // a drop large enough that +4 % shows in whole coins
    auto measure = [&](LeaderboardFlair::IconKind kind) -> double {
        switch (kind) {
            case LeaderboardFlair::IconKind::Damage: return bee.getDpsGlobalBonus();
            case LeaderboardFlair::IconKind::GoldDrop: return gm.calcGoldDrop(10, false);
            case LeaderboardFlair::IconKind::GameSpeed: return gm.getGameSpeedBonus(1.0f);
        }
        return 0.0;
    };
    for (int id = 1; id <= LeaderboardFlair::kIconCount; ++id) {
        const LeaderboardFlair::Icon& icon = *LeaderboardFlair::icon(id);
        const double without = measure(icon.kind);
        gm.*icon.flag = true;
        const double with = measure(icon.kind);
        gm.*icon.flag = false;
        EXPECT_GT(with, without) << "icon " << id;
        // Damage multiplies, game speed adds to the other speed terms, gold is rounded to whole coins.
        if (icon.kind == LeaderboardFlair::IconKind::Damage) {
            EXPECT_NEAR(with / without, 1.0 + icon.percent / 100.0, 1e-4) << "icon " << id;
        } else if (icon.kind == LeaderboardFlair::IconKind::GameSpeed) {
            EXPECT_NEAR(with - without, icon.percent / 100.0, 1e-4) << "icon " << id;
        }
    }
}

}  // namespace

// Choosing an icon sends the avatar text ("icon,title") to the backend profile.
TEST(IconsPanelProfile, ChoosingAnIconSendsTheAvatarText) {
    BattleHarness h;
    h.startBattle();
    h.signInToBackend();
    h.gm().lbIconDps12 = true;
    h.gm().lbTitleNum = 3;
    h.tap("LeaderboardsTab");
    h.tap("LbIconsTab");
    h.component<LeaderboardIconsCell>("LbIconCell12").clickedCheckbox();
    h.advance(0.2f);
    platform::PlayerProfile sent;
    h.services().backend.getPlayerProfile({}, [&](const platform::PlayerProfile& p) { sent = p; }, {});
    h.frame();
    EXPECT_EQ(sent.avatarUrl, "12,3");
}
