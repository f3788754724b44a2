#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/PageSettings.h"

namespace platform {

// The online services' settings shipped with the game (data/services.json). Only their shape is
// checked; no value is ever repeated in a fault or a log line.
struct ServiceSettings {
    static constexpr const char* fileName = "services.json";

    // The title the game signs in to: five upper-case hexadecimal digits.
    std::string backendTitleId;
    // ---- outside pages ----
    // The guide, the wiki, the terms, the privacy policy and the store pages of the platforms.
    PageSettings pages;
    // ---- end of outside pages ----

    // ---- analytics, attribution, ads and consent ----
    // The attribution service's event tokens, one per event: 6 lower-case letters or digits, all
    // different. Named as the attribution wrapper names them.
    std::string attributionEventWave50;
    std::string attributionEventWave100;
    std::string attributionEventWave200;
    std::string attributionEventWave400;
    std::string attributionEventTournament;
    std::string attributionEventFinishedTutorial;
    std::string attributionEventEvolve;
    std::string attributionEventWatchRewarded;
    std::string attributionEventGetCountry;
    // The install-attribution developer key: 22 letters and digits.
    std::string installAttributionDevKey;
    // The ad-mediation SDK key: 86 of letters, digits, '-' and '_'.
    std::string mediationSdkKey;
    // The rewarded ad unit: 16 lower-case hexadecimal digits.
    std::string adUnitId;
    // The ad-mediation service's name as the ad-impression events carry it ("ad_platform").
    std::string adPlatform;
    // The hashed id of the device that may test the consent form: 32 upper-case hexadecimal digits.
    std::string consentTestDeviceId;
    // The keys of those settings the file did not give. The game runs without them (the services
    // refuse an empty token or key, and the game plays on); the shipped file gives every one, which
    // --check-data makes sure of.
    std::vector<std::string> absentServiceSettings() const;
    // ---- end of analytics, attribution, ads and consent ----

    // Throws std::runtime_error naming the file, the setting and the fault (a value of the wrong
    // shape, an event token given twice).
    static ServiceSettings load(const std::filesystem::path& file);
};

}  // namespace platform
