#pragma once
#include <set>

#include "engine/core/MainThreadQueue.h"
#include "platform/services/FailureSwitch.h"
#include "platform/services/InAppReview.h"

namespace platform {

// Review flows without a store: each ticket launches once; launches are counted.
class LocalInAppReview final : public InAppReview {
public:
    explicit LocalInAppReview(engine::MainThreadQueue& queue) : queue_(queue) {}

    void requestReviewFlow(std::function<void(const ServiceResult<ReviewInfo>&)> done) override;
    void launchReviewFlow(const ReviewInfo& info, ServiceDone done) override;
    int launches() const { return launches_; }

    FailureSwitch requestFailures;
    FailureSwitch launchFailures;

private:
    engine::MainThreadQueue& queue_;
    std::set<std::string> tickets_;
    int nextTicket_ = 1;
    int launches_ = 0;
};

}  // namespace platform
