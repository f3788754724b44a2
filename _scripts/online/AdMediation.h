#pragma once
#include <string>

#include "engine/core/Component.h"
#include "platform/services/AdMediation.h"

// The ad-mediation service's part of the game scene. On the phone platforms it starts the service,
// keeps one rewarded ad loaded and reports every ad's revenue to analytics; the game never shows
// an ad (the bonus is granted when its panel opens). The desktop player has no ad mediation at all.
// The SDK key and the ad unit are service settings and never reach the log.
class AdMediation : public engine::Component {
public:
    // The first copy created.
    static AdMediation* Instance;

    ~AdMediation() override;
    void awake() override;
    void start() override;

    void InitializeRewardedAds();
    void LoadRewardedAd();
    // Three analytics events per impression, each with the same six parameters.
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const platform::AdInfo& impression);

    void OnRewardedAdLoadedEvent(const std::string& adUnitId, const platform::AdInfo& info);
    void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const platform::ServiceError& error);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const platform::AdInfo& info);
    void OnRewardedAdClickedEvent(const std::string& adUnitId, const platform::AdInfo& info);
    void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const platform::AdInfo& info);
    void OnRewardedAdHiddenEvent(const std::string& adUnitId, const platform::AdInfo& info);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const platform::ServiceError& error,
                                          const platform::AdInfo& info);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const platform::AdReward& reward,
                                         const platform::AdInfo& info);

private:
    // The service this copy registered its handlers with, which it leaves when it goes.
    platform::AdMediation* service_ = nullptr;
};
