// The boss rush's front: the HUD button, the panel with its three modes, and switching a mode on
// and off. The waves it skips are counted by GameManager::completedWave; how far it may run is
// GameManager::getBossRushLimit, which the wave end reads too.
#include <array>
#include <string>

#include "_scripts/record/GameManager.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// One row per mode, shared by the panel and the HUD button so both use the same thresholds. Row
// order matters: mode numbers are the row index plus one, and the HUD takes the first row as the
// lowest requirement.
struct RushMode {
    const char* hudText;
    // Compared with achHighestWaveValue, and reaching it exactly is enough: a best wave of 250
    // opens the first mode, 249 does not.
    int requiredHighestWave;
    const char* requiredText;
};
// Index = mode - 1.
constexpr std::array<RushMode, 3> kModes{{
    {"<color=lime>Mini</color>", 250, "Wave 250\nRequired"},
    {"<color=lime>Hauler</color>", 1500, "Wave 1500\nRequired"},
    {"<color=lime>Full</color>", 5000, "Wave 5000\nRequired"},
}};

// A rush may start only below its limit wave.
bool pastLimit(const GameManager& gm, const GameManager::BossRushLimit& rush) {
    // The limit wave itself already counts as past: with a limit of 400, wave 399 still qualifies
    // and wave 400 does not.
    return rush.infinite || gm.onWaveNum >= rush.limitWave;
}

}  // namespace

void UIManager::clickedBossRushButton() { openBossRushPanel(); }

// Repaints the whole panel from current state on every call, so activateBossRush can also use it
// as a refresh. The three widget arrays are indexed by kModes row and need an entry for each.
void UIManager::openBossRushPanel() {
    const GameManager& gm = *GameManager::Instance;
    engine::setShown(bossRushPanel, true);
    const GameManager::BossRushLimit rush = gm.getBossRushLimit();
    setText(bossRushPanelDesc,
            "Activate <b>Boss Rush</b> to skip easy early waves for quicker progress and to farm boss energy "
            "quicker.\n\nYou can rush until <b><color=yellow>" +
                std::to_string(NumberRules::truncToInt(rush.reach * 100.0f)) + "%</color> (wave " +
                std::to_string(rush.limitWave) + ")</b> of your last prestiged wave (wave " +
                std::to_string(gm.prestigeLastWave) + ").");
    for (std::size_t k = 0; k < kModes.size(); ++k) {
        // Hidden first because both early continues below skip the line that would set it again.
        engine::setShown(bossRushActiveBgs[k], false);
        engine::Button* button = bossRushActiveButtons[k];
        engine::Text* text = bossRushActiveTexts[k];
        // Tested before the limit, so a locked mode shows its requirement even when the current
        // wave is past the limit too. With a best wave of 1600, the first two rows go on to the
        // limit test and the third asks for 5000.
        if (gm.achHighestWaveValue < kModes[k].requiredHighestWave) {
            disableButton(button, nullptr, text);
            setText(text, kModes[k].requiredText);
            continue;
        }
        if (pastLimit(gm, rush)) {
            disableButton(button, nullptr, text);
            setText(text, "Past Wave Limit");
            continue;
        }
        enableButton(button, nullptr, text);
        const bool running = bossRushActive == static_cast<int>(k) + 1;
        engine::setShown(bossRushActiveBgs[k], running);
        if (engine::Image* image = button != nullptr ? button->gameObject().getComponent<engine::Image>() : nullptr)
            image->sprite = running ? buttonRed : buttonGreen;
        setText(text, running ? "Deactivate" : "Activate");
    }
}

// Works as a toggle: passing the running mode sets 0, meaning none, while another valid number
// replaces the running mode directly. Only the range is checked here; wave requirement and limit
// are applied when the panel is painted.
void UIManager::activateBossRush(int num) {
    if (num < 1 || num > static_cast<int>(kModes.size())) return;
    if (num == bossRushActive) {
        bossRushActive = 0;
        // The panel stays up after switching off, so it is repainted to turn "Deactivate" back
        // into "Activate".
        openBossRushPanel();
    } else {
        bossRushActive = num;
        engine::setShown(bossRushPanel, false);
    }
    updateWavePanel();
}

// Branch order decides the look: locked first, then running, then the limit. A running rush
// therefore stays bright with its check mark even at the limit, and "Max" appears only when none
// is running.
void UIManager::updBossRushButton() {
    const GameManager& gm = *GameManager::Instance;
    const GameManager::BossRushLimit rush = gm.getBossRushLimit();
    // This and dimmed set the same five things, so nothing lingers from the previous state.
    auto bright = [this](const std::string& text, bool running) {
        setColor(bossRushImage, white);
        setColor(bossRushImageIcon, white);
        setColor(bossRushText, white);
        engine::setShown(bossRushActiveCheck, running);
        setText(bossRushText, text);
    };
    auto dimmed = [this](const std::string& text) {
        setColor(bossRushImage, colorWhite125a);
        setColor(bossRushImageIcon, colorWhite125a);
        setColor(bossRushText, colorGreyLight200f);
        engine::setShown(bossRushActiveCheck, false);
        setText(bossRushText, text);
    };
    const std::string limit = "\nW." + std::to_string(rush.limitWave);
    if (gm.achHighestWaveValue < kModes[0].requiredHighestWave)
        dimmed("W." + std::to_string(kModes[0].requiredHighestWave));
    else if (bossRushActive > 0 && bossRushActive <= static_cast<int>(kModes.size()))
        bright(kModes[static_cast<std::size_t>(bossRushActive - 1)].hudText + limit, true);
    else if (!pastLimit(gm, rush))
        bright("<color=yellow>Rush</color>" + limit, false);
    else
        dimmed("Max");
}
