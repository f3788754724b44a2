#pragma once
#include <array>

namespace engine {
class Button;
class GameObject;
class Image;
class PropertyReader;
class Text;
}  // namespace engine

// The widgets of an upgrade shop's cell (research, the tournament shop): frame, icon, level and
// description, the buy button with its currency icon and price, and the cover at the top level.
struct UpgradeCellWidgets {
    engine::Image* frame = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* levelText = nullptr;
    engine::Text* descText = nullptr;
    engine::Button* button = nullptr;
    engine::Image* buttonIcon = nullptr;
    engine::Text* buttonText = nullptr;
    engine::GameObject* maxCover = nullptr;

    void readWidgets(engine::PropertyReader& reader);
};

// The frame and "(Lv. L)" line every upgrade cell shows: cream and yellow once a level is bought,
// black and grey italics at level 0 (or a stored level below it). Either may be unbound.
void showUpgradeLevel(engine::Image* frame, engine::Text* levelText, int level);

// The shops' amount buttons (x1, x10, ...): the one for `chosen` lit blue, the others dark. Unbound
// buttons are passed over.
void lightAmountButtons(const std::array<engine::Image*, 4>& buttons, const std::array<int, 4>& amounts, int chosen);
