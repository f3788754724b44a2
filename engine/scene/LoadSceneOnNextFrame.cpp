/*
 * Records the frame count in start and lets update ask the engine for the configured scene once
 * that count has grown.
 */
#include "engine/scene/LoadSceneOnNextFrame.h"

#include "engine/core/Engine.h"
#include "engine/core/PropertyReader.h"

namespace engine {

void LoadSceneOnNextFrame::configure(const nlohmann::json& props, SceneBinding& binding) {
    PropertyReader reader(props, binding);
    reader.read("scene", scene_);
    reader.finish();
    if (scene_.empty()) reader.fail("scene", "expected the name of a scene");
}

void LoadSceneOnNextFrame::start() { startFrame_ = engine().time.frameCount; }

void LoadSceneOnNextFrame::update() {
    // Started on frame 10, it returns here during frame 10 and asks on 11.
    if (requested_ || engine().time.frameCount <= startFrame_) return;
    requested_ = true;
    engine().loadScene(scene_);
}

}  // namespace engine
