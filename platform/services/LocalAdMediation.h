#pragma once
#include <set>

#include "engine/core/MainThreadQueue.h"
#include "platform/services/AdMediation.h"
#include "platform/services/FailureSwitch.h"

namespace platform {

// Ad mediation without ads: a load succeeds unless a test makes it fail (for example with
// AdErrorCode::NoFill), and a show of a loaded ad plays out at once: displayed, revenue paid,
// rewarded, hidden, each as its own answer through the queue. A shown ad is used up.
class LocalAdMediation final : public AdMediation {
public:
    explicit LocalAdMediation(engine::MainThreadQueue& queue) : queue_(queue) {}

    void initialize(const std::string& sdkKey, ServiceDone onInitialized) override;
    void setRewardedAdEvents(RewardedAdEvents events) override { events_ = std::move(events); }
    void setRevenuePaidHandler(std::function<void(const std::string&, const AdInfo&)> handler) override {
        revenueHandler_ = std::move(handler);
    }
    void loadRewardedAd(const std::string& adUnitId) override;
    bool isRewardedAdReady(const std::string& adUnitId) const override { return loaded_.count(adUnitId) > 0; }
    void showRewardedAd(const std::string& adUnitId) override;

    FailureSwitch loadFailures;
    FailureSwitch showFailures;
    std::string networkName = "LocalNetwork";
    double revenuePerAd = 0.01;
    AdReward reward{"bonus", 1};

private:
    AdInfo infoFor(const std::string& adUnitId) const;

    engine::MainThreadQueue& queue_;
    bool initialized_ = false;
    RewardedAdEvents events_;
    std::function<void(const std::string&, const AdInfo&)> revenueHandler_;
    std::set<std::string> loaded_;
};

}  // namespace platform
