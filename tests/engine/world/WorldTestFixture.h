#pragma once
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneBinding.h"
#include "engine/world/Camera.h"

// An engine with a live, empty scene and helpers to put world objects in it. The screen is the
// portrait 1080 x 1920 default; the camera is made on request.
class WorldTest : public ::testing::Test {
protected:
    engine::GameObject& place(const std::string& name, engine::Vec3 position, engine::GameObject* parent = nullptr) {
        auto& o = engine.activeScene().createObject(name, parent);
        o.transform.position = position;
        return o;
    }

    engine::Camera& makeCamera(float pitch = 60.0f, float orthographicSize = 10.0f, engine::Vec3 lookAt = {}, float yaw = 0.0f) {
        auto& o = place("Main Camera " + std::to_string(++cameras_), lookAt);
        o.transform.yaw = yaw;
        auto& camera = o.addComponent<engine::Camera>();
        camera.pitch = pitch;
        camera.orthographicSize = orthographicSize;
        return camera;
    }

    engine::Engine engine;

private:
    int cameras_ = 0;
};

// A scene binding that turns a failed load into an exception carrying the message.
class ThrowingBinding final : public engine::SceneBinding {
public:
    explicit ThrowingBinding(engine::Engine& engine) : engine_(engine) {}
    engine::GameObject& object(const std::string& name) override {
        if (auto* o = engine_.find(name)) return *o;
        throw std::runtime_error("no object \"" + name + "\"");
    }
    [[noreturn]] void fail(const std::string& what) override { throw std::runtime_error(what); }

private:
    engine::Engine& engine_;
};
