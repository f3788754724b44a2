#include "platform/services/LocalRemoteConfig.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace platform {
namespace {

// Reads one file into `values`; a missing file adds nothing. False when the file is malformed.
bool readInto(const std::filesystem::path& file, std::map<std::string, std::string>& values) {
    if (file.empty() || !std::filesystem::exists(file)) return true;
    std::ifstream in(file);
    auto parsed = nlohmann::ordered_json::parse(in, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        engine::Log::warning("remote config: " + file.string() + " is not a JSON object");
        return false;
    }
    for (const auto& [key, value] : parsed.items()) {
        if (value.is_null()) continue;
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return true;
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(engine::MainThreadQueue& queue, std::filesystem::path shippedFile,
                                     std::filesystem::path overrideFile)
    : queue_(queue), shippedFile_(std::move(shippedFile)), overrideFile_(std::move(overrideFile)) {}

void LocalRemoteConfig::setDefaults(const std::map<std::string, std::string>& defaults, std::function<void()> done) {
    state_->defaults = defaults;
    queue_.post([done = std::move(done)] {
        if (done) done();
    });
}

std::optional<LocalRemoteConfig::Values> LocalRemoteConfig::readFiles() const {
    Values values;
    if (!readInto(shippedFile_, values) || !readInto(overrideFile_, values)) return std::nullopt;
    return values;
}

void LocalRemoteConfig::fetch(std::function<void(FetchOutcome)> done) {
    std::optional<FailureReason> failure = nextFailure_;
    nextFailure_.reset();
    std::optional<Values> values;
    if (!failure) {
        values = readFiles();
        if (!values) failure = FailureReason::Error;
    }
    state_->info.status = Status::Pending;
    queue_.post([state = state_, done = std::move(done), failure, values = std::move(values)] {
        auto now = std::chrono::system_clock::now();
        FetchInfo& info = state->info;
        if (failure) {
            info.status = Status::Failure;
            info.reason = *failure;
            if (*failure == FailureReason::Throttled) info.throttledEnd = now + std::chrono::hours(1);
        } else {
            state->fetched = *values;
            info.status = Status::Success;
            info.reason = FailureReason::None;
            info.fetchTime = now;
        }
        if (done) done(failure ? FetchOutcome::Failed : FetchOutcome::Succeeded);
    });
}

void LocalRemoteConfig::activate(std::function<void(bool changed)> done) {
    queue_.post([state = state_, done = std::move(done)] {
        bool changed = state->fetched != state->active;
        state->active = state->fetched;
        if (done) done(changed);
    });
}

std::string LocalRemoteConfig::getString(const std::string& key) const {
    if (auto it = state_->active.find(key); it != state_->active.end()) return it->second;
    if (auto it = state_->defaults.find(key); it != state_->defaults.end()) return it->second;
    return {};
}

}  // namespace platform
