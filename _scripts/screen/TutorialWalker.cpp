/*
 * Plays the intro and tutorial by sending taps through the engine's input. After each frame
 * `afterFrame` works out the current moment, looks up what to tap, asks `whyNotTappable` whether a
 * tap would arrive, and then taps or waits. Two timers, one since the moment began and one since
 * the last tap, decide when to repeat and when to give up. `stop` ends the walk for good, with the
 * reason in the log.
 */
#include "_scripts/screen/TutorialWalker.h"

#include <array>
#include <optional>
#include <string_view>

#include "_scripts/record/DataManager.h"
#include "_scripts/screen/TutorialTarget.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace {

// Stands for the moment before any step. Step names are put in quotes when compared, so none can
// be mistaken for it.
constexpr const char* kIntro = "the intro";
constexpr const char* kSkipButton = "IntroSkipButton";

// Links a value of `UIManager::tutStep` to a tap. The name must match exactly, since a step not
// found is treated like one without a target.
struct WalkStep {
    std::string_view step;
    // What a player taps at that step; nothing while the game plays the step out.
    std::optional<TutorialTarget> target;
};

// The text panels are looked up by their objects' names through the scene, as a player sees them.
const std::array<WalkStep, 20>& walkSteps() {
    // Built on the first call and then kept, as the targets hold strings. Slot 3 appears twice:
    // tapped empty to build there, later to select the tower for its upgrade.
    static const std::array<WalkStep, 20> steps{{
        {"welcome", TutorialTarget::named("TutWelcomePanel")},
        {"intro", TutorialTarget::named("TutIntroPanel")},
        {"place tower 1", TutorialTarget::slotNum(3)},
        {"build tower 1", TutorialTarget::build("bee")},
        {"spawn enemies", TutorialTarget::named("TutSpawnEnemiesPanel")},
        {"spawn enemies close", std::nullopt},
        {"upgrade tower 1", TutorialTarget::slotNum(3)},
        {"upgrade tower 2", TutorialTarget::named("SelectedTowerUpgButton")},
        {"upgrade tower 3", std::nullopt},
        {"unlock towers 1", TutorialTarget::tab()},
        {"unlock towers 2", TutorialTarget::named("TowerUnlockMenuCell1Buy")},
        {"unlock towers 3", TutorialTarget::named("NewTowersPanelClose")},
        {"unlock towers 4", TutorialTarget::named("TowersMenuClose")},
        {"place tower 2", TutorialTarget::slotNum(4)},
        {"build tower 2", TutorialTarget::build("rabbit")},
        {"aura effects", TutorialTarget::named("TutAuraEffects")},
        {"tower skills", TutorialTarget::named("TutTowerSkills")},
        {"final tips", TutorialTarget::named("TutFinalTips")},
        {"begin game", TutorialTarget::named("TutBeginGame")},
        {"end tutorial", std::nullopt},
    }};
    return steps;
}

// Climbs from the object to its parents; the root itself counts as inside.
bool inSubtree(const engine::GameObject* object, const engine::GameObject& root) {
    for (; object != nullptr; object = object->parent())
        if (object == &root) return true;
    return false;
}

// Why a player could not tap the target now; empty when they could.
std::string whyNotTappable(engine::Engine& engine, const TutorialTarget& target) {
    // The checks go from the most basic cause to the most specific, so the log names the first
    // thing in the way.
    engine::GameObject* object = target.find(engine);
    const auto point = target.screenPoint(engine);
    if (object == nullptr || !point) return target.describe() + " is not on the screen";
    if (const auto* button = object->getComponent<engine::Button>(); button != nullptr && !button->interactable)
        return target.describe() + " takes no taps";
    const auto hit = engine.raycast(*point);
    if (!hit) return "a tap on " + target.describe() + " reaches nothing";
    // The ray may hit a child, such as a label on a button, and that still counts as the target.
    // Anything outside its subtree is an object lying over it.
    if (!inSubtree(hit->object, *object)) return target.describe() + " is covered by \"" + hit->object->name() + "\"";
    return {};
}

}  // namespace

void TutorialWalker::stop(const std::string& why) {
    // Nothing resets this flag, so `afterFrame` returns at its first check from now on.
    stopped_ = true;
    engine::Log::warning("no player: the walk of the tutorial stops at " + moment_ + ": " + why);
}

void TutorialWalker::afterFrame() {
    const DataManager* data = DataManager::Instance;
    const UIManager* ui = UIManager::Instance;
    // Waits until the record is loaded, because `doneTut` decides whether there is anything to
    // walk.
    if (stopped_ || data == nullptr || ui == nullptr || !data->gameIsLoaded || data->doneTut) return;
    if (!announced_) {
        announced_ = true;
        engine::Log::info("no player: the run walks the tutorial");
    }
    const bool inIntro = UIManager::isShown(ui->introScene);
    const std::string moment = inIntro ? std::string(kIntro) : "\"" + ui->tutStep + "\"";
    const float dt = engine_.time.deltaTime;
    // A new moment clears `tapped_`, so its first tap need not wait for the retry delay.
    // `sinceTap_` can keep its old value, as it is read just while `tapped_` is set.
    if (moment != moment_) {
        moment_ = moment;
        sinceMomentBegan_ = 0.0f;
        tapped_ = false;
    } else {
        sinceMomentBegan_ += dt;
        sinceTap_ += dt;
    }

    std::optional<TutorialTarget> target;
    if (inIntro) {
        // One Skip: the intro then ends by itself.
        if (tapped_) return;
        target = TutorialTarget::named(kSkipButton);
    } else {
        const WalkStep* found = nullptr;
        for (const WalkStep& s : walkSteps())
            if (s.step == ui->tutStep) found = &s;
        // Steps the game plays out by itself return before the time limit below, so they may last
        // as long as they need.
        if (found == nullptr || !found->target) return;
        target = found->target;
    }
    // Leaves the last tap half a second to take effect before the next one.
    if (tapped_ && sinceTap_ < kRetrySeconds) return;
    const std::string blocked = whyNotTappable(engine_, *target);
    // Measured from the start of the moment, not from the last tap, so repeated taps do not extend
    // it. An empty `blocked` means the target could be tapped, yet the step stayed the same.
    if (sinceMomentBegan_ > kGiveUpSeconds) {
        stop(blocked.empty() ? "a tap on " + target->describe() + " does not move the tutorial on" : blocked);
        return;
    }
    if (!blocked.empty()) return;
    // The point is present: an empty `blocked` means `screenPoint` gave one earlier in this same
    // call.
    const engine::Vec2 point = *target->screenPoint(engine_);
    engine_.input.pointerDown(point);
    engine_.input.pointerUp(point);
    tapped_ = true;
    sinceTap_ = 0.0f;
}
