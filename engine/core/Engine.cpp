/*
 * Drives the frames of two scenes, a persistent one and an active one that can be replaced.
 * runFrame starts components, then runs the hook passes, pointer dispatch, scheduler and renderer
 * in a fixed order, and changes scene last. The passes walk lists built by hookLists, which are
 * rebuilt when either scene's version changes. The counter activations_ tells a pass whether its
 * remembered runnable components still hold, and startsMayBePending_ tells runStarts whether there
 * is anything to look for.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/SoundBank.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}

// Engines nest: the new one becomes current and remembers the one before it, which the destructor
// puts back. It becomes current only after both scenes have been brought to life.
Engine::Engine()
    : persistent_(std::make_unique<Scene>(*this, "DontDestroyOnLoad")),
      active_(std::make_unique<Scene>(*this, "Empty")),
      renderer_(std::make_unique<HeadlessRenderer>()),
      audio_(std::make_unique<RecordingAudio>()),
      sounds_(std::make_shared<const SoundBank>()),
      previous_(g_current) {
    persistent_->bringToLife();
    active_->bringToLife();
    g_current = this;
}

Engine::~Engine() {
    // Scenes go before the scheduler they unregister from.
    active_.reset();
    persistent_.reset();
    g_current = previous_;
}

Engine& Engine::current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

bool Engine::hasCurrent() { return g_current != nullptr; }

void Engine::setActiveScene(std::unique_ptr<Scene> scene) {
    // The pressed object may belong to the scene about to be freed.
    pressed_ = nullptr;
    // A new scene can sit where a freed one was, with the same version: never trust the cache.
    hookLists_.reset();
    active_ = std::move(scene);
    active_->bringToLife();
}

void Engine::dontDestroyOnLoad(GameObject& root) {
    if (&root.scene() == persistent_.get()) return;
    root.scene().moveRootTo(root, *persistent_);
}

GameObject* Engine::find(const std::string& name) const {
    if (auto* o = active_->find(name)) return o;
    return persistent_->find(name);
}

// The factory builds the new scene while the old one is still active; the swap comes only after it
// returns.
void Engine::loadSceneNow(const std::string& name) {
    if (!sceneFactory_) throw std::logic_error("no scene factory installed to load \"" + name + "\"");
    auto scene = sceneFactory_(*this, name);
    setActiveScene(std::move(scene));
}

void Engine::addRaycaster(std::unique_ptr<Raycaster> raycaster) { raycasters_.push_back(std::move(raycaster)); }

// The first raycaster with a hit wins and later ones are not asked, so the order of adding decides
// what covers what.
std::optional<RaycastHit> Engine::raycast(Vec2 screenPoint) {
    for (auto& r : raycasters_)
        if (auto hit = r->raycast(*this, screenPoint)) return hit;
    return std::nullopt;
}

bool Engine::isPointerOverUi(Vec2 screenPoint) {
    for (auto& r : raycasters_)
        if (r->isUi() && r->raycast(*this, screenPoint)) return true;
    return false;
}

std::shared_ptr<const Engine::HookLists> Engine::hookLists() {
    if (hookLists_ && orderVersionA_ == persistent_->version() && orderVersionB_ == active_->version())
        return hookLists_;
    std::vector<Component*> order = persistent_->componentsInOrder();
    const auto& b = active_->componentsInOrder();
    order.insert(order.end(), b.begin(), b.end());
    // The stable sort keeps persistent components before active ones, and scene order within each,
    // where orders are equal. Persistent orders 0, 5 and active orders -1, 0 give active -1,
    // persistent 0, active 0, persistent 5.
    std::stable_sort(order.begin(), order.end(),
                     [](Component* x, Component* y) { return x->executionOrder() < y->executionOrder(); });
    auto lists = std::make_shared<HookLists>();
    for (Component* c : order) {
        const HookMask h = c->hooks();
        // A type with only an update still goes into the start list, because the per-frame passes
        // skip a component until started_ is set, and runStarts sets it.
        if (h & hook::perFrame) lists->starts.push_back(c);
        if (h & hook::fixedUpdate) lists->fixedUpdates.all.push_back(c);
        if (h & hook::update) lists->updates.all.push_back(c);
        if (h & hook::lateUpdate) lists->lateUpdates.all.push_back(c);
        if (h & hook::applicationPause) lists->applicationPauses.all.push_back(c);
        if (h & hook::applicationQuit) lists->applicationQuits.all.push_back(c);
    }
    unstarted_.clear();
    for (Component* c : lists->starts)
        if (!c->started_) unstarted_.push_back(c);
    hookLists_ = std::move(lists);
    orderVersionA_ = persistent_->version();
    orderVersionB_ = active_->version();
    // New components, or a new scene: some may be ready to start.
    startsMayBePending_ = true;
    return hookLists_;
}

// A component enabled after this frame's starts waits for the next frame's: it never gets an
// update or late update before its start.
template <class Call>
void Engine::runPass(HookList HookLists::*member, bool startedOnly, std::string_view hookName, Call call) {
    const auto lists = hookLists();
    const HookList& list = (*lists).*member;
    const auto runs = [startedOnly](const Component* c) { return (c->started_ || !startedOnly) && c->isActiveAndEnabled(); };
    const auto run = [&](Component* c) {
        if (runs(c)) callbackErrors.run(c, hookName, [&] { call(*c); });
    };
    // Indices are collected again only after something was switched on or started. Switching off
    // does not raise the count, so the list may hold too many entries but misses none.
    if (list.runnableAt != activations_) {
        list.runnable.clear();
        for (std::uint32_t i = 0; i < list.all.size(); ++i)
            if (runs(list.all[i])) list.runnable.push_back(i);
        list.runnableAt = activations_;
    }
    // Walks the short list until a callback raises the count, then goes on through the full list
    // from the next index. With five components and runnable 0 and 3, a callback of 0 that enables
    // 2 sets rest to 1, so 1 to 4 are asked and 2 still runs in this pass. One enabled at an index
    // already passed waits for the next pass.
    const std::uint64_t at = activations_;
    std::size_t rest = list.all.size();
    for (std::uint32_t i : list.runnable) {
        run(list.all[i]);  // asks again: an earlier callback may have switched it off
        if (activations_ != at) {
            rest = i + 1;
            break;
        }
    }
    for (std::size_t i = rest; i < list.all.size(); ++i) run(list.all[i]);
}

// A start pass visits the components not started yet, in update order. Between passes only the
// activation of one of them (or new lists) can make one startable, so a frame without any skips
// the walk.
void Engine::runStarts() {
    const auto lists = hookLists();
    if (!startsMayBePending_) return;
    // Cleared before the walk, so a component that a start callback activates sets it again for
    // the next start pass.
    startsMayBePending_ = false;
    // Taken out while starts run: one that changes the tree makes new lists, with their own.
    std::vector<Component*> pending = std::move(unstarted_);
    unstarted_.clear();
    for (Component* c : pending) {
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        // Marked before the call, so a start that throws is not tried again.
        c->started_ = true;
        // A started component can now run in the per-frame passes, so their remembered indices
        // must be collected again.
        ++activations_;
        if (c->hooks() & hook::start) callbackErrors.run(c, "start", [c] { c->start(); });
    }
    // If the lists were replaced meanwhile, the old leftovers must not overwrite the unstarted
    // list that belongs to the new ones.
    if (hookLists_ != lists) return;
    std::erase_if(pending, [](const Component* c) { return c->started_; });
    unstarted_ = std::move(pending);
}

namespace {
// Calls `call` on each active component of `target`, from a copy of the list, because a callback
// may change the object.
template <class Call>
void forEachActiveComponent(CallbackErrors& errors, GameObject& target, std::string_view name, Call call) {
    std::vector<Component*> comps;
    for (auto& c : target.components()) comps.push_back(c.get());
    for (auto* c : comps)
        if (c->isActiveAndEnabled()) errors.run(c, name, [&] { call(*c); });
}

void sendPointer(CallbackErrors& errors, GameObject* target, void (Component::*callback)(const PointerEvent&),
                 std::string_view name, const PointerEvent& ev) {
    if (!target || !target->activeInHierarchy()) return;
    forEachActiveComponent(errors, *target, name, [&](Component& c) { (c.*callback)(ev); });
}
}  // namespace

void Engine::dispatchPointer() {
    for (const auto& e : input.pointerEventsThisFrame()) {
        PointerEvent ev{e.position, pressPosition_, e.position - lastPointer_, pressed_};
        lastPointer_ = e.position;
        switch (e.action) {
            case Input::PointerAction::Down: {
                auto hit = raycast(e.position);
                pressed_ = hit ? hit->object : nullptr;
                // The event was filled from the previous press, so a down replaces its press
                // position and object and has no delta.
                pressPosition_ = lastDragPosition_ = e.position;
                ev.pressPosition = e.position;
                ev.pressed = pressed_;
                ev.delta = {};
                sendPointer(callbackErrors, pressed_, &Component::onPointerDown, "onPointerDown", ev);
                break;
            }
            case Input::PointerAction::Move:
                break;  // drags are sent once per frame below
            case Input::PointerAction::Up: {
                // Cleared before the callbacks, which therefore see no pressed object on the
                // engine; the event still carries it.
                GameObject* was = std::exchange(pressed_, nullptr);
                sendPointer(callbackErrors, was, &Component::onPointerUp, "onPointerUp", ev);
                // Picked again after onPointerUp, so a callback that hides or covers the object
                // also prevents its click.
                auto hit = raycast(e.position);
                if (was && hit && hit->object == was) sendPointer(callbackErrors, was, &Component::onPointerClick, "onPointerClick", ev);
                break;
            }
        }
    }
    // One drag per frame covers all its moves: a press at x 10 followed by moves to 14 and 20
    // gives a single delta of 10. A pointer held still gives a drag with zero delta.
    if (pressed_ && input.pointerHeld()) {
        Vec2 at = input.pointerPosition();
        PointerEvent ev{at, pressPosition_, at - lastDragPosition_, pressed_};
        lastDragPosition_ = at;
        sendPointer(callbackErrors, pressed_, &Component::onDrag, "onDrag", ev);
    }
}

void Engine::dispatchWheel() {
    for (const auto& wheel : input.wheelEventsThisFrame()) {
        auto hit = raycast(wheel.position);
        bool taken = false;
        for (GameObject* o = hit ? hit->object : nullptr; o && o->activeInHierarchy() && !taken; o = o->parent())
            forEachActiveComponent(callbackErrors, *o, "onWheel", [&](Component& c) { taken = c.onWheel(wheel) || taken; });
    }
}

void Engine::runFrame(float realDeltaSeconds) {
    // Makes this engine current for the frame and puts the outer one back at the end, so one
    // engine can run a frame while another is current.
    Engine* outer = std::exchange(g_current, this);
    // A negative delta counts as zero, so game time never runs backwards.
    time.deltaTime = std::clamp(realDeltaSeconds, 0.0f, Time::maxDeltaTime);
    time.time += time.deltaTime;
    ++time.frameCount;

    input.beginFrame();
    mainThread.drain([this](std::exception_ptr error) { callbackErrors.report(nullptr, "a main-thread callback", error); });

    runStarts();
    time.fixedAccumulator += time.deltaTime;
    int steps = 0;
    // With 0.05 s accumulated, two steps of 0.02 s run and about 0.01 s stays for the next frame.
    while (time.fixedAccumulator >= Time::fixedDeltaTime && steps < Time::maxFixedStepsPerFrame) {
        time.fixedAccumulator -= Time::fixedDeltaTime;
        time.fixedTime += Time::fixedDeltaTime;
        ++steps;
        runPass(&HookLists::fixedUpdates, true, "fixedUpdate", [](Component& c) { c.fixedUpdate(); });
    }
    // A frame too long for the cap loses the rest instead of spiralling; carrying a step's worth
    // over would hand the next frame a step for time that was dropped.
    if (steps == Time::maxFixedStepsPerFrame) time.fixedAccumulator = 0.0f;

    dispatchPointer();
    dispatchWheel();

    // Catches components that fixed steps or pointer callbacks enabled, so they get their update
    // in this same frame.
    runStarts();
    runPass(&HookLists::updates, true, "update", [](Component& c) { c.update(); });

    scheduler.run(time.time, &callbackErrors);

    runPass(&HookLists::lateUpdates, true, "lateUpdate", [](Component& c) { c.lateUpdate(); });

    renderer_->render(*this);

    if (pendingScene_) {
        std::string name = std::move(*pendingScene_);
        // Emptied before the load, so a scene requested while the new one is being built is kept
        // for the end of the next frame.
        pendingScene_.reset();
        loadSceneNow(name);
    }
    g_current = outer;
}

void Engine::sendApplicationPause(bool paused) {
    // Passing false also reaches active components that have not started yet.
    runPass(&HookLists::applicationPauses, false, "onApplicationPause",
            [paused](Component& c) { c.onApplicationPause(paused); });
}

void Engine::sendApplicationQuit() {
    runPass(&HookLists::applicationQuits, false, "onApplicationQuit", [](Component& c) { c.onApplicationQuit(); });
}

}  // namespace engine
