#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"

class PrestigeCell;
class PrestigeTempCell;

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The prestige-perk panel: the points held, the unlock of a random permanent perk, the 16 perk
// cells, and the run's three temporary boosts with their amount choice and rerolls, which open
// once every perk is unlocked. It redraws when shown, after each action, and once a second of
// real time while the points or gems moved.
class PrestigeMenu : public engine::Component {
public:
    // The first panel created; its cells reach it here. A destroyed panel lets go of it.
    static PrestigeMenu* Instance;
    ~PrestigeMenu() override;

    static constexpr int kRerollGems = 15;

    std::vector<PrestigeCell*> listCells;
    std::vector<PrestigeTempCell*> listTempCells;
    engine::Text* infoResText = nullptr;
    engine::Text* unlockTotalsText = nullptr;
    engine::Button* unlockButton = nullptr;
    engine::Image* unlockButtonIcon = nullptr;
    engine::Text* unlockButtonText = nullptr;
    engine::GameObject* unlockMaxCover = nullptr;
    engine::GameObject* newUnlockPanel = nullptr;
    engine::Image* newUnlockIcon = nullptr;
    engine::Text* newUnlockTitle = nullptr;
    engine::Text* newUnlockDesc = nullptr;
    engine::GameObject* rectContent = nullptr;
    float initSizeContent = 0.0f;
    engine::GameObject* tempCover = nullptr;
    struct RerollButton {
        engine::Button* button = nullptr;
        engine::Image* icon = nullptr;
        engine::Text* text = nullptr;
        engine::Text* textB = nullptr;
    };
    std::array<RerollButton, 3> rerollButtons;
    // The amount buttons for 1, 10, 100 and as many as the points pay (9999).
    std::array<engine::Image*, 4> buttonMult{};

    int totalUnlocks = 0;
    double unlockCost = 0.0;
    int purchaseMultAmt = 1;
    int rerollCellNum = 0;
    // The boost the open question names: the reroll pays only while its slot still holds it.
    std::string rerollType;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    void onEnable() override;
    // Once a second of real time, a redraw when the points or the gems moved since the last one.
    void update() override;

    // The unlock as the record stands: its price and whether it can be bought now (fewer perks
    // unlocked than cells, a candidate to draw, the points pay it).
    struct UnlockQuote {
        double cost = 0.0;
        bool enabled = false;
    };
    UnlockQuote unlockQuote() const;
    // A reroll of slot 1..3 can be paid now: all 16 perks unlocked and the gems there.
    bool rerollEnabled(int cellNum) const;

    void updPanel();
    // Unlocks a random perk when the button's state still holds (fewer than 16 unlocked, a
    // candidate open, the price shown is the price now, the points pay it).
    void clickedUnlockNew();
    void clickedBuyMultButton(int num);
    // Asks to confirm the reroll of slot 1..3 (the text names its boost).
    void confirmRerollButton(int cellNum);
    // Rerolls the remembered slot when it is 1..3, still holds the boost the question named, all
    // 16 perks are unlocked and the gems pay.
    void doReroll();

private:
    float updTimer = 0.0f;
    double drawnPoints = 0.0;
    int drawnGems = 0;
    // Gives every empty, unknown or repeated boost slot a new boost at level 0.
    void repairBoostSlots();
    void readCellTable(const nlohmann::json& table, engine::SceneBinding& binding);
};
