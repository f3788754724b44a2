#pragma once
#include <functional>
#include <string>

#include "platform/services/ServiceError.h"

namespace platform {

namespace AdErrorCode {
inline constexpr int NotInitialized = -1;
inline constexpr int NotReady = -2;  // show asked for a unit with no loaded ad
inline constexpr int NoFill = 204;   // no network had an ad to offer
}  // namespace AdErrorCode

struct AdInfo {
    std::string adUnitId;
    std::string format;       // "REWARDED", "INTER", "BANNER", "MREC"
    std::string networkName;  // the network that served the ad
    double revenue = 0.0;     // in USD
};

struct AdReward {
    std::string label;
    int amount = 0;
};

// The rewarded-ad events, as the ad-mediation service reports them. Any may be empty.
struct RewardedAdEvents {
    std::function<void(const std::string& adUnitId, const AdInfo&)> loaded;
    std::function<void(const std::string& adUnitId, const ServiceError&)> loadFailed;
    std::function<void(const std::string& adUnitId, const AdInfo&)> displayed;
    std::function<void(const std::string& adUnitId, const ServiceError&, const AdInfo&)> displayFailed;
    std::function<void(const std::string& adUnitId, const AdInfo&)> clicked;
    std::function<void(const std::string& adUnitId, const AdInfo&)> revenuePaid;
    std::function<void(const std::string& adUnitId, const AdInfo&)> hidden;
    std::function<void(const std::string& adUnitId, const AdReward&, const AdInfo&)> rewarded;
};

// The ad-mediation service. The SDK key and the ad units are settings and never logged.
class AdMediation {
public:
    virtual ~AdMediation() = default;
    virtual void initialize(const std::string& sdkKey, ServiceDone onInitialized) = 0;
    virtual void setRewardedAdEvents(RewardedAdEvents events) = 0;
    // Revenue of every ad format (interstitial, rewarded, banner, medium rectangle).
    virtual void setRevenuePaidHandler(std::function<void(const std::string& adUnitId, const AdInfo&)> handler) = 0;
    virtual void loadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool isRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void showRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace platform
