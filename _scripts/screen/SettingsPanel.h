#pragma once
#include <string>

#include "engine/core/Component.h"

class GameManager;

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
}

// The settings tab of the settings menu: the player's options, written to the record's settings
// at once, except the game speed, which is recomputed only once the panel is no longer shown.
class SettingsPanel : public engine::Component {
public:
    // The ticks that show each option.
    engine::GameObject* musicCheck = nullptr;
    engine::GameObject* soundCheck = nullptr;
    engine::GameObject* qualityCheck = nullptr;
    engine::GameObject* textDamageCheck = nullptr;
    engine::GameObject* textGoldCheck = nullptr;
    engine::GameObject* textExpCheck = nullptr;
    engine::GameObject* textSkillsCheck = nullptr;
    engine::GameObject* particlesCheck = nullptr;
    engine::GameObject* lvlRoundingCheck = nullptr;
    engine::GameObject* scientificCheck = nullptr;
    engine::GameObject* enemySpeedCheck = nullptr;
    engine::GameObject* resHaulersCheck = nullptr;
    engine::Text* volumeText = nullptr;
    engine::Slider* volumeSlider = nullptr;
    engine::Text* batteryUseText = nullptr;
    engine::Text* fpsText = nullptr;
    engine::Slider* speedSlider = nullptr;
    engine::Text* speedCurrText = nullptr;
    engine::Button* saveButton = nullptr;
    engine::Text* saveButtonText = nullptr;
    engine::Text* playerIdText = nullptr;
    // The speed slider moved since the panel was shown.
    bool updatedSpeed = false;
    float refreshTimer = 0.0f;

    static constexpr float kRefreshSeconds = 1.0f;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    // Every check, the volume, the battery use, the frame rate, the speed line, the save button
    // and the player's id as the record has them.
    void updatePanel();
    // The option of that number (the scene's checks and buttons); any other number does nothing.
    void clickedCheckbox(int num);
    void updVolumeSlider();
    void setSpeedSlider();
    void clickedSaveGame();
    void copyPlayerIdText();

    // 1 low, 2 medium, 3 high, 4 or more very high.
    static int batteryUseLevel(bool highQuality, int frameRate, bool phone);
    static std::string batteryUseLine(int level);
    // The frame-rate button's next target; a target it does not know stays.
    static int nextFrameRate(int frameRate, bool phone);
    static std::string volumeLine(float volume);
    static std::string speedLine(GameManager& gm);

private:
    void updSpeedSlider();
};
