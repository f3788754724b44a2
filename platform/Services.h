#pragma once

namespace platform {

struct ServiceSettings;
class PreferenceStore;
class SecureStore;
class GameBackend;
class Analytics;
class RemoteConfig;
class Attribution;
class InstallAttribution;
class AdMediation;
class Consent;
class GamesService;
class AppleSignIn;
class InAppReview;
class DeviceFacts;
class LinkOpener;

// The device and online services the game talks to, as interfaces. The program fills this in at
// start-up (with the local stand-ins, see LocalServices) before any scene is built; tests fill in
// what they drive. A null member is a service this run does without.
struct Services {
    const ServiceSettings* settings = nullptr;
    PreferenceStore* preferences = nullptr;
    SecureStore* secureStore = nullptr;
    GameBackend* backend = nullptr;
    Analytics* analytics = nullptr;
    RemoteConfig* remoteConfig = nullptr;
    Attribution* attribution = nullptr;
    InstallAttribution* installAttribution = nullptr;
    AdMediation* adMediation = nullptr;
    Consent* consent = nullptr;
    GamesService* gamesService = nullptr;
    AppleSignIn* appleSignIn = nullptr;
    InAppReview* inAppReview = nullptr;
    DeviceFacts* deviceFacts = nullptr;
    // ---- outside links ----
    // Opens outside pages; the window's player puts the system's browser here.
    LinkOpener* linkOpener = nullptr;
    // ---- end of outside links ----

    // The services of the running program; an empty set until one is installed.
    static Services& current();
    // Installs `services` (not owned) and returns the previous set, so a test can restore it.
    static Services* install(Services* services);
};

}  // namespace platform
