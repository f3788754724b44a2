/*
 * Redraws the tournament shop from GameManager's record and turns its clicks into changes of that
 * record. Scene wiring fills the widget pointers and the cell list first, and enabling then draws
 * through updPanel. Each click that changes a choice or a tier ends in the same updPanel, so no
 * handler touches single widgets itself. SetCurrentTier alone draws nothing: it only sets the row
 * that the next clickedBuyMultButton writes to. The record holds the unlocks and balances, while
 * the chosen amounts live in this component.
 */
#include "_scripts/online/TournamentMenu.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "_scripts/menus/UpgradeCellTable.h"
#include "_scripts/menus/UpgradeCellWidgets.h"
#include "_scripts/online/TournamentCell.h"
#include "_scripts/online/TournamentUpgrades.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

TournamentMenu* TournamentMenu::Instance = nullptr;

namespace {

// Button k of either row stands for kAmounts[k], so the order here must match the numbering of the
// scene's buttonMult1 to buttonMult4.
constexpr std::array<int, 4> kAmounts{1, 10, 100, 1000};
// The locked tier 2 stands this much taller than the unlocked one (its unlock strip): once it is
// unlocked, tier 3 moves up by it and the content shrinks by it.
constexpr float kTier2UnlockStrip = 80.0f;

// Only tiers 2 and 3 have a lock in the record. Any other number, tier 1 included, reads as
// locked, so callers ask only about 2 and 3.
bool tierUnlocked(const GameManager& gm, int tierNum) {
    return (tierNum == 2 && gm.tournTierUnlocked2) || (tierNum == 3 && gm.tournTierUnlocked3);
}

}  // namespace

// Destroying a second shop must leave the pointer to the first one alone, hence the comparison.
TournamentMenu::~TournamentMenu() {
    if (Instance == this) Instance = nullptr;
}

int TournamentMenu::tierUnlockCost(int tierNum) { return tierNum == 2 ? 150 : tierNum == 3 ? 350 : 0; }

void TournamentMenu::awake() {
    if (Instance == nullptr) Instance = this;
    defineMethod("clickedUnlockTier", &TournamentMenu::clickedUnlockTier);
    defineMethod("SetCurrentTier", &TournamentMenu::SetCurrentTier);
    defineMethod("clickedBuyMultButton", &TournamentMenu::clickedBuyMultButton);
}

void TournamentMenu::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "TournamentMenu");
    reader.readComponent("infoResText", infoResText);
    reader.read("rectContent", rectContent);
    reader.read("rectTier3", rectTier3);
    for (int t = 2; t <= 3; ++t) {
        const std::string n = std::to_string(t);
        TierLock& lock = tierLocks[static_cast<std::size_t>(t - 2)];
        reader.read(("tierCover" + n).c_str(), lock.cover);
        reader.readComponent(("tierButton" + n).c_str(), lock.button);
        reader.readComponent(("tierButtonIcon" + n).c_str(), lock.buttonIcon);
        reader.readComponent(("tierButtonTitle" + n).c_str(), lock.buttonTitle);
        reader.readComponent(("tierButtonCost" + n).c_str(), lock.buttonCost);
    }
    // Scene names count from 1 and the arrays from 0: k = 0 reads "buttonMult1" and
    // "buttonMult1Tier3".
    for (std::size_t k = 0; k < kAmounts.size(); ++k) {
        const std::string n = std::to_string(k + 1);
        reader.readComponent(("buttonMult" + n).c_str(), buttonMult[k]);
        reader.readComponent(("buttonMult" + n + "Tier3").c_str(), buttonMultTier3[k]);
    }
    reader.read("purchaseMultPanel", purchaseMultPanel);
    const nlohmann::json* table = reader.take("cells");
    // The table is dereferenced right after this, so the line relies on fail not returning.
    if (table == nullptr) reader.fail("cells", "missing: the table of the 19 tournament cells");
    readCellTable(*table, binding);
    reader.finish();
}

void TournamentMenu::readCellTable(const nlohmann::json& table, engine::SceneBinding& binding) {
    listCells = upgrade_cell_table::read<TournamentCell, TournamentUpgrades>(
        table, binding, "TournamentMenu", "tournament", 3, [](const TournamentCell& cell) {
        // Tier 2 has no amount row, and updPanel hands its cells a fixed 1, so a multi-level
        // upgrade placed there could never be bought in bulk.
        if (cell.upgrade->multiLevel && cell.tierNum == 2)
            return "\"" + cell.cellId + "\" must stand in tier 1 or 3, where the amount rows are";
        return std::string();
    });
}

void TournamentMenu::onEnable() { updPanel(); }

// Looks the key up without operator[], which would insert an amount of 0 for a row nobody has
// chosen yet.
int TournamentMenu::chosenAmount(int rowKey) const {
    const auto it = purchaseMultAmts.find(rowKey);
    return it == purchaseMultAmts.end() ? 1 : it->second;
}

void TournamentMenu::SetupButtonsImages() {
    lightAmountButtons(buttonMult, kAmounts, chosenAmount(0));
    lightAmountButtons(buttonMultTier3, kAmounts, chosenAmount(2));
}

// Safe to call repeatedly: it rebuilds what it shows from the record and the chosen amounts.
// Without GameManager or UIManager it leaves the screen as it was.
void TournamentMenu::updPanel() {
    GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    if (gm == nullptr || ui == nullptr) return;
    SetupButtonsImages();
    if (infoResText != nullptr)
        infoResText->text = "You have <b><color=yellow>" + platform::Culture::format(gm->resTournPts, "n0") +
                            "</color></b> Tournament Points.";
    for (TournamentCell* cell : listCells)
        cell->updCell(cell->tierNum == 1 ? chosenAmount(0) : cell->tierNum == 3 ? chosenAmount(2) : 1);

    // The sizes as placed are taken before the first shift below. A height of 0 marks them as not
    // yet captured.
    if (initSizeContent <= 0.0f) {
        if (rectContent != nullptr) initSizeContent = rectContent->rect.sizeDelta.y;
        if (rectTier3 != nullptr) initPosTier3 = rectTier3->rect.anchoredPosition.y;
    }
    // The canvas is y-down: the block moves up as its y shrinks.
    const float lift = tierUnlocked(*gm, 2) ? kTier2UnlockStrip : 0.0f;
    // Both shifts start from the captured values, not the current ones, so they do not add up over
    // redraws: a height of 1000 with tier 2 unlocked gives 920 each time.
    if (rectTier3 != nullptr) rectTier3->rect.anchoredPosition.y = initPosTier3 - lift;
    if (rectContent != nullptr) rectContent->rect.sizeDelta.y = initSizeContent - lift;

    for (int t = 2; t <= 3; ++t) {
        const TierLock& lock = tierLocks[static_cast<std::size_t>(t - 2)];
        const bool unlocked = tierUnlocked(*gm, t);
        engine::setShown(lock.cover, !unlocked);
        // The button under a hidden cover needs no further drawing.
        if (unlocked) continue;
        if (lock.buttonCost != nullptr) lock.buttonCost->text = std::to_string(tierUnlockCost(t));
        // The same test as in clickedUnlockTier, and the two must change together. With 400 gems
        // and tier 2 still locked, the tier 3 button stays disabled although its 350 are there.
        if (gm->resGems >= tierUnlockCost(t) && (t == 2 || tierUnlocked(*gm, 2)))
            ui->enableButton(lock.button, lock.buttonIcon, lock.buttonTitle, lock.buttonCost);
        else
            ui->disableButton(lock.button, lock.buttonIcon, lock.buttonTitle, lock.buttonCost);
    }
}

void TournamentMenu::clickedUnlockTier(int tierNum) {
    GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    if (gm == nullptr || ui == nullptr) return;
    const int cost = tierUnlockCost(tierNum);
    // The button shows the state of the last redraw, so everything is tested again before gems are
    // taken. A cost above 0 also rules out tiers other than 2 and 3, which lets the choice below
    // treat "not 2" as 3.
    const bool stillHolds = cost > 0 && !tierUnlocked(*gm, tierNum) && gm->resGems >= cost &&
                            (tierNum == 2 || tierUnlocked(*gm, 2));
    if (stillHolds) {
        (tierNum == 2 ? gm->tournTierUnlocked2 : gm->tournTierUnlocked3) = true;
        gm->resGems -= cost;
        gm->addGemsSpent(cost);
    }
    ui->updateResPanel();
    updPanel();
}

void TournamentMenu::SetCurrentTier(int tier) { currentTier = tier; }

void TournamentMenu::clickedBuyMultButton(int num) {
    // The amount itself is stored, not the button's index. It goes to the row set last through
    // SetCurrentTier, which has to run before this; until then the key is 0, the tier 1 row.
    purchaseMultAmts[currentTier] = num;
    updPanel();
}
