// The two update panels of the title data's version gate: the forced one, behind which play has
// stopped for good, and the optional one, offered once a run.
#include "_scripts/online/LoginManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"

void UIManager::showUpdatePanel(bool forced) {
    const bool desktop = LoginManager::onSteam;
    const bool canUpdate = !outsidePageAddress(OutsidePage::Store).empty();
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
