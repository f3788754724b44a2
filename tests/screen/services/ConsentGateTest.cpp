// The boot scene's consent gate, with the consent stand-in on its own thread and a stand-in game
// scene that only counts its loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "_scripts/GameComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "platform/ServiceSettings.h"
#include "platform/Services.h"
#include "platform/LocalServices.h"
#include "platform/services/LocalConsent.h"
#include "tests/support/BattleHarness.h"

namespace {

constexpr const char* kTestDevice = "0123456789ABCDEF0123456789ABCDEF";

class ConsentGateRun {
public:
    explicit ConsentGateRun(platform::LocalConsent::Options options, const std::string& testDevice = kTestDevice)
        : consent(engine.mainThread, std::move(options)) {
        previousSink_ = engine::Log::setSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        registerGameComponents(registry_);
        settings_.consentTestDeviceId = testDevice;
        services_.settings = &settings_;
        services_.consent = &consent;
        previousServices_ = platform::Services::install(&services_);
        engine.setSceneFactory([this](engine::Engine& target, const std::string& name) -> std::unique_ptr<engine::Scene> {
            if (name != "Boot") {
                loads.push_back(name);
                return std::make_unique<engine::Scene>(target, name);
            }
            return engine::SceneLoader(target, registry_).load(std::filesystem::path(VORLANTH_SHIPPED_DATA) / "scene/Boot.json");
        });
        engine.loadSceneNow("Boot");
    }
    ~ConsentGateRun() {
        consent.holdAnswers(false);
        consent.waitForAnswers();
        platform::Services::install(previousServices_);
        engine::Log::setSink(previousSink_);
    }

    // Frames of 1/60 s for `seconds`, the service's thread done with what it was asked before each.
    void advance(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            consent.waitForAnswers();
            engine.runFrame(1.0f / 60.0f);
        }
    }
    // The index of the first log line holding `part`, or -1.
    int logLine(const std::string& part) const {
        auto it = std::find_if(log.begin(), log.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
        return it == log.end() ? -1 : static_cast<int>(it - log.begin());
    }

    engine::Engine engine;
    platform::LocalConsent consent;
    std::vector<std::string> loads;
    std::vector<std::string> log;

private:
    engine::ComponentRegistry registry_;
    platform::ServiceSettings settings_;
    platform::Services services_;
    platform::Services* previousServices_ = nullptr;
    engine::Log::Sink previousSink_;
};

TEST(ConsentGate, EveryAnswerLoadsTheGameSceneOnceAfterItIsLogged) {
    struct Case {
        const char* what;
        platform::LocalConsent::Options options;
        std::function<void(platform::LocalConsent&)> spoil;
        const char* logged;
        int formsShown;
        const char* testDevice = kTestDevice;
    };
    const Case cases[] = {
        {"no form needed", {"other", ""}, {}, "Consent gathered", 0},
        {"the test device asks for the EEA form", {"other", kTestDevice}, {}, "Consent gathered", 1},
        // An unnamed device is no test device, even one whose id is unknown too.
        {"no test device in the settings", {"other", ""}, {}, "Consent gathered", 0, ""},
        {"an EEA device", {"EEA", ""}, {}, "Consent gathered", 1},
        {"information error", {"EEA", ""}, [](auto& c) { c.infoFailures.failNext({3, "no network"}); },
         "Consent information error: no network", 0},
        {"form error", {"EEA", ""}, [](auto& c) { c.formFailures.failNext({4, "form unavailable"}); },
         "Consent form error: form unavailable", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConsentGateRun run(c.options, c.testDevice);
        if (c.spoil) c.spoil(run.consent);
        run.advance(0.1f);
        EXPECT_EQ(run.loads, std::vector<std::string>{"GameScene"});
        EXPECT_EQ(run.consent.formsShown(), c.formsShown);
        ASSERT_GE(run.logLine(c.logged), 0);
        EXPECT_LT(run.logLine(c.logged), run.logLine("Loading the scene GameScene"));
    }
}

// No information answer: the game starts after 10 s; the answer that comes later only logs.
TEST(ConsentGate, WithoutAnAnswerTheGameStartsAfterTenSecondsAndALateAnswerOnlyLogs) {
    ConsentGateRun run({"EEA", ""});
    run.consent.holdAnswers(true);
    run.advance(9.9f);
    EXPECT_TRUE(run.loads.empty());
    run.advance(0.2f);
    EXPECT_EQ(run.loads, std::vector<std::string>{"GameScene"});
    EXPECT_GE(run.logLine("No consent information after 10 s"), 0);

    run.consent.holdAnswers(false);
    run.advance(0.1f);
    EXPECT_GE(run.logLine("Consent information arrived after the game had started"), 0);
    EXPECT_EQ(run.consent.formsShown(), 0) << "no form once the game runs";
    EXPECT_EQ(run.loads, std::vector<std::string>{"GameScene"});
}

// A form that was asked for is the player's to read: no time limit.
TEST(ConsentGate, AFormOnceAskedForIsWaitedFor) {
    ConsentGateRun run({"EEA", ""});
    run.advance(1.0f / 60.0f);  // the request goes out
    run.consent.waitForAnswers();
    run.consent.holdAnswers(true);
    run.advance(30.0f);  // the information answer asked for the form, which is held
    EXPECT_TRUE(run.loads.empty());
    run.consent.holdAnswers(false);
    run.advance(0.1f);
    EXPECT_EQ(run.loads, std::vector<std::string>{"GameScene"});
    EXPECT_EQ(run.consent.formsShown(), 1);
}

// The program's own way in: the boot scene, then the game scene, which loads and plays.
TEST(ConsentGate, TheHarnessStartsAtTheBootSceneAsTheProgramDoes) {
    BattleHarness h({.infoLog = true, .boot = true});
    const auto line = [&](const std::string& part) {
        const auto& lines = h.logLines();
        return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }) -
               lines.begin();
    };
    EXPECT_LT(line("Consent gathered"), line("Loading the scene GameScene"));
    EXPECT_LT(line("Loading the scene GameScene"), static_cast<long>(h.logLines().size()));
    EXPECT_EQ(h.engine().find("ConsentGate"), nullptr);
    ASSERT_TRUE(h.advanceUntilLoaded());
    EXPECT_TRUE(h.services().installAttribution.started());
}

}  // namespace
