#pragma once
#include <cstddef>
#include <exception>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Component;

// An exception that escapes a callback of the frame (a hook, a pointer callback, a delayed call, a
// routine step, a main-thread callback) is logged as an error with the object, the component
// type and the message, and the frame goes on with the next callback: one faulty component never
// ends the game. A fault that repeats every frame is logged once, not every frame.
class CallbackErrors {
public:
    // Distinct lines kept before the log stops taking new ones (a message that carries a changing
    // number would otherwise still flood it).
    static constexpr std::size_t maxDistinctLines = 1000;

    // Runs `call`; an exception it throws is reported for `component`'s `hook` and swallowed.
    template <class Call>
    void run(const Component* component, std::string_view hook, Call&& call) {
        try {
            call();
        } catch (...) {
            report(component, hook, std::current_exception());
        }
    }
    // `component` may be null for callbacks that belong to no component.
    void report(const Component* component, std::string_view hook, std::exception_ptr error);

private:
    std::set<std::string> logged_;
};

}  // namespace engine
