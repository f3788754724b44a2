#pragma once
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/BackendTypes.h"

class LeaderboardCell;

namespace engine {
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace engine

// The leaderboards tab: five global rankings fetched from the backend at most every 300 s (or
// when a push, a prestige or a name change asked for fresh ones), places 1-10 and then either
// 11-19 or the nine around the player, the season line, and the player's display name.
class LeaderboardPanel : public engine::Component {
public:
    static LeaderboardPanel* Instance;
    ~LeaderboardPanel() override;

    // The rankings in tab order (onLeaderboardNum 0..4) as the backend names them.
    static constexpr std::array<const char*, 5> kStatistics{"Highest Wave", "Total Waves", "Total Evolutions",
                                                            "Enemies Killed", "Energy Earned"};
    static constexpr float kRefreshSeconds = 300.0f;

    // ---- Scene ----
    engine::Image* lbNameInputBg = nullptr;
    engine::InputField* lbNameInput = nullptr;
    engine::Text* loadingCoverText = nullptr;  // its object is the cover
    engine::GameObject* mainPanel = nullptr;
    engine::Text* headerText = nullptr;
    std::vector<LeaderboardCell*> listCells;
    engine::Text* seasonText = nullptr;
    // Shown under the rows when a ranking holds the player's row alone.
    engine::Text* lonePlayerText = nullptr;
    // highestWaveButton, totalWavesButton, evolutionsButton, enemyKillsButton, energyEarnedButton.
    std::array<engine::Image*, 5> tabButtons{};

    // ---- Run values ----
    int onLeaderboardNum = 0;
    // Per ranking, in tab order: the fetched rows in place order, whether both requests have
    // answered, whether the player was among the first 14.
    struct Ranking {
        std::vector<platform::LeaderboardEntry> results;
        bool loaded = false;
        bool top14 = false;
    };
    std::array<Ranking, 5> rankings;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    void onEnable() override;
    void update() override;

    // Fetch, rows or the offline text, as the sign-in and the refresh timer say.
    void updatePanel();
    void clickedButton(int num);
    void clickedChangeName();
    void updatePlayerName();
    // Starts the five fetches; answers of an earlier fetch are dropped from now on.
    void updateLeaderboards();

    bool allLoaded() const;
    // Adds the second request's entries to places 1-10, each place once, in place order: the
    // window around a player near a board's end overlaps them. The tournament screen merges so too.
    static void mergeSecondAnswer(std::vector<platform::LeaderboardEntry>& rows, const platform::LeaderboardResult& answer);
    // The season line for `version` at the server time `now`: the days left in its UTC month.
    static std::string seasonLine(int version, std::chrono::sys_seconds now);

private:
    void showRows();
    void firstAnswer(int fetch, int stat, const platform::LeaderboardResult& answer);
    void secondAnswer(int fetch, int stat, const platform::LeaderboardResult& answer);
    void failed(int fetch, int stat, const platform::BackendError& error);
    int fetchNumber_ = 0;
};
