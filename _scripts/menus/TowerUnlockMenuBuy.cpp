// Buying a deck: the click's checks, the payment, the draws and the cards given.
#include <algorithm>
#include <limits>

#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/menus/CardSampler.h"
#include "_scripts/menus/TowerUnlockMenu.h"
#include "_scripts/menus/TowerUnlockMenuCell.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/SoundManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace {

// Bounds only the upper end, which is enough for the positive counts passed in: 3,000,000,000
// becomes 2,147,483,647 instead of wrapping.
int clampToInt(std::int64_t value) {
    return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
}

// Merges repeats by a linear search, so a row keeps the order of first draw: draws A, B, A give A
// with 2 and B with 1. grant relies on this, since a second entry for a tower would no longer find
// it new.
void addDrawn(std::vector<std::pair<Tower*, std::int64_t>>& row, Tower* tower, std::int64_t cards) {
    auto it = std::find_if(row.begin(), row.end(), [tower](const auto& entry) { return entry.first == tower; });
    if (it != row.end()) it->second += cards;
    else row.emplace_back(tower, cards);
}

}  // namespace

// Returns a copy of the manager's list, picked by rarity - 1. Rarity 0, which a tier without a
// chance may carry, yields none, and buyDeck turns that into an empty list.
std::optional<std::vector<Tower*>> TowerUnlockMenu::getRarityList(int rarityNum) {
    const TowerManager* t = TowerManager::Instance;
    if (t == nullptr) return std::nullopt;
    const std::array<const std::vector<Tower*>*, kRarities> lists{&t->commonTowers,    &t->uncommonTowers, &t->rareTowers,
                                                                  &t->epicTowers,      &t->legendaryTowers,
                                                                  &t->mythicTowers,    &t->immortalTowers,
                                                                  &t->godlyTowers};
    if (rarityNum < 1 || rarityNum > kRarities) return std::nullopt;
    return *lists[static_cast<std::size_t>(rarityNum - 1)];
}

std::array<std::vector<std::pair<Tower*, std::int64_t>>, CardDeck::kTiers> TowerUnlockMenu::drawCards(
    engine::Random& random, std::int64_t draws, const std::array<int, CardDeck::kTiers>& chances,
    const std::array<std::vector<Tower*>, CardDeck::kTiers>& lists) {
    std::array<std::vector<std::pair<Tower*, std::int64_t>>, CardDeck::kTiers> rows;
    // Exactly 100,000 draws are still rolled one by one; zero or fewer leave all rows empty.
    if (draws <= kSingleDrawLimit) {
        for (std::int64_t d = 0; d < draws; ++d) {
            const std::optional<int> tier = CardDeck::tierOfRoll(random.range(0, 100), chances);
            if (!tier) continue;
            const auto t = static_cast<std::size_t>(*tier);
            // A tier without towers loses the card; it isn't rolled again or moved to another
            // tier.
            if (lists[t].empty()) continue;
            addDrawn(rows[t], lists[t][static_cast<std::size_t>(random.range(0, static_cast<int>(lists[t].size())))], 1);
        }
        return rows;
    }
    // The same laws as the rolls above: a tier (or no card) per roll, then a tower of the tier.
    const int none = 100 - chances[0] - chances[1] - chances[2];
    // The fourth weight stands for rolls that give no card: chances 60, 30 and 5 leave 5. It is
    // floored at 0 so that chances above 100 in total can't produce a negative weight.
    const std::array<double, 4> tierWeights{static_cast<double>(chances[0]), static_cast<double>(chances[1]),
                                            static_cast<double>(chances[2]), static_cast<double>(std::max(none, 0))};
    const std::vector<std::int64_t> perTier = CardSampler::multinomial(random, draws, tierWeights);
    // Runs over the three tiers only, so the fourth count, the rolls without a card, is dropped
    // here.
    for (std::size_t t = 0; t < rows.size(); ++t) {
        if (lists[t].empty() || perTier[t] == 0) continue;
        // Equal weights make each tower of the tier as likely as the next, like the uniform index
        // of the single rolls.
        const std::vector<double> even(lists[t].size(), 1.0);
        const std::vector<std::int64_t> perTower = CardSampler::multinomial(random, perTier[t], even);
        for (std::size_t k = 0; k < perTower.size(); ++k)
            if (perTower[k] > 0) addDrawn(rows[t], lists[t][k], perTower[k]);
    }
    return rows;
}

// All refusals come before the payment; once the price is taken, the function goes through to a
// result. Rows may still be empty, for instance when the tiers' lists are. It doesn't open the
// result panel, which is left to clickedBuyButton.
std::optional<TowerUnlockMenu::Rows> TowerUnlockMenu::buyDeck(TowerUnlockMenuCell& cell) {
    GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    TowerManager* towers = TowerManager::Instance;
    if (gm == nullptr || towers == nullptr) return std::nullopt;
    // A deck bought before its tutorial step would leave the tutorial without the energy for it
    // and with a result panel that cannot close.
    const bool tutorialRunning = DataManager::Instance != nullptr && !DataManager::Instance->doneTut;
    // While the tutorial runs, a missing UIManager also refuses the purchase, because the step
    // can't be confirmed.
    if (tutorialRunning && (ui == nullptr || ui->tutStep != "unlock towers 2")) return std::nullopt;
    // The buttons follow the energy only every 2 s and never the gems: the click checks again what
    // the button promised.
    const std::int64_t balance = cell.isEnergyDeck() ? gm->resEnergy : gm->resGems;
    // cardsInDeckAdj starts at 0, so a deck the shop hasn't computed yet can't be bought. The
    // price is the one from the last refresh; the redraw brings the cell back in line with the
    // current balance.
    if (gm->achHighestWaveValue < cell.waveReq || cell.cardsInDeckAdj <= 0 || balance < cell.price()) {
        updatePanel();
        return std::nullopt;
    }

    SoundManager::play("reward");
    // useMultCost covers all useUnlockAmt decks of the click, while a gem deck is charged for a
    // single one. The draw count below makes the same distinction, so the two must change
    // together.
    if (cell.isEnergyDeck()) {
        gm->addEnergy(-cell.useMultCost);
    } else {
        gm->resGems -= cell.cost;
        gm->addGemsSpent(cell.cost);
    }
    if (ui != nullptr) ui->updateResPanel();

    std::array<std::vector<std::pair<Tower*, std::int64_t>>, CardDeck::kTiers> drawn;
    // The payment above has been taken on either branch; only the source of the towers differs.
    if (gm->achUniqueTowersValue > 1) {
        std::array<std::vector<Tower*>, CardDeck::kTiers> lists;
        for (std::size_t t = 0; t < lists.size(); ++t) lists[t] = getRarityList(cell.rarityNum[t]).value_or(std::vector<Tower*>{});
        // Widened to 64 bits before multiplying: 50 cards times 100,000,000 decks is
        // 5,000,000,000, beyond an int.
        const std::int64_t draws = std::int64_t{cell.cardsInDeckAdj} * (cell.isEnergyDeck() ? cell.useUnlockAmt : 1);
        drawn = drawCards(engine().random, draws, cell.rarityChanceAdj, lists);
    } else {
        // A new player's first deck gives the tutorial's second tower, whatever the deck holds.
        for (Tower* tower : {towers->rabbit, towers->sunflower})
            if (tower != nullptr) drawn[0].emplace_back(tower, 1);
    }
    Rows rows;
    // Tiers are granted in order, so if two tiers share a rarity, a tower drawn in both is judged
    // in the later row with the earlier cards already given.
    for (std::size_t t = 0; t < rows.size(); ++t) rows[t] = grant(drawn[t]);
    return rows;
}

// Expects non-null towers and a live TowerManager, which buyDeck has checked. For each tower, the
// state before the gift must be read first, because giveCards changes what wasNew and the
// milestone difference are measured against.
std::vector<TowerUnlockMenu::Drawn> TowerUnlockMenu::grant(const std::vector<std::pair<Tower*, std::int64_t>>& drawn) {
    std::vector<Drawn> row;
    for (const auto& [tower, cards] : drawn) {
        Drawn d;
        d.tower = tower;
        d.cards = cards;
        d.wasNew = tower->cards <= 0;
        // The cards beyond an int saturate the tower's count anyway.
        const int given = clampToInt(cards);
        // Asked while the tower still holds its old count, and with the same clamped number that
        // is given below.
        d.dpsBonus = TowerManager::Instance->getRepeatCardDpsBonus(*tower, given);
        // One gift can pass several milestones: level 2 before and 4 after is noted as 2.
        const int before = tower->cardsMilestoneLevel;
        tower->giveCards(given);
        d.milestonesGained = tower->cardsMilestoneLevel - before;
        row.push_back(d);
    }
    return row;
}

// A refused purchase leaves the result panel untouched. After a successful one the redraw is
// needed because balance and card counts have changed, and with them what the decks can offer.
void TowerUnlockMenu::clickedBuyButton(engine::GameObject* cellObject) {
    TowerUnlockMenuCell* cell = cellObject != nullptr ? cellObject->getComponent<TowerUnlockMenuCell>() : nullptr;
    if (cell == nullptr) return;
    std::optional<Rows> rows = buyDeck(*cell);
    if (!rows) return;
    loadPanel(*rows);
    updatePanel();
}
