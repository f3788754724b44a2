// The artifact draw on a record set up here: the four kinds a new player is taught first, one random
// integer per draw, the tiers the highest wave opens, the caps, and a draw with no kind left.
#include <climits>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/menus/ArtifactKinds.h"
#include "_scripts/record/GameManager.h"
#include "engine/core/Random.h"

namespace {

using Kind = ArtifactKinds::Kind;

// One claim as the panel makes it: draw, then count.
const Kind* claim(GameManager& gm, engine::Random& random) {
    const Kind* kind = ArtifactKinds::draw(gm, random);
    if (kind != nullptr) gm.*kind->count += 1;
    return kind;
}

std::vector<const Kind*> candidates(const GameManager& gm) {
    std::vector<const Kind*> list;
    for (const Kind& k : ArtifactKinds::all())
        if (ArtifactKinds::tierOpen(gm, k.tierNum) && gm.*k.count < k.cap) list.push_back(&k);
    return list;
}

TEST(ArtifactKinds, TheTableHoldsEachIdOnceWithTheTierSizesAndCapsOfTheRules) {
    std::map<std::string, int> ids;
    std::map<int, int> perTier, capsPerTier;
    for (const Kind& k : ArtifactKinds::all()) {
        ++ids[std::string(k.id)];
        ++perTier[k.tierNum];
        capsPerTier[k.tierNum] += k.cap;
    }
    EXPECT_EQ(ids.size(), 37u);
    EXPECT_EQ(perTier, (std::map<int, int>{{1, 6}, {2, 7}, {3, 7}, {4, 7}, {5, 5}, {6, 5}}));
    // Below wave 3,500 the open kinds hold 390 artifacts and a player earns at most 349.
    EXPECT_EQ(capsPerTier[1] + capsPerTier[2] + capsPerTier[3] + capsPerTier[4] + capsPerTier[5], 390);
    EXPECT_EQ(ArtifactKinds::find("goldDropPct1")->count, &GameManager::artGoldDropPct);
    EXPECT_EQ(ArtifactKinds::find("jackpot1")->count, &GameManager::artJackpot);
    EXPECT_EQ(ArtifactKinds::find("jackpot2")->count, &GameManager::artJackpot2);
    EXPECT_EQ(ArtifactKinds::find("artDps1"), nullptr) << "ids are not field names";
}

TEST(ArtifactKinds, ATierOpensAtItsHighestWave) {
    struct Case {
        int highestWave;
        int lastOpenTier;
    };
    for (const Case c : {Case{0, 1}, {199, 1}, {200, 2}, {499, 2}, {500, 3}, {1000, 4}, {1999, 4}, {2000, 5}, {3499, 5}, {3500, 6}}) {
        GameManager gm;
        gm.achHighestWaveValue = c.highestWave;
        for (int t = 1; t <= ArtifactKinds::kTierCount; ++t)
            EXPECT_EQ(ArtifactKinds::tierOpen(gm, t), t <= c.lastOpenTier) << "wave " << c.highestWave << ", tier " << t;
    }
}

// The forced kinds still take their random integer, so the fifth claim reads the fifth number of
// the source, whatever the first four gave.
TEST(ArtifactDraw, ANewPlayerFindsTheFourBasicKindsFirstAndEachDrawTakesOneInteger) {
    GameManager gm;
    gm.achHighestWaveValue = 45;
    engine::Random random(77);
    engine::Random script(77);
    for (const char* id : {"goldDrop1", "dps1", "killExp1", "prestigePts1"}) {
        const int listSize = static_cast<int>(candidates(gm).size());
        ASSERT_EQ(std::string(claim(gm, random)->id), id);
        script.range(0, listSize);
    }
    for (int k = 0; k < 5; ++k) {
        const std::vector<const Kind*> list = candidates(gm);
        const Kind* expected = list[static_cast<std::size_t>(script.range(0, static_cast<int>(list.size())))];
        EXPECT_EQ(claim(gm, random), expected) << "claim " << k + 5;
    }
}

// Tiers 1 to 4 hold 265 artifacts: at highest wave 1,250 every draw comes from them until each kind
// stands at its cap, and then a draw finds nothing and takes no integer.
TEST(ArtifactDraw, DrawsOnlyFromOpenTiersUpToEachCapThenFindsNothing) {
    GameManager gm;
    gm.achHighestWaveValue = 1250;
    engine::Random random(5);
    for (int k = 0; k < 265; ++k) {
        const Kind* kind = claim(gm, random);
        ASSERT_NE(kind, nullptr) << "claim " << k + 1;
        ASSERT_LE(kind->tierNum, 4) << kind->id;
        ASSERT_LE(gm.*kind->count, kind->cap) << kind->id;
    }
    EXPECT_EQ(gm.artSkillCd, 5);
    EXPECT_EQ(gm.artGoldDropPct, 25);
    EXPECT_EQ(gm.artDps1, 10);
    EXPECT_EQ(gm.artJackpot, 0);

    engine::Random after = random;
    EXPECT_EQ(ArtifactKinds::draw(gm, random), nullptr);
    EXPECT_EQ(random.range(0, INT_MAX), after.range(0, INT_MAX)) << "a draw with no candidate draws nothing";
}

// The pending count follows the highest wave alone, and counts sum in 64 bits; a count below 0 is
// a damaged record's, which claims and draws nothing.
TEST(ArtifactKinds, PendingIsOnePerTenWavesLessThoseOwned) {
    GameManager gm;
    gm.achHighestWaveValue = 9;
    EXPECT_EQ(ArtifactKinds::pending(gm), 0);
    gm.achHighestWaveValue = 10;
    EXPECT_EQ(ArtifactKinds::pending(gm), 1);
    gm.artDps6 = INT_MAX;
    gm.artKillExp4 = INT_MAX;
    EXPECT_EQ(ArtifactKinds::owned(gm), 2LL * INT_MAX);
    EXPECT_FALSE(ArtifactKinds::anyCountBelowZero(gm));
    gm.artKillExp4 = -1;
    EXPECT_TRUE(ArtifactKinds::anyCountBelowZero(gm));
}

}  // namespace
