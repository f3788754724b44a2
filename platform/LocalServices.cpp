/*
 * Builds the desktop services as members of one object and publishes their addresses through one
 * Services table. Settings and stores come first, because later services take values from them or
 * keep using them. Most services also receive the caller's main thread queue. The credentials and
 * the event log are shared among the services but are not in the table.
 */
#include "platform/LocalServices.h"

namespace platform {
namespace {
// Operator files come from the shipped data, while the database directory is the caller's choice.
// Only the address of `credentials` is stored, so that object must outlive the options and
// whatever uses the pointer.
LocalBackend::Options backendOptions(const std::filesystem::path& backendDir, const std::filesystem::path& shipped,
                                     const ServiceSettings& settings, PlatformCredentials& credentials) {
    LocalBackend::Options o;
    o.directory = backendDir.string();
    o.titleId = settings.backendTitleId;
    o.titleDataFile = shipped / "title-data.json";
    o.statisticRulesFile = shipped / "backend-statistics.json";
    o.credentials = &credentials;
    return o;
}
}  // namespace

// Members are built in the order the class declares them, whatever the order of this list.
// `settings` must stay ahead of `backend`, which reads its title id, and `credentials`,
// default-built and so not listed, ahead of the services that take it. Destruction runs backwards,
// so the users go before what they use.
LocalServices::LocalServices(engine::MainThreadQueue& queue, const std::filesystem::path& dataDir,
                             const std::filesystem::path& shippedDataDir, const std::filesystem::path& backendDir)
    : settings(ServiceSettings::load(shippedDataDir / ServiceSettings::fileName)),
      preferences(dataDir / preferencesFileName),
      secureStore(dataDir / "secure.json"),
      eventLog(dataDir / "events.jsonl"),
      backend(queue, backendOptions(backendDir, shippedDataDir, settings, credentials)),
      analytics(queue, eventLog),
      remoteConfig(queue, shippedDataDir / "remote-config.json", dataDir / "remote-config.json"),
      attribution(queue, eventLog),
      installAttribution(queue, eventLog),
      adMediation(queue),
      consent(queue, LocalConsent::Options{}),
      gamesService(queue, credentials, LocalGamesService::Options{}),
      appleSignIn(queue, credentials, LocalAppleSignIn::Options{}),
      inAppReview(queue),
      deviceFacts(KeyValueAccess{[this](const std::string& key) { return preferences.getString(key); },
                                 [this](const std::string& key, const std::string& value) {
                                     // The lambdas capture `this`, which stays valid because the
                                     // class can't be copied or moved. Flushing after each set
                                     // means that a stored device fact doesn't wait for some later
                                     // flush.
                                     preferences.setString(key, value);
                                     preferences.flush();
                                 }},
                  DesktopDeviceFacts::Options{}),
      linkOpener(shippedDataDir / "pages") {
    // The table holds plain pointers to members and owns nothing, so whoever gets it from
    // services() must stop using it before this object is destroyed.
    services_.settings = &settings;
    services_.preferences = &preferences;
    services_.secureStore = &secureStore;
    services_.backend = &backend;
    services_.analytics = &analytics;
    services_.remoteConfig = &remoteConfig;
    services_.attribution = &attribution;
    services_.installAttribution = &installAttribution;
    services_.adMediation = &adMediation;
    services_.consent = &consent;
    services_.gamesService = &gamesService;
    services_.appleSignIn = &appleSignIn;
    services_.inAppReview = &inAppReview;
    services_.deviceFacts = &deviceFacts;
    services_.linkOpener = &linkOpener;
}

}  // namespace platform
