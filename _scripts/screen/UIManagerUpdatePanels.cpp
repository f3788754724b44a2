// The two update panels of the title data's version gate: the forced one, behind which play has
// stopped for good, and the optional one, offered once a run.
#include "_scripts/online/LoginManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/ServiceSettings.h"
#include "platform/Services.h"

std::string UIManager::updateStoreUrl() {
    // Only the desktop build has a store page of its own in the settings.
    const platform::ServiceSettings* settings = platform::Services::current().settings;
    return LoginManager::onSteam && settings != nullptr ? settings->storeDesktop : std::string();
}

void UIManager::showUpdatePanel(bool forced) {
    const bool desktop = LoginManager::onSteam;
    const bool canUpdate = !updateStoreUrl().empty();
    if (forced) {
        engine::setShown(forceUpdatePanelSteam, desktop && canUpdate);
        engine::setShown(forceUpdatePanelMobile, !desktop && canUpdate);
        engine::setShown(forceUpdatePanel, true);
        return;
    }
    engine::setShown(optionalUpdatePanelSteamDesc, desktop);
    engine::setShown(optionalUpdatePanelSteamButton, desktop && canUpdate);
    engine::setShown(optionalUpdatePanelMobileDesc, !desktop);
    engine::setShown(optionalUpdatePanelMobileButton, !desktop && canUpdate);
    engine::setShown(optionalUpdatePanel, true);
}

void UIManager::clickedGetUpdate() {
    const std::string url = updateStoreUrl();
    if (url.empty() || !engine().openUrl) return;
    engine::Log::info("opening the store page for the update");
    engine().openUrl(url);
}
