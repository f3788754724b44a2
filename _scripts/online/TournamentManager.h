#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/BackendTypes.h"

class LeaderboardCell;

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The tournament screen: status and countdown, the ranking of the player's bracket, the reward
// table with the player's row marked, joining (through a prestige) and claiming. The status is
// GameManager's; the numbers are TournamentRules'. Reached as UIManager::tournMenu.
class TournamentManager : public engine::Component {
public:
    static constexpr int kTopCount = 14;       // first request: places 1-14, of which 1-10 are kept
    static constexpr int kLastTopPosition = 9;
    static constexpr int kSecondCount = 9;     // second request: 11-19, or the nine around the player
    static constexpr float kRefreshSeconds = 300.0f;
    static constexpr std::size_t kRowCount = kTopCount - 4 + kSecondCount;  // places 1-10 and nine more

    // ---- Scene ----
    engine::GameObject* loadingCover = nullptr;
    engine::GameObject* mainPanel = nullptr;
    engine::Image* infoButton = nullptr;
    engine::Image* rankButtonImage = nullptr;
    engine::Button* rankButton = nullptr;
    engine::Text* rankButtonText = nullptr;
    engine::Image* prizeButtonImage = nullptr;
    engine::Button* prizeButton = nullptr;
    engine::Text* prizeButtonText = nullptr;
    engine::Image* faqButton = nullptr;
    engine::Button* joinButton = nullptr;
    engine::Text* joinButtonText = nullptr;
    engine::GameObject* joinButtonBorder = nullptr;
    engine::GameObject* joinButtonNotif = nullptr;
    engine::GameObject* infoPanel = nullptr;
    engine::Text* infoPanelStatus = nullptr;
    engine::Text* infoPanelTime = nullptr;
    engine::GameObject* faqPanel = nullptr;
    engine::GameObject* rankPanel = nullptr;
    engine::Text* rankPanelTextHeader = nullptr;
    std::vector<LeaderboardCell*> listCells;
    engine::GameObject* rewardsPanel = nullptr;
    engine::Text* bracketDescText = nullptr;
    engine::GameObject* rewardsTitle = nullptr;
    engine::GameObject* rewardsTitle2x = nullptr;
    engine::GameObject* highlightedRewardsBox = nullptr;
    std::array<engine::Text*, 9> bPlace{};
    std::array<engine::Text*, 9> bReward{};
    std::array<engine::Text*, 9> bRewardGems{};
    // The pop-ups stand beside the screen, not in it: the claim's shows as the screen closes.
    engine::GameObject* joinConfirmPanel = nullptr;
    // The confirmation's question, naming the bracket the join will take.
    engine::Text* joinConfirmText = nullptr;
    engine::GameObject* claimPanel = nullptr;
    engine::Text* claimPanelPlaceText = nullptr;
    engine::Text* claimPanelBracketText = nullptr;
    engine::Text* claimPanelRewardsTextPoints = nullptr;
    engine::Text* claimPanelRewardsTextGems = nullptr;

    // ---- Run values ----
    std::vector<platform::LeaderboardEntry> listLbResults;
    bool inTop14 = false;
    int savedYourPos = 0;
    int savedYourBracket = 0;
    // savedYourPos came from a fetch started in status 4, after the final push: only such a place
    // is the final ranking a claim pays by.
    bool savedPosIsFinal = false;
    // The status the centre button was last drawn for; a click in another status only redraws.
    int drawnStatus = -1;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    void onEnable() override;

    void updInfoStatusText();
    void updateCenterButtons();
    // 0 info, 1 ranking, 2 rewards, 3 help.
    void clickedSubMenuButton(int menuNum);
    void updateRankPanel();
    void updateLeaderboards();
    void updRankPanel();
    void updateRewardsPanel();
    void clickedJoinButton();
    void clickedJoinButtonConfirm();
    int getBracketPlacement(int useBracket) const;
    static int getBracketRewards(int bracketNum, int placeNum);
    static int getBracketRewardsGems(int bracketNum, int placeNum);
    static std::string getPlacementsTexts(int bracketNum, int placeNum);
    // Read from the record alone: the statistics panel shows it too.
    static float getTournPtsGlobalBonus();

    // The confirmation's question for a bracket.
    static std::string joinConfirmQuestion(int bracket);

private:
    void showCover(bool loading);
    void claimReward();
    void firstAnswer(int fetch, const std::string& statistic, const platform::LeaderboardResult& answer);
    void secondAnswer(int fetch, const platform::LeaderboardResult& answer);
    void failed(int fetch, const platform::BackendError& error);
    int fetchNumber_ = 0;
    int fetchStatus_ = -1;
};
