// The card deck's own rules: tier chances after bonuses, the roll's tier, what a gem deck offers,
// a Divine deck's size and the price and state of one click.
#include <gtest/gtest.h>

#include "_scripts/menus/CardDeck.h"

namespace {

using Chances = std::array<int, 3>;

// The order of steps matters: mid and top are doubled, then get their bonus, then are capped, top
// at 100 and mid at what top leaves. From {70, 25, 5} with +10 and +5, mid is 50 + 10 = 60, top is
// 10 + 5 = 15 and common is 100 - 75 = 25.
TEST(CardDeckRules, ChancesDoubleMidAndTopAndTheCommonTierTakesTheRest) {
    struct Case {
        Chances base;
        int midBonus, topBonus;
        Chances adjusted;
    };
    const Case cases[] = {
        {{85, 13, 2}, 0, 0, {70, 26, 4}},
        {{70, 25, 5}, 0, 0, {40, 50, 10}},
        {{70, 25, 5}, 0, 95, {0, 0, 100}},    // the top bonus fills everything
        {{70, 25, 5}, 60, 0, {0, 90, 10}},    // mid clamped to what top leaves
        {{70, 25, 5}, 10, 5, {25, 60, 15}},
        {{100, 0, 0}, 50, 50, {100, 0, 0}},   // bonuses only raise a chance above 0
        {{90, 0, 10}, 30, 0, {80, 0, 20}},
        {{70, 25, 5}, 2147483647, 0, {0, 90, 10}},  // a bonus at the int limit does not wrap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.base) + " mid+" + std::to_string(c.midBonus) + " top+" + std::to_string(c.topBonus));
        EXPECT_EQ(CardDeck::adjustedChances(c.base, c.midBonus, c.topBonus), c.adjusted);
    }
}

TEST(CardDeckRules, ARollPicksTheTierItFallsIn) {
    // These add up to 95, so rolls 95 to 99 fall in no tier. Each tier starts where the running
    // sum of those before it ends: 0, 40 and 90.
    const Chances chances{40, 50, 5};
    const std::pair<int, std::optional<int>> rolls[] = {{0, 0}, {39, 0}, {40, 1}, {89, 1}, {90, 2}, {94, 2}, {95, std::nullopt}, {99, std::nullopt}};
    for (const auto& [roll, tier] : rolls) EXPECT_EQ(CardDeck::tierOfRoll(roll, chances), tier) << roll;
}

TEST(CardDeckRules, GemDecksOfferTheNextEnergyDecksThenTurnDivine) {
    struct Case {
        int h;
        std::array<std::optional<int>, 3> positions;  // of gem decks 10, 11, 12
    };
    // A position is h plus the deck's offset from 10, as long as it is at most 8: with h = 7, deck
    // 12 would get 9 and so has none.
    for (const Case& c : {Case{1, {1, 2, 3}}, Case{7, {7, 8, std::nullopt}}, Case{9, {std::nullopt, std::nullopt, std::nullopt}}}) {
        SCOPED_TRACE(c.h);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(CardDeck::gemDeckSource(10 + k, c.h), c.positions[static_cast<std::size_t>(k)]);
    }
}

TEST(CardDeckRules, ADivineDeckHoldsWhatItsEnergyBuysInTheLastEnergyDeck) {
    // Decks 10, 11 and 12 are worth 1 x pack 1, 1.5 x pack 2 and 2 x pack 3, here 1000, 3000 and
    // 6000.
    auto pack = [](int n) { return 1000 * n; };
    EXPECT_EQ(CardDeck::divineEnergy(10, pack), 1000);
    EXPECT_EQ(CardDeck::divineEnergy(11, pack), 3000);
    EXPECT_EQ(CardDeck::divineEnergy(12, pack), 6000);
    // The doubling has to happen in a type wider than int: 2 x 1,500,000,000 is above
    // 2,147,483,647.
    EXPECT_EQ(CardDeck::divineEnergy(12, [](int) { return 1500000000; }), 3000000000) << "past the int range";

    const CardDeck::Contents titan{20, {6, 7, 8}, {70, 25, 5}};
    // 12345 / 5000 gives 2 whole decks, and the remaining 2345 buys nothing. The top tier's 8
    // moves to the first slot with the whole chance, and the other two slots are emptied.
    const CardDeck::Contents divine = CardDeck::divineDeck(titan, 5000, 12345);
    EXPECT_EQ(divine.cardsInDeckBase, 40) << "two whole decks of 20";
    EXPECT_EQ(divine.rarityNum, (Chances{8, 0, 0}));
    EXPECT_EQ(divine.rarityChanceBase, (Chances{100, 0, 0}));
    EXPECT_EQ(CardDeck::divineDeck(titan, 5000, 4999).cardsInDeckBase, 0) << "less than one deck's energy: no card";
}

TEST(CardDeckRules, CardsPerDeckRoundHalfUp) {
    EXPECT_EQ(CardDeck::cardsAdjusted(3, 1.25f), 4);
    // 2 x 1.25 = 2.5 is the telling case: truncating or rounding half to even would both give 2.
    EXPECT_EQ(CardDeck::cardsAdjusted(2, 1.25f), 3);
    EXPECT_EQ(CardDeck::cardsAdjusted(3, 1.0f), 3);
}

// The price is quoted even when the button is off. To be enabled, a deck must be unlocked, hold at
// least one card and be covered by its own currency: deck 10 at 30 gems stays off with 29 gems,
// whatever the energy.
TEST(CardDeckRules, AClickBuysWhatItsPriceSaysAndOnlyWhatCanBePaid) {
    struct Case {
        const char* what;
        int deckId, cost, cards;
        bool unlocked;
        int mult;
        std::int64_t energy, gems;
        CardDeck::Quote expected;
    };
    // Passed in place of a multiplier, it asks for as many whole decks as the energy pays, but at
    // least one: at cost 10, 19 energy buys 1 deck, while 9 still quotes 1 deck at 10, disabled.
    const int max = CardDeck::kBuyMax;
    const Case cases[] = {
        {"x1", 1, 10, 3, true, 1, 10, 0, {1, 10, true}},
        {"x25 short of energy", 1, 10, 3, true, 25, 249, 0, {25, 250, false}},
        {"Max, energy for none", 1, 10, 3, true, max, 9, 0, {1, 10, false}},
        {"Max, energy for one", 1, 10, 3, true, max, 19, 0, {1, 10, true}},
        {"Max at the energy ceiling", 1, 10, 3, true, max, 1500000000, 0, {150000000, 1500000000, true}},
        {"a gem deck ignores the multiplier", 10, 30, 3, true, 25, 0, 30, {1, 30, true}},
        {"a gem deck pays in gems", 10, 30, 3, true, 1, 1000, 29, {1, 30, false}},
        {"a deck of no card", 10, 30, 0, true, 1, 0, 1000, {1, 30, false}},
        {"locked", 2, 30, 4, false, 1, 1000, 0, {1, 30, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CardDeck::Quote q = CardDeck::quote(c.deckId, c.cost, c.cards, c.unlocked, c.mult, c.energy, c.gems);
        EXPECT_EQ(q.decks, c.expected.decks);
        EXPECT_EQ(q.price, c.expected.price);
        EXPECT_EQ(q.enabled, c.expected.enabled);
    }
}

}  // namespace
