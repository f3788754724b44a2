#pragma once
#include <functional>
#include <string>

#include "platform/services/ServiceError.h"

namespace platform {

// A request's ticket for one review flow.
struct ReviewInfo {
    std::string id;
};

// The in-app review service: request the review information, then launch the flow with it.
// Whether the platform shows its dialog is the platform's business.
class InAppReview {
public:
    virtual ~InAppReview() = default;
    virtual void requestReviewFlow(std::function<void(const ServiceResult<ReviewInfo>&)> done) = 0;
    virtual void launchReviewFlow(const ReviewInfo& info, ServiceDone done) = 0;
};

}  // namespace platform
