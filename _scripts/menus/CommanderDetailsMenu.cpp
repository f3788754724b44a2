/*
 * Holds the frame around the two tabs: opening the menu for a commander, binding its scene
 * objects, switching tabs and refreshing the views outside it. open() stores the commander and the
 * tab, then either activates the object, so that onEnable draws both tabs, or redraws directly
 * when it is already active. The tab contents come from updOverviewPanel and updTreePanel, which
 * read thisCommander and draw nothing while it is null. shownTab_ outlives hiding, which is how
 * the menu comes back on the tab last shown.
 */
#include "_scripts/menus/CommanderDetailsMenu.h"

#include <nlohmann/json.hpp>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/CommanderSelectedPanel.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/menus/CommanderTalents.h"
#include "_scripts/menus/CommandersCell.h"
#include "_scripts/menus/TechCell.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

// The boards in type order, as the scene names their properties.
constexpr std::array<const char*, 5> kBoardKeys{"Dps", "Support", "Debuff", "Special", "Exotic"};

}  // namespace

void CommanderDetailsMenu::open(Commander* commander, int tab) {
    UIManager* ui = UIManager::Instance;
    CommanderDetailsMenu* menu =
        ui != nullptr && ui->commanderDetailsMenu != nullptr ? ui->commanderDetailsMenu->getComponent<CommanderDetailsMenu>() : nullptr;
    if (menu == nullptr || commander == nullptr) return;
    menu->thisCommander = commander;
    // Must come before the activation below, because onEnable shows whatever shownTab_ holds at
    // that moment.
    if (tab != kKeepTab) menu->shownTab_ = tab;
    // A hidden menu needs only the activation, since onEnable draws both tabs. An active one gets
    // no onEnable from setActive, so it makes the same three draw calls itself.
    if (!menu->gameObject().activeSelf()) {
        menu->gameObject().setActive(true);
        return;
    }
    menu->updOverviewPanel();
    menu->updTreePanel();
    menu->showTab(menu->shownTab_);
}

void CommanderDetailsMenu::awake() {
    defineMethod("clickedSubTab", &CommanderDetailsMenu::clickedSubTab);
    defineMethod("clickedLevelUpButton", &CommanderDetailsMenu::clickedLevelUpButton);
    defineMethod("clickedTreeCell", &CommanderDetailsMenu::clickedTreeCell);
    defineMethod("clickedTreeUpgrade", &CommanderDetailsMenu::clickedTreeUpgrade);
    defineMethod("clickedTreeReset", &CommanderDetailsMenu::clickedTreeReset);
    defineMethod("clickedTreeResetConfirm", &CommanderDetailsMenu::clickedTreeResetConfirm);
}

void CommanderDetailsMenu::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "CommanderDetailsMenu");
    reader.readComponent("resText", resText);
    reader.read("overviewPanel", overviewPanel);
    reader.readComponent("overviewButton", overviewButton);
    reader.read("notifUpgrade", notifUpgrade);
    reader.readComponent("towerIcon", towerIcon);
    reader.readComponent("nameText", nameText);
    reader.readComponent("typeIcon", typeIcon);
    reader.readComponent("typeText", typeText);
    reader.readComponent("levelText", levelText);
    reader.read("unlockPanel", unlockPanel);
    reader.readComponent("unlockButton", unlockButton);
    reader.readComponent("unlockButtonIcon", unlockButtonIcon);
    reader.readComponent("unlockButtonText1", unlockButtonText1);
    reader.readComponent("unlockButtonText2", unlockButtonText2);
    reader.read("lockedButtonCover", lockedButtonCover);
    reader.readComponent("resCostText1", resCostText1);
    reader.readComponent("resCostIcon1", resCostIcon1);
    reader.read("upgradePanel", upgradePanel);
    reader.readComponent("upgradeDesc", upgradeDesc);
    reader.read("rectProgress", rectProgress);
    reader.readComponent("progIcon", progIcon);
    reader.readComponent("progText", progText);
    reader.readComponent("progSlider", progSlider);
    reader.read("progExoticInfo", progExoticInfo);
    reader.readComponent("upgradeButton", upgradeButton);
    reader.readComponent("upgradeButtonIcon", upgradeButtonIcon);
    reader.readComponent("upgradeButtonText1", upgradeButtonText1);
    reader.readComponent("upgradeButtonText2", upgradeButtonText2);
    reader.readComponent("upgradePointsText", upgradePointsText);
    reader.readComponent("resCostText2", resCostText2);
    reader.readComponent("resCostIcon2", resCostIcon2);
    reader.read("treePanel", treePanel);
    reader.readComponent("treeButton", treeButton);
    selBox.readWidgets(reader);
    // The scene counts these from 1: k = 0 reads "horizLine1", k = 2 reads "horizLine3".
    for (std::size_t k = 0; k < horizLines.size(); ++k)
        reader.readComponent(("horizLine" + std::to_string(k + 1)).c_str(), horizLines[k]);
    // Each board has two properties built from its key: t = 0 reads "treeDps" and "listCellsDps".
    // Slot t belongs to commander type t + 1.
    for (std::size_t t = 0; t < kBoardKeys.size(); ++t) {
        const std::string board = kBoardKeys[t];
        reader.read(("tree" + board).c_str(), trees[t]);
        const nlohmann::json* names = reader.take(("listCells" + board).c_str());
        // The position of a name in this list becomes the cell index that CommanderTalents uses
        // for levels and parents. A list that is short or in another order would tie cells to the
        // wrong talents, so the exact count is demanded here.
        if (names == nullptr || !names->is_array() || names->size() != static_cast<std::size_t>(CommanderTalents::kCellCount))
            reader.fail("listCells" + board, "must name the board's " + std::to_string(CommanderTalents::kCellCount) + " cells in index order");
        for (const nlohmann::json& name : *names) {
            if (!name.is_string()) reader.fail("listCells" + board, "must be a list of object names");
            // The component arrives as a reference, so no entry is null; the tree tab dereferences
            // its cells without checking.
            listCells[t].push_back(&binding.component<TechCell>(name.get<std::string>()));
        }
    }
    reader.readComponent("resetButton", resetButton);
    reader.readComponent("resetButtonIcon", resetButtonIcon);
    reader.readComponent("resetButtonText", resetButtonText);
    reader.read("resetConfirmPanel", resetConfirmPanel);
    reader.finish();
}

void CommanderDetailsMenu::onEnable() {
    engine::setShown(resetConfirmPanel, false);
    // The draw below is fresh, so the next timed refresh is due a full second later.
    updTimer = 0.0f;
    updOverviewPanel();
    updTreePanel();
    showTab(shownTab_);
}

void CommanderDetailsMenu::onDisable() { engine::setShown(resetConfirmPanel, false); }

void CommanderDetailsMenu::update() {
    // Time spent on the tree tab is not counted: the timer keeps its fraction and goes on when the
    // overview is visible again.
    if (!UIManager::isShown(overviewPanel)) return;
    updTimer += engine().time.deltaTime;
    if (updTimer < 1.0f) return;
    // Set to zero rather than lowered by one, so a long frame of 3.4 seconds causes one refresh
    // and not several in a row.
    updTimer = 0.0f;
    updButtonSlider();
}

void CommanderDetailsMenu::showTab(int panelNum) {
    const UIManager* ui = UIManager::Instance;
    if (ui == nullptr) return;
    // Whatever is not kOverviewTab becomes kTreeTab, so exactly one of the two panels is shown
    // below and shownTab_ holds a real tab even if a button passes another number.
    shownTab_ = panelNum == kOverviewTab ? kOverviewTab : kTreeTab;
    engine::setShown(overviewPanel, shownTab_ == kOverviewTab);
    engine::setShown(treePanel, shownTab_ == kTreeTab);
    if (overviewButton != nullptr) overviewButton->sprite = shownTab_ == kOverviewTab ? ui->buttonBlue : ui->buttonNight;
    if (treeButton != nullptr) treeButton->sprite = shownTab_ == kTreeTab ? ui->buttonBlue : ui->buttonNight;
}

void CommanderDetailsMenu::clickedSubTab(int panelNum) {
    showTab(panelNum);
    // Tests shownTab_ and not panelNum, as showTab has already turned the argument into a valid
    // tab. Only the tab now visible is redrawn; the other is redrawn when it is chosen.
    if (shownTab_ == kOverviewTab) updOverviewPanel();
    else updTreePanel();
}

void CommanderDetailsMenu::redrawOthers() {
    // The selected commander's panel is redrawn only while it is active, whereas the commander
    // cells below are updated whether shown or not. Empty slots and objects without a
    // CommandersCell are passed over.
    if (TowerManager* towers = TowerManager::Instance; towers != nullptr && towers->selectedCommanderPanel != nullptr)
        if (auto* panel = towers->selectedCommanderPanel->getComponent<CommanderSelectedPanel>();
            panel != nullptr && towers->selectedCommanderPanel->activeSelf())
            panel->updPanel();
    if (const UIManager* ui = UIManager::Instance)
        for (engine::GameObject* cellObject : ui->commanderCells)
            if (auto* cell = cellObject != nullptr ? cellObject->getComponent<CommandersCell>() : nullptr) cell->updCell();
}

void CommanderDetailsMenu::drawResText() {
    if (thisCommander == nullptr) return;
    // The points are written into the text at this moment, so a change to upgPoints shows only
    // after one of the tabs is drawn again.
    engine::setText(resText, "<b><color=cyan>" + thisCommander->commanderName() + "</color></b> has <b><color=yellow>" +
                                 std::to_string(thisCommander->upgPoints) + "</color></b> Upgrade Points.");
}
