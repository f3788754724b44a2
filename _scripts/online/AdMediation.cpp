/*
 * Connects the mediation service to the game. start registers the revenue handler and initialises
 * the service; a successful answer registers the rewarded-ad events and requests the first ad, and
 * a hidden or failed display requests the next. Revenue goes to analytics, a display to
 * attribution and a reward to the UI manager. service_ is set once this copy has found a service
 * to register with, and the destructor uses it to withdraw the handlers.
 */
#include "_scripts/online/AdMediation.h"

#include <array>

#include <nlohmann/json.hpp>

#include "_scripts/online/AttributionEvents.h"
#include "_scripts/online/LoginManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Log.h"
#include "platform/ServiceSettings.h"
#include "platform/Services.h"
#include "platform/services/Analytics.h"

AdMediation* AdMediation::Instance = nullptr;

namespace {
// Falls back to a default record that lives as long as the program, so the returned reference
// stays valid and callers need no null check when no settings are installed.
const platform::ServiceSettings& settings() {
    static const platform::ServiceSettings none;
    const platform::ServiceSettings* current = platform::Services::current().settings;
    return current != nullptr ? *current : none;
}
}  // namespace

AdMediation::~AdMediation() {
    // Only the registered copy clears the pointer, so the end of another copy does not unregister
    // the first.
    if (Instance == this) Instance = nullptr;
    if (service_ == nullptr) return;
    // These handlers capture this, so empty ones replace them before the object goes. A copy that
    // found no service in start has returned above and touches nothing.
    service_->setRewardedAdEvents({});
    service_->setRevenuePaidHandler({});
}

void AdMediation::awake() {
    if (Instance == nullptr) Instance = this;
}

// The platform flags are set when the sign-in manager wakes, before any first frame.
void AdMediation::start() {
    if (LoginManager::onSteam) return;
    platform::AdMediation* service = platform::Services::current().adMediation;
    if (service == nullptr) return;
    service_ = service;
    // Registered before initialize, so revenue reported as soon as the service runs already finds
    // its handler.
    service->setRevenuePaidHandler([this](const std::string& adUnitId, const platform::AdInfo& impression) {
        OnAdRevenuePaidEvent(adUnitId, impression);
    });
    service->initialize(settings().mediationSdkKey, [this](const std::optional<platform::ServiceError>& error) {
        // The answer's text could echo the key: only its code is logged.
        if (error) {
            engine::Log::error("ad mediation did not initialise (code " + std::to_string(error->code) + ")");
            return;
        }
        // Reached only on success: after an error no rewarded-ad events are registered and no ad
        // is requested.
        InitializeRewardedAds();
    });
}

void AdMediation::InitializeRewardedAds() {
    using platform::AdInfo;
    using platform::ServiceError;
    platform::RewardedAdEvents events;
    events.loaded = [this](const std::string& unit, const AdInfo& info) { OnRewardedAdLoadedEvent(unit, info); };
    events.loadFailed = [this](const std::string& unit, const ServiceError& e) { OnRewardedAdLoadFailedEvent(unit, e); };
    events.displayed = [this](const std::string& unit, const AdInfo& info) { OnRewardedAdDisplayedEvent(unit, info); };
    events.displayFailed = [this](const std::string& unit, const ServiceError& e, const AdInfo& info) {
        OnRewardedAdFailedToDisplayEvent(unit, e, info);
    };
    events.clicked = [this](const std::string& unit, const AdInfo& info) { OnRewardedAdClickedEvent(unit, info); };
    events.revenuePaid = [this](const std::string& unit, const AdInfo& info) { OnRewardedAdRevenuePaidEvent(unit, info); };
    events.hidden = [this](const std::string& unit, const AdInfo& info) { OnRewardedAdHiddenEvent(unit, info); };
    events.rewarded = [this](const std::string& unit, const platform::AdReward& reward, const AdInfo& info) {
        OnRewardedAdReceivedRewardEvent(unit, reward, info);
    };
    // The whole set is handed over before the first load, so the answer to that load finds its
    // handlers in place.
    service_->setRewardedAdEvents(std::move(events));
    LoadRewardedAd();
}

void AdMediation::LoadRewardedAd() {
    // Does nothing until start has found a service, which also covers the desktop player, where
    // start returns early.
    if (service_ != nullptr) service_->loadRewardedAd(settings().adUnitId);
}

void AdMediation::OnAdRevenuePaidEvent(const std::string& /*adUnitId*/, const platform::AdInfo& impression) {
    // ordered_json keeps the parameters in the order written here; plain json would sort them by
    // key.
    const nlohmann::ordered_json parameters{{"ad_platform", settings().adPlatform}, {"ad_source", impression.networkName},
                                            {"ad_unit_name", impression.adUnitId},  {"ad_format", impression.format},
                                            {"value", impression.revenue},          {"currency", "USD"}};
    // dump keeps the digits of very small amounts, where std::to_string would print 0.0000004 as
    // 0.000000.
    const std::string revenue = nlohmann::json(impression.revenue).dump();
    platform::Analytics* analytics = platform::Services::current().analytics;
    // Without an analytics service the three log lines are still written.
    for (const char* name : std::array{"AD_IMPRESSION", "ad_Impression_value", "ad_reward_value"}) {
        if (analytics != nullptr) analytics->logEvent(name, parameters);
        // The ad unit stays out of the log.
        engine::Log::error(std::string(name) + ": " + impression.format + " // " + impression.networkName + " // " +
                           revenue + " // " + revenue);
    }
}

void AdMediation::OnRewardedAdLoadedEvent(const std::string&, const platform::AdInfo&) {}

// A failed load is not retried.
void AdMediation::OnRewardedAdLoadFailedEvent(const std::string&, const platform::ServiceError&) {}

void AdMediation::OnRewardedAdDisplayedEvent(const std::string&, const platform::AdInfo&) {
    // The token is looked up at each display; without settings it is empty, and the event is still
    // logged.
    AttributionEvents::CallCustomEvent(AttributionEvents::token(&platform::ServiceSettings::attributionEventWatchRewarded),
                                       "watch_rewarded", AttributionEvents::message("watches a Rewarded AD"));
}

void AdMediation::OnRewardedAdClickedEvent(const std::string&, const platform::AdInfo&) {}

// OnAdRevenuePaidEvent reports the revenue, so sending it from here as well would count a rewarded
// ad twice.
void AdMediation::OnRewardedAdRevenuePaidEvent(const std::string&, const platform::AdInfo&) {}

// The ad just shown is used up, so its closing is the moment to request the next one.
void AdMediation::OnRewardedAdHiddenEvent(const std::string&, const platform::AdInfo&) { LoadRewardedAd(); }

void AdMediation::OnRewardedAdFailedToDisplayEvent(const std::string&, const platform::ServiceError&,
                                                   const platform::AdInfo&) {
    // Requests one replacement. If that load fails the chain ends, because
    // OnRewardedAdLoadFailedEvent asks for nothing.
    LoadRewardedAd();
}

// The bonus is granted once, when its panel opens; a reward finds nothing pending and grants nothing.
void AdMediation::OnRewardedAdReceivedRewardEvent(const std::string&, const platform::AdReward&, const platform::AdInfo&) {
    if (UIManager::Instance != nullptr) UIManager::Instance->completedVideoAd();
}
