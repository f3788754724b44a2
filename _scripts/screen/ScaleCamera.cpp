/*
 * Picks the camera's orthographic size from the screen's shape, redoing it in update only when the
 * screen size differs from appliedFor.
 */
#include "_scripts/screen/ScaleCamera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/world/Camera.h"

void ScaleCamera::start() {
    camera = gameObject().getComponent<engine::Camera>();
    if (camera != nullptr) sceneOrthographicSize = camera->orthographicSize;
    apply();
}

void ScaleCamera::update() {
    if (engine().screenSize != appliedFor) apply();
}

void ScaleCamera::apply() {
    appliedFor = engine().screenSize;
    if (camera == nullptr || appliedFor.y <= 0.0f) return;
    // 1080 by 2400 gives 0.45, so narrow; 1080 by 1920 gives 0.5625 and keeps the scene's size.
    const bool narrow = appliedFor.x / appliedFor.y < kNarrowRatio;
    camera->orthographicSize = narrow ? kNarrowOrthographicSize : sceneOrthographicSize;
}
