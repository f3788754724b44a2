// The game scene's service objects: ad mediation on the phone platforms and the desktop, the
// location event, and which copy stands, through the stand-in services and their event log.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "_scripts/GeoTrack/GeoLocationTrack.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/online/AnalyticsManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "platform/LocalServices.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/RecordedServices.h"

namespace {

// Reads the harness's event log from disk, one JSON object per line in file order. The file is
// opened anew on each call, so a later call also sees events written since. A missing file gives
// an empty list, because getline fails at once; a blank or malformed line makes parse throw, which
// fails the test.
std::vector<nlohmann::json> eventLines(const BattleHarness& h) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(h.dataDir() / "events.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Names are compared exactly, with case, so "AD_IMPRESSION" and "ad_Impression_value" are counted
// apart. Each line must carry an "event" key, since operator[] on a const object neither adds nor
// defaults a missing one.
std::vector<nlohmann::json> eventsNamed(const BattleHarness& h, const std::string& event) {
    std::vector<nlohmann::json> found;
    for (const auto& line : eventLines(h))
        if (line["event"] == event) found.push_back(line);
    return found;
}

// The info log is switched on because the impression test reads its lines back through logLines().
BattleHarness::Options on(const std::string& platform) {
    BattleHarness::Options options;
    options.platform = platform;
    options.infoLog = true;
    return options;
}

TEST(AdMediation, TheDesktopPlayerHasNoAdMediation) {
    BattleHarness h(on("desktop"));
    // Five times the wait after which the phone platforms have an ad ready below, so a false here
    // does not just mean a load still under way.
    h.advance(0.5f);
    EXPECT_FALSE(h.services().adMediation.isRewardedAdReady(h.services().settings.adUnitId));
    // The show is asked for although nothing is ready; it must pass without an impression event.
    h.services().adMediation.showRewardedAd(h.services().settings.adUnitId);
    h.advance(0.1f);
    EXPECT_TRUE(eventsNamed(h, "AD_IMPRESSION").empty());
}

// The game never shows an ad; the test plays one impression as the service would.
TEST(AdMediation, AnImpressionIsOneWatchEventAndThreeRevenueEventsWithTheSameSixParameters) {
    for (const char* platform : {"android", "ios"}) {
        SCOPED_TRACE(platform);
        BattleHarness h(on(platform));
        const platform::ServiceSettings& settings = h.services().settings;
        h.advance(0.1f);
        ASSERT_TRUE(h.services().adMediation.isRewardedAdReady(settings.adUnitId)) << "one ad kept loaded";

        h.services().adMediation.showRewardedAd(settings.adUnitId);
        h.advance(0.1f);
        // Equality covers the whole object: an extra or a missing key fails, while the order of
        // keys does not matter. The value is a number, so the string "0.01" would not match.
        const nlohmann::json parameters{{"ad_platform", settings.adPlatform}, {"ad_source", "LocalNetwork"},
                                        {"ad_unit_name", settings.adUnitId},  {"ad_format", "REWARDED"},
                                        {"value", 0.01},                      {"currency", "USD"}};
        for (const char* name : {"AD_IMPRESSION", "ad_Impression_value", "ad_reward_value"}) {
            const auto events = eventsNamed(h, name);
            ASSERT_EQ(events.size(), 1u) << name;
            EXPECT_EQ(events[0]["params"], parameters) << name;
            // std::count compares entire lines, so the log must hold exactly one line such as
            // "AD_IMPRESSION: REWARDED // LocalNetwork // 0.01 // 0.01", with nothing before or
            // after it.
            EXPECT_EQ(std::count(h.logLines().begin(), h.logLines().end(),
                                 std::string(name) + ": REWARDED // LocalNetwork // 0.01 // 0.01"),
                      1);
        }
        const auto custom = eventsNamed(h, "custom");
        ASSERT_EQ(custom.size(), 1u);
        // The two spaces after "User" are part of the compared value.
        EXPECT_EQ(custom[0]["params"], (nlohmann::json{{"watch_rewarded", "User  watches a Rewarded AD"}}));
        EXPECT_TRUE(h.services().adMediation.isRewardedAdReady(settings.adUnitId)) << "hidden: the next one loads";
        // The ad unit id belongs in the event parameters, but neither it nor the SDK key may show
        // up in any log line of the run so far. Both settings must be non-empty here, as find("")
        // gives 0 and would fail every line.
        for (const std::string& line : h.logLines()) {
            EXPECT_EQ(line.find(settings.adUnitId), std::string::npos) << line;
            EXPECT_EQ(line.find(settings.mediationSdkKey), std::string::npos) << line;
        }
    }
}

// The stand-in's reward comes after the bonus the click granted: it finds nothing pending.
TEST(AdMediation, ARewardAfterAClaimGrantsNothingMore) {
    BattleHarness h(on("android"));
    h.startBattle();
    h.enemies().removeAllEnemies(false);
    // At 0 the bonus is ready; the frame after it lets the UI take that in before the tap.
    h.ui().videoAdTimer = 0.0f;
    h.frame();
    const int before = h.gm().videoAdRotation;
    h.tap("VideoAdButton");
    ASSERT_NE(h.gm().videoAdRotation, before) << "the click granted the bonus";
    // Taken after the tap, so these values already hold the click's bonus and any later difference
    // is a second grant.
    const int rotation = h.gm().videoAdRotation, watched = h.gm().adsWatched;
    const float cooldown = h.ui().videoAdTimer;
    h.services().adMediation.showRewardedAd(h.services().settings.adUnitId);
    h.advance(0.1f);
    EXPECT_EQ(h.gm().videoAdRotation, rotation);
    EXPECT_EQ(h.gm().adsWatched, watched);
    // The timer may run down during the 0.1 s, so it is only required not to rise; a higher value
    // would mean the cooldown had been set again.
    EXPECT_LE(h.ui().videoAdTimer, cooldown);
    EXPECT_EQ(eventsNamed(h, "AD_IMPRESSION").size(), 1u) << "the impression itself still counts";
}

TEST(AdMediation, AFailedDisplayLoadsTheNextAdAndAFailedLoadIsNotRetried) {
    BattleHarness h(on("android"));
    platform::LocalAdMediation& ads = h.services().adMediation;
    const std::string& unit = h.services().settings.adUnitId;
    h.advance(0.1f);
    // The failure is queued before the call it is meant for and is used up by it, so the next
    // show, further down, succeeds.
    ads.showFailures.failNext({platform::AdErrorCode::NotReady, "display failed"});
    ads.showRewardedAd(unit);
    h.advance(0.1f);
    // Ready again without a second request from the test: the failed display itself led to the
    // next load.
    EXPECT_TRUE(ads.isRewardedAdReady(unit));
    EXPECT_TRUE(eventsNamed(h, "AD_IMPRESSION").empty());

    // This failure does not touch the ad already loaded. That one is shown, and the load that
    // follows its closing is the one that fails.
    ads.loadFailures.failNext({platform::AdErrorCode::NoFill, "no fill"});
    ads.showRewardedAd(unit);  // shown and hidden: the next load fails
    h.advance(1.0f);
    EXPECT_FALSE(ads.isRewardedAdReady(unit)) << "a retry would have found an ad";
}

TEST(GeoLocationTrack, TheCountryGoesOncePerInstallWithTheRegionsName) {
    RecordedEvents recorded;  // outlives the harness, whose tuning object holds its analytics
    BattleHarness h;
    // Attached before the frames run, so an event sent during them is recorded as well.
    recorded.attach(h.services().services());
    h.advance(0.1f);
    ASSERT_NE(GeoLocationTrack::Instance, nullptr);
    // Two calls in a row must still leave one event in the list, whether it was the frames above
    // or the first call that sent it.
    GeoLocationTrack::Instance->SendAttributionEvent();
    GeoLocationTrack::Instance->SendAttributionEvent();
    ASSERT_EQ(recorded.attribution.events.size(), 1u);
    EXPECT_EQ(recorded.attribution.events[0].first, h.services().settings.attributionEventGetCountry);
    EXPECT_EQ(recorded.attribution.events[0].second,
              (platform::PartnerParameters{{"get_country", h.services().deviceFacts.regionDisplayName()}}));
    // The mark lives in the preferences, not in the object, which is what makes it hold for the
    // install and not just for one run.
    EXPECT_EQ(h.services().preferences.getInt(GeoLocationTrack::kSentKey), 1);
}

// Analytics: the newest copy stands and the older one's object goes quiet; location: the first
// copy stands and a later one hides its own object. The standing one is kept across scene changes.
TEST(ServiceObjects, TheNewestAnalyticsAndTheFirstLocationCopyStand) {
    BattleHarness h;
    AnalyticsManager* first = AnalyticsManager::Instance;
    GeoLocationTrack* firstTrack = GeoLocationTrack::Instance;
    ASSERT_NE(first, nullptr);
    ASSERT_NE(firstTrack, nullptr);
    // Addresses are compared: the object must be in the engine's persistent scene itself, which is
    // what carries it over a scene change.
    EXPECT_EQ(&first->gameObject().scene(), &h.engine().persistentScene());
    EXPECT_EQ(&firstTrack->gameObject().scene(), &h.engine().persistentScene());

    // No frame runs between adding the copies and the checks, so which one stands must be settled
    // by the time addComponent returns.
    auto& second = h.engine().activeScene().createObject("AnalyticsManager2").addComponent<AnalyticsManager>();
    auto& secondTrack = h.engine().activeScene().createObject("GeoLocationTrack2").addComponent<GeoLocationTrack>();
    EXPECT_EQ(AnalyticsManager::Instance, &second);
    // The older copy is switched off, not destroyed, so the pointer to it can still be used here.
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(GeoLocationTrack::Instance, firstTrack);
    EXPECT_FALSE(secondTrack.gameObject().activeSelf());
    EXPECT_TRUE(firstTrack->gameObject().activeSelf());
}

}  // namespace
