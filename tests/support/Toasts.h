#pragma once
// The main screen's three toast slots as tests read them, and a stand-in stack for the tests
// that build their managers by hand instead of loading the game's scene.
#include <array>
#include <string>

class UIManager;

namespace engine {
class Scene;
}

struct Toast {
    std::string desc;
    std::string icon;
    std::string bonusText;
    float hideAfterTime = 0.0f;
    bool shown = false;  // the slot's own flag
};

// Slot 1 (the newest) first; an unbound slot reads empty and hidden.
std::array<Toast, 3> toastsOf(const UIManager& ui);
// Makes three hidden toast slots (a panel with its description, icon and bonus text each) on the
// scene and binds them to the main screen.
void addToastSlots(engine::Scene& scene, UIManager& ui);
