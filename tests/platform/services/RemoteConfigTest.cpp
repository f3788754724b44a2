/*
 * Runs LocalRemoteConfig against a MainThreadQueue that the tests drain by hand, so each can check
 * the state before and after an answer arrives. Fetching and activating are separate steps: values
 * become readable only once both have been done. The fixture puts a shipped file in a temporary
 * directory, and some tests add a player override before they fetch; the last test reads the
 * game's own data directory instead.
 */
#include "platform/services/LocalRemoteConfig.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TempDir.h"

using namespace platform;

namespace {

class RemoteConfigTest : public ::testing::Test {
protected:
    // The callback writes to a local by reference, so the queue must be drained before returning.
    // If no answer came, value() throws and the test fails. Activation runs even after a failed
    // fetch, which lets callers check that it leaves the old values in place.
    RemoteConfig::FetchOutcome fetchAndActivate() {
        std::optional<RemoteConfig::FetchOutcome> outcome;
        config.fetch([&](RemoteConfig::FetchOutcome o) { outcome = o; });
        EXPECT_FALSE(outcome) << "answered inside the call";
        EXPECT_EQ(config.lastFetchInfo().status, RemoteConfig::Status::Pending);
        queue.drain();
        config.activate(nullptr);
        queue.drain();
        return outcome.value();
    }

    // Declaration order matters: dir must exist before the shipped file is written, and config
    // needs the queue and both paths.
    TempDir dir;
    std::filesystem::path shipped = dir.write("data/remote-config.json", R"({
        "damage": {"Boost_Damage": {"mult": 0.5}},
        "gold": "shipped gold",
        "link": "https://shipped.example"
    })");
    // Only the path is set here; without a test writing the file, there is no override.
    std::filesystem::path override = dir.path / "player/remote-config.json";
    engine::MainThreadQueue queue;
    LocalRemoteConfig config{queue, shipped, override};
};

}  // namespace

TEST_F(RemoteConfigTest, OverrideFileWinsAndMissingKeysFallBackToDefaults) {
    dir.write("player/remote-config.json", R"({"gold": "player gold", "link": null})");
    config.setDefaults({{"gold", "default gold"}, {"only default", "d"}}, nullptr);
    queue.drain();
    EXPECT_EQ(config.getString("gold"), "default gold") << "nothing fetched yet";

    EXPECT_EQ(fetchAndActivate(), RemoteConfig::FetchOutcome::Succeeded);
    EXPECT_EQ(config.getString("gold"), "player gold");
    EXPECT_EQ(config.getString("damage"), R"({"Boost_Damage":{"mult":0.5}})") << "an object is read as its JSON text";
    EXPECT_EQ(config.getString("link"), "https://shipped.example") << "null in the override is no value";
    EXPECT_EQ(config.getString("only default"), "d");
    EXPECT_EQ(config.getString("nowhere"), "");
    EXPECT_EQ(config.lastFetchInfo().status, RemoteConfig::Status::Success);
}

TEST_F(RemoteConfigTest, FetchedValuesApplyOnlyAfterActivate) {
    config.fetch(nullptr);
    queue.drain();
    EXPECT_EQ(config.getString("gold"), "");
    std::optional<bool> changed;
    config.activate([&](bool c) { changed = c; });
    queue.drain();
    EXPECT_EQ(changed, true);
    EXPECT_EQ(config.getString("gold"), "shipped gold");
}

TEST_F(RemoteConfigTest, AFailedFetchKeepsTheActiveValues) {
    fetchAndActivate();
    struct Case {
        RemoteConfig::FailureReason reason;
        bool malformedOverride;
    };
    // The malformed case comes last because its broken file stays on disk and would also spoil
    // later fetches.
    for (const Case& c : {Case{RemoteConfig::FailureReason::Error, false},
                          Case{RemoteConfig::FailureReason::Throttled, false},
                          Case{RemoteConfig::FailureReason::Error, true}}) {
        if (c.malformedOverride) {
            dir.write("player/remote-config.json", "{broken");
        } else {
            config.failNextFetch(c.reason);
        }
        EXPECT_EQ(fetchAndActivate(), RemoteConfig::FetchOutcome::Failed);
        EXPECT_EQ(config.lastFetchInfo().status, RemoteConfig::Status::Failure);
        EXPECT_EQ(config.lastFetchInfo().reason, c.reason);
        EXPECT_EQ(config.getString("gold"), "shipped gold");
    }
}

TEST(RemoteConfigShipped, TheShippedFileHoldsTheTuningRecords) {
    engine::MainThreadQueue queue;
    LocalRemoteConfig config(queue, std::filesystem::path(VORLANTH_DATA_DIR) / "remote-config.json", {});
    config.fetch(nullptr);
    queue.drain();
    config.activate(nullptr);
    queue.drain();
    // The record comes back as JSON text and is parsed again; a missing one gives an empty string,
    // which makes parse throw.
    auto damage = nlohmann::json::parse(config.getString("ZRK193_Boost_Damage"));
    auto gold = nlohmann::json::parse(config.getString("ZRK193_Boost_Gold"));
    EXPECT_EQ(damage["Boost_Damage"]["tier_multiplier"].size(), 8u);
    EXPECT_EQ(gold["BoostGold"]["tierMultiplier"].size(), 9u);
    EXPECT_EQ(config.getString("ZRK193_Vorlanth_discord"), "") << "the game has no community page; an operator sets one";
}
