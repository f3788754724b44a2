#pragma once
#include "_scripts/screen/TutorialTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// A tutorial arrow or glow: every drawn frame it puts itself on its target's screen point, moved
// by `offset` canvas units, so it stays right in any window shape and scroll position. While the
// target is not shown it stays where it was.
class TutorialPointer : public engine::Component {
public:
    TutorialTarget target;
    engine::Vec2 offset;

    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    void lateUpdate() override;
};
