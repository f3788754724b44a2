#pragma once
#include <array>
#include <climits>
#include <cstdint>
#include <span>
#include <string_view>

class Commander;
class GameManager;

// The 23 tech nodes as one table: the record field each raises, the nodes that open it, how its
// description amount grows, the talent cell of the exotic commander that scales that amount, and
// how a purchase of many levels caps each level's price. The base cost, the highest level, the
// title, the icon and the place in the drawn tree are scene values (the tech panel's cell table).
class TechNodes {
public:
    // How a multi-level node caps the price of each level it sells.
    enum class TermCap {
        none,           // single-level node
        atCap,          // a level costs at most `capValue`
        aboveCapIs750,  // a level priced above `capValue` (1000) costs 750 instead
    };
    struct Node {
        std::string_view cellId;
        int GameManager::*level = nullptr;
        // Both must hold a level for the node to open; an empty id needs nothing.
        std::array<std::string_view, 2> prerequisites{};
        int amountStep = 1;
        // Scales the description amount while the exotic commander is placed; none when null.
        int Commander::*commanderCell = nullptr;
        TermCap termCap = TermCap::none;
        int capValue = 0;
        // The highest maxLevel the scene may give (a factor 1 - k x L that must stay positive).
        int highestMaxLevel = INT_MAX;

        bool multiLevel() const { return termCap != TermCap::none; }
    };

    static std::span<const Node> all();
    // The node of that id, or null.
    static const Node* find(std::string_view cellId);

    // Every prerequisite holds a level above 0.
    static bool isOpen(const Node& node, const GameManager& gm);

    // A price above what an int balance can hold: never affordable.
    static constexpr std::int64_t kUnaffordable = std::int64_t{INT_MAX} + 1;

    // The levels a purchase of `amount` buys from `level`: the amount up to the highest level for a
    // multi-level node, one for the others; 0 at or above the highest level.
    static int levelsBought(const Node& node, int maxLevel, int level, int amount);
    // The tech-point price of `levelsBought(...)` levels from `level`: each level baseCost x (L + i)
    // x F(L), F 5 from 0.9 x maxLevel, 2 from 0.6 x maxLevel, else 1, the multi-level nodes' levels
    // capped. Worked out in 64 bits and stopped at kUnaffordable; 0 (never offered) for a level
    // below 0, nothing left to buy or a base cost below 1.
    static std::int64_t price(const Node& node, int baseCost, int maxLevel, int level, int amount);
};
