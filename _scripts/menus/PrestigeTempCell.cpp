/*
 * Prices, draws and sells levels of one of the run's three temporary boosts. The quote reads the
 * slot's boost and level from the GameManager record and the chosen amount from PrestigeMenu, then
 * sums the price level by level. A redraw shows that quote and keeps its boost, level, count and
 * price in the cell. A click takes a fresh quote and sells only if it equals the kept one, then
 * redraws the whole panel. The record owns the levels and points, so the cell's own values are
 * only a copy of what was last drawn.
 */
#include "_scripts/menus/PrestigeTempCell.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "_scripts/menus/PrestigeMenu.h"
#include "_scripts/menus/UpgradeCellWidgets.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

namespace {

// Each rule's steps, highest first: above `over` levels the exponent is `exponent`.
struct Step {
    int over;
    int exponent;
};
// Rows must stay sorted from the highest threshold down, because the lookup stops at the first
// match. With the 99 row first, level 3000 would get exponent 5 instead of 10.
constexpr std::array<Step, 5> kRuleA{{{4999, 12}, {2499, 10}, {999, 8}, {249, 6}, {99, 5}}};
constexpr std::array<Step, 7> kRuleB{{{249, 12}, {199, 11}, {149, 10}, {99, 9}, {74, 8}, {49, 7}, {24, 6}}};
constexpr std::array<Step, 5> kRuleC{{{23, 13}, {20, 12}, {17, 11}, {13, 10}, {9, 8}}};
constexpr std::array<Step, 5> kRuleD{{{23, 10}, {20, 9}, {17, 8}, {13, 7}, {9, 6}}};

// The comparison is strict, so a threshold level itself still belongs to the step below: under
// rule C, level 9 keeps baseMult and level 10 gets 8.
template <std::size_t N>
int stepped(const std::array<Step, N>& steps, int lvl, int baseMult) {
    for (const Step& step : steps)
        if (lvl > step.over) return step.exponent;
    return baseMult;
}

// The secret title's rows: the boost, the level that counts, its flag.
struct SecretRow {
    const char* id;
    int level;
    // A pointer to member, so the constant table can name a field of the record before any
    // GameManager exists.
    bool GameManager::*flag;
};
constexpr std::array<SecretRow, 6> kSecretRows{{
    {"goldDropPct", 99, &GameManager::tempPrestigeMax1},
    {"bossGold", 10, &GameManager::tempPrestigeMax2},
    {"tankGold", 10, &GameManager::tempPrestigeMax3},
    {"dps", 99, &GameManager::tempPrestigeMax4},
    {"critChance", 10, &GameManager::tempPrestigeMax5},
    {"critDmg", 10, &GameManager::tempPrestigeMax6},
}};
// Must match the number of rows in kSecretRows, since a row adds to the count only when its flag
// goes up.
constexpr int kDivergentFlags = 6;

}  // namespace

// An id without a boost counts as rule 'F' and so falls to the default, where the exponent stays
// baseMult at every level.
int PrestigeTempCell::getCostMult(std::string_view cellId, int lvl, int baseMult) {
    const GameManager::PrestigeTempBoost* boost = GameManager::findPrestigeTempBoost(cellId);
    switch (boost != nullptr ? boost->exponentRule : 'F') {
        case 'A': return stepped(kRuleA, lvl, baseMult);
        case 'B': return stepped(kRuleB, lvl, baseMult);
        case 'C': return stepped(kRuleC, lvl, baseMult);
        case 'D': return stepped(kRuleD, lvl, baseMult);
        default: return baseMult;
    }
}

// The + 1 makes the level bought from 0 cost exactly basePrice. With basePrice 2 and base exponent
// 4, the level bought from 3 costs 2 x 4^4 = 512.
double PrestigeTempCell::levelPrice(const GameManager::PrestigeTempBoost& boost, int k) {
    const int e = getCostMult(boost.id, k, boost.baseExponent);
    return boost.basePrice * std::pow(static_cast<double>(k) + 1.0, static_cast<double>(e));
}

PrestigeTempCell::Batch PrestigeTempCell::priceBatch(const GameManager::PrestigeTempBoost& boost, int level, int amount,
                                                     double points) {
    Batch batch;
    // A sum that is not finite is refused before the batch changes, so the batch keeps its last
    // finite price and count. If the first level is refused, the count stays 0 and the quote
    // cannot be enabled.
    const auto add = [&](int k) {
        const double sum = batch.price + levelPrice(boost, k);
        if (!std::isfinite(sum)) return false;
        batch.price = sum;
        ++batch.levels;
        return true;
    };
    // The cap is not tested here or for the first level of the last branch; quote() passes only
    // levels below maxLevel.
    if (amount == 1) {
        add(level);
    } else if (amount == 10 || amount == 100) {
        // Near the cap the batch shrinks: from level 95 with maxLevel 100, amount 10 buys the five
        // levels priced from 95 to 99.
        for (int i = 0; i < amount && level + i < boost.maxLevel; ++i)
            if (!add(level + i)) break;
    } else {
        // The first level goes in whether or not the points pay it, so the button has a price to
        // show while it is disabled.
        add(level);
        // With 100 points and level prices 40, 50 and 60, the sum reaches 90 and the third level
        // would make 150, so the batch is two levels for 90.
        for (int k = level + 1; k < boost.maxLevel; ++k)
            if (batch.price + levelPrice(boost, k) > points || !add(k)) break;
    }
    return batch;
}

void PrestigeTempCell::awake() { defineMethod("clickedUpgButton", &PrestigeTempCell::clickedUpgButton); }

void PrestigeTempCell::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "PrestigeTempCell");
    reader.read("cellNum", cellNum);
    reader.readComponent("frame", frame);
    // quote() dereferences the slot pointers without a null test, so a slot outside 1 to 3 must be
    // stopped here.
    if (cellNum < 1 || cellNum > 3) reader.fail("cellNum", "must be a boost slot from 1 to 3");
    readWidgets(reader);
    reader.finish();
}

// Needs a live GameManager, which both callers check first. The early returns leave enabled false
// and the batch empty.
PrestigeTempCell::Quote PrestigeTempCell::quote() const {
    GameManager& gm = *GameManager::Instance;
    Quote q;
    q.cellId = *slotType(gm, cellNum);
    const GameManager::PrestigeTempBoost* boost = GameManager::findPrestigeTempBoost(q.cellId);
    if (boost == nullptr) return q;
    q.level = gm.getPrestigeTempBoostLevel(q.cellId);
    // A level below 0 would be priced below 0 by an odd exponent.
    if (q.level < 0 || q.level >= boost->maxLevel) return q;
    const int amount = PrestigeMenu::Instance != nullptr ? PrestigeMenu::Instance->purchaseMultAmt : 1;
    q.batch = priceBatch(*boost, q.level, amount, gm.resPrestigePts);
    // The count is tested because an empty batch has price 0, which a balance of 0 would already
    // pay.
    q.enabled = gm.getPrestigeUnlocksCount() >= 16 && q.batch.levels > 0 && gm.resPrestigePts >= q.batch.price;
    return q;
}

void PrestigeTempCell::updCell() {
    GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    const PrestigeMenu* menu = PrestigeMenu::Instance;
    if (gm == nullptr || ui == nullptr || menu == nullptr) return;
    const Quote q = quote();
    cellId = q.cellId;
    const GameManager::PrestigeTempBoost* boost = GameManager::findPrestigeTempBoost(cellId);
    if (boost == nullptr) return;  // the panel's redraw gives every slot a boost first
    const int L = q.level;
    // Level, count and price are kept exactly as drawn, for the click to compare with its own
    // quote.
    pricedLevel = L;
    maxLevel = boost->maxLevel;
    levelsToUpgrade = q.batch.levels;
    useCost = q.batch.price;

    engine::setText(titleText, UIManager::getUpgTitle(cellId));
    if (icon != nullptr) icon->sprite = ui->getUpgIcon(cellId).value_or("");
    // The product is taken in 64 bits so it cannot overflow before the clamp. Level 0 shows one
    // step: with amountStep 5, level 0 gives 5 and level 4 gives 20.
    const int amount = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{boost->amountStep} * L, boost->amountStep, INT32_MAX));
    engine::setText(descText, UIManager::getUpgDesc(cellId, platform::Culture::format(amount, "n0")));
    showUpgradeLevel(frame, levelText, L);

    const bool maxed = L >= maxLevel;
    engine::setShown(upgButton, !maxed);
    engine::setShown(maxCover, maxed);
    if (!maxed) {
        std::string price = "<b>" + UIManager::shortNumber(useCost) + "</b>";
        // Shows the levels really priced, which can be fewer than the chosen amount.
        if (menu->purchaseMultAmt > 1)
            price += "\n<size=16><color=black><i>(x" + platform::Culture::format(levelsToUpgrade, "n0") + ")</i></color></size>";
        engine::setText(upgButtonText, price);
        if (q.enabled)
            ui->enableButton(upgButton, upgButtonIcon, upgButtonText);
        else
            ui->disableButton(upgButton, upgButtonIcon, upgButtonText);
    }

    // Full colour comes first, so the dimming of an earlier redraw goes away once all 16 perks are
    // unlocked.
    engine::setColor(frame, UIManager::white);
    engine::setColor(icon, UIManager::white);
    if (gm->getPrestigeUnlocksCount() <= 15) {
        engine::setColor(frame, UIManager::colorWhite200a);
        engine::setColor(icon, UIManager::colorWhite125a);
        ui->disableButton(upgButton, upgButtonIcon, upgButtonText);
    }
}

void PrestigeTempCell::clickedUpgButton() {
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr) return;
    // The button can be a second old: the points may have gone, the slot rerolled or levelled.
    const Quote q = quote();
    // Exact comparison of the prices works because the same inputs give the same double. If more
    // points now let the largest amount buy three levels where two were shown, the counts differ
    // and the click only redraws.
    const bool stillHolds = q.enabled && q.cellId == cellId && q.level == pricedLevel &&
                            q.batch.levels == levelsToUpgrade && q.batch.price == useCost;
    if (stillHolds) {
        gm->resPrestigePts -= q.batch.price;
        for (int slot = 1; slot <= 3; ++slot)
            if (*slotType(*gm, slot) == cellId) {
                int& level = *slotLevel(*gm, slot);
                level = q.level + q.batch.levels;
                // The level is stored first, because granting the title runs updEverything on the
                // record.
                checkSecTitle(cellId, level);
                break;
            }
    }
    // The redraw also follows a refused click, so the cell catches up with the record. It
    // overwrites the kept values, which is why the purchase is finished before it.
    if (PrestigeMenu::Instance != nullptr) PrestigeMenu::Instance->updPanel();
    if (stillHolds) gm->updEverything();
}

void PrestigeTempCell::checkSecTitle(std::string_view cellId, int useLvl) {
    GameManager& gm = *GameManager::Instance;
    if (gm.lbTitleDivergent) return;
    for (const SecretRow& row : kSecretRows)
        if (cellId == row.id && useLvl >= row.level && !(gm.*row.flag)) {
            // The flag stays up, so further levels of the same boost do not count again.
            gm.*row.flag = true;
            ++gm.tempPrestigeMaxTemps;
            break;
        }
    // Keeps the highest count reached: a track of 4 stays 4 when the current count is 2.
    gm.lbTrackDivergent = std::max(gm.lbTrackDivergent, gm.tempPrestigeMaxTemps);
    if (gm.lbTrackDivergent >= kDivergentFlags) {
        gm.lbTitleDivergent = true;
        gm.updEverything();
        UIManager::notifyOnScreen(
            "Unlocked the <b><color=yellow>'Divergent'</color></b> <color=cyan><b>Secret</b></color> Leaderboard Title!",
            &UIManager::mapPerkSprite, "+10%");
    }
}

std::string* PrestigeTempCell::slotType(GameManager& gm, int slot) {
    switch (slot) {
        case 1: return &gm.prestigeTempType1;
        case 2: return &gm.prestigeTempType2;
        case 3: return &gm.prestigeTempType3;
        default: return nullptr;
    }
}

// Slot numbers must pair with those of slotType, since a purchase finds the slot by its id and
// writes the level through here.
int* PrestigeTempCell::slotLevel(GameManager& gm, int slot) {
    switch (slot) {
        case 1: return &gm.prestigeTempLevel1;
        case 2: return &gm.prestigeTempLevel2;
        case 3: return &gm.prestigeTempLevel3;
        default: return nullptr;
    }
}
