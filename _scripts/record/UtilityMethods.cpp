/*
 * Rounds numbers, turns a yaw toward a point, places UI elements over points of the scene and
 * reads whole numbers from text. The methods keep no state: the camera, the canvas and the frame
 * time come from the engine on each call.
 */
#include "_scripts/record/UtilityMethods.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"

namespace {
// fmod keeps the sign of x, so a negative x never reaches the ceil branch.
template <class F>
F roundHalfUpTowardFloor(F x) {
    return std::fmod(x, F(1)) >= F(0.5) ? std::ceil(x) : std::floor(x);
}

// The float's value as an int, or the smallest int when it has none (a plain cast would be
// undefined behaviour there).
int toIntOrSmallest(float v) {
    constexpr float kTwoTo31 = 2147483648.0f;
    // Written as a negated range test so that NaN, which fails both comparisons, is caught too.
    // The upper bound is exclusive because 2^31 itself is one past the largest int.
    if (!(v >= -kTwoTo31 && v < kTwoTo31)) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// Brings an angle into -180 to 180. After fmod it lies strictly between -360 and 360, so one
// correction is enough: 350 becomes -10, -190 becomes 170.
float wrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}
}  // namespace

float UtilityMethods::roundFloat(float roundVal) { return roundHalfUpTowardFloor(roundVal); }

double UtilityMethods::roundDouble(double roundVal) { return roundHalfUpTowardFloor(roundVal); }

int UtilityMethods::roundFloatToInt(float roundVal) { return toIntOrSmallest(roundFloat(roundVal)); }

void UtilityMethods::MoveUiElementToWorldPosition(engine::GameObject& uiElement, engine::Vec3 worldPosition) {
    const std::optional<engine::Vec2> target = worldToCanvasPoint(uiElement.scene().engine(), worldPosition);
    if (target) uiElement.rect.anchoredPosition = engine::Canvas::anchoredPositionAt(uiElement, *target);
}

std::optional<engine::Vec2> UtilityMethods::worldToCanvasPoint(engine::Engine& engine, engine::Vec3 worldPosition) {
    const engine::Camera* camera = engine::Camera::main(engine);
    if (!camera) return std::nullopt;
    return engine::Canvas::of(engine).toCanvas(camera->worldToScreen(worldPosition));
}

float UtilityMethods::SmoothlyLook(const engine::GameObject& fromObject, engine::Vec3 target) {
    float yaw = fromObject.transform.yaw;
    engine::Vec3 toTarget = target - fromObject.worldPosition();
    if (toTarget.sqrMagnitude() < 1e-10f) return yaw;
    // Our objects turn about the vertical axis only, so the facing is that of the ground direction.
    if (toTarget.x == 0.0f && toTarget.z == 0.0f) return yaw;
    // With x as the first argument, yaw 0 faces +z and 90 faces +x.
    float facing = std::atan2(toTarget.x, toTarget.z) / engine::degToRad;
    // The upper clamp stops a frame longer than 0.1 s from turning past the target.
    float share = std::clamp(fromObject.scene().engine().time.deltaTime * 10.0f, 0.0f, 1.0f);
    return yaw + wrapDegrees(facing - yaw) * share;
}

std::optional<int> UtilityMethods::wholeNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses text with a tail, such as "12a".
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}
