#pragma once
#include "engine/core/Component.h"

// An object that shows for a while: while shown, its time counts down by real time, and at 0 or
// below it hides its own object. The time is not restored when it hides: whoever shows the object
// again sets a new one (the toasts do).
class HideAfterTime : public engine::Component {
public:
    float hideAfterTime = 0.0f;

    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    void update() override;
};
