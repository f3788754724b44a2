#pragma once
#include <filesystem>
#include <mutex>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// Where the local analytics and attribution services deliver: one JSON object per line,
//   {"time":"2025-03-01T12:00:00.000Z","service":"analytics","event":"ZRK_wave_100","params":{}}
// appended to a file in the data directory. Callers pass no secrets: tokens and keys stay out.
class EventLog {
public:
    explicit EventLog(std::filesystem::path file);
    // False (and a logged warning) when the line could not be written.
    bool append(std::string_view service, std::string_view event, const nlohmann::ordered_json& params);
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    std::mutex mutex_;
};

}  // namespace platform
