#pragma once
#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// One leaderboard icon in the icons panel: its bonus, and either its price on a buy button or,
// once owned, the checkbox that chooses it for the rankings.
class LeaderboardIconsCell : public engine::Component {
public:
    // The icon id; the scene's repeated cell gives its copy number. Prices and bonusAmt come
    // from data/leaderboard-icons.json.
    int cellId = 0;
    int bonusAmt = 0;
    double goldCost = 0.0;
    int energyCost = 0;
    int gemsCost = 0;

    engine::GameObject* selectedBg = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* descText = nullptr;
    engine::Button* button = nullptr;
    engine::Image* buttonIcon = nullptr;
    engine::Text* buttonText = nullptr;
    engine::GameObject* checkbox = nullptr;
    engine::GameObject* checkIcon = nullptr;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;

    void updCell();
    // Buys the icon when it is still not owned and gold, energy and gems still pay it (a balance
    // can fall between the redraw and the click); otherwise only redraws.
    void clickedUnlock();
    // Chooses the owned icon for the rankings.
    void clickedCheckbox();

private:
    bool owned() const;
};
