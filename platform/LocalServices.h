#pragma once
#include <filesystem>
#include <memory>

#include "engine/core/MainThreadQueue.h"
#include "platform/PreferenceStore.h"
#include "platform/SecureStore.h"
#include "platform/ServiceSettings.h"
#include "platform/Services.h"
#include "platform/backend/LocalBackend.h"
#include "platform/backend/PlatformCredentials.h"
#include "platform/services/DesktopDeviceFacts.h"
#include "platform/services/EventLog.h"
#include "platform/services/LocalAdMediation.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalAppleSignIn.h"
#include "platform/services/LocalAttribution.h"
#include "platform/services/LocalConsent.h"
#include "platform/services/LocalGamesService.h"
#include "platform/services/LocalInAppReview.h"
#include "platform/services/LocalInstallAttribution.h"
#include "platform/services/LocalRemoteConfig.h"
#include "platform/services/LinkOpener.h"

namespace platform {

// Every service of the desktop player, as its local stand-in: the stores and logs in the data
// directory, the backend's backend.sqlite in the backend directory (the data directory unless told
// otherwise), operator files and service settings from the shipped data.
class LocalServices {
public:
    // `backendDir` holds backend.sqlite; installs that share one are players of one server.
    LocalServices(engine::MainThreadQueue& queue, const std::filesystem::path& dataDir,
                  const std::filesystem::path& shippedDataDir, const std::filesystem::path& backendDir);
    // The backend in the data directory itself.
    LocalServices(engine::MainThreadQueue& queue, const std::filesystem::path& dataDir,
                  const std::filesystem::path& shippedDataDir)
        : LocalServices(queue, dataDir, shippedDataDir, dataDir) {}
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    // The preference store's file in the data directory.
    static constexpr const char* preferencesFileName = "prefs.json";

    Services& services() { return services_; }

    // Read first: the backend serves the title the game signs in to.
    ServiceSettings settings;
    PreferenceStore preferences;
    SecureStore secureStore;
    EventLog eventLog;
    PlatformCredentials credentials;
    LocalBackend backend;
    LocalAnalytics analytics;
    LocalRemoteConfig remoteConfig;
    LocalAttribution attribution;
    LocalInstallAttribution installAttribution;
    LocalAdMediation adMediation;
    LocalConsent consent;
    LocalGamesService gamesService;
    LocalAppleSignIn appleSignIn;
    LocalInAppReview inAppReview;
    DesktopDeviceFacts deviceFacts;
    // Nothing opens without a window; the window's player installs the browser's opener instead.
    NoWindowLinkOpener linkOpener;

private:
    Services services_;
};

}  // namespace platform
