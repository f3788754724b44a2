#pragma once
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

// Turns the object about the vertical axis so that it faces `point` seen at its own height. A point
// straight above or below it leaves it as it is.
void faceTowards(engine::GameObject& object, engine::Vec3 point);
