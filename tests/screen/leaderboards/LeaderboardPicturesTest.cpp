// Three installs of the game on one backend: each plays, pushes and names itself, one after
// another, and the last one's leaderboards tab shows all three, its own row framed, as pictured.
#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/online/LoginManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/ui/Canvas.h"
#include "platform/LocalServices.h"
#include "platform/ScratchDirectory.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/LeaderboardView.h"
#include "tests/support/TextFit.h"

namespace {

std::filesystem::path picture(const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(VORLANTH_TEST_PICTURES) / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    return file;
}

struct Install {
    const char* dir;
    const char* name;
    int wave;
    const char* avatar;
};

// One install: its own data directory on the shared backend, signed in with its own id.
BattleHarness::Options installOn(const std::filesystem::path& root, const Install& install) {
    BattleHarness::Options o;
    o.dataDir = root / install.dir;
    o.backendDir = root / "S";
    return o;
}

void playAndPush(BattleHarness& h, const Install& install) {
    h.startBattle();
    h.signInToBackend(std::string("install-") + install.dir);
    platform::LocalBackend& b = h.services().backend;
    b.updateStatistics({{"Highest Wave", install.wave}}, nullptr, nullptr);
    b.updateDisplayName(install.name, nullptr, nullptr);
    b.updateAvatarUrl(install.avatar, nullptr, nullptr);
    h.engine().mainThread.drain();
}

TEST(LeaderboardPictures, ThreeInstallsRankedOnOneBackend) {
    platform::ScratchDirectory root("vorlanth-lb-installs");
    const Install installs[] = {
        {"A", "<size=400>X", 120, "17,33"}, {"B", "Bea", 340, "37,51"}, {"C", "Cyrus Maximilian Longname", 75, "5,27"}};
    for (int i = 0; i < 2; ++i) {
        BattleHarness h(installOn(root.path(), installs[i]));
        playAndPush(h, installs[i]);
    }
    BattleHarness h(installOn(root.path(), installs[2]));
    playAndPush(h, installs[2]);
    h.tap("LeaderboardsTab");
    h.advance(0.2f);
    LeaderboardView view;
    const auto rows = view.rows(h);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "Bea");
    EXPECT_EQ(rows[1].name, "<size=400>X");
    EXPECT_EQ(rows[2].place, "3");
    EXPECT_EQ(rows[2].name.substr(0, 5), "Cyrus");
    EXPECT_EQ(rows[2].title, 27);
    EXPECT_TRUE(rows[2].highlighted);
    EXPECT_FALSE(rows[0].highlighted || rows[1].highlighted);
    EXPECT_EQ(LeaderboardView::seasonLine(h).rfind("Season 1 ends in", 0), 0u);
    // Every label of the tab on its line inside its rect; the cut name fits by its "…".
    TextFit fit;
    for (const char* label : {"LbTabHighestWaveText", "LbHeaderText", "LbSeasonText", "LbChangeNameText", "LbRow3Name",
                              "LbRow1Score", "LbRow1TitleText", "LbNameInputText"})
        EXPECT_EQ(fit.misfit(h, label, std::string(label).starts_with("LbTab") ? 2 : 1), "") << label;
    h.writeFramePng(picture("leaderboards-three-installs"));

    // A month later every board starts empty in season 2: the player's own row, at 0.
    platform::LocalBackend& backend = h.services().backend;
    const std::string own = LoginManager::Instance->backendPlayerId;
    EXPECT_EQ(backend.seasonValues(own).at("Highest Wave"), 75);
    backend.setClock(std::chrono::system_clock::now() + std::chrono::days(32));
    EXPECT_TRUE(backend.seasonValues(own).empty());
    h.tap("LeaderboardsMenuClose");
    h.ui().updateLeaderboardTimer = 999.0f;
    h.tap("LeaderboardsTab");
    h.advance(0.2f);
    const auto later = view.rows(h);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0].value, "0");
    EXPECT_TRUE(later[0].highlighted);
    EXPECT_EQ(LeaderboardView::seasonLine(h).rfind("Season 2", 0), 0u);
}

TEST(LeaderboardPictures, OfflineCover) {
    BattleHarness h;
    h.startBattle();
    h.tap("LeaderboardsTab");
    h.advance(0.2f);
    EXPECT_NE(LeaderboardView::coverText(h).find("Not connected to server"), std::string::npos);
    h.writeFramePng(picture("leaderboards-offline"));
}

}  // namespace
