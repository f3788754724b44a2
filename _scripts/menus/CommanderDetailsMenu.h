#pragma once
#include <array>
#include <string>
#include <vector>

#include "_scripts/menus/TechDetailBox.h"
#include "engine/core/Component.h"

class Commander;
class TechCell;

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

// The commander details menu: an overview tab where a commander is unlocked and levelled for its
// own currency once its progress is full, and a talent tree tab where its upgrade points buy the
// cells of its tree, which a reset for 500 gems gives back. Each purchase re-checks, at the tap,
// what its button showed.
class CommanderDetailsMenu : public engine::Component {
public:
    static constexpr int kKeepTab = 0, kOverviewTab = 1, kTreeTab = 2;
    // Shows the menu for `commander` (redrawn when already shown) on `tab`; kKeepTab keeps the tab
    // last shown, the overview the first time.
    static void open(Commander* commander, int tab = kKeepTab);

    Commander* thisCommander = nullptr;
    engine::Text* resText = nullptr;

    // ---- overview ----
    engine::GameObject* overviewPanel = nullptr;
    engine::Image* overviewButton = nullptr;
    engine::GameObject* notifUpgrade = nullptr;
    engine::Image* towerIcon = nullptr;
    engine::Text* nameText = nullptr;
    engine::Image* typeIcon = nullptr;
    engine::Text* typeText = nullptr;
    engine::Text* levelText = nullptr;
    // The unlock box (level 0) and the level-up box share the price and the cost line.
    engine::GameObject* unlockPanel = nullptr;
    engine::Button* unlockButton = nullptr;
    engine::Image* unlockButtonIcon = nullptr;
    engine::Text* unlockButtonText1 = nullptr;
    engine::Text* unlockButtonText2 = nullptr;
    engine::GameObject* lockedButtonCover = nullptr;
    engine::Text* resCostText1 = nullptr;
    engine::Image* resCostIcon1 = nullptr;
    engine::GameObject* upgradePanel = nullptr;
    engine::Text* upgradeDesc = nullptr;
    engine::GameObject* rectProgress = nullptr;
    engine::Image* progIcon = nullptr;
    engine::Text* progText = nullptr;
    engine::Slider* progSlider = nullptr;
    engine::GameObject* progExoticInfo = nullptr;
    engine::Button* upgradeButton = nullptr;
    engine::Image* upgradeButtonIcon = nullptr;
    engine::Text* upgradeButtonText1 = nullptr;
    engine::Text* upgradeButtonText2 = nullptr;
    engine::Text* upgradePointsText = nullptr;
    engine::Text* resCostText2 = nullptr;
    engine::Image* resCostIcon2 = nullptr;

    // ---- talent tree ----
    engine::GameObject* treePanel = nullptr;
    engine::Image* treeButton = nullptr;
    TechDetailBox selBox;
    std::array<engine::Image*, 3> horizLines{};
    // The five boards, by commander type, and their cells in index order.
    std::array<engine::GameObject*, 5> trees{};
    std::array<std::vector<TechCell*>, 5> listCells{};
    engine::Button* resetButton = nullptr;
    engine::Image* resetButtonIcon = nullptr;
    engine::Text* resetButtonText = nullptr;
    engine::GameObject* resetConfirmPanel = nullptr;

    // The cells of the shown commander's board; the selected index is kept across commanders.
    std::vector<TechCell*> listCellsUse;
    int selectedCellNum = 0;
    int selUseLvl = 0, selUsePrevLvl = 0, selUseUpgAmt = 0;
    int useUpgCost = 0;
    std::string useProgString;
    float updTimer = 0.0f;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    // Shown: both tabs drawn, the tab last shown (the overview the first time). Shown or hidden:
    // the reset box is closed.
    void onEnable() override;
    void onDisable() override;
    // Every second of real time on the overview tab, the level-up button and bar follow the play.
    void update() override;

    void clickedSubTab(int panelNum);
    void updOverviewPanel();
    void updButtonSlider();
    // Unlocks or levels up the commander when the button's state still holds: the highest wave of
    // 3,500 at level 0, the progress full, a finite price within the balance. Otherwise redraws.
    void clickedLevelUpButton();
    void updTreePanel();
    // Bound to every tree cell: its object.
    void clickedTreeCell(engine::GameObject* cellObject);
    // Buys the selected cell's next level when it is open, below its highest level and the points
    // pay it; otherwise redraws.
    void clickedTreeUpgrade();
    void clickedTreeReset();
    // Gives every earned point back and keeps only the root, for 500 gems, when the level is above
    // 1 and the gems are there; otherwise closes the box and redraws.
    void clickedTreeResetConfirm();

private:
    int shownTab_ = kOverviewTab;
    void showTab(int panelNum);
    // "<name> has N Upgrade Points.", on both tabs.
    void drawResText();
    bool cellOffered() const;
    bool resetOffered() const;
    // After every change: the selected commander's panel and the commander cells.
    void redrawOthers();
};
