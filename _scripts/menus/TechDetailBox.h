#pragma once
#include <cstdint>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class PropertyReader;
class Text;
}  // namespace engine

class TechCell;

// The box over a tree that shows its selected cell: icon, title, level, description, and the buy
// button with its price, or the cover of a closed or a full cell. The tech tree and the commander
// trees draw it alike.
struct TechDetailBox {
    engine::Image* selIcon = nullptr;
    engine::Text* selTitle = nullptr;
    engine::Text* selLevel = nullptr;
    engine::Text* selDesc = nullptr;
    engine::Button* selButton = nullptr;
    engine::Image* selButtonIcon = nullptr;
    engine::Text* selButtonText = nullptr;
    engine::GameObject* selButtonMaxCover = nullptr;
    engine::GameObject* selButtonLockedCover = nullptr;

    enum class Offer { closed, full, buy };

    void readWidgets(engine::PropertyReader& reader);
    // The cell at `level`. With Offer::buy the button shows `price` ("0" format) and takes taps
    // only while `affordable`.
    void draw(const TechCell& cell, int level, const std::string& title, const std::string& desc, Offer offer,
              std::int64_t price, bool affordable);
};
