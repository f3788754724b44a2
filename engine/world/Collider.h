#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/world/Ray.h"

namespace engine {

// A shape that pointer rays can hit; the object it sits on receives the pointer callbacks.
// Only objects that should take taps carry one.
class Collider : public Component {
public:
    // Distance along the ray to the first point of the shape, or none when the ray misses.
    virtual std::optional<float> intersect(const Ray& ray) const = 0;
};

}  // namespace engine
