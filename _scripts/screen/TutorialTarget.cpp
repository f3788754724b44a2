/*
 * Resolves a tutorial target to a live object and to a point on the screen. `read` fills the
 * struct from scene data and insists on one kind of target. `find` looks the object up again on
 * each call and returns it just when it is shown, and `screenPoint` builds on `find` to give a tap
 * position. Nothing is cached, so the answer follows menus that open, close or scroll. `find` and
 * `describe` test the kinds in the same order, which must stay in step.
 */
#include "_scripts/screen/TutorialTarget.h"

#include <functional>

#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerPlacement.h"
#include "_scripts/menus/TowerMenuCellMax.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"

namespace {

// The shown full cell of that tower: the collection lists each tower in a full and a folded form,
// and only a shown one can be tapped.
engine::GameObject* shownBuildButton(engine::Engine& engine, const std::string& towerId) {
    // The first match in depth-first order wins; once it is set, the remaining visits return at
    // once.
    engine::GameObject* found = nullptr;
    // Held in a `std::function` because the lambda has to call itself. An inactive object ends its
    // branch, so nothing below a closed menu is searched.
    std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& o) {
        if (found != nullptr || !o.activeInHierarchy()) return;
        // A cell whose own button is hidden does not match, and the search goes on through its
        // children.
        if (const auto* cell = o.getComponent<TowerMenuCellMax>();
            cell != nullptr && cell->thisTower != nullptr && cell->thisTower->towerInfo.towerId == towerId &&
            cell->buildButton != nullptr && cell->buildButton->activeInHierarchy()) {
            found = cell->buildButton;
            return;
        }
        for (engine::GameObject* child : o.children()) visit(*child);
    };
    for (engine::GameObject* root : engine.activeScene().roots()) visit(*root);
    return found;
}

// Accepts null, so lookups that may fail can be passed straight in.
engine::GameObject* shown(engine::GameObject* object) {
    return object != nullptr && object->activeInHierarchy() ? object : nullptr;
}

}  // namespace

TutorialTarget TutorialTarget::read(engine::PropertyReader& props) {
    TutorialTarget target;
    props.read("slot", target.slot, engine::PropertyReader::Range::NonNegative);
    props.read("towersTab", target.towersTab);
    props.read("buildTower", target.buildTower);
    props.read("target", target.object);
    // Each condition adds 0 or 1. Slot 3 alone gives 1 and passes; slot 3 with a tower id gives 2
    // and fails. Slot 0 counts as not given, which is why slots start at 1.
    const int kinds = (target.slot > 0) + target.towersTab + !target.buildTower.empty() + !target.object.empty();
    if (kinds != 1) props.fail("target", "needs exactly one of slot (from 1), towersTab, buildTower and target");
    return target;
}

engine::GameObject* TutorialTarget::find(engine::Engine& engine) const {
    if (slot > 0) {
        const TowerManager* towers = TowerManager::Instance;
        // A missing manager and an unknown slot end the same way, as a target that is not shown.
        const TowerPlacement* placement = towers != nullptr ? towers->towerSlot(slot) : nullptr;
        return placement != nullptr ? shown(&placement->gameObject()) : nullptr;
    }
    if (towersTab) {
        const UIManager* ui = UIManager::Instance;
        return ui != nullptr && ui->mainMenuTowersImage != nullptr ? shown(&ui->mainMenuTowersImage->gameObject()) : nullptr;
    }
    if (!buildTower.empty()) return shownBuildButton(engine, buildTower);
    return shown(engine.find(object));
}

std::optional<engine::Vec2> TutorialTarget::screenPoint(engine::Engine& engine) const {
    const engine::GameObject* target = find(engine);
    if (target == nullptr) return std::nullopt;
    // Interface objects are placed by their rectangle: one at x 100 with width 40 gives 120.
    // Others have a world position and need the camera.
    if (target->hasRect) {
        const engine::Rect r = engine::Canvas::of(engine).screenRectOf(*target);
        return engine::Vec2{r.x + r.w / 2.0f, r.y + r.h / 2.0f};
    }
    const engine::Camera* camera = engine::Camera::main(engine);
    // Here an object is found but has no point, so callers must check the point as well as `find`.
    if (camera == nullptr) return std::nullopt;
    return camera->worldToScreen(target->worldPosition());
}

std::string TutorialTarget::describe() const {
    // Used inside sentences of the log, hence the lower case and the missing full stop.
    if (slot > 0) return "slot " + std::to_string(slot);
    if (towersTab) return "the towers tab";
    if (!buildTower.empty()) return buildTower + "'s Build button";
    return "\"" + object + "\"";
}
