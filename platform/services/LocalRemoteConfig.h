#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/MainThreadQueue.h"
#include "platform/services/RemoteConfig.h"

namespace platform {

// Remote configuration read from files: a fetch reads the shipped file (data/remote-config.json)
// and then, when present, a file of the same name in the player's data directory whose keys win.
// Each file is a JSON object; a text value is taken as it stands, any other value as its JSON
// text (so a record can be written as an object), null as no value.
class LocalRemoteConfig final : public RemoteConfig {
public:
    LocalRemoteConfig(engine::MainThreadQueue& queue, std::filesystem::path shippedFile,
                      std::filesystem::path overrideFile);

    void setDefaults(const std::map<std::string, std::string>& defaults, std::function<void()> done) override;
    void fetch(std::function<void(FetchOutcome)> done) override;
    void activate(std::function<void(bool changed)> done) override;
    std::string getString(const std::string& key) const override;
    FetchInfo lastFetchInfo() const override { return state_->info; }

    // The next fetch fails for this reason (a throttled one for an hour).
    void failNextFetch(FailureReason reason) { nextFailure_ = reason; }

private:
    using Values = std::map<std::string, std::string>;
    // The values of both files; nullopt (and a logged warning) when a file is unreadable.
    std::optional<Values> readFiles() const;

    engine::MainThreadQueue& queue_;
    std::filesystem::path shippedFile_;
    std::filesystem::path overrideFile_;
    // Shared with the answers in the queue, so an answer that outlives this object harms nothing.
    struct State {
        Values defaults;
        Values fetched;
        Values active;
        FetchInfo info;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::optional<FailureReason> nextFailure_;
};

}  // namespace platform
