#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The one log of the program. Until a sink is installed (the platform's file log), lines go to
// stderr. Callers must never pass secrets: service keys, tokens, session tickets.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static void info(std::string_view text) { write(LogLevel::Info, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }
    static void write(LogLevel level, std::string_view text);
    // Replaces the sink; returns the previous one so a test can restore it.
    static Sink setSink(Sink sink);
    static std::string_view levelName(LogLevel level);
};

}  // namespace engine
