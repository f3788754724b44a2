#include "_scripts/menus/UpgradeCellWidgets.h"

#include "engine/core/PropertyReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UpgradeCellWidgets::readWidgets(engine::PropertyReader& reader) {
    reader.readComponent("frame", frame);
    reader.readComponent("icon", icon);
    reader.readComponent("levelText", levelText);
    reader.readComponent("descText", descText);
    reader.readComponent("button", button);
    reader.readComponent("buttonIcon", buttonIcon);
    reader.readComponent("buttonText", buttonText);
    reader.read("maxCover", maxCover);
}
