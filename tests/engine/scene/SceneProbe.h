#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneBinding.h"
#include "engine/scene/SceneFactory.h"
#include "tests/engine/core/TraceProbe.h"

namespace enginetest {

// A trace probe that scene files can configure: "target" (an object), "peer" (the probe on an
// object), "label", "count" and "nextScene" (asked for on the frame after its start). It reads "count" without checking its type, as a careless
// component would, so the loader's handling of such faults shows.
class SceneProbe final : public TraceProbe {
public:
    explicit SceneProbe(Trace& trace) : TraceProbe(trace) {}

    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override {
        for (const auto& [key, value] : props.items()) {
            if (key == "target") target = &binding.object(value.get<std::string>());
            else if (key == "peer") peer = &binding.component<SceneProbe>(value.get<std::string>());
            else if (key == "label") label = value.get<std::string>();
            else if (key == "count") count = value.get<int>();
            else if (key == "nextScene") nextScene = value.get<std::string>();
            else binding.fail("unknown property \"" + key + "\"");
        }
    }

    void start() override {
        TraceProbe::start();
        startFrame_ = engine().time.frameCount;
    }
    void update() override {
        TraceProbe::update();
        if (nextScene.empty() || engine().time.frameCount <= startFrame_) return;
        engine().loadScene(nextScene);
        nextScene.clear();
    }

    engine::GameObject* target = nullptr;
    SceneProbe* peer = nullptr;
    std::string label;
    int count = 0;
    std::string nextScene;

private:
    std::int64_t startFrame_ = 0;
};

// An engine whose scenes come from tests/data/scene, with the probe and the scene library's types.
class SceneTest : public EngineTest {
protected:
    SceneTest() {
        registry.add("Probe", [this] { return std::make_unique<SceneProbe>(trace); });
        engine::installSceneFactory(eng, registry, sceneDir);
    }
    SceneProbe& probeOn(const std::string& objectName) {
        engine::GameObject* object = eng.find(objectName);
        EXPECT_NE(object, nullptr) << objectName;
        auto* probe = object ? object->getComponent<SceneProbe>() : nullptr;
        EXPECT_NE(probe, nullptr) << objectName;
        return *probe;
    }

    const std::string sceneDir = VORLANTH_TEST_DATA "/scene";
    engine::ComponentRegistry registry;
};

}  // namespace enginetest
