#pragma once
#include "engine/core/MainThreadQueue.h"
#include "platform/backend/PlatformCredentials.h"
#include "platform/services/AppleSignIn.h"
#include "platform/services/FailureSwitch.h"

namespace platform {

// Sign in with Apple for one local user; identity tokens come from PlatformCredentials, which
// the local backend resolves.
class LocalAppleSignIn final : public AppleSignIn {
public:
    static constexpr int noCredentialsCode = 1001;

    struct Options {
        std::string userId = "000001.local.apple.user";
    };

    LocalAppleSignIn(engine::MainThreadQueue& queue, PlatformCredentials& credentials, Options options)
        : queue_(queue), credentials_(credentials), options_(std::move(options)) {}

    void credentialState(const std::string& userId,
                         std::function<void(const ServiceResult<AppleCredentialState>&)> done) override;
    void quickLogin(std::function<void(const ServiceResult<AppleIdCredential>&)> done) override;
    void signIn(std::function<void(const ServiceResult<AppleIdCredential>&)> done) override;
    void setCredentialsRevokedHandler(std::function<void()> handler) override { revoked_ = std::move(handler); }

    // The user withdraws the app's access in the device's settings.
    void revokeAccess();

    FailureSwitch failures;  // taken by every request

private:
    void answerCredential(std::function<void(const ServiceResult<AppleIdCredential>&)> done, bool needsAuthorized);

    engine::MainThreadQueue& queue_;
    PlatformCredentials& credentials_;
    Options options_;
    AppleCredentialState state_ = AppleCredentialState::NotFound;
    std::function<void()> revoked_;
};

}  // namespace platform
