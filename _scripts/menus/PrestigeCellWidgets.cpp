/*
 * Fills the widget pointers shared by the two kinds of prestige cell; PrestigeCell::configure()
 * calls it on its own reader before finish(), so one reader sees all the cell's properties.
 */
#include "_scripts/menus/PrestigeCellWidgets.h"

#include "engine/core/PropertyReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void PrestigeCellWidgets::readWidgets(engine::PropertyReader& reader) {
    reader.readComponent("titleText", titleText);
    reader.readComponent("levelText", levelText);
    reader.readComponent("icon", icon);
    reader.readComponent("descText", descText);
    reader.readComponent("upgButton", upgButton);
    reader.readComponent("upgButtonIcon", upgButtonIcon);
    reader.readComponent("upgButtonText", upgButtonText);
    reader.read("maxCover", maxCover);
}
