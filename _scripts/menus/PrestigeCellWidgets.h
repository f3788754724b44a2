#pragma once

namespace engine {
class Button;
class GameObject;
class Image;
class PropertyReader;
class Text;
}  // namespace engine

// The widgets a permanent perk's cell and a temporary boost's cell share: title, level, icon,
// description, the buy button with its currency icon and price, and the cover at the cap.
struct PrestigeCellWidgets {
    engine::Text* titleText = nullptr;
    engine::Text* levelText = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* descText = nullptr;
    engine::Button* upgButton = nullptr;
    engine::Image* upgButtonIcon = nullptr;
    engine::Text* upgButtonText = nullptr;
    engine::GameObject* maxCover = nullptr;

    void readWidgets(engine::PropertyReader& reader);
};
