/*
 * Holds the process-wide pointer to the current services; installing null points it back to the
 * empty set.
 */
#include "platform/Services.h"

#include <utility>

namespace platform {
namespace {
Services g_empty;
Services* g_current = &g_empty;
}  // namespace

Services& Services::current() { return *g_current; }

Services* Services::install(Services* services) { return std::exchange(g_current, services ? services : &g_empty); }

}  // namespace platform
