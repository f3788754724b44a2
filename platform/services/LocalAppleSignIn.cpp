#include "platform/services/LocalAppleSignIn.h"

namespace platform {

void LocalAppleSignIn::credentialState(const std::string& userId,
                                       std::function<void(const ServiceResult<AppleCredentialState>&)> done) {
    ServiceResult<AppleCredentialState> result;
    if (auto error = failures.take()) {
        result.error = *error;
    } else {
        result.value = userId == options_.userId ? state_ : AppleCredentialState::NotFound;
    }
    queue_.post([done = std::move(done), result] {
        if (done) done(result);
    });
}

void LocalAppleSignIn::answerCredential(std::function<void(const ServiceResult<AppleIdCredential>&)> done,
                                        bool needsAuthorized) {
    ServiceResult<AppleIdCredential> result;
    if (auto error = failures.take()) {
        result.error = *error;
    } else if (needsAuthorized && state_ != AppleCredentialState::Authorized) {
        result.error = ServiceError{noCredentialsCode, "no credentials available"};
    } else {
        state_ = AppleCredentialState::Authorized;
        result.value = AppleIdCredential{options_.userId, credentials_.issueIdentityToken(options_.userId)};
    }
    queue_.post([done = std::move(done), result = std::move(result)] {
        if (done) done(result);
    });
}

void LocalAppleSignIn::quickLogin(std::function<void(const ServiceResult<AppleIdCredential>&)> done) {
    answerCredential(std::move(done), true);
}

void LocalAppleSignIn::signIn(std::function<void(const ServiceResult<AppleIdCredential>&)> done) {
    answerCredential(std::move(done), false);
}

void LocalAppleSignIn::revokeAccess() {
    state_ = AppleCredentialState::Revoked;
    credentials_.revokeIdentityTokens(options_.userId);
    queue_.post([handler = revoked_] {
        if (handler) handler();
    });
}

}  // namespace platform
