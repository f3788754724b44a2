#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

class DailyMissionsCell;

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The daily-missions panel of the challenges menu: the time to the next daily draw and the nine
// mission cells.
class DailyMissionsPanel : public engine::Component {
public:
    engine::Text* infoText = nullptr;
    engine::GameObject* reviewBonusPanel = nullptr;
    engine::GameObject* content = nullptr;
    engine::GameObject* missionsPanel = nullptr;
    std::vector<DailyMissionsCell*> listCells;
    // The rate button's gems are given once a run of the game.
    bool claimedRateGems = false;

    // The panel on the main screen (UIManager.chalMissionsPanel), or nullptr.
    static DailyMissionsPanel* onScreen();

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    // Each of the nine slots has exactly one cell.
    void checkConfigured(engine::SceneBinding& binding) override;
    void onEnable() override;
    // A mission completed while the panel is open lights its button within a second of real time,
    // and the reset line follows the server time of the latest answer.
    void update() override;

    void updPanel();
    void updAllCells();
    // The rate button of reviewBonusPanel (which every redraw hides): opens the store page once a
    // run and, two seconds later, updRateStuff gives 25 gems.
    void clickedSteamRateButton();
    void updRateStuff();
    // "5h 12m" from the server time to the next UTC midnight; a day's first second reads "24h 0m".
    static std::string timeToReset(std::int64_t serverSeconds);

private:
    float redrawTimer = 0.0f;
};
