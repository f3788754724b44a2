#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneBinding.h"
#include "engine/ui/UiRaycaster.h"

namespace engine::test {

// Stops a configure() the way the scene loader does, by throwing what it was told.
class FakeBinding final : public SceneBinding {
public:
    explicit FakeBinding(Engine& engine) : engine_(engine) {}
    GameObject& object(const std::string& name) override {
        if (auto* o = engine_.find(name)) return *o;
        fail("no object named \"" + name + "\"");
    }
    [[noreturn]] void fail(const std::string& what) override { throw std::runtime_error(what); }

private:
    Engine& engine_;
};

// Records the calls scene buttons make to it.
class CallRecorder final : public Component {
public:
    CallRecorder() {
        defineMethod("clicked", [this](const MethodArg& a) { calls.push_back(a); });
    }
    std::vector<MethodArg> calls;
};

// An engine with the UI raycaster and helpers to build canvases and drive the pointer. The
// screen is the reference canvas size unless a test changes it.
class UiTest : public ::testing::Test {
protected:
    UiTest() { engine.addRaycaster(std::make_unique<UiRaycaster>()); }

    // A UI object with a fixed-size rect placed by its top-left corner in its parent.
    GameObject& box(const std::string& name, Rect r, GameObject* parent = nullptr) {
        GameObject& o = engine.activeScene().createObject(name, parent);
        o.hasRect = true;
        o.rect.anchorMin = o.rect.anchorMax = {0.0f, 0.0f};
        o.rect.pivot = {0.0f, 0.0f};
        o.rect.anchoredPosition = {r.x, r.y};
        o.rect.sizeDelta = {r.w, r.h};
        return o;
    }

    void frame() { engine.runFrame(1.0f / 60.0f); }
    void press(Vec2 p) {
        engine.input.pointerDown(p);
        frame();
    }
    void moveTo(Vec2 p) {
        engine.input.pointerMove(p);
        frame();
    }
    void release(Vec2 p) {
        engine.input.pointerUp(p);
        frame();
    }
    void tap(Vec2 p) {
        press(p);
        release(p);
    }

    template <class T>
    void configure(T& component, const char* json) {
        FakeBinding binding(engine);
        component.configure(nlohmann::json::parse(json), binding);
    }

    Engine engine;
};

}  // namespace engine::test
