#pragma once
#include <cstdint>
#include <span>
#include <string_view>

class GameManager;

namespace engine {
class Random;
}

// The 37 artifact kinds as one table, the one place of their ids: the tier that holds a kind, the
// record count it raises, the draw cap, the upgrade key of its text and what one artifact adds in
// that text's unit. The scene gives each cell only its id, title and icon.
class ArtifactKinds {
public:
    struct Kind {
        int tierNum = 1;
        std::string_view id;
        int GameManager::*count = nullptr;
        int cap = 1;
        std::string_view textKey;
        int upgAmt = 1;
        // The two jackpots write texts of their own.
        bool jackpot() const { return textKey == "jackpot1" || textKey == "jackpot2"; }
    };

    static constexpr int kTierCount = 6;
    static constexpr int kGemsPerShuffle = 100;

    // Every kind, tier by tier in the order a draw lists them.
    static std::span<const Kind> all();
    // The kind of that id, or null.
    static const Kind* find(std::string_view id);

    // The highest wave at which a tier opens (0 for tier 1), and whether it is open: the one rule
    // the draw, the cells' tint and the panel's layout read.
    static int tierOpensAt(int tierNum);
    static bool tierOpen(const GameManager& gm, int tierNum);

    // The artifacts owned (the 37 counts, summed in 64 bits), and those earned and not claimed:
    // one per ten of the highest wave, less those owned.
    static std::int64_t owned(const GameManager& gm);
    static std::int64_t pending(const GameManager& gm);
    // A damaged count below 0 would raise the pending count and mislead a shuffle: nothing is
    // claimed or drawn while one stands.
    static bool anyCountBelowZero(const GameManager& gm);
    // How many artifacts the open kinds can hold (the sum of their caps).
    static std::int64_t openCapacity(const GameManager& gm);

    // One draw: the first kinds the player has none of, in a fixed order, else one of the kinds
    // below their caps in the open tiers, picked by one integer from `random` (drawn whatever
    // wins, so the forced kinds shift no later draw). Null, with nothing drawn, when no kind can
    // take another. The count is not changed here.
    static const Kind* draw(const GameManager& gm, engine::Random& random);
};
