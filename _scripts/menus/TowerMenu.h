#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"

class Tower;
class TowerMenuCellMax;
class TowerMenuCellMin;
namespace engine {
class GameObject;
}

// The tower collection of the towers menu, also the picker when the player builds on an empty
// slot: eight rarity sections stacked down the scroll view, each in its full form (two big cells
// a row) or its folded form (five compact cells a row), as the record's minimize flags say.
class TowerMenu : public engine::Component {
public:
    static constexpr int kRarities = 8;
    // Heights of a section's two forms; sections stack from just below the content's top.
    static constexpr float kFullHeight = 1076.0f;
    static constexpr float kFoldedHeight = 310.0f;
    static constexpr float kTopGap = 1.0f;
    static constexpr float kBottomGap = 16.0f;

    // The scroll view's content, whose height follows the sections.
    engine::GameObject* contentRect = nullptr;
    // Per rarity (index rarity - 1): the full form (commonMax ... godlyMax) and the folded one
    // (commonMin ... godlyMin), each holding its cells.
    std::array<engine::GameObject*, kRarities> sectionsMax{};
    std::array<engine::GameObject*, kRarities> sectionsMin{};

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    // Each tower once in the full and once in the compact form of its rarity.
    void checkConfigured(engine::SceneBinding& binding) override;
    // Shown: the sections stack and the shown cells draw.
    void onEnable() override;
    void updPanel();
    // A section's fold button: after the tutorial, folds or unfolds that rarity (1 common ...
    // 8 divine); any other number only redraws.
    void clickedMinMaxButton(int rarity);

    // Whether a cell's build may place this tower now: any owned tower after the tutorial, and
    // during it only the tower its step asks for (Bee to build tower 1, Rabbit to build tower 2).
    static bool mayBuild(const Tower& tower);

private:
    std::vector<TowerMenuCellMax*> cellsMax_;
    std::vector<TowerMenuCellMin*> cellsMin_;
    // Cells name their tower by id; the roster's towers exist only from the first frame.
    void resolveTowers();
};
