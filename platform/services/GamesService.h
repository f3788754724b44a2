#pragma once
#include <functional>
#include <string>

#include "platform/services/ServiceError.h"

namespace platform {

// The Android games service: activated once per run (profile scope, server auth codes), it
// authenticates the local user and hands out one-time server auth codes for the backend.
class GamesService {
public:
    virtual ~GamesService() = default;
    virtual void activate() = 0;
    virtual void authenticate(std::function<void(bool authenticated)> done) = 0;
    virtual std::string userName() const = 0;  // empty until authenticated
    // A fresh code; `reauthenticate` asks the user's account again before issuing it.
    virtual void requestServerAuthCode(bool reauthenticate,
                                       std::function<void(const ServiceResult<std::string>&)> done) = 0;
};

}  // namespace platform
