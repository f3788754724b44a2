// Claims and a shuffle by taps on stored records: a player at highest wave 45 with no artifacts
// finds the four basic kinds first; the late-game player claims one of five pending and rerolls.
// Pictures show the covered and the open tiers, the found panel and the reroll box, and every text
// of the panel fits its rect.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/menus/ArtifactCell.h"
#include "_scripts/menus/ArtifactKinds.h"
#include "_scripts/menus/ArtifactMenu.h"
#include "_scripts/record/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/menus/artifacts/ArtifactScene.h"
#include "tests/support/TextFit.h"

namespace {

const std::filesystem::path kPictures = VORLANTH_TEST_PICTURES;

void writePicture(BattleHarness& h, const std::string& name) {
    std::filesystem::create_directories(kPictures);
    h.writeFramePng(kPictures / name);
}

// Every shown text below `object` fits: a description up to five lines, the boxes' texts
// up to three, every other text on one.
void expectTextsFit(const BattleHarness& h, TextFit& fit, const engine::GameObject& object) {
    if (const auto* text = object.getComponent<engine::Text>(); text != nullptr && !text->text.empty()) {
        const std::string& name = object.name();
        const int lines = name.ends_with("Desc") ? 5 : name.ends_with("Info") || name.ends_with("Text") ? 3 : 1;
        EXPECT_EQ(fit.misfit(h, name, lines), "") << name << ": " << text->text;
    }
    for (const engine::GameObject* child : object.children())
        if (child->activeSelf()) expectTextsFit(h, fit, *child);
}

TEST(ArtifactClaims, AtHighestWave45TheFirstFourClaimsAreTheBasicKinds) {
    ArtifactScene art("wave-45.json");
    BattleHarness& h = art.h;
    GameManager& gm = h.gm();
    ASSERT_EQ(ArtifactKinds::owned(gm), 0);
    EXPECT_EQ(h.text("ArtClaimNum"), "(x4)");
    writePicture(h, "artifacts-covered-tiers.png");
    h.scrollIntoView("ArtTier2CoverText");
    writePicture(h, "artifacts-covered-tier2.png");
    TextFit fit;
    expectTextsFit(h, fit, h.object("ArtifactPanel"));

    for (const char* id : {"goldDrop1", "dps1", "killExp1", "prestigePts1"}) {
        SCOPED_TRACE(id);
        const int GameManager::*count = ArtifactKinds::find(id)->count;
        art.tapInView("ArtClaimButton");
        EXPECT_EQ(gm.*count, 1);
        ASSERT_TRUE(h.shown("NewArtifactPanel"));
        EXPECT_EQ(h.text("NewArtTitle"), art.cell(id).titleText->text);
        EXPECT_EQ(h.text("NewArtTier"), "(Tier 1)");
        if (std::string(id) == "goldDrop1") writePicture(h, "artifacts-found-tier1.png");
        h.tap("NewArtOkButton");
        EXPECT_FALSE(h.shown("NewArtifactPanel"));
    }
    EXPECT_EQ(ArtifactKinds::owned(gm), 4);
    EXPECT_EQ(gm.artWaveClaimed, 40);
    EXPECT_EQ(h.text("ArtClaimNum"), "<i>(x0)</i>");
    EXPECT_FALSE(h.interactable("ArtClaimButton"));
    int rewards = 0;
    for (const std::string& s : h.sounds()) rewards += s == "gen_reward";
    EXPECT_EQ(rewards, 4);
}

TEST(ArtifactClaims, TheLateGamePlayerClaimsOneOfFivePendingAndRerolls) {
    ArtifactScene art("late-game.json");
    BattleHarness& h = art.h;
    GameManager& gm = h.gm();
    ASSERT_EQ(ArtifactKinds::owned(gm), 355);
    EXPECT_EQ(h.text("ArtClaimNum"), "(x5)");
    for (int t = 2; t <= 6; ++t) EXPECT_FALSE(h.shown("ArtTier" + std::to_string(t) + "Cover"));

    art.tapInView("ArtClaimButton");
    EXPECT_EQ(ArtifactKinds::owned(gm), 356);
    EXPECT_EQ(h.text("ArtClaimNum"), "(x4)");
    ASSERT_TRUE(h.shown("NewArtifactPanel"));
    writePicture(h, "artifacts-found-late.png");
    h.tap("NewArtOkButton");

    gm.resGems = 150;
    art.redraw();
    writePicture(h, "artifacts-open-top.png");
    art.tapInView("ArtShuffleButton");
    ASSERT_TRUE(h.shown("RerollArtifactsPanel"));
    writePicture(h, "artifacts-reroll-box.png");
    h.tap("RerollArtifactsConfirm");
    EXPECT_EQ(gm.resGems, 50);
    EXPECT_EQ(ArtifactKinds::owned(gm), 356);
    for (const ArtifactKinds::Kind& k : ArtifactKinds::all()) EXPECT_LE(gm.*k.count, k.cap) << k.id;

    h.scrollIntoView("ArtTier5Title");
    writePicture(h, "artifacts-open-tier5.png");
    h.scrollIntoView(art.cell("prestigePts4").gameObject().name());
    writePicture(h, "artifacts-open-tier6.png");

    // The longest texts: the jackpots at their counts, every cell at up to its cap.
    TextFit fit;
    expectTextsFit(h, fit, h.object("ArtifactPanel"));
    art.menu().showFound("jackpot1");
    expectTextsFit(h, fit, h.object("NewArtifactPanel"));
    expectTextsFit(h, fit, h.object("RerollArtifactsBox"));
}

}  // namespace
