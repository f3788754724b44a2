#pragma once
#include <string>

namespace engine {
class Engine;
}

// The runs without a player (--headless, --screenshot and the test harness) walk a new player's
// intro and tutorial with a player's taps: Skip, then each step's target at its screen point once
// it is shown and takes taps (the text panels after their lock, slot 3, Bee's Build, the level-up
// button, the towers tab, the Starter Deck, both closes, slot 4, Rabbit's Build). So such a run
// plays on past the tutorial, and each one proves the chain has no lock. A target that does not
// come, or a tap that does not move the step on, stops the walk with a warning that names it.
class TutorialWalker {
public:
    explicit TutorialWalker(engine::Engine& engine) : engine_(engine) {}

    // After each frame: queues the tap the moment asks for, delivered on the next frame.
    void afterFrame();
    // The walk gave up (and said why in the log).
    bool stopped() const { return stopped_; }

    // How long a target may stay away or covered, and a tap go without effect, before the walk
    // stops; taps that did nothing are repeated this often.
    static constexpr float kGiveUpSeconds = 10.0f;
    static constexpr float kRetrySeconds = 0.5f;

private:
    void stop(const std::string& why);

    engine::Engine& engine_;
    bool announced_ = false;
    bool stopped_ = false;
    // The moment the last tap was for (a step, or the intro) and how long ago it was.
    std::string moment_;
    float sinceMomentBegan_ = 0.0f;
    float sinceTap_ = 0.0f;
    bool tapped_ = false;
};
