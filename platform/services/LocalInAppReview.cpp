#include "platform/services/LocalInAppReview.h"

namespace platform {

void LocalInAppReview::requestReviewFlow(std::function<void(const ServiceResult<ReviewInfo>&)> done) {
    ServiceResult<ReviewInfo> result;
    if (auto error = requestFailures.take()) {
        result.error = *error;
    } else {
        result.value = ReviewInfo{"review-" + std::to_string(nextTicket_++)};
        tickets_.insert(result.value->id);
    }
    queue_.post([done = std::move(done), result = std::move(result)] {
        if (done) done(result);
    });
}

void LocalInAppReview::launchReviewFlow(const ReviewInfo& info, ServiceDone done) {
    std::optional<ServiceError> error = launchFailures.take();
    if (!error && tickets_.erase(info.id) == 0) error = ServiceError{1, "unknown or used review information"};
    if (!error) ++launches_;
    queue_.post([done = std::move(done), error] {
        if (done) done(error);
    });
}

}  // namespace platform
