/*
 * Turns an escaped exception into one log line and uses the set of lines already logged to drop
 * repeats and cap the total.
 */
#include "engine/core/CallbackErrors.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::string messageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception that is no std::exception";
    }
}

}  // namespace

void CallbackErrors::report(const Component* component, std::string_view hook, std::exception_ptr error) {
    std::string line(hook);
    if (component != nullptr) {
        line += " of " + component->typeName() + " on \"";
        line += component->hasOwner() ? component->gameObject().name() : std::string("?");
        line += "\"";
    }
    line += " threw: " + messageOf(error);
    // The size is tested first, so a full set takes no more lines. The insert fails for a known
    // line, which keeps the closing notice below to a single appearance, right after the 1000th
    // line.
    if (logged_.size() >= maxDistinctLines || !logged_.insert(line).second) return;
    Log::error(line);
    if (logged_.size() == maxDistinctLines) Log::error("more callbacks threw; further distinct errors are not logged");
}

}  // namespace engine
