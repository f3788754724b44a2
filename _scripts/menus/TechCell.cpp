/*
 * Fills and paints one square of a tree from values its owner hands in. The widgets are bound in
 * configure, awake copies the sprite and title given by then into them, and drawLook repaints
 * whatever depends on level, openness and selection. The cell looks up neither its level nor its
 * prerequisites, so the tree has to call drawLook again after a change to either.
 */
#include "_scripts/menus/TechCell.h"

#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void TechCell::awake() {
    if (icon != nullptr && !iconSprite.empty()) icon->sprite = iconSprite;
    if (titleText != nullptr && !title.empty()) titleText->text = title;
}

void TechCell::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "TechCell");
    reader.read("selectedBg", selectedBg);
    reader.readComponent("frame", frame);
    reader.readComponent("icon", icon);
    reader.readComponent("titleText", titleText);
    reader.readComponent("levelText", levelText);
    reader.read("lockedCover", lockedCover);
    reader.readComponent("lineTop", lineTop);
    reader.readComponent("lineBottom", lineBottom);
    reader.finish();
}

void TechCell::drawLook(int level, bool open, bool selected) {
    const UIManager* ui = UIManager::Instance;
    if (ui == nullptr) return;
    // A closed cell stays on the black frame even when it holds a level.
    if (frame != nullptr) frame->sprite = open && level >= 1 ? ui->frameCream : ui->frameBlack;
    engine::setColor(frame, open ? UIManager::white : UIManager::colorWhite125a);
    engine::setColor(icon, open ? UIManager::white : UIManager::colorWhite125a);
    engine::setColor(titleText, open ? UIManager::white : UIManager::colorDisabledText);
    engine::setShown(levelText, open);
    engine::setShown(lockedCover, !open);
    // A closed cell keeps its old level text, which is hidden by now. With maxLevel 3, level 3
    // reads "Lv. 3 (max)".
    if (open && levelText != nullptr) {
        const std::string lv = "Lv. " + std::to_string(level);
        levelText->text = level >= 1 ? lv + (level >= maxLevel ? " (max)" : "") : "<i>" + lv + "</i>";
        levelText->color = level >= 1 ? UIManager::yellow : UIManager::colorGreyLight200f;
    }
    // The stubs go by level alone, so a closed cell at level 2 still has green ones.
    const engine::Color stub = level >= 1 ? UIManager::green : UIManager::colorBlack255a;
    engine::setColor(lineTop, stub);
    engine::setColor(lineBottom, stub);
    engine::setShown(selectedBg, selected);
}
