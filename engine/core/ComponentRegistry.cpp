/*
 * Runs the factory stored under a type name to make a component, and lists the known names in the
 * map's sorted order.
 */
#include "engine/core/ComponentRegistry.h"

namespace engine {

std::unique_ptr<Component> ComponentRegistry::create(const std::string& typeName) const {
    auto it = factories_.find(typeName);
    return it == factories_.end() ? nullptr : it->second();
}

std::vector<std::string> ComponentRegistry::typeNames() const {
    std::vector<std::string> names;
    for (const auto& [name, f] : factories_) names.push_back(name);
    return names;
}

}  // namespace engine
