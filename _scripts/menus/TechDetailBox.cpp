/*
 * Binds the widgets of the selected cell's box and fills them from arguments. The box keeps no
 * selection, level or price: its owner works those out and passes them to draw, where the offer
 * alone decides whether the button, the full cover or the closed cover shows.
 */
#include "_scripts/menus/TechDetailBox.h"

#include "_scripts/menus/TechCell.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Takes the owner's reader and leaves finish() to the owner, whose own keys are read from the same
// properties.
void TechDetailBox::readWidgets(engine::PropertyReader& reader) {
    reader.readComponent("selIcon", selIcon);
    reader.readComponent("selTitle", selTitle);
    reader.readComponent("selLevel", selLevel);
    reader.readComponent("selDesc", selDesc);
    reader.readComponent("selButton", selButton);
    reader.readComponent("selButtonIcon", selButtonIcon);
    reader.readComponent("selButtonText", selButtonText);
    reader.read("selButtonMaxCover", selButtonMaxCover);
    reader.read("selButtonLockedCover", selButtonLockedCover);
}

void TechDetailBox::draw(const TechCell& cell, int level, const std::string& title, const std::string& desc,
                         Offer offer, std::int64_t price, bool affordable) {
    UIManager* ui = UIManager::Instance;
    if (ui == nullptr) return;
    // Copied from the square's drawn icon rather than its iconSprite, so both show the same
    // picture.
    if (selIcon != nullptr && cell.icon != nullptr) selIcon->sprite = cell.icon->sprite;
    engine::setText(selTitle, title);
    if (selLevel != nullptr) {
        const std::string lv = "(Lv. " + std::to_string(level) + ")";
        selLevel->text = level >= 1 ? lv : "<i>" + lv + "</i>";
        selLevel->color = level >= 1 ? UIManager::yellow : UIManager::colorGreyLight200f;
    }
    engine::setText(selDesc, desc);
    engine::setShown(selButtonLockedCover, offer == Offer::closed);
    engine::setShown(selButtonMaxCover, offer == Offer::full);
    engine::setShown(selButton, offer == Offer::buy);
    // Behind a cover the hidden button keeps its last price and state; the next buy offer rewrites
    // both.
    if (offer != Offer::buy) return;
    engine::setText(selButtonText, std::to_string(price));
    if (affordable) ui->enableButton(selButton, selButtonIcon, selButtonText);
    else ui->disableButton(selButton, selButtonIcon, selButtonText);
}
