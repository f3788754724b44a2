#pragma once
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace enginetest {

using Trace = std::vector<std::string>;

// Writes "<label>.<hook>" to a shared trace for every hook the engine calls, so one list shows the
// order of everything that ran.
class TraceProbe : public engine::Component {
public:
    // Without a label the probe signs with its object's name.
    explicit TraceProbe(Trace& trace, std::string label = {}, int order = 0)
        : trace_(trace), label_(std::move(label)), order_(order) {}

    void awake() override { note("awake"); }
    void start() override { note("start"); }
    void update() override {
        note("update");
        if (onUpdate) onUpdate();
    }
    void fixedUpdate() override { note("fixed"); }
    void lateUpdate() override { note("late"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void onPointerDown(const engine::PointerEvent&) override { note("down"); }
    void onDrag(const engine::PointerEvent&) override { note("drag"); }
    void onPointerUp(const engine::PointerEvent&) override { note("up"); }
    void onPointerClick(const engine::PointerEvent&) override { note("click"); }
    int executionOrder() const override { return order_; }

    // A method callable by name that only notes its own name.
    void defineNoting(const std::string& method) {
        defineMethod(method, [this, method](const engine::MethodArg&) { note(method); });
    }
    void note(const std::string& what) { trace_.push_back((label_.empty() ? gameObject().name() : label_) + "." + what); }

    std::function<void()> onUpdate;  // an extra step a test runs inside update

private:
    Trace& trace_;
    std::string label_;
    int order_;
};

// The entries of `trace` that end in `suffix` (".update"), in order.
inline Trace only(const Trace& trace, const std::string& suffix) {
    Trace out;
    std::copy_if(trace.begin(), trace.end(), std::back_inserter(out), [&](const std::string& e) {
        return e.size() >= suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0;
    });
    return out;
}

// An engine with an empty live scene and a trace to fill.
class EngineTest : public ::testing::Test {
protected:
    TraceProbe& probe(const std::string& name, int order = 0, engine::GameObject* parent = nullptr) {
        return eng.activeScene().createObject(name, parent).addComponent<TraceProbe>(trace, name, order);
    }
    // The trace of one frame alone.
    Trace frame(float seconds) {
        trace.clear();
        eng.runFrame(seconds);
        return trace;
    }

    engine::Engine eng;
    Trace trace;
};

// A pointer always over one object, so a press reaches it wherever it lands.
class HitsOneObject final : public engine::Raycaster {
public:
    explicit HitsOneObject(engine::GameObject& target) : target_(target) {}
    std::optional<engine::RaycastHit> raycast(engine::Engine&, engine::Vec2) override {
        engine::RaycastHit hit;
        hit.object = &target_;
        return hit;
    }

private:
    engine::GameObject& target_;
};

}  // namespace enginetest
