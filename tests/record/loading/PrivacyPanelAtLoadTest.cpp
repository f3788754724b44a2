// The loading shows the privacy panel to a player past the tutorial who has not accepted it, and
// never on the desktop player.
#include <gtest/gtest.h>

#include <string>

#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/support/BattleHarness.h"

namespace {

// Runs a complete loading for each row of platform, tutorial state and pending acceptance, then
// compares the panel's active state with the row's expectation. Each row builds its own harness,
// so neither the record nor the panel carries over.
TEST(PrivacyPanelAtLoad, OnlyOffTheDesktopPastTheTutorialAndUntilAccepted) {
    struct Case {
        const char* platform;
        bool doneTut, toAccept, shown;
    };
    for (const Case& c : {Case{"android", true, true, true}, Case{"ios", true, true, true}, Case{"desktop", true, true, false},
                          Case{"android", true, false, false}, Case{"android", false, true, false}}) {
        SCOPED_TRACE(std::string(c.platform) + (c.doneTut ? "" : ", in the tutorial") + (c.toAccept ? "" : ", accepted"));
        // The default options stand for a player past the tutorial; newPlayer() supplies the start
        // inside it.
        BattleHarness::Options options = c.doneTut ? BattleHarness::Options{} : BattleHarness::newPlayer();
        options.platform = c.platform;
        BattleHarness h(options);
        engine::GameObject& privacy = h.engine().activeScene().createObject("privacyPanel");
        // Starts hidden, so an active panel afterwards can only come from the loading.
        privacy.setActive(false);
        h.ui().privacyPanel = &privacy;
        h.gm().showPrivacyPolicyPanel = c.toAccept;
        ASSERT_TRUE(h.advanceUntilLoaded());
        EXPECT_EQ(privacy.activeSelf(), c.shown);
    }
}

}  // namespace
