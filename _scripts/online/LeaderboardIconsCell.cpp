/*
 * Runs one cell of the icon shop, where an icon is bought once and then equipped. Configure fixes
 * the icon id and copies its price; updCell shows either the price button or, once owned, the
 * checkbox. Ownership is the icon's flag in GameManager and the equipped icon is its lbIconNum, so
 * the cell keeps neither itself. Both clicks change that shared state and then have the panel
 * redraw all cells, because a purchase or a new choice affects the others too.
 */
#include "_scripts/online/LeaderboardIconsCell.h"

#include <charconv>
#include <string>

#include "_scripts/battle/TowerManager.h"
#include "_scripts/online/LeaderboardFlair.h"
#include "_scripts/online/LeaderboardIconPrices.h"
#include "_scripts/online/LeaderboardIconsPanel.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

namespace {

// Read once: the 42 cells share the file.
const LeaderboardIconPrices& shippedPrices() {
    // Loaded on the first call. If loading throws, the static stays uninitialised and the next
    // call tries again, so each cell meets the fault itself.
    static const LeaderboardIconPrices prices = LeaderboardIconPrices::load(LeaderboardIconPrices::shippedFile());
    return prices;
}

// Closes the color and bold tags that updCell opens in front of the number; the two halves must
// change together.
std::string_view suffixOf(LeaderboardFlair::IconKind kind) {
    switch (kind) {
        case LeaderboardFlair::IconKind::Damage: return "%</color></b> DPS";
        case LeaderboardFlair::IconKind::GoldDrop: return "%</color></b> Gold Drop";
        case LeaderboardFlair::IconKind::GameSpeed: return "%</color></b> Game Speed";
    }
    return {};
}

}  // namespace

void LeaderboardIconsCell::awake() {
    defineMethod("clickedUnlock", &LeaderboardIconsCell::clickedUnlock);
    defineMethod("clickedCheckbox", &LeaderboardIconsCell::clickedCheckbox);
}

void LeaderboardIconsCell::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "LeaderboardIconsCell");
    // The repeated cell names its id as text ("{n}").
    if (const nlohmann::json* id = reader.take("cellId")) {
        // Accepts both "7" and a plain 7, since dump turns the number into the same text.
        const std::string text = id->is_string() ? id->get<std::string>() : id->dump();
        // The end must be reached as well: "7a" would otherwise count as 7.
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), cellId);
        if (ec != std::errc() || end != text.data() + text.size() || LeaderboardFlair::icon(cellId) == nullptr)
            reader.fail("cellId", "must be an icon id 1..42, got " + id->dump());
    }
    reader.read("selectedBg", selectedBg);
    reader.readComponent("icon", icon);
    reader.readComponent("descText", descText);
    reader.readComponent("button", button);
    reader.readComponent("buttonIcon", buttonIcon);
    reader.readComponent("buttonText", buttonText);
    reader.read("checkbox", checkbox);
    reader.read("checkIcon", checkIcon);
    reader.finish();
    if (LeaderboardFlair::icon(cellId) == nullptr) reader.fail("cellId", "is required");
    // A fault in the price file surfaces as a configuration fault of this cell, with the loader's
    // full list as its message.
    try {
        const LeaderboardIconPrices::Price& price = shippedPrices().of(cellId);
        bonusAmt = price.bonusAmt;
        goldCost = price.goldCost;
        energyCost = price.energyCost;
        gemsCost = price.gemsCost;
    } catch (const std::exception& e) {
        reader.fail("cellId", e.what());
    }
}

// Reads through GameManager::Instance without a test, so callers must check first that it exists,
// as the three in this class do.
bool LeaderboardIconsCell::owned() const {
    const LeaderboardFlair::Icon* i = LeaderboardFlair::icon(cellId);
    return i != nullptr && GameManager::Instance->*(i->flag);
}

void LeaderboardIconsCell::updCell() {
    const GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    if (gm == nullptr || ui == nullptr) return;
    // Everything is hidden first, so each path below only has to show what it needs and nothing is
    // left over from an earlier state.
    engine::setShown(selectedBg, false);
    engine::setShown(button, false);
    engine::setShown(checkbox, false);
    engine::setShown(checkIcon, false);
    const LeaderboardFlair::Icon* info = LeaderboardFlair::icon(cellId);
    if (info == nullptr) return;
    // The sprite list is indexed by the id itself, with slot 0 not belonging to any icon; id 42
    // needs at least 43 sprites.
    if (icon != nullptr && static_cast<std::size_t>(cellId) < ui->lbIcons.size())
        icon->sprite = ui->lbIcons[static_cast<std::size_t>(cellId)];
    // The price table holds half the percentage, so a bonusAmt of 10 is announced as +20%.
    if (descText != nullptr)
        descText->text = "<b><color=yellow>+" + std::to_string(2 * bonusAmt) + std::string(suffixOf(info->kind));

    if (owned()) {
        engine::setShown(checkbox, true);
        if (gm->lbIconNum == cellId) {
            engine::setShown(checkIcon, true);
            engine::setShown(selectedBg, true);
        }
        return;
    }
    engine::setShown(button, true);
    // All three resources must suffice; a price of 0 asks for nothing.
    if (gm->resGold >= goldCost && gm->resEnergy >= energyCost && gm->resGems >= gemsCost)
        ui->enableButton(button, buttonIcon, buttonText);
    else
        ui->disableButton(button, buttonIcon, buttonText);
    if (buttonText == nullptr) return;
    // The first price above 0, in the order gold, energy, gems, supplies the label and its sprite.
    if (goldCost > 0) {
        buttonText->text = ui->convertNumberFormat(platform::Culture::format(goldCost, "0"));
        if (buttonIcon != nullptr) buttonIcon->sprite = ui->goldDropSprite;
    } else if (energyCost > 0) {
        buttonText->text = platform::Culture::format(energyCost, "n0");
        if (buttonIcon != nullptr) buttonIcon->sprite = ui->energySprite;
    } else if (gemsCost > 0) {
        buttonText->text = platform::Culture::format(gemsCost, "n0");
        if (buttonIcon != nullptr) buttonIcon->sprite = ui->gemsSprite;
    }
}

void LeaderboardIconsCell::clickedUnlock() {
    GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    const LeaderboardFlair::Icon* info = LeaderboardFlair::icon(cellId);
    if (gm == nullptr || ui == nullptr || info == nullptr) return;
    // Checked again at the click, because the button shows the state of the last redraw and
    // resources may have changed since. The ownership test keeps a second click from charging
    // twice.
    const bool stillPays = gm->resGold >= goldCost && gm->resEnergy >= energyCost && gm->resGems >= gemsCost;
    if (!owned() && stillPays) {
        gm->resGold -= goldCost;
        gm->resEnergy -= energyCost;
        gm->resGems -= gemsCost;
        gm->addGemsSpent(gemsCost);
        ui->updateResPanel();
        // Set before the recalculations below, so that whatever they derive from the flags already
        // counts this icon.
        gm->*(info->flag) = true;
        if (TowerManager::Instance != nullptr) TowerManager::Instance->updAllTowerStats();
        gm->calcBaseKillGold();
        gm->setGameSpeed();
        gm->achLbIconsValue += 1;
        // The count rises by one per purchase, so equality holds only for the purchase that
        // reaches the goal; later ones do not announce it again.
        if (gm->achLbIconsValue == gm->getAchNeededValues("lbIcons")) gm->announceAchievement("lbIcons");
    }
    // Also runs when nothing was bought, which brings an outdated button back in line.
    if (LeaderboardIconsPanel::Instance != nullptr) LeaderboardIconsPanel::Instance->updAllCells();
}

void LeaderboardIconsCell::clickedCheckbox() {
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr || !owned()) return;
    // Replaces the former choice, so one icon is equipped at a time. Clicking the equipped icon
    // leaves it equipped. The redraw and the backend update come after this line so that they can
    // see the new id.
    gm->lbIconNum = cellId;
    if (LeaderboardIconsPanel::Instance != nullptr) LeaderboardIconsPanel::Instance->updAllCells();
    if (DataManager::Instance != nullptr) DataManager::Instance->updateBackendAvatarUrl();
}
