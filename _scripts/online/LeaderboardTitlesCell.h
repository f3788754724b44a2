#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

// One ladder or challenge title in the titles panel: its banner and bonus, how far the player is
// (a bar and a text), and a lock until it is reached, then the checkbox that chooses it.
class LeaderboardTitlesCell : public engine::Component {
public:
    // The title id (the repeated cell's copy gives it); neededVal comes from the catalogue.
    int cellId = 0;
    int neededVal = 0;

    engine::GameObject* selectedBg = nullptr;
    engine::Text* progText = nullptr;
    engine::Slider* progSlider = nullptr;
    engine::GameObject* checkBox = nullptr;
    engine::GameObject* checkIcon = nullptr;
    engine::GameObject* lockIcon = nullptr;
    // The banner (its picture by kind, the title's name) and the bonus it adds.
    engine::Image* banner = nullptr;
    engine::Text* bannerText = nullptr;
    engine::Text* bonusText = nullptr;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;

    void updCell();
    void clickedCheckbox();

    // The value the cell measures and its text, by title id.
    struct Progress {
        std::int64_t value = 0;
        std::string text;
    };
    Progress progress() const;
};

// Reads a title id given as a number or as the text of one ("{n}" of a repeated cell).
bool readTitleId(const nlohmann::json& value, int& id);
