/*
 * Shows what the owned icons add up to: each listed cell redraws itself, then three texts get a
 * percentage taken from GameManager. onEnable() calls updAllCells(), so the panel is current
 * whenever it is shown, and other code can ask for the same redraw through Instance.
 */
#include "_scripts/online/LeaderboardIconsPanel.h"

#include <string>

#include "_scripts/online/LeaderboardFlair.h"
#include "_scripts/online/LeaderboardIconsCell.h"
#include "_scripts/record/GameManager.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

LeaderboardIconsPanel* LeaderboardIconsPanel::Instance = nullptr;

// A second panel that was never registered leaves Instance alone when it goes.
LeaderboardIconsPanel::~LeaderboardIconsPanel() {
    if (Instance == this) Instance = nullptr;
}

void LeaderboardIconsPanel::awake() {
    if (Instance == nullptr) Instance = this;
}

void LeaderboardIconsPanel::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "LeaderboardIconsPanel");
    reader.readComponent("dpsText", dpsText);
    reader.readComponent("goldText", goldText);
    reader.readComponent("speedText", speedText);
    reader.readComponentList("listCells", listCells);
    reader.finish();
}

void LeaderboardIconsPanel::updAllCells() {
    for (LeaderboardIconsCell* cell : listCells) cell->updCell();
    const GameManager* gm = GameManager::Instance;
    if (gm == nullptr) return;
    auto total = [&](engine::Text* text, LeaderboardFlair::IconKind kind, const char* suffix) {
        if (text == nullptr) return;
        // An ownedIconSum() of 0.25 gives 2 * 0.25 * 100 = 50, shown as "+50%".
        const float percent = 2.0f * gm->ownedIconSum(kind) * 100.0f;
        text->text = "<color=yellow>+" + platform::Culture::format(percent, "n0") + suffix;
    };
    // The suffix also closes the colour tag opened in the lambda, so only the number and its
    // percent sign are yellow.
    total(dpsText, LeaderboardFlair::IconKind::Damage, "%</color> DPS");
    total(goldText, LeaderboardFlair::IconKind::GoldDrop, "%</color> Gold Drop");
    total(speedText, LeaderboardFlair::IconKind::GameSpeed, "%</color> Game Speed");
}
