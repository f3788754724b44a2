/*
 * Runs the research panel: it hands each cell its purchase amount, sells tiers 2 to 4 for gems,
 * and stacks the tier blocks to fit what is shown. A full redraw starts from the saved layout,
 * reprices the cells and moves the blocks up over hidden rows and strips. Unlocks and amount
 * choices change state first and then go through that redraw. Between redraws, a poll of the
 * energy refreshes only the buy buttons. Chosen amounts are kept per row until a cell is disabled.
 */
#include "_scripts/menus/ResearchMenu.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "_scripts/menus/BalancePoll.h"
#include "_scripts/menus/ResearchCell.h"
#include "_scripts/menus/ResearchUpgrades.h"
#include "_scripts/menus/UpgradeCellTable.h"
#include "_scripts/menus/UpgradeCellWidgets.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ResearchMenu* ResearchMenu::Instance = nullptr;

namespace {

// Each position pairs with the button of the same position in both rows, so the order here must
// match the numbered scene properties.
constexpr std::array<int, 4> kAmounts{1, 10, 100, 1000};
// How much taller a locked tier 2, 3 and 4 stands than an unlocked one (its unlock strip), and
// the height of the tier-1 amount row: the blocks below move up by these.
constexpr std::array<float, 3> kUnlockStripHeights{40.0f, 40.0f, 60.0f};
constexpr float kTier1AmountRowHeight = 50.0f;

// Tier 1 has no flag and answers false, so callers that ask about the tier before must treat tier
// 2 as a special case.
bool tierUnlocked(const GameManager& gm, int tierNum) {
    switch (tierNum) {
        case 2: return gm.resTierUnlocked2;
        case 3: return gm.resTierUnlocked3;
        case 4: return gm.resTierUnlocked4;
        default: return false;
    }
}

void setTierUnlocked(GameManager& gm, int tierNum) {
    if (tierNum == 2) gm.resTierUnlocked2 = true;
    if (tierNum == 3) gm.resTierUnlocked3 = true;
    if (tierNum == 4) gm.resTierUnlocked4 = true;
}

void placeAt(engine::GameObject* block, float y) {
    if (block != nullptr) block->rect.anchoredPosition.y = y;
}

}  // namespace

ResearchMenu::~ResearchMenu() {
    // Only the registered panel clears the pointer; destroying a second one leaves the first
    // reachable.
    if (Instance == this) Instance = nullptr;
}

// A cost of 0 marks a number that is not a purchasable tier, and clickedUnlockTier refuses it for
// that reason.
int ResearchMenu::tierUnlockCost(int tierNum) {
    switch (tierNum) {
        case 2: return 150;
        case 3: return 350;
        case 4: return 500;
        default: return 0;
    }
}

void ResearchMenu::awake() {
    if (Instance == nullptr) Instance = this;
    defineMethod("clickedUnlockTier", &ResearchMenu::clickedUnlockTier);
    defineMethod("SetCurrentTier", &ResearchMenu::SetCurrentTier);
    defineMethod("clickedBuyMultButton", &ResearchMenu::clickedBuyMultButton);
}

void ResearchMenu::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "ResearchMenu");
    reader.read("rectContent", rectContent);
    // Property names are built from the tier number, so tier 2 reads rectTier2, tierCover2 and so
    // on.
    for (int t = 2; t <= 4; ++t) {
        const std::string n = std::to_string(t);
        Tier& block = tier(t);
        reader.read(("rectTier" + n).c_str(), block.rect);
        reader.read(("tierCover" + n).c_str(), block.cover);
        reader.readComponent(("tierButton" + n).c_str(), block.button);
        reader.readComponent(("tierButtonIcon" + n).c_str(), block.buttonIcon);
        reader.readComponent(("tierButtonTitle" + n).c_str(), block.buttonTitle);
        reader.readComponent(("tierButtonCost" + n).c_str(), block.buttonCost);
    }
    reader.read("tier1MultiplePurchaseObject", tier1MultiplePurchaseObject);
    reader.read("tier2MultiplePurchaseObject", tier2MultiplePurchaseObject);
    for (std::size_t k = 0; k < kAmounts.size(); ++k) {
        const std::string n = std::to_string(k + 1);
        reader.readComponent(("buttonMult" + n).c_str(), buttonMult[k]);
        reader.readComponent(("buttonMult" + n + "Tier2").c_str(), buttonMultTier2[k]);
    }
    const nlohmann::json* table = reader.take("cells");
    if (table == nullptr) reader.fail("cells", "missing: the table of the 19 research cells");
    readCellTable(*table, binding);
    reader.finish();
}

void ResearchMenu::readCellTable(const nlohmann::json& table, engine::SceneBinding& binding) {
    listCells = upgrade_cell_table::read<ResearchCell, ResearchUpgrades>(
        table, binding, "ResearchMenu", "research", 4, [](const ResearchCell& cell) {
        // An upgrade with an amount row must sit in that row's tier, because updPanel picks the
        // amount by the cell's tier. An empty text means the cell passes; an amountRowTier of 0
        // allows any tier.
        const int rowTier = cell.upgrade->amountRowTier;
        if (rowTier > 0 && cell.tierNum != rowTier)
            return "\"" + cell.cellId + "\" must stand in tier " + std::to_string(rowTier) + ", where its amount row is";
        return std::string();
    });
}

void ResearchMenu::onEnable() { updPanel(); }

void ResearchMenu::update() {
    const GameManager* gm = GameManager::Instance;
    if (gm == nullptr || !balanceMovedAtPoll(updTimer, savedRes, gm->resEnergy, engine().time.deltaTime, 2.0f)) return;
    // Energy does not enter the price, so only the buttons' enabled state needs refreshing here.
    for (ResearchCell* cell : listCells) cell->updButton();
}

// A row without an entry buys one level, which is why clearing the map is enough to reset both
// rows.
int ResearchMenu::chosenAmount(int rowKey) const {
    const auto it = purchaseMultAmts.find(rowKey);
    return it == purchaseMultAmts.end() ? 1 : it->second;
}

void ResearchMenu::updPanel() {
    GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    if (gm == nullptr || ui == nullptr) return;

    // Key 0 is the amount row of tier 1 and key 1 that of tier 2; clickedBuyMultButton stores
    // under the same keys.
    lightAmountButtons(buttonMult, kAmounts, chosenAmount(0));
    lightAmountButtons(buttonMultTier2, kAmounts, chosenAmount(1));

    // The poll in update compares against this, so it starts from the balance this redraw shows.
    savedRes = gm->resEnergy;
    // The original height and positions are taken once, while initSizeContent is not yet positive.
    // Taking them again after blocks have moved would add the shifts up with each redraw.
    if (initSizeContent <= 0.0f) {
        if (rectContent != nullptr) initSizeContent = rectContent->rect.sizeDelta.y;
        for (Tier& block : tiers)
            if (block.rect != nullptr) block.initPos = block.rect->rect.anchoredPosition.y;
    }
    for (Tier& block : tiers) placeAt(block.rect, block.initPos);

    // Tier 1 buys one level at a time until its amount row shows.
    const bool bulkShown = ResearchUpgrades::bulkBuyingShown(*gm);
    const int tier1Amount = bulkShown ? chosenAmount(0) : 1;
    for (ResearchCell* cell : listCells) {
        // Tiers 3 and 4 have no amount row and get one level.
        const int amount = cell->tierNum == 1 ? tier1Amount : cell->tierNum == 2 ? chosenAmount(1) : 1;
        cell->updCell(amount);
    }

    // The canvas is y-down: a block moves up by b when its y shrinks by b.
    float b = 0.0f;
    engine::setShown(tier1MultiplePurchaseObject, bulkShown);
    // With the row hidden, all three later blocks start 50 higher and the sum carries on from
    // there.
    if (!bulkShown) {
        b = kTier1AmountRowHeight;
        for (Tier& block : tiers) placeAt(block.rect, block.initPos - b);
    }
    for (int t = 2; t <= 4; ++t) {
        Tier& block = tier(t);
        const bool unlocked = tierUnlocked(*gm, t);
        engine::setShown(block.cover, !unlocked);
        if (t == 2) engine::setShown(tier2MultiplePurchaseObject, unlocked);
        if (unlocked) {
            // An open tier lifts only the blocks after it. With the tier 1 row hidden and tiers 2
            // and 3 open, b goes 50, 90, 130: tier 3 stands 90 higher and tier 4 stands 130
            // higher.
            b += kUnlockStripHeights[static_cast<std::size_t>(t - 2)];
            for (int later = t + 1; later <= 4; ++later) placeAt(tier(later).rect, tier(later).initPos - b);
            continue;
        }
        if (block.buttonCost != nullptr) block.buttonCost->text = std::to_string(tierUnlockCost(t));
        // Tiers open in order: tier 3 stays disabled until tier 2 is open, however many gems there
        // are.
        if (gm->resGems >= tierUnlockCost(t) && (t == 2 || tierUnlocked(*gm, t - 1)))
            ui->enableButton(block.button, block.buttonIcon, block.buttonTitle, block.buttonCost);
        else
            ui->disableButton(block.button, block.buttonIcon, block.buttonTitle, block.buttonCost);
    }
    // The content shrinks by the full shift, so no gap is left at the bottom. With the row hidden
    // and all tiers open that is 50 + 40 + 40 + 60 = 190.
    if (rectContent != nullptr) rectContent->rect.sizeDelta.y = initSizeContent - b;
}

void ResearchMenu::clickedUnlockTier(int tierNum) {
    GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    if (gm == nullptr || ui == nullptr) return;
    // The button's state can be up to a redraw old: the gems may be gone, or the tier open.
    const int cost = tierUnlockCost(tierNum);
    // Repeats the conditions of the redraw against the record as it is now, so a second click on
    // an opened tier costs nothing.
    const bool stillHolds = cost > 0 && !tierUnlocked(*gm, tierNum) && gm->resGems >= cost &&
                            (tierNum == 2 || tierUnlocked(*gm, tierNum - 1));
    if (stillHolds) {
        setTierUnlocked(*gm, tierNum);
        gm->resGems -= cost;
        gm->addGemsSpent(cost);
    }
    ui->updateResPanel();
    // Redraws after a refused click too, which brings an outdated button up to date.
    updPanel();
}

// Takes a row key, 0 or 1, as updPanel reads it, and not the tier's own number. It must be set
// before clickedBuyMultButton, which files the amount under it.
void ResearchMenu::SetCurrentTier(int tier) { currentTier = tier; }

void ResearchMenu::clickedBuyMultButton(int num) {
    purchaseMultAmts[currentTier] = num;
    updPanel();
}

// Does not redraw; the amounts of 1 show at the next updPanel, which onEnable runs when the panel
// opens again.
void ResearchMenu::ResetPurchaseData() { purchaseMultAmts = {}; }
