/*
 * Turns a screen point into a ray from the main camera and tests it against each active collider
 * of two scenes, keeping the nearest hit; without a main camera there is no hit.
 */
#include "engine/world/WorldRaycaster.h"

#include "engine/core/Engine.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"

namespace engine {

std::optional<RaycastHit> WorldRaycaster::raycast(Engine& engine, Vec2 screenPoint) {
    Camera* camera = Camera::main(engine);
    if (!camera) return std::nullopt;
    return cast(engine, camera->screenPointToRay(screenPoint));
}

std::optional<RaycastHit> WorldRaycaster::cast(Engine& engine, const Ray& ray) {
    std::optional<RaycastHit> nearest;
    for (Scene* scene : {&engine.persistentScene(), &engine.activeScene()}) {
        for (Component* c : scene->componentsInOrder()) {
            auto* collider = dynamic_cast<Collider*>(c);
            if (!collider || !collider->isActiveAndEnabled()) continue;
            auto t = collider->intersect(ray);
            // The <= lets a later collider replace an equally distant one, so the order of the two
            // scenes above matters.
            if (t && (!nearest || *t <= nearest->distance)) nearest = RaycastHit{&collider->gameObject(), *t, ray.at(*t)};
        }
    }
    return nearest;
}

}  // namespace engine
