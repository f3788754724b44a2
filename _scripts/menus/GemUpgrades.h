#pragma once
#include <span>
#include <string_view>

class GameManager;

// The 14 gem upgrades as one table: the record field each raises, how its description amount grows,
// the recalculation a purchase runs, and the title and icon of those the shared upgrade texts have
// none for. Each upgrade's price in gems and highest level are scene values (the gem shop's cell
// table); the resource packs' prices stand here.
class GemUpgrades {
public:
    struct Upgrade {
        std::string_view cellId;
        int GameManager::*level = nullptr;
        int amountStep = 1;
        // Run after a purchase; none when null.
        void (*recalc)(GameManager&) = nullptr;
        // Where the shared upgrade texts have no title or icon for the key; empty otherwise.
        std::string_view ownTitle = {};
        std::string_view ownIcon = {};
    };

    static std::span<const Upgrade> all();
    // The upgrade of that key, or null.
    static const Upgrade* find(std::string_view cellId);

    // What one gem-upgrade click buys: one level for `price` gems, offered while the level is from 0
    // up to below the highest level and the gems pay it. A stored level below 0 is never offered.
    struct Quote {
        std::string_view cellId;
        int level = 0;
        int price = 0;
        int levels = 1;
        bool maxed = false;
        bool enabled = false;
    };
    static Quote quote(const Upgrade& upgrade, int price, int maxLevel, const GameManager& gm);

    // The three resource packs: 100, 250 and 500 gems; 0 for any other number.
    static int packPrice(int packNum);
    // What a pack click buys: enabled while the number is 1, 2 or 3 and the gems reach its price.
    struct PackQuote {
        int packNum = 0;
        int price = 0;
        bool enabled = false;
    };
    static PackQuote packQuote(int packNum, int gems);
};
