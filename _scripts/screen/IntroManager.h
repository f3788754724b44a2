#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class GameObject;
class Text;
}

// The 45-second intro a new player sees over a dark canvas before the board: captions that fade
// in and out, then the title card; Skip jumps to the title card, Mute switches music and sounds.
// It sits on UIManager.introScene, so hiding that object ends its frame work.
class IntroManager : public engine::Component {
public:
    static constexpr float kLength = 45.0f;
    // Skip lands here: the title card's last two seconds.
    static constexpr float kSkipTo = 43.0f;

    engine::Animator* animator = nullptr;  // on this object: "play" the whole intro, "skip" its end
    engine::GameObject* muteCheck = nullptr;
    // Seconds since the intro began.
    float timer = 0.0f;
    // Each caption shows for its part of the intro; the title from its start to the end.
    std::vector<engine::Text*> captions;
    engine::Text* title = nullptr;
    static constexpr float kCaptionSeconds = 10.0f;
    static constexpr float kTitleFrom = 40.0f;
    static constexpr float kFadeSeconds = 1.0f;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    // Shown: the captions take the timer's looks before the first frame draws them.
    void onEnable() override;
    void update() override;

    void clickedSkip();
    void clickedMute();

private:
    void showCaptions();
    void endIntro();
};
