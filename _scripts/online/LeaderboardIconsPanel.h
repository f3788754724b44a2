#pragma once
#include <vector>

#include "engine/core/Component.h"

class LeaderboardIconsCell;

namespace engine {
class Text;
}

// The icons panel of the leaderboards tab: the 42 icon cells and the three totals of what the
// owned icons add to damage, gold drop and game speed.
class LeaderboardIconsPanel : public engine::Component {
public:
    static LeaderboardIconsPanel* Instance;
    ~LeaderboardIconsPanel() override;

    std::vector<LeaderboardIconsCell*> listCells;
    engine::Text* dpsText = nullptr;
    engine::Text* goldText = nullptr;
    engine::Text* speedText = nullptr;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    void onEnable() override { updAllCells(); }

    void updAllCells();
};
