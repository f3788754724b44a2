#pragma once
#include <optional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

// Small operations used all over the game: the rounding half up that some formulas use (the rest
// round half to even with std::nearbyint), pinning a screen element over a point of the scene, and
// turning an object smoothly toward a point.
class UtilityMethods {
public:
    // Rounds up when the remainder of x / 1 (with the sign of x) is at least 0.5, down otherwise.
    // For x >= 0 that is half up (2.5 -> 3); a negative x with a fractional part always rounds
    // down (-2.2 -> -3, -0.4 -> -1). Each works in its own precision.
    static float roundFloat(float roundVal);
    static double roundDouble(double roundVal);
    // roundFloat as a 32-bit integer. A value an int cannot hold (infinities, NaN, anything beyond
    // the int range) gives the smallest int.
    static int roundFloatToInt(float roundVal);
    // A stored text as a whole number: digits with an optional sign, blanks around them allowed;
    // none for anything else and for numbers an int cannot hold.
    static std::optional<int> wholeNumber(std::string_view text);

    // Puts the pivot of the UI element on the main camera's screen point of `worldPosition`.
    // Without a main camera nothing happens.
    static void MoveUiElementToWorldPosition(engine::GameObject& uiElement, engine::Vec3 worldPosition);
    // The canvas point the main camera shows `worldPosition` at; none without a main camera.
    static std::optional<engine::Vec2> worldToCanvasPoint(engine::Engine& engine, engine::Vec3 worldPosition);

    // The next yaw (degrees, local) of an object turning toward `target`: the shortest turn from its
    // yaw toward the one that faces the point, by the share frame seconds x 10. An object standing
    // on the point, or right above or below it, keeps its yaw.
    static float SmoothlyLook(const engine::GameObject& fromObject, engine::Vec3 target);
};
