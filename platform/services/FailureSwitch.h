#pragma once
#include <deque>
#include <optional>

#include "platform/services/ServiceError.h"

namespace platform {

// The "fail the next request" control of the service stand-ins: errors queued by a test are
// taken one per request, in order.
class FailureSwitch {
public:
    void failNext(ServiceError error, int times = 1) {
        for (int i = 0; i < times; ++i) pending_.push_back(error);
    }
    std::optional<ServiceError> take() {
        if (pending_.empty()) return std::nullopt;
        ServiceError e = pending_.front();
        pending_.pop_front();
        return e;
    }

private:
    std::deque<ServiceError> pending_;
};

}  // namespace platform
