#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Text;
}

// The battery saver: a black cover over the whole canvas with a few live numbers, while the game
// goes on without drawing its world and without sound. The player's music and sound choices stay
// as they are in the record: only the two audio sources are switched off, so a save made while it
// runs keeps them.
class BatterySaverPanel : public engine::Component {
public:
    engine::Text* batteryText = nullptr;
    engine::Text* waveText = nullptr;
    engine::Text* hpText = nullptr;
    engine::Text* highestDpsText = nullptr;
    engine::Text* goldText = nullptr;
    engine::Text* energyText = nullptr;
    engine::Text* bossRushText = nullptr;
    engine::Text* adReadyText = nullptr;
    engine::Text* idleTimeText = nullptr;
    engine::Text* exitText = nullptr;

    // Whole seconds since the saver started.
    int idleTime = 0;
    float updTimer = 0.0f;
    // Where the pointer went down and came up (window pixels, y down).
    engine::Vec2 fingerDown;
    engine::Vec2 fingerUp;

    // A swipe ends the saver when it rises more than this many pixels.
    static constexpr float kSwipeUpPixels = 60.0f;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    // Shown: the saver starts.
    void onEnable() override;
    // The one-second clock, and Escape on the desktop.
    void update() override;
    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;

    // Ends the saver: the world, the menus and the sound come back.
    void closePanel();
    void updPanel();

    // Whether a press from `down` to `up` is a swipe up.
    static bool isSwipeUp(engine::Vec2 down, engine::Vec2 up);
    // "1h 2m 5s" from an hour on, else "59m 59s".
    static std::string idleTimeLine(int seconds);
};
