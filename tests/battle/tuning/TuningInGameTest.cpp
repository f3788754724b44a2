// The tuning object of the game scene: a headless start runs its start-up chain, and the player's
// override file in the data directory reaches the evolution damage of a tower.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "tests/support/BattleHarness.h"

namespace {

struct Start {
    double evolutionDamage = 0.0;
    std::vector<std::string> log;
};

// A headless start with the given override file (none when empty), and the bee's evolution damage
// at evolution 45 once the remote values have had time to arrive.
Start startWithOverride(const std::string& overrideFile) {
    BattleHarness h({.infoLog = true});
    if (!overrideFile.empty()) std::ofstream(h.dataDir() / "remote-config.json") << overrideFile;
    h.advance(0.5f);
    Tower& bee = *h.towers().bee;
    bee.evolveLvl = 45;
    return {h.towers().getAttrDps(bee, false), h.logLines()};
}

bool hasLine(const Start& start, const std::string& prefix) {
    return std::any_of(start.log.begin(), start.log.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

// Rarity 1 at evolution 45: 45 x 45 x (mult + 1 + 6 x 0.0017)^35, the tier term counted six times.
double beeAt45(double mult) { return 2025.0 * std::pow(mult + 1.0 + 6.0 * 0.0017, 35); }

TEST(TuningInGame, ADataDirectoryOverrideChangesATowersEvolutionDamage) {
    const Start shipped = startWithOverride("");
    const Start overridden = startWithOverride(R"({"ZRK193_Boost_Damage": {"Boost_Damage": {"mult": 2}}})");
    EXPECT_NEAR(shipped.evolutionDamage / beeAt45(1.0), 1.0, 1e-12);
    EXPECT_NEAR(overridden.evolutionDamage / beeAt45(2.0), 1.0, 1e-12);

    for (const Start* start : {&shipped, &overridden}) {
        for (const char* line : {"RemoteConfig configured and ready!", "Fetching data...", "Fetch completed successfully!",
                                 "Remote data loaded and ready (last fetch time ", "ZRK193_Boost_Damage: "})
            EXPECT_TRUE(hasLine(*start, line)) << line;
    }
    // The override names mult alone: the list falls back, and says so.
    EXPECT_TRUE(hasLine(overridden, "configDataAttack is null"));
    EXPECT_FALSE(hasLine(shipped, "configDataAttack is null"));
}

}  // namespace
