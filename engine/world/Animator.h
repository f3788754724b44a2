#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct AnimatorState {
    std::string name;
    std::string clip;            // the clip it plays; overrideClip() replaces clips by this name
    float length = 1.0f;         // seconds of one play at speed 1
    bool loop = true;
    std::string speedParameter;  // float parameter that multiplies this state's speed, if any
    std::string next;            // state entered when a non-looping state ends, if any
};

// Plays named states in real frame time. Nothing is drawn from it directly: the renderer and the
// game read the current state and how far it has played. The first state added is the one it
// starts in. An unknown state or parameter name is a programming error and throws.
class Animator : public Component {
public:
    float speed = 1.0f;  // multiplies every state; time never runs backwards

    void addState(AnimatorState state);
    void addParameter(const std::string& name, float value = 0.0f);
    bool hasState(const std::string& name) const;

    // Enters the state from its beginning (also when it is the current one).
    void play(const std::string& state);
    const std::string& currentState() const;
    // How far the current state has played: 1 is one full play; a looping state counts on
    // (2.5 is halfway through its third play), a non-looping one stops at 1.
    float normalizedTime() const;
    // Seconds one play of the current state takes at its speed parameter's value (animator
    // speed not counted); a parameter at 0 leaves the clip's own length.
    float stateLength() const;

    void setFloat(const std::string& name, float value);
    float getFloat(const std::string& name) const;

    // Gives every state that plays `clip` a new length, as when a model brings its own clips.
    void overrideClip(const std::string& clip, float length);

    void update() override;
    void configure(const nlohmann::json& props, SceneBinding& binding) override;

private:
    const AnimatorState& state() const;
    float stateSpeedFactor() const;
    std::size_t indexOf(const std::string& name) const;
    [[noreturn]] void missing(const char* what, const std::string& name) const;

    std::vector<AnimatorState> states_;
    std::map<std::string, float> parameters_;
    std::size_t current_ = 0;
    int finishedPlays_ = 0;
    float elapsed_ = 0.0f;  // seconds into the current play, at the state's own pace
};

}  // namespace engine
