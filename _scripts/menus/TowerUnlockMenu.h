#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "_scripts/menus/CardDeck.h"
#include "engine/core/Component.h"

class Tower;
class TowerUnlockMenuCell;
class TowerUnlockNewCell;
namespace engine {
class GameObject;
class Image;
class Random;
}  // namespace engine

// The card-deck shop of the towers menu: the decks, the multiplier row, the purchase and the
// result panel of the towers drawn.
class TowerUnlockMenu : public engine::Component {
public:
    static constexpr int kRarities = 8;
    // Above this many draws the counts come from their laws instead of one roll per card.
    static constexpr std::int64_t kSingleDrawLimit = 100000;

    // The decks in display order: the nine energy decks at positions 0 ... 8, then the gem decks.
    std::vector<TowerUnlockMenuCell*> listCells;
    // "x1", "x5", "x25", "Max".
    std::array<engine::Image*, 4> buttonMult{};
    int buyMultAmt = 1;
    // The result panel: a row per tier, each with its eight rarity headers (index rarity - 1) and
    // its cells.
    engine::GameObject* newTowersPanel = nullptr;
    std::array<engine::GameObject*, CardDeck::kTiers> newTowersRect{};
    std::array<std::vector<engine::GameObject*>, CardDeck::kTiers> newHeaders;
    std::array<std::vector<TowerUnlockNewCell*>, CardDeck::kTiers> newTowerCells;
    float updTimer = 0.0f;
    int savedRes = 0;

    // One drawn tower of a result row: its cards, whether the player had none before, the DPS
    // percent they add and the card milestones they passed.
    struct Drawn {
        Tower* tower = nullptr;
        std::int64_t cards = 0;
        bool wasNew = false;
        float dpsBonus = 0.0f;
        int milestonesGained = 0;
    };
    using Rows = std::array<std::vector<Drawn>, CardDeck::kTiers>;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    void checkConfigured(engine::SceneBinding& binding) override;
    void onEnable() override;
    // The 2 s energy poll while shown (gems are not watched: the click checks them).
    void update() override;

    // ---- drawing ----
    // Every deck's values, texts and layout from the record, then the buttons.
    void updatePanel();
    // Each deck's look, price and button from its values and the balance.
    void updButtons();
    void clickedBuyMultButton(int num);

    // ---- buying ----
    // Pays, draws and grants; none (after a redraw) when the deck cannot be bought now.
    std::optional<Rows> buyDeck(TowerUnlockMenuCell& cell);
    // The button: buyDeck, then the result panel and a redraw.
    void clickedBuyButton(engine::GameObject* cellObject);
    // The towers of a rarity 1 ... 8; none for another number.
    static std::optional<std::vector<Tower*>> getRarityList(int rarityNum);
    // draws cards of the tiers' chances; each drawn card a tower of its tier's list, uniformly.
    // A result row lists each tower once with its count, the order of first draw (or list order
    // above kSingleDrawLimit draws).
    static std::array<std::vector<std::pair<Tower*, std::int64_t>>, CardDeck::kTiers> drawCards(
        engine::Random& random, std::int64_t draws, const std::array<int, CardDeck::kTiers>& chances,
        const std::array<std::vector<Tower*>, CardDeck::kTiers>& lists);

    // ---- the result panel ----
    void loadPanel(const Rows& rows);

private:
    void doNewCards(const std::vector<Drawn>& row, const std::vector<TowerUnlockNewCell*>& cells);
    // Gives the drawn cards, once per tower, and notes what the panel shows of each.
    std::vector<Drawn> grant(const std::vector<std::pair<Tower*, std::int64_t>>& drawn);
    bool loggedMultSetting_ = false;
};
