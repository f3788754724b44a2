/*
 * Swaps the visible game for a panel of text lines and puts it back on request. Enabling the panel
 * hides the main camera and the safe area, silences both audio sources and restarts the idle
 * clock. From then on update redraws the lines as each second is counted, reading the record, the
 * towers and the UI afresh. Escape off the phone and an upward swipe on it both lead to
 * closePanel, which undoes the hiding and deactivates the panel's object.
 */
#include "_scripts/screen/BatterySaverPanel.h"

#include <algorithm>

#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/MusicManager.h"
#include "_scripts/screen/SoundManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Text.h"
#include "engine/world/AudioSource.h"
#include "platform/Culture.h"
#include "platform/Services.h"
#include "platform/services/DeviceFacts.h"

namespace {

std::string yellow(const std::string& label, const std::string& value) {
    return label + "<color=yellow>" + value + "</color>";
}

// Either branch opens one color tag, lime or red, so the single closing tag at the end serves
// both.
std::string onOff(const std::string& label, bool on, const char* yes, const char* no) {
    return label + (on ? std::string("<color=lime>") + yes : std::string("<color=red>") + no) + "</color>";
}

}  // namespace

void BatterySaverPanel::awake() { defineMethod("closePanel", &BatterySaverPanel::closePanel); }

void BatterySaverPanel::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "BatterySaverPanel");
    reader.readComponent("batteryText", batteryText);
    reader.readComponent("waveText", waveText);
    reader.readComponent("hpText", hpText);
    reader.readComponent("highestDpsText", highestDpsText);
    reader.readComponent("goldText", goldText);
    reader.readComponent("energyText", energyText);
    reader.readComponent("bossRushText", bossRushText);
    reader.readComponent("adReadyText", adReadyText);
    reader.readComponent("idleTimeText", idleTimeText);
    reader.readComponent("exitText", exitText);
    reader.finish();
}

// The record's music and sound choices are left as they are: only the sources go quiet.
void BatterySaverPanel::onEnable() {
    if (UIManager* ui = UIManager::Instance) {
        engine::setShown(ui->mainCamera, false);
        engine::setShown(ui->safeArea, false);
    }
    if (engine::AudioSource* music = MusicManager::source()) {
        music->stop();
        music->setEnabled(false);
    }
    if (engine::AudioSource* effects = SoundManager::source()) effects->setEnabled(false);
    // The clock is cleared before the first redraw; otherwise the panel would open showing the
    // idle time of its last use.
    idleTime = 0;
    updTimer = 0.0f;
    updPanel();
}

void BatterySaverPanel::update() {
    updTimer += engine().time.deltaTime;
    if (updTimer >= 1.0f) {
        ++idleTime;
        // Taking off one second instead of zeroing keeps the fraction, so the count does not
        // drift. At most one second is counted per frame: after a 2.5 s frame, 1.5 s stay in the
        // timer and the next frame counts another.
        updTimer -= 1.0f;
        updPanel();
    }
    if (!engine().app.onPhone() && engine().input.keyPressedThisFrame(engine::Key::Escape)) closePanel();
}

void BatterySaverPanel::onPointerDown(const engine::PointerEvent& event) { fingerDown = event.position; }

void BatterySaverPanel::onPointerUp(const engine::PointerEvent& event) {
    fingerUp = event.position;
    if (engine().app.onPhone() && isSwipeUp(fingerDown, fingerUp)) closePanel();
}

// Window y grows downward, so rising means a smaller y: from 500 to 430 is 70 pixels and counts,
// while exactly 60 does not. Sideways movement is ignored.
bool BatterySaverPanel::isSwipeUp(engine::Vec2 down, engine::Vec2 up) { return down.y - up.y > kSwipeUpPixels; }

void BatterySaverPanel::closePanel() {
    UIManager* ui = UIManager::Instance;
    if (ui != nullptr) {
        engine::setShown(ui->mainCamera, true);
        engine::setShown(ui->safeArea, true);
        // The key that ended the saver must not also reach the back key on this frame.
        ui->batterySaverClosedFrame = engine().time.frameCount;
    }
    MusicManager::applyMusicSetting();
    if (engine::AudioSource* effects = SoundManager::source()) effects->setEnabled(true);
    gameObject().setActive(false);
}

std::string BatterySaverPanel::idleTimeLine(int seconds) {
    // For 3,725 s: 3725 / 3600 is 1 h, the remainder 125 / 60 is 2 m, and 5 s are left.
    const int h = seconds / 3600, m = seconds % 3600 / 60, s = seconds % 60;
    if (seconds >= 3600) return std::to_string(h) + "h " + std::to_string(m) + "m " + std::to_string(s) + "s";
    return std::to_string(m) + "m " + std::to_string(s) + "s";
}

void BatterySaverPanel::updPanel() {
    const GameManager* gm = GameManager::Instance;
    // Without a record no line is touched, so the texts keep what they showed before.
    if (gm == nullptr) return;
    const platform::DeviceFacts* device = platform::Services::current().deviceFacts;
    // -1 stands for a battery that cannot be read, and any negative level is shown as 100%.
    // Otherwise the level is a fraction: 0.5 reads "50%".
    const float level = device != nullptr ? device->battery().level : -1.0f;
    engine::setText(batteryText, (level < 0.0f ? std::string("100") : platform::Culture::format(level * 100.0f, "f0")) + "%");
    engine::setText(waveText, yellow("Wave: ", platform::Culture::format(gm->onWaveNum, "n0")));
    engine::setText(hpText, yellow("Enemy HP: ", UIManager::shortNumber(UIManager::shownEnemyHp())));
    // Starting from 0 makes the line read zero when no tower is placed; empty slots and unplaced
    // towers are skipped.
    double highestDps = 0.0;
    if (const TowerManager* towers = TowerManager::Instance)
        for (const Tower* tower : towers->allTowers)
            if (tower != nullptr && tower->isPlaced()) highestDps = std::max(highestDps, tower->useDps);
    engine::setText(highestDpsText, yellow("Highest DPS Monster: ", UIManager::shortNumber(highestDps)));
    engine::setText(goldText, yellow("Gold: ", UIManager::shortNumber(gm->resGold)));
    engine::setText(energyText, yellow("Energy: ", platform::Culture::format(gm->resEnergy, "n0")));
    // With no UI manager the next two lines fall back to "Off" and "No".
    const UIManager* ui = UIManager::Instance;
    engine::setText(bossRushText, onOff("Boss Rush: ", ui != nullptr && ui->bossRushActive > 0, "On", "Off"));
    engine::setText(adReadyText, onOff("Ad is Ready: ", ui != nullptr && ui->videoAdTimer <= 0.0f, "Yes", "No"));
    engine::setText(idleTimeText, yellow("Idle Time: ", idleTimeLine(idleTime)));
    engine::setText(exitText, engine().app.onPhone() ? "Swipe up to unlock." : "Press the ESC key to exit.");
}
