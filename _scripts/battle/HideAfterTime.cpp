/*
 * Takes each frame's length off one countdown, so an object shown again with 0 or less left hides
 * at its first update.
 */
#include "_scripts/battle/HideAfterTime.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"

void HideAfterTime::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "HideAfterTime");
    reader.read("hideAfterTime", hideAfterTime);
    reader.finish();
}

void HideAfterTime::update() {
    hideAfterTime -= engine().time.deltaTime;
    if (hideAfterTime <= 0.0f) gameObject().setActive(false);
}
