#include "platform/services/LocalInstallAttribution.h"

namespace platform {

void LocalInstallAttribution::start(const std::string& developerKey, const std::string& appId, ServiceDone done) {
    std::optional<ServiceError> error = failures.take();
    if (!error && (developerKey.empty() || appId.empty()))
        error = ServiceError{1, "a developer key and an application identifier are needed"};
    if (!error && !started_) {
        started_ = true;
        log_.append("install-attribution", "start", nlohmann::ordered_json::object());
    }
    queue_.post([done = std::move(done), error] {
        if (done) done(error);
    });
}

}  // namespace platform
