// The remote tuning values: the start-up chain against the file-backed stand-ins, and the
// member-by-member fallbacks of the two parsed records.
#include "_scripts/online/TuningSettings.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/Services.h"
#include "platform/services/EventLog.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalRemoteConfig.h"
#include "tests/platform/services/TempDir.h"

namespace {

// Runs a TuningSettings component in a real engine, with analytics and remote config services that
// work on files in a temporary directory, and checks what ends up in its two records. The fixture
// installs the services and a log sink before a component exists, and puts the earlier ones back
// at the end. A test ships JSON text under the two keys, creates the component and runs frames so
// that the chain can finish. It then compares the records with the shipped values or with the two
// fallback lists, by exact equality.
const std::vector<double> fallbackAttack{0.0017, 0.0008, 0.00052, 0.00039, 0.00031, 0.00026, 0.000224, 0.0002};
// One value longer than the attack list, so a remote gold list of eight values can never compare
// equal to it by accident.
const std::vector<double> fallbackGold{0.0085, 0.004, 0.0026, 0.00195, 0.00155, 0.0013, 0.00112, 0.001, 0.0009};

// The members are public because runChainThatDeliversNothing, a free function, takes the fixture
// by reference and calls runFrames on it.
class TuningSettingsTest : public ::testing::Test {
public:
    // The sink and the services are global and point into this object, so the previous ones are
    // kept for the destructor to restore.
    TuningSettingsTest() {
        previousSink = engine::Log::setSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        services.analytics = &analytics;
        services.remoteConfig = &remoteConfig;
        previousServices = platform::Services::install(&services);
    }
    // The body runs before the members are destroyed, so the globals stop pointing at analytics,
    // remoteConfig and log while these still exist. What the engine logs during its own teardown
    // then goes to the previous sink, not to a dead vector.
    ~TuningSettingsTest() override {
        platform::Services::install(previousServices);
        engine::Log::setSink(previousSink);
    }

    // The shipped remote values; the player's override file stays absent.
    void shipRemoteValues(const std::string& damage, const std::string& gold) {
        // Each value is itself JSON text stored as a string, and dump() escapes it. That lets a
        // case ship broken text such as "not json" while the outer file still parses.
        dir.write("remote-config.json", nlohmann::json{{TuningSettings::boostDamageKey, damage},
                                                       {TuningSettings::boostGoldKey, gold}}.dump());
    }
    TuningSettings& create(const std::string& name = "TuningSettings") {
        return eng.activeScene().createObject(name).addComponent<TuningSettings>();
    }
    // Enough frames for the chain: dependencies, defaults, fetch, activation.
    void runFrames() {
        // Six frames of 0.02 s make 0.12 s of game time. A test that leaves this out sees the
        // component as it is before an answer comes.
        for (int i = 0; i < 6; ++i) eng.runFrame(0.02f);
    }
    // Matches whole lines, so a message with anything before or after the given text does not
    // count.
    bool logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

    // Declaration order matters: the services below take eng.mainThread and paths from dir, so
    // both must be built before them and destroyed after them.
    engine::Engine eng;
    TempDir dir;
    platform::EventLog events{dir.path / "events.log"};
    platform::LocalAnalytics analytics{eng.mainThread, events};
    platform::LocalRemoteConfig remoteConfig{eng.mainThread, dir.path / "remote-config.json", dir.path / "player.json"};
    platform::Services services;
    platform::Services* previousServices = nullptr;
    std::vector<std::string> log;
    engine::Log::Sink previousSink;
};

TEST_F(TuningSettingsTest, HoldsTheFallbacksBeforeAnyRemoteAnswer) {
    TuningSettings& t = create();
    EXPECT_EQ(t.configDataAttack.Boost_Damage.mult, 1.0);
    EXPECT_EQ(t.configDataAttack.Boost_Damage.level_requirement, 40.0);
    EXPECT_EQ(t.configDataAttack.Boost_Damage.tier_multiplier, fallbackAttack);
    EXPECT_EQ(t.configDataGold.BoostGold.tierMultiplier, fallbackGold);
    EXPECT_EQ(TuningSettings::Instance, &t);
}

TEST_F(TuningSettingsTest, RemoteValuesArriveThroughTheChainAndRaiseTheEventOnce) {
    shipRemoteValues(R"({"Boost_Damage":{"mult":2,"level_requirement":30,"tier_multiplier":[1,2,3,4,5,6,7,8]}})",
                     R"({"BoostGold":{"tierMultiplier":[9,8,7,6,5,4,3,2]}})");
    TuningSettings& t = create();
    int raised = 0;
    // The handler is added before the first frame, so it cannot miss the event, and it counts over
    // all six frames, so a second raise would show.
    t.FetchCompleated.push_back([&] { ++raised; });
    runFrames();
    EXPECT_TRUE(t.isAnalyticsInitialized);
    EXPECT_TRUE(t.RemoteConfigInitialized);
    EXPECT_TRUE(t.RemoteConfigDataFetched);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(t.configDataAttack.Boost_Damage.mult, 2.0);
    EXPECT_EQ(t.configDataAttack.Boost_Damage.level_requirement, 30.0);
    EXPECT_EQ(t.configDataAttack.Boost_Damage.tier_multiplier, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(t.configDataGold.BoostGold.tierMultiplier, (std::vector<double>{9, 8, 7, 6, 5, 4, 3, 2}));
    EXPECT_TRUE(logged("RemoteConfig configured and ready!"));
    EXPECT_TRUE(logged("Fetch completed successfully!"));
}

TEST_F(TuningSettingsTest, TheRegisteredDefaultsAloneEndWithEveryFallback) {
    TuningSettings& t = create();  // no remote file: a successful fetch with no values
    // Without this the check for 1 would prove nothing, as 1 is already the starting value; 7
    // turning into 1 shows that the fetch wrote the fallback.
    t.configDataAttack.Boost_Damage.mult = 7.0;  // as a scene might have set it
    runFrames();
    EXPECT_TRUE(t.RemoteConfigDataFetched);
    EXPECT_EQ(t.configDataAttack.Boost_Damage.mult, 1.0);
    EXPECT_EQ(t.configDataAttack.Boost_Damage.tier_multiplier, fallbackAttack);
    EXPECT_EQ(t.configDataGold.BoostGold.tierMultiplier, fallbackGold);
    EXPECT_TRUE(logged("configDataAttack is null"));
    EXPECT_TRUE(logged("configDataGold is null"));
}

// Runs the chain with remote values present that must not arrive; returns how often the event
// was raised.
int runChainThatDeliversNothing(TuningSettingsTest& test, TuningSettings& t) {
    int raised = 0;
    t.FetchCompleated.push_back([&] { ++raised; });
    // 7 is neither the fallback 1 nor the shipped 3, so a write from either source would be
    // noticed.
    t.configDataAttack.Boost_Damage.mult = 7.0;  // as a scene might have set it
    test.runFrames();
    EXPECT_EQ(t.configDataAttack.Boost_Damage.mult, 7.0) << "the values stay as they were";
    return raised;
}

TEST_F(TuningSettingsTest, AFailedFetchKeepsTheValues) {
    shipRemoteValues(R"({"Boost_Damage":{"mult":3}})", "{}");
    // Set before the component exists, so that the first fetch of the chain is the one that fails.
    remoteConfig.failNextFetch(platform::RemoteConfig::FailureReason::Throttled);
    TuningSettings& t = create();
    EXPECT_EQ(runChainThatDeliversNothing(*this, t), 0);
    // The flag means that the fetch has ended, not that values arrived: here it is true although
    // the event was never raised.
    EXPECT_TRUE(t.RemoteConfigDataFetched);
}

TEST_F(TuningSettingsTest, MissingDependenciesStartNothing) {
    shipRemoteValues(R"({"Boost_Damage":{"mult":3}})", "{}");
    analytics.setDependenciesAvailable(false);
    TuningSettings& t = create();
    EXPECT_EQ(runChainThatDeliversNothing(*this, t), 0);
    EXPECT_FALSE(t.isAnalyticsInitialized);
    EXPECT_FALSE(t.RemoteConfigInitialized);
    EXPECT_FALSE(t.RemoteConfigDataFetched);
}

TEST_F(TuningSettingsTest, ASecondCopyHidesItselfAndTheFirstSurvivesTheSceneChange) {
    TuningSettings& first = create("First");
    TuningSettings& second = create("Second");
    EXPECT_EQ(TuningSettings::Instance, &first);
    // The second object is only deactivated, so the reference to it stays valid. No frame has run:
    // all this happens while the component is added.
    EXPECT_FALSE(second.gameObject().activeSelf());
    EXPECT_EQ(&first.gameObject().scene(), &eng.persistentScene());
}

struct FallbackCase {
    const char* name;
    std::string damageText;
    std::string goldText;
    double mult;
    double levelRequirement;
    bool attackListFallsBack;
    bool goldListFallsBack;
};

class TuningFallbackTest : public TuningSettingsTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(TuningFallbackTest, FallsBackMemberByMember) {
    const FallbackCase& c = GetParam();
    TuningSettings& t = create();
    // Written after the component is created, which is early enough because the file is read only
    // once frames run.
    shipRemoteValues(c.damageText, c.goldText);
    runFrames();
    const BoostDamage& damage = t.configDataAttack.Boost_Damage;
    EXPECT_EQ(damage.mult, c.mult);
    EXPECT_EQ(damage.level_requirement, c.levelRequirement);
    EXPECT_EQ(damage.tier_multiplier == fallbackAttack, c.attackListFallsBack);
    EXPECT_EQ(t.configDataGold.BoostGold.tierMultiplier == fallbackGold, c.goldListFallsBack);
    // Whichever source won, the list must hold enough entries for code that reads it by tier.
    EXPECT_GE(damage.tier_multiplier.size(), TuningSettings::tierValuesNeeded);
    EXPECT_GE(t.configDataGold.BoostGold.tierMultiplier.size(), TuningSettings::tierValuesNeeded);
}

// Eight and seven entries sit on either side of the length limit, and a list of ones differs from
// both fallbacks.
const std::string eightValues = "[1,1,1,1,1,1,1,1]";
const std::string sevenValues = "[1,1,1,1,1,1,1]";

// Members are judged one at a time: in ShortListsFallBack mult 2 and level 5 are kept while the
// seven-entry lists are replaced. A list is taken whole or not at all, so one "x" among eight
// entries drops it, and the string "2" is not converted to a number. Values outside the
// Boost_Damage wrapper are ignored, which leaves mult at 1, not 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, TuningFallbackTest,
    ::testing::Values(
        FallbackCase{"MultKeptEmptyListFallsBack", R"({"Boost_Damage":{"mult":0.5,"tier_multiplier":[]}})", "{}", 0.5, 40, true, true},
        FallbackCase{"BareRecordWithoutWrapper", R"({"mult":3,"level_requirement":9,"tier_multiplier":)" + eightValues + "}",
                     R"({"tierMultiplier":)" + eightValues + "}", 1, 40, true, true},
        FallbackCase{"ShortListsFallBack", R"({"Boost_Damage":{"mult":2,"level_requirement":5,"tier_multiplier":)" + sevenValues + "}}",
                     R"({"BoostGold":{"tierMultiplier":)" + sevenValues + "}}", 2, 5, true, true},
        FallbackCase{"FullListsKept", R"({"Boost_Damage":{"tier_multiplier":)" + eightValues + "}}",
                     R"({"BoostGold":{"tierMultiplier":)" + eightValues + "}}", 1, 40, false, false},
        FallbackCase{"TextThatDoesNotParse", R"({"Boost_Damage":{"mult":2,)", "not json", 1, 40, true, true},
        FallbackCase{"WrongKindsReadAsMissing", R"({"Boost_Damage":{"mult":"2","level_requirement":[3],"tier_multiplier":[1,"x",1,1,1,1,1,1]}})",
                     R"({"BoostGold":{"tierMultiplier":{"a":1}}})", 1, 40, true, true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
