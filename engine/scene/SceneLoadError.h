#pragma once
#include <stdexcept>

namespace engine {

// A scene file that cannot be built. The message names the file, the object and, where it applies,
// the component type and property, so the one line is enough to find the fault.
class SceneLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
