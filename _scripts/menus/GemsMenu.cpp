/*
 * Draws the gem shop and sells its resource packs. configure binds the pack widgets and the gem
 * cells, and updPanel is the one full redraw, reached from onEnable, from the one-second check in
 * update and from the end of buyResPack. The redraw notes the gem count in savedGems, which update
 * compares with the live count. Prices and button states come from GemUpgrades and pack contents
 * from GameManager, asked afresh each time, so the gem count is the one game value kept here
 * between redraws.
 */
#include "_scripts/menus/GemsMenu.h"

#include <climits>
#include <string>

#include <nlohmann/json.hpp>

#include "_scripts/menus/GemsCell.h"
#include "_scripts/menus/UpgradeCellTable.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

namespace {

// Only the plus sign and the amount stand inside the colour tag; the label after it keeps the
// text's own colour.
std::string yellowPlus(const std::string& amount, const char* what) {
    return "<color=yellow>+" + amount + "</color> " + what;
}

}  // namespace

void GemsMenu::awake() { defineMethod("buyResPack", &GemsMenu::buyResPack); }

void GemsMenu::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "GemsMenu");
    // The scene's keys count from 1 and the array from 0: resPacks[0] takes resPackGold1 through
    // resPackButtonText1.
    for (std::size_t k = 0; k < resPacks.size(); ++k) {
        const std::string n = std::to_string(k + 1);
        ResPack& pack = resPacks[k];
        reader.readComponent(("resPackGold" + n).c_str(), pack.gold);
        reader.readComponent(("resPackBlocks" + n).c_str(), pack.blocks);
        reader.readComponent(("resPackPrestigePts" + n).c_str(), pack.prestigePts);
        reader.readComponent(("resPackTechPts" + n).c_str(), pack.techPts);
        reader.readComponent(("resPackButton" + n).c_str(), pack.button);
        reader.readComponent(("resPackButtonIcon" + n).c_str(), pack.buttonIcon);
        reader.readComponent(("resPackButtonText" + n).c_str(), pack.buttonText);
    }
    const nlohmann::json* table = reader.take("cells");
    // The table is dereferenced next with no second check, so this relies on fail not returning.
    if (table == nullptr) reader.fail("cells", "missing: the table of the 14 gem cells");
    readCellTable(*table, binding);
    reader.finish();
}

void GemsMenu::readCellTable(const nlohmann::json& table, engine::SceneBinding& binding) {
    // The shared reader builds the list; the lambda adds what a gem cell needs on top, including
    // the pointer back to this menu. Cost and level limit must each be at least 1.
    listCells = upgrade_cell_table::readCells<GemsCell, GemUpgrades>(
        table, binding, "GemsMenu", "gem", {"cost", "maxLevel"},
        [this](const upgrade_cell_table::Entry& entry, GemsCell& cell) {
        cell.cost = entry.whole("cost", 1, INT_MAX);
        cell.maxLevel = entry.whole("maxLevel", 1, INT_MAX);
        cell.menu = this;
    });
}

void GemsMenu::onEnable() { updPanel(); }

void GemsMenu::update() {
    updTimer += engine().time.deltaTime;
    if (updTimer < 1.0f) return;
    // The timer restarts from zero and drops the remainder, so checks are a second or slightly
    // more apart.
    updTimer = 0.0f;
    if (GameManager::Instance != nullptr && GameManager::Instance->resGems != savedGems) updPanel();
}

GemsMenu::ResPackTexts GemsMenu::resPackTexts(GameManager& gm, int num) {
    return {
        .gold = yellowPlus(UIManager::shortNumber(gm.calcResPackGold(num)), "Gold"),
        .blocks = yellowPlus(platform::Culture::format(gm.calcResPackBlocks(num), "n0"), "Energy"),
        .prestigePts = yellowPlus(UIManager::shortNumber(gm.calcResPackPrestigePts(num)), "Prestige Points"),
        .techPts = yellowPlus(platform::Culture::format(gm.calcResPackTechPts(num), "n0"), "Tech Points"),
    };
}

void GemsMenu::updAllCells() {
    for (GemsCell* cell : listCells) cell->updCell();
}

void GemsMenu::updPanel() {
    GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    if (gm == nullptr || ui == nullptr) return;
    // Stored at the redraw itself, so the next check in update finds no difference and stays idle
    // until the gems move again.
    savedGems = gm->resGems;
    updAllCells();
    for (int num = 1; num <= static_cast<int>(resPacks.size()); ++num) {
        ResPack& pack = resPacks[static_cast<std::size_t>(num - 1)];
        const ResPackTexts texts = resPackTexts(*gm, num);
        engine::setText(pack.gold, texts.gold);
        engine::setText(pack.blocks, texts.blocks);
        engine::setText(pack.prestigePts, texts.prestigePts);
        engine::setText(pack.techPts, texts.techPts);
        // buyResPack asks for the same quote, so a lit button and an accepted purchase follow one
        // rule.
        const GemUpgrades::PackQuote q = GemUpgrades::packQuote(num, gm->resGems);
        engine::setText(pack.buttonText, std::to_string(q.price));
        if (q.enabled) ui->enableButton(pack.button, pack.buttonIcon, pack.buttonText);
        else ui->disableButton(pack.button, pack.buttonIcon, pack.buttonText);
    }
}

void GemsMenu::buyResPack(int num) {
    GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    if (gm == nullptr || ui == nullptr) return;
    // A price of 0 marks a number that is no pack, so this test must come before the quote is
    // used.
    if (GemUpgrades::packPrice(num) == 0) {
        // Only the three pack buttons call this; another number would hand out resources unpaid.
        engine::Log::error("buyResPack: there is no resource pack " + std::to_string(num));
        return;
    }
    // The button may be up to a second old: the gems can have gone since.
    const GemUpgrades::PackQuote q = GemUpgrades::packQuote(num, gm->resGems);
    if (q.enabled) {
        // The quoted price is used for both the deduction and the spending tally, so the two
        // cannot differ.
        gm->resGems -= q.price;
        gm->addGemsSpent(q.price);
        gm->resGold += gm->calcResPackGold(num);
        gm->addEnergy(gm->calcResPackBlocks(num));
        gm->resPrestigePts += gm->calcResPackPrestigePts(num);
        gm->resTechPts = NumberRules::addSaturated(gm->resTechPts, gm->calcResPackTechPts(num));
        ui->updateResPanel();
    }
    // Runs after a refused purchase too, so a button lit by an older gem count is corrected at
    // once.
    updPanel();
}
