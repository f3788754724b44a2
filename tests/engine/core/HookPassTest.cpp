// Each pass walks only the components whose type has its hook, and a component switched on in
// any way still starts before its first update.
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "tests/engine/core/TraceProbe.h"

namespace enginetest {
namespace {

class Ticks : public engine::Component {
public:
    void update() override {}
};
class TicksAndFollows : public Ticks {
public:
    void lateUpdate() override {}
};
class StartsOnly final : public engine::Component {
public:
    void start() override {}
};
class HidesItsQuit final : public engine::Component {
    void onApplicationQuit() override {}
};
class Idle final : public engine::Component {};

TEST(HookMasks, ATypeHasTheHooksItOrAnyBaseOverrides) {
    namespace hook = engine::hook;
    EXPECT_EQ(engine::hooksOf<engine::Component>(), 0);
    EXPECT_EQ(engine::hooksOf<Idle>(), 0);
    EXPECT_EQ(engine::hooksOf<Ticks>(), hook::update);
    EXPECT_EQ(engine::hooksOf<TicksAndFollows>(), hook::update | hook::lateUpdate);
    EXPECT_EQ(engine::hooksOf<StartsOnly>(), hook::start);
    EXPECT_EQ(engine::hooksOf<HidesItsQuit>(), hook::applicationQuit) << "a private override still counts";
    EXPECT_EQ(engine::hooksOf<TraceProbe>(), hook::perFrame);

    engine::ComponentRegistry registry;
    registry.add<TicksAndFollows>("TicksAndFollows");
    EXPECT_EQ(registry.create("TicksAndFollows")->hooks(), hook::update | hook::lateUpdate);
    EXPECT_EQ(std::make_unique<Ticks>()->hooks(), hook::all) << "made without its type: every pass visits it";
}

TEST_F(EngineTest, AComponentSwitchedOnAnyWayStartsBeforeItsFirstUpdate) {
    auto& a = probe("A");
    auto& holder = eng.activeScene().createObject("Holder");
    auto& disabled = holder.addComponent<TraceProbe>(trace, "Disabled");
    disabled.setEnabled(false);
    auto& hidden = eng.activeScene().createObject("Hidden", &holder).addComponent<TraceProbe>(trace, "Hidden");
    hidden.gameObject().setActive(false);
    frame(0.0f);
    frame(0.0f);  // nothing left to start: the start pass has nothing to do

    a.onUpdate = [&] { disabled.setEnabled(true); };
    EXPECT_EQ(only(frame(0.0f), ".start"), Trace{}) << "switched on after this frame's starts";
    EXPECT_EQ(only(frame(0.0f), "Disabled.start"), Trace{"Disabled.start"});

    a.onUpdate = [&] { hidden.gameObject().setActive(true); };
    frame(0.0f);
    EXPECT_EQ(frame(0.0f), (Trace{"Hidden.start", "A.update", "Disabled.update", "Hidden.update", "A.late",
                                  "Disabled.late", "Hidden.late"}));

    bool added = false;
    a.onUpdate = [&] {
        if (std::exchange(added, true)) return;
        eng.activeScene().createObject("Added").addComponent<TraceProbe>(trace, "Added");
    };
    EXPECT_EQ(frame(0.0f), (Trace{"A.update", "Added.awake", "Added.enable", "Disabled.update", "Hidden.update", "A.late",
                                  "Disabled.late", "Hidden.late"}))
        << "a component added during a pass joins the passes on the next frame";
    EXPECT_EQ(frame(0.0f), (Trace{"Added.start", "A.update", "Disabled.update", "Hidden.update", "Added.update", "A.late",
                                  "Disabled.late", "Hidden.late", "Added.late"}));
}

// Passes remember which components could run; a callback that switches another on or off in the
// middle of a pass is still seen by that same pass, as if the whole list were walked.
TEST_F(EngineTest, ASwitchInsideAPassIsSeenByTheRestOfThatPass) {
    auto& a = probe("A");
    auto& b = probe("B");
    auto& c = probe("C");
    frame(0.0f);
    b.setEnabled(false);
    frame(0.0f);  // the passes now know B cannot run

    a.onUpdate = [&] {
        b.setEnabled(true);
        c.setEnabled(false);
    };
    EXPECT_EQ(only(frame(0.0f), ".update"), (Trace{"A.update", "B.update"}));
    a.onUpdate = [&] { c.setEnabled(true); };
    EXPECT_EQ(only(frame(0.0f), ".update"), (Trace{"A.update", "B.update", "C.update"}));
    a.onUpdate = nullptr;
    b.onUpdate = [&] { a.setEnabled(false); };
    EXPECT_EQ(only(frame(0.0f), ".late"), (Trace{"B.late", "C.late"})) << "switched off before its late update";
}

}  // namespace
}  // namespace enginetest
