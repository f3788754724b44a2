#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "_scripts/online/ConfigDataAttack.h"
#include "_scripts/online/ConfigDataGold.h"
#include "engine/core/Component.h"
#include "platform/services/Analytics.h"
#include "platform/services/RemoteConfig.h"

// Balance values of the tower formulas that can change for all players without a release: the
// growth of evolution damage and of the evolution gold attribute. Starts the analytics service on
// the first frame, fetches the remote values once per run and parses them, falling back member by
// member to the built-in values. Lives across scene changes; a second copy hides itself.
class TuningSettings : public engine::Component {
public:
    static TuningSettings* Instance;

    static inline const std::string boostDamageKey = "ZRK193_Boost_Damage";
    static inline const std::string boostGoldKey = "ZRK193_Boost_Gold";
    static inline const std::string communityLinkKey = "ZRK193_Vorlanth_discord";
    // The tower formulas index the tier lists by rarity - 1 for the eight rarities: a shorter list
    // would be read past its end, so it falls back whole.
    static constexpr std::size_t tierValuesNeeded = 8;

    TuningSettings();
    ~TuningSettings() override;

    void awake() override;
    // Starts the chain with the installed analytics and remote-configuration services; without
    // them it logs an error and the built-in values stay for the run.
    void start() override;

    // The values registered with the remote configuration before the first fetch: the bare empty
    // records, so that with no remote value every member falls back.
    static std::map<std::string, std::string> defaults();

    void SetRemoteConfigDefaults();
    void FetchDataAsync();
    void FetchComplete(platform::RemoteConfig::FetchOutcome outcome);
    // Parses both remote values into the records and applies the fallbacks.
    void ShowFetchData();
    // Push-message handlers: they log, and never the token itself.
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const std::string& sender);

    bool isAnalyticsInitialized = false;
    bool RemoteConfigInitialized = false;   // defaults requested
    bool RemoteConfigDataFetched = false;   // a fetch has finished, whatever its outcome
    // Raised after new values were parsed.
    std::vector<std::function<void()>> FetchCompleated;

    // Read by the tower formulas at every stat calculation. They hold the start-up values until
    // a remote answer is parsed.
    ConfigDataAttack configDataAttack;
    ConfigDataGold configDataGold;

    static inline const std::vector<double> _defaultTierMultiplierGold{0.0085, 0.004, 0.0026, 0.00195, 0.00155,
                                                                       0.0013, 0.00112, 0.001, 0.0009};
    static inline const std::vector<double> _defaultTierMultiplierAttack{0.0017, 0.0008, 0.00052, 0.00039,
                                                                         0.00031, 0.00026, 0.000224, 0.0002};
    static constexpr double _defaultLevelRequirement = 40.0;
    static constexpr double _defaultMult = 1.0;

    // The records every run starts with: the built-in fallbacks.
    static const ConfigDataAttack& startupAttack();
    static const ConfigDataGold& startupGold();
    // What the tower formulas read: the running tuning object's values, or the start-up values
    // where none runs (tools, and tests without the game scene).
    static const BoostDamage& boostDamage();
    static const BoostGold& boostGold();

private:
    void applyFallbacks();

    platform::Analytics* analytics_ = nullptr;
    platform::RemoteConfig* remoteConfig_ = nullptr;
};
