/*
 * Drives pointer input through whole engine frames and checks which object gets which callbacks,
 * and in what order. Two ground discs stand apart on the x axis, each with a component that
 * appends its callbacks to one shared log. A test feeds down, move and up at screen points, runs
 * frames and compares the log. Because both objects write to that log, a callback sent to the
 * wrong one shows up too.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/world/GroundDiscCollider.h"
#include "engine/world/WorldRaycaster.h"
#include "tests/engine/world/WorldTestFixture.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Writes every pointer callback it gets as "name:event".
class PointerLog final : public engine::Component {
public:
    explicit PointerLog(std::vector<std::string>& log) : log_(log) {}
    void onPointerDown(const engine::PointerEvent& e) override { note("down", e); }
    void onDrag(const engine::PointerEvent& e) override { note("drag", e); }
    void onPointerUp(const engine::PointerEvent& e) override { note("up", e); }
    void onPointerClick(const engine::PointerEvent& e) override { note("tap", e); }
    std::vector<Vec2> dragPositions;

private:
    // Every callback must name this object as the pressed one, even when the pointer is over
    // another object by then.
    void note(const char* what, const engine::PointerEvent& e) {
        EXPECT_EQ(e.pressed, &gameObject()) << what;
        if (std::string(what) == "drag") dragPositions.push_back(e.position);
        log_.push_back(gameObject().name() + ":" + what);
    }
    std::vector<std::string>& log_;
};

class WorldPointerTest : public WorldTest {
protected:
    void SetUp() override {
        camera = &makeCamera();
        engine.addRaycaster(std::make_unique<engine::WorldRaycaster>());
        a = &tappable("A", {-3.0f, 0.0f, 0.0f});
        b = &tappable("B", {3.0f, 0.0f, 0.0f});
    }
    GameObject& tappable(const std::string& name, Vec3 at) {
        auto& o = place(name, at);
        // Radius 1 around x = -3 and x = 3 leaves the ground from -2 to 2 free for the press that
        // must hit nothing.
        o.addComponent<engine::GroundDiscCollider>().radius = 1.0f;
        // Kept in creation order: logs[0] belongs to A, logs[1] to B.
        logs.push_back(&o.addComponent<PointerLog>(log));
        return o;
    }
    Vec2 over(const GameObject& o) const { return camera->worldToScreen(o.worldPosition()); }
    void frame() { engine.runFrame(1.0f / 60.0f); }

    engine::Camera* camera = nullptr;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    std::vector<std::string> log;
    std::vector<PointerLog*> logs;
};

using Log = std::vector<std::string>;

TEST_F(WorldPointerTest, TapWhenReleasedOverTheObjectItStartedOn) {
    engine.input.pointerDown(over(*a));
    frame();
    // Still on A's disc: a tap asks for the same object, not the same point. The release frame
    // adds no drag, so two frames log only one.
    engine.input.pointerUp(over(*a) + Vec2{5.0f, 5.0f});
    frame();
    EXPECT_EQ(log, (Log{"A:down", "A:drag", "A:up", "A:tap"}));
}

TEST_F(WorldPointerTest, DragGoesToThePressedObjectEveryFrameWhereverThePointerIs) {
    engine.input.pointerDown(over(*a));
    frame();
    frame();  // held without moving
    engine.input.pointerMove(over(*b));
    frame();
    engine.input.pointerMove({10.0f, 10.0f});
    frame();
    // The release is over B, so A gets its up without a tap and B gets nothing.
    engine.input.pointerUp(over(*b));
    frame();
    EXPECT_EQ(log, (Log{"A:down", "A:drag", "A:drag", "A:drag", "A:drag", "A:up"}));
    ASSERT_EQ(logs[0]->dragPositions.size(), 4u);
    EXPECT_EQ(logs[0]->dragPositions[2], over(*b));
    EXPECT_EQ(logs[0]->dragPositions[3], (Vec2{10.0f, 10.0f}));
    EXPECT_TRUE(logs[1]->dragPositions.empty());
}

TEST_F(WorldPointerTest, PressOnEmptyGroundReachesNoObject) {
    engine.input.pointerDown({540.0f, 960.0f});
    frame();
    // Moving onto A with the pointer already held must not start a press there.
    engine.input.pointerMove(over(*a));
    frame();
    engine.input.pointerUp(over(*a));
    frame();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(engine.pressedObject(), nullptr);
}

TEST_F(WorldPointerTest, LeavingAndComingBackStillTaps) {
    engine.input.pointerDown(over(*b));
    // Press and move share one frame, so the press has to be resolved at its own position, not at
    // the pointer's last one.
    engine.input.pointerMove(over(*a));
    frame();
    engine.input.pointerMove(over(*b));
    engine.input.pointerUp(over(*b));
    frame();
    // Only the release point counts, and the press went to B although the frame ended over A.
    EXPECT_EQ(log, (Log{"B:down", "B:drag", "B:up", "B:tap"}));
}

}  // namespace
