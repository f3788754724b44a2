/*
 * Shows the record's settings and writes the player's changes back to GameManager. Checks and
 * option buttons go through clickedCheckbox, which finds their number in the kCheckboxes table,
 * flips the setting, runs the row's action and redraws through updatePanel. The sliders have
 * handlers of their own: the volume reaches the audio sources at once, while the speed slider
 * stores its value and sets updatedSpeed, which onDisable later acts on. While the panel is shown,
 * update redraws the speed line about once a second.
 */
#include "_scripts/screen/SettingsPanel.h"

#include <array>

#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/MusicManager.h"
#include "_scripts/screen/SoundManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/world/AudioSource.h"
#include "platform/Culture.h"

namespace {

// What a check does besides flipping its setting.
void applyMusic(GameManager&) { MusicManager::applyMusicSetting(); }

void applySounds(GameManager& gm) {
    if (engine::AudioSource* effects = SoundManager::source()) effects->setEnabled(gm.settingsSounds);
}

// The HUD's counters and enemy health change their number form with the scientific notation.
void redrawHudNumbers(GameManager&) {
    if (UIManager* ui = UIManager::Instance) {
        ui->updateResPanel();
        ui->updateWavePanel();
    }
}

// The renderer reads the level; the loop never waits for vertical sync, so there is nothing to
// switch off for it.
void applyQuality(GameManager& gm) { engine::Engine::current().app.qualityLevel = gm.settingsHighQuality ? 1 : 0; }

void showOptOut(GameManager&) {
    if (UIManager* ui = UIManager::Instance) engine::setShown(ui->ccpaPanel, true);
}

void startBatterySaver(GameManager&) {
    UIManager* ui = UIManager::Instance;
    if (ui == nullptr) return;
    ui->exitMainMenu();
    engine::setShown(ui->batterySaverCover, true);
}

// The step starts from the running target, not from the stored settingsFps; both hold the same
// value afterwards.
void cycleFrameRate(GameManager& gm) {
    engine::AppInfo& app = engine::Engine::current().app;
    gm.settingsFps = SettingsPanel::nextFrameRate(app.targetFrameRate, app.onPhone());
    app.targetFrameRate = gm.settingsFps;
}

// One option of the panel. The pointers to members let one table serve both directions:
// updatePanel reads the setting into the tick, clickedCheckbox flips it.
struct CheckboxRow {
    int num;
    // The setting the check flips and the tick that shows it; none for the buttons.
    bool GameManager::*setting;
    engine::GameObject* SettingsPanel::*check;
    void (*action)(GameManager&);
};

// Rows are found by num, not by position, so gaps such as 2 and 4 do not matter, but each num must
// be unique: the search stops at the first match. A row with a check needs a setting too, because
// updatePanel tests only check before it reads setting.
constexpr std::array<CheckboxRow, 15> kCheckboxes{{
    {0, &GameManager::settingsMusic, &SettingsPanel::musicCheck, applyMusic},
    {1, &GameManager::settingsSounds, &SettingsPanel::soundCheck, applySounds},
    {3, &GameManager::settingsParticleEffects, &SettingsPanel::particlesCheck, nullptr},
    {5, &GameManager::settingsLvlRounding, &SettingsPanel::lvlRoundingCheck, nullptr},
    {6, &GameManager::settingsScientificNotation, &SettingsPanel::scientificCheck, redrawHudNumbers},
    {7, nullptr, nullptr, showOptOut},
    {8, &GameManager::settingsHighQuality, &SettingsPanel::qualityCheck, applyQuality},
    {9, nullptr, nullptr, startBatterySaver},
    {10, nullptr, nullptr, cycleFrameRate},
    {11, &GameManager::settingsEnemySpeed, &SettingsPanel::enemySpeedCheck, nullptr},
    {12, &GameManager::settingsResHaulers, &SettingsPanel::resHaulersCheck, nullptr},
    {21, &GameManager::settingsTextDamage, &SettingsPanel::textDamageCheck, nullptr},
    {22, &GameManager::settingsTextGoldDrop, &SettingsPanel::textGoldCheck, nullptr},
    {23, &GameManager::settingsTextKillExp, &SettingsPanel::textExpCheck, nullptr},
    {24, &GameManager::settingsTextSkills, &SettingsPanel::textSkillsCheck, nullptr},
}};

std::string n0(double value) { return platform::Culture::format(value, "n0"); }

}  // namespace

void SettingsPanel::awake() {
    defineMethod("clickedCheckbox", &SettingsPanel::clickedCheckbox);
    defineMethod("updVolumeSlider", &SettingsPanel::updVolumeSlider);
    defineMethod("setSpeedSlider", &SettingsPanel::setSpeedSlider);
    defineMethod("clickedSaveGame", &SettingsPanel::clickedSaveGame);
    defineMethod("copyPlayerIdText", &SettingsPanel::copyPlayerIdText);
}

void SettingsPanel::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "SettingsPanel");
    reader.read("musicCheck", musicCheck);
    reader.read("soundCheck", soundCheck);
    reader.read("qualityCheck", qualityCheck);
    reader.read("textDamageCheck", textDamageCheck);
    reader.read("textGoldCheck", textGoldCheck);
    reader.read("textExpCheck", textExpCheck);
    reader.read("textSkillsCheck", textSkillsCheck);
    reader.read("particlesCheck", particlesCheck);
    reader.read("lvlRoundingCheck", lvlRoundingCheck);
    reader.read("scientificCheck", scientificCheck);
    reader.read("enemySpeedCheck", enemySpeedCheck);
    reader.read("resHaulersCheck", resHaulersCheck);
    reader.readComponent("volumeText", volumeText);
    reader.readComponent("volumeSlider", volumeSlider);
    reader.readComponent("batteryUseText", batteryUseText);
    reader.readComponent("fpsText", fpsText);
    reader.readComponent("speedSlider", speedSlider);
    reader.readComponent("speedCurrText", speedCurrText);
    reader.readComponent("saveButton", saveButton);
    reader.readComponent("saveButtonText", saveButtonText);
    reader.readComponent("playerIdText", playerIdText);
    reader.finish();
}

void SettingsPanel::onEnable() {
    refreshTimer = 0.0f;
    updatePanel();
}

// Hidden (its menu closed, or the battery saver started): the speed the slider chose takes effect.
void SettingsPanel::onDisable() {
    // Without a GameManager the flag stays set, so the change is left for a later hide. The new
    // game speed is set before the tower stats are recomputed.
    if (!updatedSpeed || GameManager::Instance == nullptr) return;
    updatedSpeed = false;
    GameManager::Instance->setGameSpeed();
    if (TowerManager::Instance != nullptr) TowerManager::Instance->updAllTowerStats();
}

void SettingsPanel::update() {
    refreshTimer += engine().time.deltaTime;
    if (refreshTimer < kRefreshSeconds) return;
    // Starts again from zero, dropping any excess, so timed redraws are at least a second apart.
    refreshTimer = 0.0f;
    updSpeedSlider();
}

// On a phone the two rate steps add up: high quality at 90 gives 1 + 1 + 1 + 2 = 5. On a desktop
// high quality at 90 or 120 gives 3, and 60 adds nothing.
int SettingsPanel::batteryUseLevel(bool highQuality, int frameRate, bool phone) {
    int level = 1 + (highQuality ? 1 : 0);
    if (phone) {
        if (frameRate >= 60) level += 1;
        if (frameRate >= 90) level += 2;
    } else if (frameRate >= 90) {
        level += 1;
    }
    return level;
}

std::string SettingsPanel::batteryUseLine(int level) {
    static constexpr std::array<const char*, 4> kWords{"<color=lime>Low", "<color=yellow>Medium", "<color=#800000ff>High",
                                                       "<color=#400000ff>Very High"};
    // Levels 1 to 4 map to indexes 0 to 3; anything outside is clamped, so the phone's 5 reads
    // "Very High" and 0 reads "Low".
    const int index = level < 1 ? 0 : level > 4 ? 3 : level - 1;
    return std::string("Battery / CPU Usage: <b>") + kWords[static_cast<std::size_t>(index)] + "</color></b>";
}

// A desktop goes round 30, 60, 90, 120 and back to 30; a phone alternates between 30 and 60. A
// phone already at 90 still steps to 120 and then 30, since only the step from 60 looks at phone.
int SettingsPanel::nextFrameRate(int frameRate, bool phone) {
    switch (frameRate) {
        case 30: return 60;
        case 60: return phone ? 30 : 90;
        case 90: return 120;
        case 120: return 30;
        default: return frameRate;
    }
}

// volume is a fraction: 0.5 becomes "Master Volume (50%)".
std::string SettingsPanel::volumeLine(float volume) {
    return "Master Volume (" + platform::Culture::format(volume * 100.0f, "f0") + "%)";
}

// The bonus is a multiplier, of which the text shows the part above 1: a slider at 0.5 with a
// bonus of 1.25 reads "50% (+25% GS)", the bracket in yellow.
std::string SettingsPanel::speedLine(GameManager& gm) {
    const float bonus = gm.getGameSpeedBonus(gm.gameSpeedSlider);
    return n0(gm.gameSpeedSlider * 100.0f) + "% <color=yellow>(+" + n0(bonus * 100.0f - 100.0f) + "% GS)</color>";
}

// Also brings the save button back to a bright "Save", so a click on a check after saving clears
// "Saved".
void SettingsPanel::updatePanel() {
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr) return;
    for (const CheckboxRow& row : kCheckboxes)
        if (row.check != nullptr) engine::setShown(this->*row.check, gm->*row.setting);
    if (volumeSlider != nullptr) volumeSlider->setValue(gm->settingsVolume);
    engine::setText(volumeText, volumeLine(gm->settingsVolume));
    const int frameRate = engine().app.targetFrameRate;
    engine::setText(batteryUseText, batteryUseLine(batteryUseLevel(gm->settingsHighQuality, frameRate, engine().app.onPhone())));
    engine::setText(fpsText, "<size=36>" + std::to_string(frameRate) + "</size>\nFPS");
    updSpeedSlider();
    if (UIManager* ui = UIManager::Instance) ui->enableButton(saveButton, nullptr, saveButtonText);
    engine::setText(saveButtonText, "Save");
    const std::string id = gm->playerId.empty() ? "N/A" : gm->playerId;
    // The player's name goes through RichText::literal because it lands between colour tags in a
    // label that reads markup.
    engine::setText(playerIdText, "Username:<b><color=yellow>" + engine::RichText::literal(gm->playerName) +
                                      "</color></b>\nPlayed ID:<b><color=yellow>" + id +
                                      "</color></b>");
}

void SettingsPanel::clickedCheckbox(int num) {
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr) return;
    for (const CheckboxRow& row : kCheckboxes) {
        if (row.num != num) continue;
        if (row.setting != nullptr) gm->*row.setting = !(gm->*row.setting);
        // Runs after the flip, so the action sees the new value: number 0 turns settingsMusic off,
        // then applyMusic stops the music.
        if (row.action != nullptr) row.action(*gm);
        break;
    }
    // Runs for an unknown number as well, and picks up what an action changed, such as the frame
    // rate.
    updatePanel();
}

void SettingsPanel::updVolumeSlider() {
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr || volumeSlider == nullptr) return;
    gm->settingsVolume = volumeSlider->value();
    engine::setText(volumeText, volumeLine(gm->settingsVolume));
    // Either source is null when its manager does not exist or found no AudioSource.
    for (engine::AudioSource* source : {MusicManager::source(), SoundManager::source()})
        if (source != nullptr) source->setVolume(gm->settingsVolume);
}

void SettingsPanel::setSpeedSlider() {
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr || speedSlider == nullptr) return;
    gm->gameSpeedSlider = speedSlider->value();
    // Nothing here recomputes the speed while the slider moves; the flag leaves that to onDisable.
    updatedSpeed = true;
    updSpeedSlider();
}

void SettingsPanel::updSpeedSlider() {
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr) return;
    // Puts the record's value back into the slider, so the slider and the line agree even if the
    // setting changed elsewhere.
    if (speedSlider != nullptr) speedSlider->setValue(gm->gameSpeedSlider);
    engine::setText(speedCurrText, speedLine(*gm));
}

// "Saved" only when the device copy is on the disk; a save that wrote nothing keeps the button
// bright, so the player can try again.
void SettingsPanel::clickedSaveGame() {
    DataManager* data = DataManager::Instance;
    // A missing DataManager counts as a failed save.
    const bool saved = data != nullptr && data->saveData(true);
    UIManager* ui = UIManager::Instance;
    if (saved) {
        if (ui != nullptr) ui->disableButton(saveButton, nullptr, saveButtonText);
        engine::setText(saveButtonText, "Saved");
    } else {
        if (ui != nullptr) ui->enableButton(saveButton, nullptr, saveButtonText);
        engine::setText(saveButtonText, "Save failed");
    }
}

void SettingsPanel::copyPlayerIdText() {
    const GameManager* gm = GameManager::Instance;
    // The panel shows "N/A" for an empty id, but that is not copied and no message appears.
    if (gm == nullptr || gm->playerId.empty()) return;
    engine().app.clipboard = gm->playerId;
    UIManager::notifyOnScreen("Player ID copied.", &UIManager::infoSprite, "");
}
