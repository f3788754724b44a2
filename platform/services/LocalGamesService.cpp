#include "platform/services/LocalGamesService.h"

namespace platform {

void LocalGamesService::authenticate(std::function<void(bool authenticated)> done) {
    authenticated_ = activated_ && userAccepts;
    queue_.post([done = std::move(done), ok = authenticated_] {
        if (done) done(ok);
    });
}

void LocalGamesService::requestServerAuthCode(bool /*reauthenticate*/,
                                              std::function<void(const ServiceResult<std::string>&)> done) {
    ServiceResult<std::string> result;
    if (auto error = codeFailures.take()) {
        result.error = *error;
    } else if (!authenticated_) {
        result.error = ServiceError{1, "the user is not authenticated"};
    } else {
        result.value = credentials_.issueServerAuthCode(options_.userId);
    }
    queue_.post([done = std::move(done), result = std::move(result)] {
        if (done) done(result);
    });
}

}  // namespace platform
