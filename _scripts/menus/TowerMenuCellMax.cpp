/*
 * Draws a tower's full cell in the collection and handles its Build and info taps. The cell starts
 * with only a tower id; TowerMenu looks the tower up and sets thisTower, and until then a redraw
 * does nothing. Redraws come from the cell's own enable and from TowerMenu::updPanel, which covers
 * cells that were already showing. Each one reads the tower afresh, draws the icon and name for
 * both panels, and goes on to the stats and buttons only if the player has a card. A build tap
 * passes the tutorial rule in TowerMenu before it reaches TowerManager.
 */
#include "_scripts/menus/TowerMenuCellMax.h"

#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/menus/TowerDetailsPanel.h"
#include "_scripts/menus/TowerMenu.h"
#include "_scripts/menus/TypeIconEdge.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

namespace {

// The first two titles are taken as they are; the third and fourth are added only when filled, so
// a tower with two skills gives two lines and no blank ones after them.
std::string skillLines(const TowerInfo& info) {
    std::string lines = info.skillTitle1 + "\n" + info.skillTitle2;
    for (const std::string* more : {&info.skillTitle3, &info.skillTitle4})
        if (!more->empty()) lines += "\n" + *more;
    return lines;
}

}  // namespace

void TowerMenuCellMax::awake() {
    defineMethod("clickedBuild", &TowerMenuCellMax::clickedBuild);
    defineMethod("clickedInfo", &TowerMenuCellMax::clickedInfo);
}

void TowerMenuCellMax::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "TowerMenuCellMax");
    reader.read("tower", towerId);
    reader.read("buildButton", buildButton);
    reader.read("unlockedPanel", unlockedPanel);
    reader.read("lockedPanel", lockedPanel);
    reader.readComponent("iconFrame", iconFrame);
    reader.readComponent("icon", icon);
    reader.readComponent("nameText", nameText);
    reader.readComponent("lockedIcon", lockedIcon);
    reader.readComponent("lockedName", lockedName);
    reader.readComponent("levelText", levelText);
    reader.readComponent("typeIcon", typeIcon);
    reader.readComponent("evolveText", evolveText);
    reader.readComponent("evolveBar", evolveBar);
    reader.readComponent("dpsText", dpsText);
    reader.readComponent("speedText", speedText);
    reader.readComponent("rangeText", rangeText);
    reader.readComponent("goldText", goldText);
    reader.readComponent("skillsText", skillsText);
    reader.read("activeCover", activeCover);
    reader.read("builtCover", builtCover);
    reader.read("infoButtonSmall", infoButtonSmall);
    reader.read("infoButtonBig", infoButtonBig);
    reader.finish();
    // The id is the one value this method itself insists on. updCell tests each widget it
    // dereferences, but without an id TowerMenu has nothing to find the tower by.
    if (towerId.empty()) reader.fail("tower", "must name the roster tower the cell shows");
}

void TowerMenuCellMax::onEnable() { updCell(); }

// Safe to repeat, since it derives everything from the tower and the UI state and adds nothing up.
void TowerMenuCellMax::updCell() {
    const UIManager* ui = UIManager::Instance;
    TowerManager* towers = TowerManager::Instance;
    if (thisTower == nullptr || ui == nullptr || towers == nullptr) return;
    Tower& tower = *thisTower;
    const TowerCharInfo* look = tower.towerCharInfo;
    const std::string name = look != nullptr ? look->towerName : std::string();
    const std::string iconSprite = look != nullptr ? look->towerIcon : std::string();
    const bool owned = tower.cards > 0;
    // Exactly one of the two panels is meant to show, so both are set from the same flag.
    engine::setShown(unlockedPanel, owned);
    engine::setShown(lockedPanel, !owned);
    // A rarity that has no frame of its own falls back to the black one.
    if (iconFrame != nullptr) iconFrame->sprite = ui->getRarityFrame(tower.towerInfo.rarity).value_or(ui->frameBlack);
    if (icon != nullptr) icon->sprite = iconSprite;
    if (lockedIcon != nullptr) lockedIcon->sprite = iconSprite;
    setText(nameText, name);
    setText(lockedName, name);
    // The locked panel has only an icon and a name, both filled by now; the rest describes an
    // owned tower.
    if (!owned) return;

    setText(levelText, "(Lv. " + std::to_string(tower.level) + ")");
    if (typeIcon != nullptr) {
        typeIcon->sprite = ui->getTowerTypeIcon(tower.towerInfo.towerType);
        typeIcon->color = UIManager::getTowerTypeColor(tower.towerInfo.towerType);
        edgeTypeIcon(*typeIcon);
    }
    setText(evolveText, std::to_string(tower.evolveLvl));
    // Experience of 30 out of 120 fills a quarter of the bar. A next requirement of zero or less
    // leaves it empty instead of dividing by it.
    if (evolveBar != nullptr)
        evolveBar->setFillAmount(tower.evolveNextExp > 0.0 ? static_cast<float>(tower.evolveCurrExp / tower.evolveNextExp) : 0.0f);
    // The compact cell and the details panel call getDps with the same arguments; change them
    // together or the three will show different numbers for one tower.
    setText(dpsText, "DPS: <color=black>" + UIManager::shortNumber(tower.getDps(true, false, tower.levelDps)) + "</color>");
    setText(speedText, "Speed: <color=lime>" + platform::Culture::format(tower.getAttSpeed(true, false), "f2") + "s</color>");
    setText(rangeText, "Range: <color=lightblue>" + platform::Culture::format(tower.getRange(false, 1.0f), "f2") + "m</color>");
    setText(goldText, "Gold Drop: <color=yellow>+" +
                          platform::Culture::format(towers->getAttrGold(tower, false, false), "n0") + "</color>");
    setText(skillsText, skillLines(tower.towerInfo));

    // In the picker a free tower gets the Build button and a placed one gets both covers, each
    // with the small info button. Outside the picker the big info button shows, and a placed tower
    // keeps only activeCover.
    const bool placed = tower.onPlaceNum != 0;
    const bool picker = ui->isTowerBuildMenu;
    engine::setShown(activeCover, placed);
    engine::setShown(builtCover, placed && picker);
    engine::setShown(buildButton, !placed && picker);
    engine::setShown(infoButtonSmall, picker);
    engine::setShown(infoButtonBig, !picker);
}

// updCell offers the button only in the picker and for a tower that is not on the board; what is
// tested here is the tutorial's rule.
void TowerMenuCellMax::clickedBuild() {
    if (thisTower == nullptr || TowerManager::Instance == nullptr || !TowerMenu::mayBuild(*thisTower)) return;
    TowerManager::Instance->buildTower(thisTower);
}

// The details panel is not built yet: the info buttons take their tap and open nothing.
void TowerMenuCellMax::clickedInfo() {
    if (UIManager::Instance == nullptr || UIManager::Instance->tutorialRunning()) return;
    TowerDetailsPanel::openFor(thisTower);
}
