#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "_scripts/menus/TechDetailBox.h"
#include "engine/core/Component.h"

class TechCell;

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The tech panel: the tech points, the amount buttons, the box of the selected node, and the tree
// of the 23 nodes that tech points buy along their prerequisites. It redraws only on its own
// actions; each purchase re-checks, at the tap, what the box showed.
class TechMenu : public engine::Component, public TechDetailBox {
public:
    engine::Text* infoResText = nullptr;
    // The node shown in the box; kept while the panel is closed.
    std::string selectedId = "dps";
    // The connectors between the rows, green once the nodes above them hold a level.
    std::array<engine::Image*, 6> horizLines{};
    // The 23 nodes, in the order of the scene's cell table.
    std::vector<TechCell*> listCells;
    // The tech points the box's purchase costs, and the level it was priced at.
    std::int64_t useCost = 0;
    // The amount buttons for 1, 10, 100 and 1000 levels, and the amount chosen.
    std::array<engine::Image*, 4> buttonMult{};
    int purchaseMultAmt = 1;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    // Shown: one level at a time again, redrawn. Hidden: one level at a time again.
    void onEnable() override;
    void onDisable() override;

    void updPanel();
    // Bound to every node: its object.
    void clickedCell(engine::GameObject* cellObject);
    void clickedBuyMultButton(int num);
    // Buys what the box shows when that still holds: the node open, below its highest level, at
    // the level it was priced at, its price within the tech points. Otherwise only redraws.
    void clickedUpgButton();

    // The cell of the selected node, or null.
    TechCell* selectedCell() const;

private:
    int pricedLevel_ = -1;
    bool offered(const TechCell& cell) const;
    void readCellTable(const nlohmann::json& table, engine::SceneBinding& binding);
};
