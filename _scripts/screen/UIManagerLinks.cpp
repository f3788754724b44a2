// Outside pages, the privacy acceptance and the data opt-out, and the review prompt.
#include <string>
#include <string_view>

#include "_scripts/online/LoginManager.h"
#include "_scripts/online/TuningSettings.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/ServiceSettings.h"
#include "platform/Services.h"
#include "platform/services/InAppReview.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/RemoteConfig.h"

namespace {

using Page = UIManager::OutsidePage;

// Points into the current settings without owning them; null when the run has no settings, which
// callers must check.
const platform::PageSettings* pageSettings() {
    const platform::ServiceSettings* settings = platform::Services::current().settings;
    return settings != nullptr ? &settings->pages : nullptr;
}

// Where the page's address comes from, for the opener's warning.
std::string pageSource(Page page) {
    switch (page) {
        case Page::Guide: return "the guide (services.json \"guide\")";
        case Page::Wiki: return "the wiki (services.json \"wiki\")";
        case Page::Terms: return "the terms of use (services.json \"terms\")";
        case Page::Privacy: return "the privacy policy (services.json \"privacy\")";
        case Page::Store:
            // openOutsidePage asks for this text only once it has an address, and storePage gives
            // one off Android and iOS only on Steam, so the desktop key is right there.
            return std::string("the store page (services.json \"") +
                   (LoginManager::onAndroid ? "storeAndroid" : LoginManager::onIOS ? "storeIos" : "storeDesktop") + "\")";
        case Page::Community: return "the community link (remote value \"" + TuningSettings::communityLinkKey + "\")";
    }
    return "a page";
}

// A run on none of the three platforms gets an empty address, which callers take as having no
// store page.
std::string storePage(const platform::PageSettings& pages) {
    if (LoginManager::onAndroid) return pages.storeAndroid;
    if (LoginManager::onIOS) return pages.storeIos;
    if (LoginManager::onSteam) return pages.storeDesktop;
    return {};
}

}  // namespace

// The community link comes from the remote config, every other page from the service settings. A
// missing source gives an empty string rather than an error, and the callers below rely on that to
// tell that a page does not exist.
std::string UIManager::outsidePageAddress(OutsidePage page) {
    if (page == Page::Community) {
        const platform::RemoteConfig* config = platform::Services::current().remoteConfig;
        return config != nullptr ? config->getString(TuningSettings::communityLinkKey) : std::string();
    }
    const platform::PageSettings* pages = pageSettings();
    if (pages == nullptr) return {};
    switch (page) {
        case Page::Guide: return pages->guide;
        case Page::Wiki: return pages->wiki;
        case Page::Terms: return pages->terms;
        case Page::Privacy: return pages->privacy;
        case Page::Store: return storePage(*pages);
        // Already answered above; listed so that the switch names every page.
        case Page::Community: break;
    }
    return {};
}

// The two ways to open nothing differ: a page without an address is normal and stays silent, while
// an address without an opener is logged with the setting it came from.
void UIManager::openOutsidePage(OutsidePage page) {
    const std::string address = outsidePageAddress(page);
    // A page this game does not have has no button; a call all the same opens nothing.
    if (address.empty()) return;
    platform::LinkOpener* opener = platform::Services::current().linkOpener;
    if (opener == nullptr) {
        engine::Log::warning("not opened: " + pageSource(page) + ": this run has no link opener");
        return;
    }
    opener->open(address, pageSource(page));
}

// Only Steam depends on the store address here, because showPlatformRatePanel opens the store page
// there, whereas Android asks for the in-app review instead.
bool UIManager::rateMePanelLeadsSomewhere() {
    return !LoginManager::onSteam || !outsidePageAddress(Page::Store).empty();
}

bool UIManager::discordPanelLeadsSomewhere() { return !outsidePageAddress(Page::Community).empty(); }

// 1 follows the link and closes the panel, 2 flips whether the popup is wanted; other numbers do
// nothing.
void UIManager::clickedDiscordButton(int _num) {
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr) return;
    if (_num == 1) {
        gm->showDiscordPopup = false;
        openOutsidePage(Page::Community);
        engine::setShown(discordPanel, false);
    } else if (_num == 2) {
        gm->showDiscordPopup = !gm->showDiscordPopup;
        // The tick means "do not show again", so it is the inverse of the flag: a first click
        // takes showDiscordPopup from true to false and the tick appears.
        engine::setShown(discordPanelCheck, !gm->showDiscordPopup);
    }
}

void UIManager::clickedGuideButton() { openOutsidePage(Page::Guide); }

void UIManager::clickedWikiButton() { openOutsidePage(Page::Wiki); }

// 0 and 1 open the legal pages, 2 opens the opt-out panel, 3 flips the acceptance tick and 4
// closes both panels. Other numbers are ignored.
void UIManager::clickedPrivacyButton(int _num) {
    switch (_num) {
        case 0: openOutsidePage(Page::Terms); break;
        case 1: openOutsidePage(Page::Privacy); break;
        case 2:
            // Set before the panel appears, so that it opens with the stored choice; without a
            // DataManager it opens unticked.
            engine::setShown(ccpaPanelCheck, DataManager::Instance != nullptr && DataManager::Instance->optOut);
            engine::setShown(ccpaPanel, true);
            break;
        case 3:
            privacyShowCheck = !privacyShowCheck;
            engine::setShown(privacyCheck, privacyShowCheck);
            // The cover is always the opposite of the tick, so both must change together.
            engine::setShown(privacyCover, !privacyShowCheck);
            break;
        case 4:
            // Clears the request for the panel as well as hiding it.
            if (GameManager::Instance != nullptr) GameManager::Instance->showPrivacyPolicyPanel = false;
            engine::setShown(privacyPanel, false);
            engine::setShown(ccpaPanel, false);
            break;
        default: break;
    }
}

// The stored choice changes first and the tick is then drawn from it, so the two cannot drift
// apart; without a DataManager neither changes.
void UIManager::clickedCCPACheck() {
    DataManager* data = DataManager::Instance;
    if (data == nullptr) return;
    data->optOut = !data->optOut;
    engine::setShown(ccpaPanelCheck, data->optOut);
}

// The optional update panel closes even when no page could be opened.
void UIManager::clickedOpenAppStore() {
    openOutsidePage(Page::Store);
    if (isShown(optionalUpdatePanel)) optionalUpdatePanel->setActive(false);
}

// The two descriptions exclude each other and are chosen before the panel shows; everything but
// Steam gets the mobile one.
void UIManager::openRateMePanel() {
    engine::setShown(rateMePanelDescSteam, LoginManager::onSteam);
    engine::setShown(rateMePanelDescMobile, !LoginManager::onSteam);
    engine::setShown(rateMePanel, true);
}

// The request flag is cleared and the panel hidden before the platform is looked at, so a missing
// review service or a failed request does not bring the prompt back through that flag.
void UIManager::showPlatformRatePanel() {
    if (GameManager::Instance != nullptr) GameManager::Instance->showRatePanel = false;
    engine::setShown(rateMePanel, false);
    if (LoginManager::onAndroid) {
        platform::InAppReview* review = platform::Services::current().inAppReview;
        if (review == nullptr) return;
        // The answers come on later frames; they touch nothing of the screen, which may be gone.
        review->requestReviewFlow([review](const platform::ServiceResult<platform::ReviewInfo>& request) {
            // The value is read only after this check; a failed request is merely logged, and the
            // player sees nothing.
            if (!request.ok()) {
                engine::Log::info("no review flow: " + request.error.message);
                return;
            }
            // No callback is passed, so nothing here depends on how the review ends.
            review->launchReviewFlow(*request.value, nullptr);
        });
    } else if (LoginManager::onSteam) {
        openOutsidePage(Page::Store);
    }
}
