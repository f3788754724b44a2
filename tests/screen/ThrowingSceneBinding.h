#pragma once
#include <stdexcept>
#include <string>

#include "engine/core/SceneBinding.h"

// A scene binding for components configured without a scene: no objects, and a failed binding
// throws so the test sees the message.
class ThrowingSceneBinding : public engine::SceneBinding {
public:
    engine::GameObject& object(const std::string& name) override {
        throw std::runtime_error("no object \"" + name + "\" in this test");
    }
    [[noreturn]] void fail(const std::string& what) override { throw std::runtime_error(what); }
};
