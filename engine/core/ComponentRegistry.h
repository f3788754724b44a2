#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Maps the component type names of the scene files to factories. Each library registers its own
// types (engine::registerUiComponents, engine::registerWorldComponents, the game's own).
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    template <class T>
    void add(const std::string& typeName) {
        factories_[typeName] = [] { return makeComponent<T>(); };
    }
    void add(const std::string& typeName, Factory factory) { factories_[typeName] = std::move(factory); }
    bool has(const std::string& typeName) const { return factories_.count(typeName) != 0; }
    std::unique_ptr<Component> create(const std::string& typeName) const;  // nullptr when unknown
    std::vector<std::string> typeNames() const;

private:
    std::map<std::string, Factory> factories_;
};

}  // namespace engine
