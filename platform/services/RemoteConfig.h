#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <string>

namespace platform {

// Remote configuration: values by key, as texts. Defaults are registered by the game; a fetch
// brings the remote values and activate makes them the ones read.
class RemoteConfig {
public:
    enum class FetchOutcome { Succeeded, Failed, Cancelled };
    enum class Status { NoFetchYet, Pending, Success, Failure };
    enum class FailureReason { None, Error, Throttled };
    struct FetchInfo {
        Status status = Status::NoFetchYet;
        FailureReason reason = FailureReason::None;
        std::chrono::system_clock::time_point fetchTime;     // of the last successful fetch
        std::chrono::system_clock::time_point throttledEnd;  // when reason is Throttled
    };

    virtual ~RemoteConfig() = default;
    virtual void setDefaults(const std::map<std::string, std::string>& defaults, std::function<void()> done) = 0;
    virtual void fetch(std::function<void(FetchOutcome)> done) = 0;
    // Answers true when the fetched values differ from the active ones.
    virtual void activate(std::function<void(bool changed)> done) = 0;
    // The active remote value, else the default, else empty.
    virtual std::string getString(const std::string& key) const = 0;
    virtual FetchInfo lastFetchInfo() const = 0;
};

}  // namespace platform
