#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/services/ServiceError.h"

namespace platform {

using PartnerParameters = std::vector<std::pair<std::string, std::string>>;

// The attribution service: an event is named by the token the service issued for it and carries
// partner parameters. The token is a setting and never reaches a log.
class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void trackEvent(const std::string& eventToken, const PartnerParameters& partnerParameters,
                            ServiceDone done = {}) = 0;
};

}  // namespace platform
