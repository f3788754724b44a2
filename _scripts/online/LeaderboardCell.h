#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "platform/backend/BackendTypes.h"

namespace engine {
class GameObject;
class Image;
class Outline;
class Text;
}  // namespace engine

// One row of a ranking: place, the player's chosen icon and title (read from their avatar text),
// display name and value; the own row is framed. Names are other players' text: drawn as typed.
class LeaderboardCell : public engine::Component {
public:
    // Set by the owning panel before each redraw; none leaves the row empty.
    std::optional<platform::LeaderboardEntry> leaderBoardCellData;

    engine::GameObject* borderHighlight = nullptr;
    engine::Image* backgroundImage = nullptr;
    engine::Image* frameImage = nullptr;
    engine::Text* placeText = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* scoreText = nullptr;
    engine::Outline* nameOutline = nullptr;
    engine::Image* iconImage = nullptr;
    engine::Image* titleImage = nullptr;
    // The title banner's label: the title's name, so a title never reads as a bare picture.
    engine::Text* titleText = nullptr;
    // A tournament row shows the wave of the score (score / 100000).
    bool isTournCell = false;

    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    void updCell();

    // The avatar text's parts: icon, title and background number, each 0 when missing or not a
    // whole number ("5" is icon 5, title 0); blanks around a part are allowed.
    struct Avatar {
        int icon = 0;
        int title = 0;
        int background = 0;
    };
    static Avatar readAvatar(const std::string& avatarText);
};
