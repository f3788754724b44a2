/*
 * Drives the local platform services through their public calls and checks what comes back. Most
 * of them queue their answers, so the tests issue a batch of calls, drain the queue and then
 * compare results in call order. Analytics and attribution also append JSON lines to an event log,
 * which is read back from disk. The device facts test needs no queue: it works from a made-up
 * power supply directory and an in-memory key-value store.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"
#include "platform/services/DesktopDeviceFacts.h"
#include "platform/services/LocalAdMediation.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalAppleSignIn.h"
#include "platform/services/LocalAttribution.h"
#include "platform/services/LocalInAppReview.h"
#include "platform/services/LocalInstallAttribution.h"

using namespace platform;

namespace {

// Expects one JSON value per line. A blank or broken line makes parse throw and fails the test,
// while a file that cannot be opened gives an empty vector.
std::vector<nlohmann::json> readLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

class EventLogTest : public ::testing::Test {
protected:
    // Declared before log, whose path is built from it, and therefore destroyed after it.
    TempDir dir;
    engine::MainThreadQueue queue;
    EventLog log{dir.path / "events.jsonl"};
};

}  // namespace

TEST_F(EventLogTest, AnalyticsEventsGoToTheLogWithTheirParametersAndBadOnesAreDropped) {
    LocalAnalytics analytics(queue, log);
    // Four events are sent but two lines are expected: a name starting with a digit and a
    // parameter holding an object are both dropped.
    analytics.logEvent("AD_IMPRESSION", {{"ad_platform", "Local"}, {"value", 0.25}, {"currency", "USD"}});
    analytics.logEvent("ZRK_wave_100", nlohmann::ordered_json::object());
    analytics.logEvent("9starts_with_digit", nlohmann::ordered_json::object());
    analytics.logEvent("nested", {{"p", {{"a", 1}}}});

    auto lines = readLines(log.file());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["service"], "analytics");
    EXPECT_EQ(lines[0]["event"], "AD_IMPRESSION");
    EXPECT_EQ(lines[0]["params"]["value"], 0.25);
    EXPECT_EQ(lines[0]["params"].begin().key(), "ad_platform") << "parameters keep their order";
    EXPECT_EQ(lines[1]["event"], "ZRK_wave_100");

    std::optional<bool> available;
    analytics.setDependenciesAvailable(false);
    analytics.checkDependencies([&](bool a) { available = a; });
    // This checks that the optional is still empty; the comparison after the drain checks that it
    // holds false.
    EXPECT_FALSE(available);
    queue.drain();
    EXPECT_EQ(available, false);
}

TEST_F(EventLogTest, AttributionLogsPartnerParametersButNeverTheTokenOrKey) {
    LocalAttribution attribution(queue, log);
    LocalInstallAttribution install(queue, log);
    std::vector<std::optional<ServiceError>> answers;
    auto note = [&](const std::optional<ServiceError>& e) { answers.push_back(e); };
    // An empty optional means success. The four answers are, in order: install start, accepted
    // event, malformed token, injected failure.
    install.start("devkey1234567890abcdef", "com.vorlanth.game", note);
    attribution.trackEvent("ab12cd", {{"wave_50", "User  gets to the wave 50"}}, note);
    attribution.trackEvent("NOT-A-TOKEN", {{"x", "y"}}, note);
    // Armed after the first two events, so it hits only the next one. The earlier valid event
    // still succeeds although its answer has not been delivered yet.
    attribution.failures.failNext({9, "offline"});
    attribution.trackEvent("ab12cd", {{"x", "y"}}, note);
    EXPECT_TRUE(answers.empty());
    queue.drain();
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_FALSE(answers[0]);
    EXPECT_FALSE(answers[1]);
    EXPECT_TRUE(answers[2]);
    EXPECT_EQ(answers[3]->code, 9);
    EXPECT_TRUE(install.started());

    // The raw text is searched instead of parsed fields, so a token or key would be found wherever
    // in a line it appeared. Only two of the four calls leave a line, and the accepted event is
    // the second.
    std::ifstream in(log.file());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("ab12cd"), std::string::npos);
    EXPECT_EQ(text.find("devkey"), std::string::npos);
    auto lines = readLines(log.file());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["params"]["wave_50"], "User  gets to the wave 50");
}

TEST(LocalAdMediation, AShownAdPlaysOutInOrderAndIsUsedUp) {
    engine::MainThreadQueue queue;
    LocalAdMediation ads(queue);
    std::vector<std::string> events;
    RewardedAdEvents handlers;
    handlers.loaded = [&](const std::string&, const AdInfo&) { events.push_back("loaded"); };
    handlers.loadFailed = [&](const std::string&, const ServiceError& e) {
        events.push_back("loadFailed " + std::to_string(e.code));
    };
    handlers.displayed = [&](const std::string&, const AdInfo&) { events.push_back("displayed"); };
    handlers.displayFailed = [&](const std::string&, const ServiceError&, const AdInfo&) {
        events.push_back("displayFailed");
    };
    handlers.revenuePaid = [&](const std::string&, const AdInfo&) { events.push_back("revenue"); };
    handlers.rewarded = [&](const std::string&, const AdReward&, const AdInfo&) { events.push_back("rewarded"); };
    handlers.hidden = [&](const std::string&, const AdInfo&) { events.push_back("hidden"); };
    ads.setRewardedAdEvents(handlers);
    // This handler runs as well as the per-ad revenuePaid one for the same impression, so its
    // entry adds the format and network to tell the two apart.
    ads.setRevenuePaidHandler([&](const std::string&, const AdInfo& info) {
        events.push_back("revenue " + info.format + " " + info.networkName);
    });

    // The calls map onto the expected list in order. This load gives -1, the armed no-fill gives
    // 204, and the third load succeeds. The first show then produces displayed, both revenue
    // entries, rewarded and hidden. The second show finds the ad used up and gives displayFailed,
    // after the first has finished.
    ads.loadRewardedAd("unit");  // before initialising
    ads.initialize("key", nullptr);
    ads.loadFailures.failNext({AdErrorCode::NoFill, "no fill"});
    ads.loadRewardedAd("unit");
    ads.loadRewardedAd("unit");
    ads.showRewardedAd("unit");
    ads.showRewardedAd("unit");
    EXPECT_TRUE(events.empty());
    queue.drain();
    EXPECT_EQ(events, (std::vector<std::string>{"loadFailed -1", "loadFailed 204", "loaded", "displayed", "revenue",
                                                "revenue REWARDED LocalNetwork", "rewarded", "hidden",
                                                "displayFailed"}));
    EXPECT_FALSE(ads.isRewardedAdReady("unit"));
}

TEST(LocalAppleSignIn, QuickLoginNeedsAnEarlierSignInAndRevokingEndsTheTokens) {
    engine::MainThreadQueue queue;
    PlatformCredentials credentials;
    LocalAppleSignIn apple(queue, credentials, {});
    std::vector<ServiceResult<AppleIdCredential>> answers;
    auto note = [&](const ServiceResult<AppleIdCredential>& r) { answers.push_back(r); };
    bool revoked = false;
    apple.setCredentialsRevokedHandler([&] { revoked = true; });

    // The same call is made before and after signIn: the first fails with noCredentialsCode, the
    // second succeeds. Nothing is drained in between, so this also shows that requests take effect
    // in the order they were made.
    apple.quickLogin(note);
    apple.signIn(note);
    apple.quickLogin(note);
    queue.drain();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].error.code, LocalAppleSignIn::noCredentialsCode);
    // Stops the test here if either sign-in failed, because the lines below dereference both the
    // value and its token.
    ASSERT_TRUE(answers[1].ok() && answers[2].ok());
    std::string token = answers[2].value->identityToken;
    EXPECT_EQ(credentials.identityTokenUser(token), answers[2].value->userId);

    std::optional<ServiceResult<AppleCredentialState>> state;
    // The credentials object is shared with apple, so revoking there also makes the token unknown
    // here: identityTokenUser returned the user id before and returns nothing afterwards.
    apple.revokeAccess();
    apple.credentialState(answers[2].value->userId, [&](const auto& r) { state = r; });
    queue.drain();
    EXPECT_TRUE(revoked);
    EXPECT_EQ(state->value, AppleCredentialState::Revoked);
    EXPECT_FALSE(credentials.identityTokenUser(token));
}

TEST(LocalInAppReview, EachTicketLaunchesOnce) {
    engine::MainThreadQueue queue;
    LocalInAppReview review(queue);
    std::optional<ServiceResult<ReviewInfo>> info;
    review.requestReviewFlow([&](const auto& r) { info = r; });
    queue.drain();
    ASSERT_TRUE(info && info->ok());
    std::vector<bool> launched;
    // The same ticket is used twice. The first launch reports no error and the second does, giving
    // {true, false}, and the launch count stays at 1.
    for (int i = 0; i < 2; ++i) {
        review.launchReviewFlow(*info->value, [&](const std::optional<ServiceError>& e) { launched.push_back(!e); });
    }
    review.requestFailures.failNext({3, "store unavailable"});
    // This answer overwrites info during the drain, so both launches have to be requested
    // beforehand.
    review.requestReviewFlow([&](const auto& r) { info = r; });
    queue.drain();
    EXPECT_EQ(launched, (std::vector<bool>{true, false}));
    EXPECT_EQ(review.launches(), 1);
    EXPECT_FALSE(info->ok());
}

TEST(DesktopDeviceFacts, BatteryRegionAndInstallIds) {
    TempDir dir;
    // The mains entry has no capacity file and must be passed over in favour of BAT0. The values
    // end in a newline, so "57\n" has to be read as 57 and scaled to 0.57.
    dir.write("power/AC/type", "Mains\n");
    dir.write("power/BAT0/type", "Battery\n");
    dir.write("power/BAT0/capacity", "57\n");
    dir.write("power/BAT0/status", "Charging\n");
    std::map<std::string, std::string> store;
    int writes = 0;
    // A missing key reads as an empty string without being inserted. Both lambdas refer to the
    // same map and counter, so every facts object built from this access sees the same stored ids.
    KeyValueAccess access{[&](const std::string& k) { return store.count(k) ? store[k] : std::string(); },
                          [&](const std::string& k, const std::string& v) {
                              store[k] = v;
                              ++writes;
                          }};
    DesktopDeviceFacts::Options options;
    options.powerSupplyDir = dir.path / "power";
    options.locale = "de_AT.UTF-8";
    DesktopDeviceFacts facts(access, options);

    BatteryState battery = facts.battery();
    EXPECT_FLOAT_EQ(battery.level, 0.57f);
    EXPECT_TRUE(battery.charging);
    options.powerSupplyDir = dir.path / "none";
    // A missing directory is reported as a negative level, which cannot be mistaken for an empty
    // battery at 0.
    EXPECT_LT(DesktopDeviceFacts(access, options).battery().level, 0.0f);

    // The display name depends on a file of the host system, so the check is skipped where that is
    // absent. Here de_AT gives AT, hence Austria.
    if (std::filesystem::exists(options.regionNamesFile)) {
        EXPECT_EQ(facts.regionDisplayName(), "Austria");
    }
    // The part after @ is ignored, and a locale without a region falls back to US.
    EXPECT_EQ(DesktopDeviceFacts::regionCode("en_GB@euro"), "GB");
    EXPECT_EQ(DesktopDeviceFacts::regionCode("C"), "US");

    std::string device = facts.deviceId();
    std::string custom = facts.customId();
    EXPECT_EQ(device.size(), 16u);
    EXPECT_EQ(device.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(custom.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    // A new object over the same store must return the stored id. Each of the two ids is read
    // twice but written once, which gives the two writes checked at the end.
    EXPECT_EQ(DesktopDeviceFacts(access, options).deviceId(), device) << "kept for the install";
    EXPECT_EQ(facts.customId(), custom);
    EXPECT_EQ(writes, 2);
}
