#pragma once
#include "engine/core/MainThreadQueue.h"
#include "platform/backend/PlatformCredentials.h"
#include "platform/services/FailureSwitch.h"
#include "platform/services/GamesService.h"

namespace platform {

// A games service with one local user. Its codes are issued through PlatformCredentials, which
// the local backend redeems, so a sign-in by server auth code reaches the same account every time.
class LocalGamesService final : public GamesService {
public:
    struct Options {
        std::string userId = "g0000000000000001";
        std::string userName = "LocalPlayer";
    };

    LocalGamesService(engine::MainThreadQueue& queue, PlatformCredentials& credentials, Options options)
        : queue_(queue), credentials_(credentials), options_(std::move(options)) {}

    void activate() override { activated_ = true; }
    void authenticate(std::function<void(bool authenticated)> done) override;
    std::string userName() const override { return authenticated_ ? options_.userName : std::string(); }
    void requestServerAuthCode(bool reauthenticate,
                               std::function<void(const ServiceResult<std::string>&)> done) override;

    bool userAccepts = true;  // false: the user declines the sign-in
    FailureSwitch codeFailures;

private:
    engine::MainThreadQueue& queue_;
    PlatformCredentials& credentials_;
    Options options_;
    bool activated_ = false;
    bool authenticated_ = false;
};

}  // namespace platform
