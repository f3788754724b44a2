/*
 * Draws one secret title cell and handles the tap that chooses it. The configured cellId is the
 * key to everything: LeaderboardFlair turns it into the GameManager members that hold the tracker
 * and the earned flag, and into the goal, name and bonus. A tap stores the id in lbTitleNum and
 * asks the panel to redraw, which comes back to this cell through updCell. The cell keeps no
 * progress of its own, so a redraw is enough to bring it up to date.
 */
#include "_scripts/online/LeaderboardTitlesCellSecret.h"

#include <algorithm>
#include <string>

#include "_scripts/online/LeaderboardFlair.h"
#include "_scripts/online/LeaderboardTitlesCell.h"
#include "_scripts/online/LeaderboardTitlesPanel.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

void LeaderboardTitlesCellSecret::awake() {
    defineMethod("clickedCheckbox", &LeaderboardTitlesCellSecret::clickedCheckbox);
}

void LeaderboardTitlesCellSecret::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "LeaderboardTitlesCellSecret");
    // The id must have an earned flag here because updCell and clickedCheckbox use the member
    // pointer from secretFlag without a null check.
    if (const nlohmann::json* id = reader.take("cellId");
        id == nullptr || !readTitleId(*id, cellId) || LeaderboardFlair::secretFlag(cellId) == nullptr)
        reader.fail("cellId", "must be a secret title id 41..61");
    reader.read("lockedPanel", lockedPanel);
    reader.read("unlockedPanel", unlockedPanel);
    reader.readComponent("progText", progText);
    reader.readComponent("progSlider", progSlider);
    reader.read("selectedBg", selectedBg);
    reader.read("checkIcon", checkIcon);
    reader.readComponent("banner", banner);
    reader.readComponent("bannerText", bannerText);
    reader.readComponent("bonusText", bonusText);
    reader.finish();
}

// Starts from the locked, unchosen look and then switches on what applies, so a cell that lost the
// choice needs no separate clean-up.
void LeaderboardTitlesCellSecret::updCell() {
    const GameManager* gm = GameManager::Instance;
    const UIManager* ui = UIManager::Instance;
    if (gm == nullptr || ui == nullptr) return;
    engine::setShown(lockedPanel, true);
    engine::setShown(unlockedPanel, false);
    engine::setShown(selectedBg, false);
    engine::setShown(checkIcon, false);
    const int goal = LeaderboardFlair::titleNeededVal(cellId);
    // Both sides become float before the division; whole numbers would drop the fraction. A
    // tracker of 30 with a goal of 120 gives 0.25, and 150 gives 1.25, which the next line caps at
    // 1.
    const float share = static_cast<float>(gm->*LeaderboardFlair::secretTracker(cellId)) / static_cast<float>(goal);
    if (progSlider != nullptr) progSlider->setValue(std::min(1.0f, share));
    if (progText != nullptr) progText->text = "???";
    if (gm->*LeaderboardFlair::secretFlag(cellId)) {
        engine::setShown(lockedPanel, false);
        engine::setShown(unlockedPanel, true);
        if (progSlider != nullptr) progSlider->setValue(1.0f);
        if (progText != nullptr) progText->text = "Complete!";
        // An id beyond the end of the sprite list leaves the banner's sprite as it was.
        if (banner != nullptr && static_cast<std::size_t>(cellId) < ui->lbTitles.size())
            banner->sprite = ui->lbTitles[static_cast<std::size_t>(cellId)];
        if (bannerText != nullptr) bannerText->text = std::string(LeaderboardFlair::titleName(cellId));
        if (bonusText != nullptr) bonusText->text = std::string(LeaderboardFlair::titleBonus(cellId));
    }
    if (gm->lbTitleNum == cellId) {
        engine::setShown(selectedBg, true);
        engine::setShown(checkIcon, true);
    }
}

void LeaderboardTitlesCellSecret::clickedCheckbox() {
    GameManager* gm = GameManager::Instance;
    // A tap on a title not yet earned changes nothing.
    if (gm == nullptr || !(gm->*LeaderboardFlair::secretFlag(cellId))) return;
    gm->lbTitleNum = cellId;
    // Redraws the whole panel, since the cell chosen before must lose its check mark too.
    // lbTitleNum has to be set first, as the cells compare against it.
    if (LeaderboardTitlesPanel::Instance != nullptr) LeaderboardTitlesPanel::Instance->updAllCells();
    if (DataManager::Instance != nullptr) DataManager::Instance->updateBackendAvatarUrl();
}
