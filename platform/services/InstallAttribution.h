#pragma once
#include <string>

#include "platform/services/ServiceError.h"

namespace platform {

// The install-attribution service: started once per run with its developer key (a setting, never
// logged) and the application's identifier.
class InstallAttribution {
public:
    virtual ~InstallAttribution() = default;
    virtual void start(const std::string& developerKey, const std::string& appId, ServiceDone done = {}) = 0;
    virtual bool started() const = 0;
};

}  // namespace platform
