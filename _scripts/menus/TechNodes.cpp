/*
 * Holds the tree's fixed rules as a constant table and answers questions about it without keeping
 * any state. Callers look a node up by id, ask isOpen about a record, and get count and price from
 * levelsBought and price. The price takes its count from levelsBought, so the two agree as long as
 * both get the same arguments.
 */
#include "_scripts/menus/TechNodes.h"

#include <algorithm>

#include "_scripts/battle/Commander.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/UtilityMethods.h"

namespace {

using Node = TechNodes::Node;
using Cap = TechNodes::TermCap;
using GM = GameManager;
using C = Commander;

// In the order of the drawn tree, row by row.
constexpr std::array<Node, 23> kNodes{{
    {"dps", &GM::techDps, {}, 15, &C::row6_col2, Cap::atCap, 50},
    {"goldDrop", &GM::techGoldDrop, {"dps"}, 2, &C::row6_col2, Cap::atCap, 100},
    {"prestigePts", &GM::techPrestigePts, {"dps"}, 15, &C::row7_col2, Cap::atCap, 100},
    {"attSpeed", &GM::techAttSpeed, {"goldDrop"}, 1, nullptr, Cap::none, 0, 99},
    {"range", &GM::techRange, {"prestigePts"}, 2},
    {"skillCd", &GM::techSkillCd, {"attSpeed"}, 3, nullptr, Cap::none, 0, 33},
    {"resHaulerGold", &GM::techResHaulerGold, {"attSpeed"}, 5},
    {"enemyHp", &GM::techEnemyHp, {"range"}, 3, nullptr, Cap::none, 0, 33},
    {"swarmDuration", &GM::techSwarmDuration, {"range"}, 1},
    {"bossDmg", &GM::techBossDmg, {"skillCd"}, 5},
    {"tankCd", &GM::techTankCd, {"resHaulerGold"}, 5, nullptr, Cap::none, 0, 19},
    {"bossGold", &GM::techBossGold, {"enemyHp"}, 5},
    {"tankGold", &GM::techTankGold, {"swarmDuration"}, 25},
    {"midHeroChance", &GM::techMidHeroChance, {"bossDmg"}, 2},
    {"repeatCards", &GM::techRepeatCards, {"tankCd"}, 10},
    {"killExp2x", &GM::techKillExp2x, {"bossGold"}, 1},
    {"goldDrop10x", &GM::techGoldDrop10x, {"tankGold"}, 1},
    {"cardsInDeck", &GM::techCardsInDeck, {"midHeroChance", "repeatCards"}, 20},
    {"spellDuration", &GM::techSpellDuration, {"killExp2x", "goldDrop10x"}, 1},
    {"goldDropPct", &GM::techGoldDropPct, {"cardsInDeck"}, 10, nullptr, Cap::aboveCapIs750, 1000},
    {"killExp", &GM::techKillExp, {"spellDuration"}, 3, &C::row7_col2, Cap::atCap, 1000},
    {"mapPerks", &GM::techMapPerks, {"goldDropPct", "killExp"}, 10},
    {"goldWaveBonus", &GM::techGoldWaveBonus, {"mapPerks"}, 2},
}};

// Under aboveCapIs750 with a capValue of 1000, a term of 1000 stays 1000 and 1001 drops to 750.
// Under atCap with 50, a term of 60 becomes 50.
std::int64_t cappedTerm(const Node& node, std::int64_t term) {
    switch (node.termCap) {
        case Cap::atCap: return std::min<std::int64_t>(term, node.capValue);
        case Cap::aboveCapIs750: return term > node.capValue ? 750 : term;
        case Cap::none: break;
    }
    return term;
}

}  // namespace

std::span<const Node> TechNodes::all() { return kNodes; }

const Node* TechNodes::find(std::string_view cellId) {
    for (const Node& node : kNodes)
        if (node.cellId == cellId) return &node;
    return nullptr;
}

// Looks at direct prerequisites only, not at whether those nodes are open themselves. "dps" names
// none and is open from the start, while "cardsInDeck" needs a level in both "midHeroChance" and
// "repeatCards".
bool TechNodes::isOpen(const Node& node, const GameManager& gm) {
    for (std::string_view id : node.prerequisites) {
        if (id.empty()) continue;
        const Node* parent = find(id);
        if (parent == nullptr || gm.*parent->level <= 0) return false;
    }
    return true;
}

int TechNodes::levelsBought(const Node& node, int maxLevel, int level, int amount) {
    // Widened before subtracting, since a negative level could push the difference past an int.
    const std::int64_t left = std::int64_t{maxLevel} - level;
    if (left <= 0) return 0;
    // The early return guarantees left is at least 1, which clamp needs for its bounds to be in
    // order. An amount of 0 or less still buys one level.
    return node.multiLevel() ? static_cast<int>(std::clamp<std::int64_t>(amount, 1, left)) : 1;
}

std::int64_t TechNodes::price(const Node& node, int baseCost, int maxLevel, int level, int amount) {
    const int n = levelsBought(node, maxLevel, level, amount);
    if (level < 0 || baseCost < 1 || n < 1) return 0;
    // The tier follows the starting level and holds for the whole purchase. With maxLevel 10,
    // levels 0 to 5 give factor 1, 6 to 8 give 2 and 9 gives 5; buying several levels from 5 keeps
    // factor 1 throughout.
    const int fifthTier = UtilityMethods::roundFloatToInt(0.9f * static_cast<float>(maxLevel));
    const int secondTier = UtilityMethods::roundFloatToInt(0.6f * static_cast<float>(maxLevel));
    const std::int64_t factor = level >= fifthTier ? 5 : level >= secondTier ? 2 : 1;
    std::int64_t sum = 0;
    // For "dps" with baseCost 1 and maxLevel 100, three levels from 48 cost 49 + 50 + 50 = 149,
    // the last being 51 capped at 50.
    for (int i = 1; i <= n; ++i) {
        // baseCost x (L + i) stays below 2^62; stopping it at kUnaffordable keeps x 5 inside 64 bits.
        const std::int64_t levelCost = std::min(std::int64_t{baseCost} * (std::int64_t{level} + i), kUnaffordable);
        sum += cappedTerm(node, levelCost * factor);
        // Stopping here keeps the sum from growing further and ends a long purchase early.
        if (sum >= kUnaffordable) return kUnaffordable;
    }
    return sum;
}
