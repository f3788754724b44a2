#pragma once
#include <functional>
#include <string>

#include "platform/services/ServiceError.h"

namespace platform {

enum class AppleCredentialState { Authorized, Revoked, NotFound };

struct AppleIdCredential {
    std::string userId;
    std::string identityToken;  // UTF-8 text, for the backend
};

// Sign in with Apple.
class AppleSignIn {
public:
    virtual ~AppleSignIn() = default;
    virtual void credentialState(const std::string& userId,
                                 std::function<void(const ServiceResult<AppleCredentialState>&)> done) = 0;
    // Signs in without asking when the user has signed in to this app before.
    virtual void quickLogin(std::function<void(const ServiceResult<AppleIdCredential>&)> done) = 0;
    virtual void signIn(std::function<void(const ServiceResult<AppleIdCredential>&)> done) = 0;
    virtual void setCredentialsRevokedHandler(std::function<void()> handler) = 0;
};

}  // namespace platform
