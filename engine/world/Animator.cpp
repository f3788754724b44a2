/*
 * Runs a state machine over named, timed states and reports how far the current one has played.
 * update() advances elapsed_ by frame time and, at the end of a play, wraps it, enters the next
 * state or holds the end. The queries derive their answers from current_, elapsed_ and
 * finishedPlays_, which play() sets together. configure() loads parameters, then states, then
 * enters the starting state.
 */
#include "engine/world/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"

namespace engine {

void Animator::addState(AnimatorState state) {
    if (state.name.empty()) throw std::invalid_argument("an animator state needs a name");
    if (hasState(state.name)) throw std::invalid_argument("animator state \"" + state.name + "\" is defined twice");
    // Written as a negated comparison so that NaN is refused too. A positive length matters
    // because normalizedTime() and update() divide by it.
    if (!(state.length > 0.0f)) throw std::invalid_argument("animator state \"" + state.name + "\" needs a length above 0");
    states_.push_back(std::move(state));
}

// Adding a name that exists overwrites its value, whereas setFloat() accepts only names already
// added.
void Animator::addParameter(const std::string& name, float value) { parameters_[name] = value; }

bool Animator::hasState(const std::string& name) const {
    return std::any_of(states_.begin(), states_.end(), [&](const AnimatorState& s) { return s.name == name; });
}

std::size_t Animator::indexOf(const std::string& name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return i;
    missing("state", name);
}

void Animator::missing(const char* what, const std::string& name) const {
    throw std::logic_error("animator of \"" + gameObject().name() + "\" has no " + what + " \"" + name + "\"");
}

const AnimatorState& Animator::state() const {
    if (states_.empty()) throw std::logic_error("animator of \"" + gameObject().name() + "\" has no states");
    // current_ starts at 0, which is why the first state added is current before any play(). The
    // reference points into states_, so a later addState() may invalidate it.
    return states_[current_];
}

void Animator::play(const std::string& name) {
    // The lookup comes first because it throws on an unknown name, leaving the running state and
    // its progress untouched.
    current_ = indexOf(name);
    finishedPlays_ = 0;
    elapsed_ = 0.0f;
}

const std::string& Animator::currentState() const { return state().name; }

float Animator::normalizedTime() const {
    const AnimatorState& s = state();
    if (!s.loop) return std::min(elapsed_ / s.length, 1.0f);
    // With length 2, three finished plays and elapsed_ at 0.5, this gives 3 + 0.25 = 3.25.
    return static_cast<float>(finishedPlays_) + elapsed_ / s.length;
}

float Animator::stateSpeedFactor() const {
    const AnimatorState& s = state();
    return s.speedParameter.empty() ? 1.0f : getFloat(s.speedParameter);
}

float Animator::stateLength() const {
    float factor = std::fabs(stateSpeedFactor());
    // A factor of 2 turns a length of 1 second into 0.5. The zero case avoids a division by zero.
    return factor > 0.0f ? state().length / factor : state().length;
}

void Animator::setFloat(const std::string& name, float value) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) missing("parameter", name);
    it->second = value;
}

float Animator::getFloat(const std::string& name) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) missing("parameter", name);
    return it->second;
}

void Animator::overrideClip(const std::string& clip, float length) {
    if (!(length > 0.0f)) throw std::invalid_argument("clip \"" + clip + "\" needs a length above 0");
    // Matches by clip, not by state name, so several states may change at once, and no match is no
    // error. elapsed_ is kept in seconds, so a running play's fraction shifts with the new length.
    for (auto& s : states_)
        if (s.clip == clip) s.length = length;
}

void Animator::update() {
    if (states_.empty()) return;
    // The clamp applies to the whole product, so a negative result holds the state still instead
    // of rewinding it.
    elapsed_ += engine().time.deltaTime * std::max(speed * stateSpeedFactor(), 0.0f);
    const AnimatorState& s = states_[current_];
    if (elapsed_ < s.length) return;
    if (s.loop) {
        // One long frame can span several plays: with length 0.5 and elapsed_ at 1.3, two plays
        // are counted and 0.3 seconds remain.
        float plays = std::floor(elapsed_ / s.length);
        finishedPlays_ += static_cast<int>(plays);
        elapsed_ -= plays * s.length;
    } else if (!s.next.empty()) {
        // play() resets elapsed_, so time beyond the end is not carried into the next state.
        play(s.next);
    } else {
        // Pins the time at the end, so normalizedTime() stays at 1 and later updates land here
        // again.
        elapsed_ = s.length;
    }
}

void Animator::configure(const nlohmann::json& props, SceneBinding& binding) {
    PropertyReader in(props, binding);
    in.read("speed", speed, PropertyReader::Range::NonNegative);
    // Parameters are read before states because each state's speedParameter is checked against
    // them below.
    if (const auto* params = in.take("parameters")) {
        if (!params->is_object()) in.fail("parameters", "expected an object of names and numbers");
        for (const auto& [name, value] : params->items()) {
            if (!value.is_number()) in.fail("parameters", "\"" + name + "\" needs a number, got " + value.dump());
            addParameter(name, value.get<float>());
        }
    }
    const auto* list = in.take("states");
    if (!list || !list->is_array() || list->empty()) in.fail("states", "expected a non-empty array of states");
    for (const auto& entry : *list) {
        if (!entry.is_object()) in.fail("states", "each state must be an object, got " + entry.dump());
        PropertyReader s(entry, binding);
        AnimatorState state;
        s.read("name", state.name);
        s.read("clip", state.clip);
        s.read("length", state.length, PropertyReader::Range::Positive);
        s.read("loop", state.loop);
        s.read("speedParameter", state.speedParameter);
        s.read("next", state.next);
        s.finish();
        if (state.name.empty()) in.fail("states", "every state needs a \"name\"");
        if (hasState(state.name)) in.fail("states", "state \"" + state.name + "\" is defined twice");
        if (!state.speedParameter.empty() && !parameters_.count(state.speedParameter))
            in.fail("states", "state \"" + state.name + "\" uses the undeclared parameter \"" + state.speedParameter + "\"");
        addState(std::move(state));
    }
    // Checked only after the whole list is loaded, so a state may name one defined later, or
    // itself, as its next.
    for (const auto& s : states_)
        if (!s.next.empty() && !hasState(s.next))
            in.fail("states", "state \"" + s.name + "\" goes on to the unknown state \"" + s.next + "\"");
    // Without a "defaultState" property the first state stays the initial one.
    std::string initial = states_.front().name;
    in.read("defaultState", initial);
    if (!hasState(initial)) in.fail("defaultState", "no state is named \"" + initial + "\"");
    play(initial);
    in.finish();
}

}  // namespace engine
