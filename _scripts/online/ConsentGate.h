#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "platform/services/ServiceError.h"

// The boot scene's one component: asks the consent service for the player's consent information,
// has it show its form when one is required, and then loads the game scene, in a frame step on
// the main thread. The answers only set a flag; they hold a block shared with the gate, never
// the gate itself, so an answer that comes after the boot scene is gone only logs.
class ConsentGate : public engine::Component {
public:
    static constexpr const char* kGameScene = "GameScene";
    // Real seconds the gate waits for the information answer before it starts the game without
    // it. A form, once asked for, is waited for: the player is reading it.
    static constexpr float kInfoWaitSeconds = 10.0f;

    ~ConsentGate() override;
    void start() override;
    void update() override;

    void OnConsentInfoUpdated(const std::optional<platform::ServiceError>& consentError);

    // What the answers and the frame step share.
    struct Answers {
        bool thread = false;     // an answer asks for the game scene
        bool formAsked = false;  // the information came; the form's answer is awaited
        bool gateGone = false;   // the game scene was asked for, or the gate is gone
    };

private:
    void loadGameScene();

    std::shared_ptr<Answers> answers_ = std::make_shared<Answers>();
    float waitedSeconds_ = 0.0f;
};
