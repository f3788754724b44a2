#include "platform/services/LocalAttribution.h"

#include <algorithm>

namespace platform {
namespace {

bool isEventToken(const std::string& token) {
    return token.size() == 6 && std::all_of(token.begin(), token.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
           });
}

}  // namespace

void LocalAttribution::trackEvent(const std::string& eventToken, const PartnerParameters& partnerParameters,
                                  ServiceDone done) {
    std::optional<ServiceError> error = failures.take();
    if (!error && !isEventToken(eventToken)) error = ServiceError{1, "invalid event token"};
    if (!error) {
        nlohmann::ordered_json params = nlohmann::ordered_json::object();
        for (const auto& [key, value] : partnerParameters) params[key] = value;
        if (!log_.append("attribution", "custom", params)) error = ServiceError{2, "event log not writable"};
    }
    queue_.post([done = std::move(done), error] {
        if (done) done(error);
    });
}

}  // namespace platform
