#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {

// Asks for its scene (prop "scene") on the frame after its start, so the frame that shows the
// current scene completes first. The boot scene's stand-in until the game's own gate takes over.
class LoadSceneOnNextFrame final : public Component {
public:
    void configure(const nlohmann::json& props, SceneBinding& binding) override;
    void start() override;
    void update() override;

    const std::string& scene() const { return scene_; }

private:
    std::string scene_;
    std::int64_t startFrame_ = 0;
    bool requested_ = false;
};

}  // namespace engine
