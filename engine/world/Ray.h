#pragma once
#include "engine/core/Math.h"

namespace engine {

// A half line: the points origin + direction * t for t >= 0. Camera rays have a unit direction,
// so t is a distance in world units.
struct Ray {
    Vec3 origin;
    Vec3 direction;
    Vec3 at(float t) const { return origin + direction * t; }
};

}  // namespace engine
