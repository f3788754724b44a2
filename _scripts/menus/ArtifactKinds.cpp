/*
 * Answers questions about a player's artifacts by walking one constant table whose rows each point
 * at the GameManager count they stand for, so sums, checks and draws need no code per kind. The
 * highest wave decides which tiers are open, and through them both the capacity and the candidates
 * of a draw. No state is kept here and the record is only read: whoever calls draw raises the
 * count of the kind it returns.
 */
#include "_scripts/menus/ArtifactKinds.h"

#include <algorithm>
#include <array>
#include <vector>

#include "_scripts/record/GameManager.h"
#include "engine/core/Random.h"

namespace {

using GM = GameManager;
using Kind = ArtifactKinds::Kind;

// Row order matters: a draw's random integer indexes the open kinds in this order, so moving a row
// changes what the same integer picks. The array size must match the rows, since a missing one
// would leave a null count pointer for the sums to follow.
constexpr std::array<Kind, 37> kKinds{{
    {1, "dps1", &GM::artDps1, 10, "dps", 10},
    {1, "killExp1", &GM::artKillExp1, 10, "killExp", 1},
    {1, "goldDrop1", &GM::artGoldDrop1, 10, "goldDrop", 1},
    {1, "prestigePts1", &GM::artPrestigePts1, 10, "prestigePts", 10},
    {1, "enemyHp", &GM::artEnemyHp, 10, "enemyHp", 3},
    {1, "repeatCards", &GM::artRepeatCards, 10, "repeatCards", 10},
    {2, "dps2", &GM::artDps2, 10, "dps", 20},
    {2, "skillCd", &GM::artSkillCd, 5, "skillCd", 3},
    {2, "spellCd", &GM::artSpellCd, 10, "spellCd", 3},
    {2, "goldDrop2", &GM::artGoldDrop2, 10, "goldDrop", 5},
    {2, "goldDrop2x", &GM::artGoldDrop2x, 10, "goldDrop2x", 3},
    {2, "resHaulerGold", &GM::artResHaulerGold, 10, "resHaulerGold", 10},
    {2, "swarmGold", &GM::artSwarmGold, 10, "swarmGold", 15},
    {3, "dps3", &GM::artDps3, 10, "dps", 35},
    {3, "critDmg", &GM::artCritDmg, 10, "critDmg", 10},
    {3, "goldDrop3", &GM::artGoldDrop3, 10, "goldDrop", 10},
    {3, "goldDropPct1", &GM::artGoldDropPct, 25, "goldDropPct", 3},
    {3, "prestigePts2", &GM::artPrestigePts2, 10, "prestigePts", 25},
    {3, "tankGold", &GM::artTankGold, 10, "tankGold", 20},
    {3, "gameSpeed", &GM::artGameSpeed, 10, "gameSpeed", 5},
    {4, "dps4", &GM::artDps4, 10, "dps", 50},
    {4, "killExp2", &GM::artKillExp2, 10, "killExp", 5},
    {4, "goldDrop4", &GM::artGoldDrop4, 10, "goldDrop", 25},
    {4, "goldDrop10x", &GM::artGoldDrop10x, 5, "goldDrop10x", 1},
    {4, "resHaulerEnergy", &GM::artResHaulerEnergy, 5, "resHaulerEnergy", 1},
    {4, "techPts", &GM::artTechPts, 10, "techPts", 1},
    {4, "cardsInDeck", &GM::artCardsInDeck, 5, "cardsInDeck", 10},
    {5, "jackpot1", &GM::artJackpot, 25, "jackpot1", 1},
    {5, "dps5", &GM::artDps5, 25, "dps", 150},
    {5, "killExp3", &GM::artKillExp3, 25, "killExp", 15},
    {5, "goldDrop5", &GM::artGoldDrop5, 25, "goldDrop", 75},
    {5, "prestigePts3", &GM::artPrestigePts3, 25, "prestigePts", 75},
    {6, "jackpot2", &GM::artJackpot2, 9999, "jackpot2", 1},
    {6, "dps6", &GM::artDps6, 9999, "dps", 400},
    {6, "killExp4", &GM::artKillExp4, 9999, "killExp", 25},
    {6, "goldDropPct2", &GM::artGoldDropPct2, 9999, "goldDropPct", 15},
    {6, "prestigePts4", &GM::artPrestigePts4, 9999, "prestigePts", 200},
}};

// A new player's first claims teach the four basic kinds, in this order.
constexpr std::array<int GM::*, 4> kForcedFirst{&GM::artGoldDrop1, &GM::artDps1, &GM::artKillExp1, &GM::artPrestigePts1};

// Compares member pointers, not values, so it finds the row that raises this very count; each
// entry of kForcedFirst has such a row.
const Kind* kindOfCount(int GM::*count) {
    const auto it = std::find_if(kKinds.begin(), kKinds.end(), [&](const Kind& k) { return k.count == count; });
    return it == kKinds.end() ? nullptr : &*it;
}

}  // namespace

std::span<const Kind> ArtifactKinds::all() { return kKinds; }

const Kind* ArtifactKinds::find(std::string_view id) {
    const auto it = std::find_if(kKinds.begin(), kKinds.end(), [&](const Kind& k) { return k.id == id; });
    return it == kKinds.end() ? nullptr : &*it;
}

int ArtifactKinds::tierOpensAt(int tierNum) {
    constexpr std::array<int, kTierCount> kOpensAt{0, 200, 500, 1000, 2000, 3500};
    // Tier 3 reads index 2 and gives 500. A number outside 1 to 6 gives 0, the same answer as tier
    // 1.
    return tierNum >= 1 && tierNum <= kTierCount ? kOpensAt[static_cast<std::size_t>(tierNum - 1)] : 0;
}

bool ArtifactKinds::tierOpen(const GameManager& gm, int tierNum) { return gm.achHighestWaveValue >= tierOpensAt(tierNum); }

std::int64_t ArtifactKinds::owned(const GameManager& gm) {
    std::int64_t sum = 0;
    for (const Kind& k : kKinds) sum += gm.*k.count;
    return sum;
}

// The division drops the remainder: highest wave 257 with 20 owned gives 25 - 20 = 5. The result
// is negative when more are owned than the wave has earned.
std::int64_t ArtifactKinds::pending(const GameManager& gm) { return gm.achHighestWaveValue / 10 - owned(gm); }

bool ArtifactKinds::anyCountBelowZero(const GameManager& gm) {
    return std::any_of(kKinds.begin(), kKinds.end(), [&](const Kind& k) { return gm.*k.count < 0; });
}

// Adds full caps, whatever is already owned: 60 while only tier 1 is open (six kinds of 10), 125
// once wave 200 opens tier 2.
std::int64_t ArtifactKinds::openCapacity(const GameManager& gm) {
    std::int64_t sum = 0;
    for (const Kind& k : kKinds)
        if (tierOpen(gm, k.tierNum)) sum += k.cap;
    return sum;
}

const Kind* ArtifactKinds::draw(const GameManager& gm, engine::Random& random) {
    std::vector<const Kind*> candidates;
    for (const Kind& k : kKinds)
        if (tierOpen(gm, k.tierNum) && gm.*k.count < k.cap) candidates.push_back(&k);
    if (candidates.empty()) return nullptr;
    const int picked = random.range(0, static_cast<int>(candidates.size()));
    // These four kinds are in tier 1 and count as missing only at exactly 0. With one goldDrop1
    // and no dps1, the draw returns dps1 whatever was picked. The test looks at the counts alone,
    // so it applies again after a shuffle has zeroed them.
    for (int GM::*count : kForcedFirst)
        if (gm.*count == 0) return kindOfCount(count);
    return candidates[static_cast<std::size_t>(picked)];
}
