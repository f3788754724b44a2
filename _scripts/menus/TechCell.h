#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One square of a tree: a node of the tech tree or a talent cell of a commander's tree. Both trees
// draw it the same way; they differ only in where its title comes from and what a tap on it opens.
class TechCell : public engine::Component {
public:
    // ---- Scene values, given by the tree that holds the cell ----
    std::string cellId;
    int baseCost = 1;
    int maxLevel = 1;
    // The description amount per level (the commander trees).
    int upgValue = 0;
    std::string iconSprite;
    // Written into titleText when the scene is built; empty leaves the text as it is.
    std::string title;

    // ---- Widgets ----
    engine::GameObject* selectedBg = nullptr;
    engine::Image* frame = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* levelText = nullptr;
    engine::GameObject* lockedCover = nullptr;
    engine::Image* lineTop = nullptr;
    engine::Image* lineBottom = nullptr;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;

    // The cell at `level`: an open cell white on the black frame below level 1 ("Lv. 0" grey and
    // italic), on the cream frame from level 1 ("Lv. L" yellow, " (max)" at maxLevel); a closed one
    // faded under its lock with no level. Its stubs are green from level 1; `selected` shows the
    // selection behind it.
    void drawLook(int level, bool open, bool selected);
};
