#include "_scripts/menus/CardDeck.h"

#include <algorithm>
#include <limits>

#include "_scripts/record/UtilityMethods.h"

std::optional<int> CardDeck::gemDeckSource(int deckId, int h) {
    const int position = deckId - kFirstGemDeckId + h;
    if (position >= kEnergyDeckCount) return std::nullopt;
    return std::max(position, 0);
}

std::int64_t CardDeck::divineEnergy(int deckId, const std::function<int(int)>& energyPack) {
    if (deckId <= kFirstGemDeckId) return energyPack(1);
    // Twice a pack at the energy ceiling passes the int range; a pack is never negative or more
    // than the ceiling, so the float stays far inside 64 bits.
    const float energy = deckId == kFirstGemDeckId + 1 ? 1.5f * static_cast<float>(energyPack(2))
                                                       : 2.0f * static_cast<float>(energyPack(3));
    return static_cast<std::int64_t>(std::max(energy, 0.0f));
}

CardDeck::Contents CardDeck::divineDeck(const Contents& lastEnergyDeck, int lastEnergyCost, std::int64_t energy) {
    Contents divine;
    divine.rarityNum = {8, 0, 0};
    divine.rarityChanceBase = {100, 0, 0};
    const std::int64_t decks = lastEnergyCost > 0 ? energy / lastEnergyCost : 0;
    divine.cardsInDeckBase = static_cast<int>(std::clamp<std::int64_t>(
        std::int64_t{lastEnergyDeck.cardsInDeckBase} * decks, 0, std::numeric_limits<int>::max()));
    return divine;
}

int CardDeck::cardsAdjusted(int cardsInDeckBase, float deckSizeBonus) {
    return UtilityMethods::roundFloatToInt(static_cast<float>(cardsInDeckBase) * deckSizeBonus);
}

std::array<int, CardDeck::kTiers> CardDeck::adjustedChances(const std::array<int, kTiers>& base, int midBonus,
                                                            int topBonus) {
    // Summed in 64 bits: a bonus near the int range must not wrap a chance into a negative one.
    std::int64_t top = 2LL * base[2];
    if (top > 0) top = std::min<std::int64_t>(top + topBonus, 100);
    std::int64_t mid = 2LL * base[1];
    if (mid > 0) mid += midBonus;
    if (mid + top > 100) mid = std::max<std::int64_t>(100 - top, 0);
    std::int64_t common = 2LL * base[0];
    if (common + mid + top > 100) common = std::max<std::int64_t>(100 - mid - top, 0);
    return {static_cast<int>(common), static_cast<int>(mid), static_cast<int>(top)};
}

std::optional<int> CardDeck::tierOfRoll(int roll, const std::array<int, kTiers>& chances) {
    int below = 0;
    for (int tier = 0; tier < kTiers; ++tier) {
        below += chances[static_cast<std::size_t>(tier)];
        if (roll < below) return tier;
    }
    return std::nullopt;
}

CardDeck::Quote CardDeck::quote(int deckId, int cost, int cardsInDeckAdj, bool unlocked, int buyMultAmt,
                                std::int64_t energy, std::int64_t gems) {
    Quote q;
    if (isEnergyDeck(deckId)) {
        q.decks = buyMultAmt == kBuyMax ? std::max<std::int64_t>(cost > 0 ? energy / cost : 0, 1) : std::max(buyMultAmt, 1);
        q.price = std::int64_t{cost} * q.decks;
    } else {
        q.price = cost;
    }
    const std::int64_t balance = isEnergyDeck(deckId) ? energy : gems;
    // A deck that draws no card is never sold: no purchase pays for nothing.
    q.enabled = unlocked && cardsInDeckAdj > 0 && balance >= q.price;
    return q;
}
