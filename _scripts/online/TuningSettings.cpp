/*
 * Holds the tower balance values, which begin as built-in records and are replaced in place once a
 * remote answer is parsed. Control runs from start through a dependency check, the registration of
 * defaults and the fetch to FetchComplete, which activates a successful answer before
 * ShowFetchData parses it and fills the gaps. These later steps are callbacks that capture this
 * object, so it has to outlive them. Readers go through Instance and fall back to the start-up
 * records while it is null.
 */
#include "_scripts/online/TuningSettings.h"

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/Culture.h"
#include "platform/Services.h"

using engine::Log;
using platform::RemoteConfig;

TuningSettings* TuningSettings::Instance = nullptr;

namespace {

std::string dateText(std::chrono::system_clock::time_point time) {
    return platform::Culture::formatDate(std::chrono::floor<std::chrono::seconds>(time));
}

engine::GameObject& rootOf(engine::GameObject& object) {
    engine::GameObject* root = &object;
    while (root->parent()) root = root->parent();
    return *root;
}

}  // namespace

// Both records are copies, so parsing and fallbacks can change them while the shared start-up
// records keep their values.
TuningSettings::TuningSettings() : configDataAttack(startupAttack()), configDataGold(startupGold()) {}

const ConfigDataAttack& TuningSettings::startupAttack() {
    static const ConfigDataAttack values{
        BoostDamage{_defaultMult, _defaultLevelRequirement, _defaultTierMultiplierAttack}};
    return values;
}

const ConfigDataGold& TuningSettings::startupGold() {
    static const ConfigDataGold values{BoostGold{_defaultTierMultiplierGold}};
    return values;
}

// Both branches are existing objects, so the result is a reference and nothing is copied. Read it
// anew each time: a reference taken while Instance was null goes on showing the start-up record.
const BoostDamage& TuningSettings::boostDamage() {
    return (Instance ? Instance->configDataAttack : startupAttack()).Boost_Damage;
}

const BoostGold& TuningSettings::boostGold() { return (Instance ? Instance->configDataGold : startupGold()).BoostGold; }

// A duplicate that awake turned away must not clear the pointer to the copy still in charge.
TuningSettings::~TuningSettings() {
    if (Instance == this) Instance = nullptr;
}

// The first copy to wake wins. The second half of the test lets the registered object pass if
// awake runs on it again.
void TuningSettings::awake() {
    if (Instance && Instance != this) {
        gameObject().setActive(false);
        return;
    }
    Instance = this;
    engine().dontDestroyOnLoad(rootOf(gameObject()));
}

void TuningSettings::start() {
    analytics_ = platform::Services::current().analytics;
    remoteConfig_ = platform::Services::current().remoteConfig;
    if (!analytics_ || !remoteConfig_) {
        Log::error("Could not resolve all analytics dependencies: no analytics service");
        return;
    }
    // If the check reports the services unavailable, no fetch is requested and
    // isAnalyticsInitialized stays false.
    analytics_->checkDependencies([this](bool available) {
        if (!available) {
            Log::error("Could not resolve all analytics dependencies: unavailable");
            return;
        }
        isAnalyticsInitialized = true;
        analytics_->setCrashReportingFatal(true);
        analytics_->setPushMessageHandlers([this](const std::string& token) { OnTokenReceived(token); },
                                           [this](const std::string& sender) { OnMessageReceived(sender); });
        SetRemoteConfigDefaults();
        FetchDataAsync();
    });
}

std::map<std::string, std::string> TuningSettings::defaults() {
    return {{boostDamageKey, BoostDamage{}.toJsonText()}, {boostGoldKey, BoostGold{}.toJsonText()}};
}

void TuningSettings::SetRemoteConfigDefaults() {
    remoteConfig_->setDefaults(defaults(), [] { Log::info("RemoteConfig configured and ready!"); });
    RemoteConfigInitialized = true;
}

void TuningSettings::FetchDataAsync() {
    Log::info("Fetching data...");
    // The stand-in and the service alike fetch anew at every start: one fetch per run.
    remoteConfig_->fetch([this](RemoteConfig::FetchOutcome outcome) { FetchComplete(outcome); });
}

// The outcome is only logged; the status in lastFetchInfo decides whether values are activated.
void TuningSettings::FetchComplete(RemoteConfig::FetchOutcome outcome) {
    switch (outcome) {
        case RemoteConfig::FetchOutcome::Cancelled: Log::info("Fetch canceled."); break;
        case RemoteConfig::FetchOutcome::Failed: Log::info("Fetch encountered an error."); break;
        case RemoteConfig::FetchOutcome::Succeeded: Log::info("Fetch completed successfully!"); break;
    }
    RemoteConfig::FetchInfo info = remoteConfig_->lastFetchInfo();
    switch (info.status) {
        case RemoteConfig::Status::Pending: Log::info("Latest Fetch call still pending."); break;
        case RemoteConfig::Status::Failure:
            if (info.reason == RemoteConfig::FailureReason::Throttled)
                Log::info("Fetch throttled until " + dateText(info.throttledEnd));
            else if (info.reason == RemoteConfig::FailureReason::Error)
                Log::info("Fetch failed for unknown reason");
            break;
        case RemoteConfig::Status::Success:
            remoteConfig_->activate([this](bool) {
                Log::info("Remote data loaded and ready (last fetch time " +
                          dateText(remoteConfig_->lastFetchInfo().fetchTime) + ").");
                ShowFetchData();
                // Subscribers run after parsing, so they read the new values. They must not add to
                // or remove from this list while it is being walked.
                for (const auto& subscriber : FetchCompleated) subscriber();
            });
            break;
        case RemoteConfig::Status::NoFetchYet: break;
    }
    // Set for every status, and activation reports through a callback, so this flag alone does not
    // show that the records hold remote values.
    RemoteConfigDataFetched = true;
}

void TuningSettings::ShowFetchData() {
    std::string damageText = remoteConfig_->getString(boostDamageKey);
    std::string goldText = remoteConfig_->getString(boostGoldKey);
    Log::error(boostDamageKey + ": " + damageText);
    Log::error(boostGoldKey + ": " + goldText);
    // Parsing replaces both records whole, which is why the fallbacks must be applied again after
    // every parse.
    configDataAttack = ConfigDataAttack::parse(damageText);
    configDataGold = ConfigDataGold::parse(goldText);
    applyFallbacks();
}

// Zero stands for a missing number, so a remote mult of 0 becomes 1 and a level requirement of 0
// becomes 40. A list of seven tiers is replaced whole, while one of nine is kept.
void TuningSettings::applyFallbacks() {
    BoostDamage& damage = configDataAttack.Boost_Damage;
    if (damage.tier_multiplier.size() < tierValuesNeeded) {
        Log::error("configDataAttack is null");
        damage.tier_multiplier = _defaultTierMultiplierAttack;
    }
    if (damage.mult == 0.0) damage.mult = _defaultMult;
    if (damage.level_requirement == 0.0) damage.level_requirement = _defaultLevelRequirement;
    BoostGold& gold = configDataGold.BoostGold;
    // Only the length is tested: eight zeros would pass and be used.
    if (gold.tierMultiplier.size() < tierValuesNeeded) {
        Log::error("configDataGold is null");
        gold.tierMultiplier = _defaultTierMultiplierGold;
    }
}

void TuningSettings::OnTokenReceived(const std::string& /*token*/) { Log::info("Received Registration Token: "); }

void TuningSettings::OnMessageReceived(const std::string& sender) {
    Log::info("Received a new message from: " + sender);
}
