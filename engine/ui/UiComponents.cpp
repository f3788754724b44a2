/*
 * Fills the given registry with the UI widget types, pairing each C++ type with the string passed
 * beside it.
 */
#include "engine/ui/UiComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void registerUiComponents(ComponentRegistry& registry) {
    // The string is written out separately from the type, so renaming a class leaves its
    // registered name unchanged; altering the string alters the name that lookups must use.
    registry.add<Text>("Text");
    registry.add<Image>("Image");
    registry.add<Outline>("Outline");
    registry.add<Button>("Button");
    registry.add<Slider>("Slider");
    registry.add<ScrollRect>("ScrollRect");
    registry.add<InputField>("InputField");
    registry.add<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.add<GridLayoutGroup>("GridLayoutGroup");
}

}  // namespace engine
