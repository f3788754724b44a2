#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine()
    : persistent_(std::make_unique<Scene>(*this, "DontDestroyOnLoad")),
      active_(std::make_unique<Scene>(*this, "Empty")),
      renderer_(std::make_unique<HeadlessRenderer>()),
      audio_(std::make_unique<RecordingAudio>()),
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
    pressed_ = nullptr;
    // A new scene can sit where a freed one was, with the same version: never trust the cache.
    orderScene_ = nullptr;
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

void Engine::loadSceneNow(const std::string& name) {
    if (!sceneFactory_) throw std::logic_error("no scene factory installed to load \"" + name + "\"");
    auto scene = sceneFactory_(*this, name);
    setActiveScene(std::move(scene));
}

void Engine::addRaycaster(std::unique_ptr<Raycaster> raycaster) { raycasters_.push_back(std::move(raycaster)); }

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

const std::vector<Component*>& Engine::updateOrder() {
    if (orderScene_ != active_.get() || orderVersionA_ != persistent_->version() ||
        orderVersionB_ != active_->version()) {
        updateOrder_ = persistent_->componentsInOrder();
        const auto& b = active_->componentsInOrder();
        updateOrder_.insert(updateOrder_.end(), b.begin(), b.end());
        std::stable_sort(updateOrder_.begin(), updateOrder_.end(),
                         [](Component* x, Component* y) { return x->executionOrder() < y->executionOrder(); });
        orderScene_ = active_.get();
        orderVersionA_ = persistent_->version();
        orderVersionB_ = active_->version();
    }
    return updateOrder_;
}

void Engine::forEachActiveComponent(const std::function<void(Component&)>& fn) {
    // Copy: a call may change activity or the tree.
    std::vector<Component*> order = updateOrder();
    for (auto* c : order)
        if (c->isActiveAndEnabled()) fn(*c);
}

// A component enabled after this frame's starts waits for the next frame's: it never gets an
// update or late update before its start.
void Engine::forEachStartedComponent(const std::function<void(Component&)>& fn) {
    forEachActiveComponent([&fn](Component& c) {
        if (c.started_) fn(c);
    });
}

void Engine::runStarts() {
    for (auto* c : updateOrder()) {
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->start();
    }
}

namespace {
// Sends a pointer callback to the active components of `target`; a copy of the list, because a
// callback may change the object.
void sendPointer(GameObject* target, void (Component::*hook)(const PointerEvent&), const PointerEvent& ev) {
    if (!target || !target->activeInHierarchy()) return;
    std::vector<Component*> comps;
    for (auto& c : target->components()) comps.push_back(c.get());
    for (auto* c : comps)
        if (c->isActiveAndEnabled()) (c->*hook)(ev);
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
                pressPosition_ = lastDragPosition_ = e.position;
                ev.pressPosition = e.position;
                ev.pressed = pressed_;
                ev.delta = {};
                sendPointer(pressed_, &Component::onPointerDown, ev);
                break;
            }
            case Input::PointerAction::Move:
                break;  // drags are sent once per frame below
            case Input::PointerAction::Up: {
                GameObject* was = std::exchange(pressed_, nullptr);
                sendPointer(was, &Component::onPointerUp, ev);
                auto hit = raycast(e.position);
                if (was && hit && hit->object == was) sendPointer(was, &Component::onPointerClick, ev);
                break;
            }
        }
    }
    if (pressed_ && input.pointerHeld()) {
        Vec2 at = input.pointerPosition();
        PointerEvent ev{at, pressPosition_, at - lastDragPosition_, pressed_};
        lastDragPosition_ = at;
        sendPointer(pressed_, &Component::onDrag, ev);
    }
}

void Engine::runFrame(float realDeltaSeconds) {
    Engine* outer = std::exchange(g_current, this);
    time.deltaTime = std::clamp(realDeltaSeconds, 0.0f, Time::maxDeltaTime);
    time.time += time.deltaTime;
    ++time.frameCount;

    input.beginFrame();
    mainThread.drain();

    runStarts();
    time.fixedAccumulator += time.deltaTime;
    int steps = 0;
    while (time.fixedAccumulator >= Time::fixedDeltaTime && steps < Time::maxFixedStepsPerFrame) {
        time.fixedAccumulator -= Time::fixedDeltaTime;
        time.fixedTime += Time::fixedDeltaTime;
        ++steps;
        forEachStartedComponent([](Component& c) { c.fixedUpdate(); });
    }
    // A frame too long for the cap loses the rest instead of spiralling; carrying a step's worth
    // over would hand the next frame a step for time that was dropped.
    if (steps == Time::maxFixedStepsPerFrame) time.fixedAccumulator = 0.0f;

    dispatchPointer();

    runStarts();
    forEachStartedComponent([](Component& c) { c.update(); });

    scheduler.run(time.time);

    forEachStartedComponent([](Component& c) { c.lateUpdate(); });

    renderer_->render(*this);

    if (pendingScene_) {
        std::string name = std::move(*pendingScene_);
        pendingScene_.reset();
        loadSceneNow(name);
    }
    g_current = outer;
}

void Engine::sendApplicationPause(bool paused) {
    forEachActiveComponent([paused](Component& c) { c.onApplicationPause(paused); });
}

void Engine::sendApplicationQuit() {
    forEachActiveComponent([](Component& c) { c.onApplicationQuit(); });
}

}  // namespace engine
