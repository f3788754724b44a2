#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

// The rules of one card deck, apart from any screen: what a gem deck offers, the deck's size and
// tier chances after the bonuses, which tier a roll picks, and the price of one click. The shop's
// drawing and its purchase both read these, so what the button shows is what the click buys.
class CardDeck {
public:
    // Energy decks are numbered 1 ... 9 and stand at list positions 0 ... 8; gem decks from 10.
    static constexpr int kEnergyDeckCount = 9;
    static constexpr int kFirstGemDeckId = 10;
    static constexpr int kTiers = 3;
    // "Max" on the multiplier row.
    static constexpr int kBuyMax = 999999;

    struct Contents {
        int cardsInDeckBase = 0;
        std::array<int, kTiers> rarityNum{};
        std::array<int, kTiers> rarityChanceBase{};
    };

    static bool isEnergyDeck(int deckId) { return deckId < kFirstGemDeckId; }
    // The list position whose contents an unlocked gem deck copies, with h the id of the last
    // unlocked energy deck before it; none when the position lies past the energy decks (a Divine
    // deck then).
    static std::optional<int> gemDeckSource(int deckId, int h);
    // The energy a Divine gem deck stands for: pack 1 for deck 10 (nothing else sizes it), 1.5 x
    // pack 2 for deck 11, 2 x pack 3 from deck 12, in single precision, truncated.
    static std::int64_t divineEnergy(int deckId, const std::function<int(int)>& energyPack);
    // A Divine deck: every card rarity 8, as many cards as that energy buys in the last energy
    // deck (its cards x whole decks of its cost).
    static Contents divineDeck(const Contents& lastEnergyDeck, int lastEnergyCost, std::int64_t energy);

    // Cards per deck after the deck-size bonus, rounded half up.
    static int cardsAdjusted(int cardsInDeckBase, float deckSizeBonus);
    // The tiers' chances after the bonuses; the mid and top bonuses only raise a chance already
    // above 0, and the common tier takes what the other two leave (never below 0).
    static std::array<int, kTiers> adjustedChances(const std::array<int, kTiers>& base, int midBonus, int topBonus);
    // The tier (0 ... 2) a roll of 0 ... 99 picks; none above the three chances' sum.
    static std::optional<int> tierOfRoll(int roll, const std::array<int, kTiers>& chances);

    // One click's decks, price and whether it may be bought.
    struct Quote {
        std::int64_t decks = 1;
        std::int64_t price = 0;
        bool enabled = false;
    };
    // An energy deck buys buyMultAmt decks (Max: as many whole decks as the energy pays, at least
    // one); a gem deck always one. Enabled only while unlocked, with cards to draw and the balance
    // for the price.
    static Quote quote(int deckId, int cost, int cardsInDeckAdj, bool unlocked, int buyMultAmt, std::int64_t energy,
                       std::int64_t gems);
};
