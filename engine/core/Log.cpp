/*
 * Sends each log line to the installed sink, or to stderr while there is none.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {
Log::Sink& sink() {
    // Built on first use, so logging works even during the static initialisation of other files.
    static Log::Sink s;
    return s;
}
}  // namespace

std::string_view Log::levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::write(LogLevel level, std::string_view text) {
    if (sink()) {
        sink()(level, text);
        return;
    }
    // A string_view need not end in a null, so each length is passed explicitly.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(levelName(level).size()), levelName(level).data(),
                 static_cast<int>(text.size()), text.data());
}

Log::Sink Log::setSink(Sink s) { return std::exchange(sink(), std::move(s)); }

}  // namespace engine
