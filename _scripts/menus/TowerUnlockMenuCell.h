#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "_scripts/menus/CardDeck.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Outline;
class Text;
}  // namespace engine

// One card deck of the shop. Its deck values are scene values; the shop computes the rest on
// every redraw and draws the cell from them. The widgets are the cell's own objects, named after
// it: <cell>Frame, Icon, Title, CardsIcon, CardsText, Tier1 ... Tier3 (each with its Icon and
// Text), Buy (BuyIcon, BuyText, BuyMult) and Locked (LockedText).
class TowerUnlockMenuCell : public engine::Component {
public:
    // ---- scene values ----
    int deckId = 1;
    int waveReq = 0;
    // Price of one deck in energy (energy deck) or gems (gem deck); at least 1.
    int cost = 1;
    int cardsInDeckBase = 1;
    std::array<int, CardDeck::kTiers> rarityNum{1, 0, 0};
    std::array<int, CardDeck::kTiers> rarityChanceBase{100, 0, 0};
    std::string title;
    std::string iconSprite;

    // ---- computed by the shop ----
    bool unlocked = false;
    int cardsInDeckAdj = 0;
    std::array<int, CardDeck::kTiers> rarityChanceAdj{};
    // Decks one click buys and their price (64 bits: Max at the energy ceiling).
    std::int64_t useUnlockAmt = 1;
    std::int64_t useMultCost = 0;

    bool isEnergyDeck() const { return CardDeck::isEnergyDeck(deckId); }
    CardDeck::Contents contents() const { return {cardsInDeckBase, rarityNum, rarityChanceBase}; }
    void setContents(const CardDeck::Contents& c);
    // The price of one click in its own currency, as the last refresh worked it out.
    std::int64_t price() const { return isEnergyDeck() ? useMultCost : cost; }

    // ---- widgets ----
    engine::Image* iconFrame = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* titleText = nullptr;
    engine::Image* cardsIcon = nullptr;
    engine::Outline* cardsOutline = nullptr;
    engine::Text* cardsText = nullptr;
    std::array<engine::Image*, CardDeck::kTiers> rareIcon{};
    std::array<engine::Outline*, CardDeck::kTiers> rareOutline{};
    std::array<engine::Text*, CardDeck::kTiers> rareText{};
    std::array<engine::GameObject*, CardDeck::kTiers> rectLine{};
    engine::Button* button = nullptr;
    engine::Image* buttonIcon = nullptr;
    engine::Text* buttonText = nullptr;
    engine::GameObject* buyMultText = nullptr;
    engine::GameObject* lockedCover = nullptr;
    engine::Text* lockedText = nullptr;

    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    // The deck values' own rules (the shop checks the order of its decks).
    void checkConfigured(engine::SceneBinding& binding) override;
};
