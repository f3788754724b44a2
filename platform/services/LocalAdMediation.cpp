#include "platform/services/LocalAdMediation.h"

namespace platform {

AdInfo LocalAdMediation::infoFor(const std::string& adUnitId) const {
    return AdInfo{adUnitId, "REWARDED", networkName, revenuePerAd};
}

void LocalAdMediation::initialize(const std::string& sdkKey, ServiceDone onInitialized) {
    std::optional<ServiceError> error;
    if (sdkKey.empty()) error = ServiceError{AdErrorCode::NotInitialized, "no SDK key"};
    initialized_ = !error;
    queue_.post([done = std::move(onInitialized), error] {
        if (done) done(error);
    });
}

void LocalAdMediation::loadRewardedAd(const std::string& adUnitId) {
    std::optional<ServiceError> error = loadFailures.take();
    if (!error && !initialized_) error = ServiceError{AdErrorCode::NotInitialized, "the service is not initialised"};
    if (!error && adUnitId.empty()) error = ServiceError{AdErrorCode::NoFill, "no ad unit"};
    if (error) {
        queue_.post([handler = events_.loadFailed, adUnitId, error = *error] {
            if (handler) handler(adUnitId, error);
        });
        return;
    }
    loaded_.insert(adUnitId);
    queue_.post([handler = events_.loaded, adUnitId, info = infoFor(adUnitId)] {
        if (handler) handler(adUnitId, info);
    });
}

void LocalAdMediation::showRewardedAd(const std::string& adUnitId) {
    AdInfo info = infoFor(adUnitId);
    std::optional<ServiceError> error = showFailures.take();
    if (!error && !isRewardedAdReady(adUnitId)) error = ServiceError{AdErrorCode::NotReady, "no ad is loaded"};
    loaded_.erase(adUnitId);
    if (error) {
        queue_.post([handler = events_.displayFailed, adUnitId, error = *error, info] {
            if (handler) handler(adUnitId, error, info);
        });
        return;
    }
    auto post = [&](const std::function<void(const std::string&, const AdInfo&)>& handler) {
        queue_.post([handler, adUnitId, info] {
            if (handler) handler(adUnitId, info);
        });
    };
    post(events_.displayed);
    post(events_.revenuePaid);
    post(revenueHandler_);
    queue_.post([handler = events_.rewarded, adUnitId, reward = reward, info] {
        if (handler) handler(adUnitId, reward, info);
    });
    post(events_.hidden);
}

}  // namespace platform
