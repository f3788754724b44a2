// The backend profile: the filtered display name and the avatar text, and what an offline or
// failed write leaves on the backend.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/online/LoginManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "tests/record/titledata/SignedInStart.h"

namespace {

// The answer is written into the local by reference, so the frame has to run before the return for
// a reply arriving in it to count. The failure callback is empty: a failed read gives back a
// default profile.
platform::PlayerProfile profile(BattleHarness& h) {
    platform::PlayerProfile out;
    h.services().backend.getPlayerProfile({}, [&](const platform::PlayerProfile& p) { out = p; }, {});
    h.frame();
    return out;
}

TEST(Profile, ABannedWordInAnyCaseIsSentAsNewPlayerAndALongerNameAsTyped) {
    BattleHarness h;
    signedin::start(h);
    // No typed name below has this exact spelling, so the last check would notice an update that
    // wrote its argument or NewPlayer into the record.
    h.gm().playerName = "Shit";
    struct Case {
        const char* typed;
        const char* sent;
    };
    // The ban matches the whole name, not a part of it: SHITS and "my shit" pass unchanged, while
    // a name of spaces alone is replaced too.
    for (const Case c : {Case{"SHIT", "NewPlayer"}, Case{"sHiT", "NewPlayer"}, Case{"SHITS", "SHITS"},
                         Case{"my shit", "my shit"}, Case{"   ", "NewPlayer"}, Case{"Ärger", "Ärger"}}) {
        // Lowered on each pass, so that the check for 999 or more proves this update raised the
        // timer, not the one before.
        h.ui().updateLeaderboardTimer = 1.0f;
        h.data().updateBackendDisplayName(c.typed);
        h.frame();
        EXPECT_EQ(profile(h).displayName, c.sent) << c.typed;
        EXPECT_GE(h.ui().updateLeaderboardTimer, 999.0f) << c.typed;
    }
    EXPECT_EQ(h.gm().playerName, "Shit");  // the record keeps what the player typed
}

TEST(Profile, TheAvatarTextCarriesIconAndTitleAndAnOfflineChangeNeverReachesTheBackend) {
    BattleHarness h;
    signedin::start(h);
    h.gm().lbIconNum = 12;
    h.gm().lbTitleNum = 3;
    h.data().updateBackendAvatarUrl();
    h.frame();
    EXPECT_EQ(profile(h).avatarUrl, "12,3");

    LoginManager::Instance->doDisconnectedChanges(std::nullopt);
    // Icon 5 makes a leaked write visible: the text would read 5,3 instead of 12,3. The later
    // steps rely on it too.
    h.gm().lbIconNum = 5;
    h.data().updateBackendAvatarUrl();
    h.data().updateBackendDisplayName("Offline Name");
    h.frame();
    LoginManager::Instance->isConnectedBackend = true;  // back online: nothing was kept to send
    h.advance(1.0f);
    EXPECT_EQ(profile(h).avatarUrl, "12,3");
    EXPECT_NE(profile(h).displayName, "Offline Name");

    // Behind the cloud-login cover the backend may be another account's: nothing is written.
    engine::setShown(h.ui().setCloudLoginCover, true);
    h.data().updateBackendAvatarUrl();
    h.frame();
    EXPECT_EQ(profile(h).avatarUrl, "12,3");
    engine::setShown(h.ui().setCloudLoginCover, false);

    // Armed before the call and with the cover down, so that the write reaches the backend and
    // fails there.
    h.services().backend.failNext(platform::BackendCall::UpdateAvatarUrl, platform::BackendErrorCode::InternalServerError);
    h.data().updateBackendAvatarUrl();
    h.frame();
    EXPECT_TRUE(signedin::logged(h, "the backend profile's avatar text failed (InternalServerError)"));
    EXPECT_EQ(profile(h).avatarUrl, "12,3");
}

TEST(Profile, ANewPlayerShowsAsNewPlayerWithTheDefaultFlair) {
    BattleHarness h(BattleHarness::newPlayer());
    ASSERT_TRUE(h.advanceUntilLoaded());
    h.frame();
    const platform::PlayerProfile p = profile(h);
    EXPECT_EQ(p.displayName, "NewPlayer");
    EXPECT_EQ(p.avatarUrl, "0,0");
}

}  // namespace
