#pragma once
#include <vector>

#include "engine/core/Component.h"

class LeaderboardTitlesCell;
class LeaderboardTitlesCellSecret;

namespace engine {
class Text;
}

// The titles panel of the leaderboards tab: the ladder and challenge title cells, the secret
// cells, and the five totals of what the ladders add.
class LeaderboardTitlesPanel : public engine::Component {
public:
    static LeaderboardTitlesPanel* Instance;
    ~LeaderboardTitlesPanel() override;

    std::vector<LeaderboardTitlesCell*> listCells;
    std::vector<LeaderboardTitlesCellSecret*> listCellsSecret;
    engine::Text* dpsText = nullptr;
    engine::Text* goldText = nullptr;
    engine::Text* expText = nullptr;
    engine::Text* prestigeText = nullptr;
    engine::Text* speedText = nullptr;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    void onEnable() override { updAllCells(); }

    void updAllCells();
};
