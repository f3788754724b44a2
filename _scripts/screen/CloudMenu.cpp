/*
 * Chooses which single cloud panel is visible, from the login state, a stored preference and the
 * platform name. The choice is made anew each time the menu is enabled, and other code can ask for
 * it through the static redraw, which reaches the menu by the Instance that awake sets.
 */
#include "_scripts/screen/CloudMenu.h"

#include "_scripts/online/LoginManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Text.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"

CloudMenu* CloudMenu::Instance = nullptr;

CloudMenu::~CloudMenu() {
    // A later menu may already have taken Instance over; the older one must not clear it when
    // destroyed.
    if (Instance == this) Instance = nullptr;
}

void CloudMenu::awake() { Instance = this; }

void CloudMenu::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "CloudMenu");
    reader.read("notConnectedPanel", notConnectedPanel);
    reader.read("googleSignInPanel", googleSignInPanel);
    reader.read("googleConnectedPanel", googleConnectedPanel);
    reader.readComponent("googleConnectedUsername", googleConnectedUsername);
    reader.read("appleSignInPanel", appleSignInPanel);
    reader.read("appleConnectedPanel", appleConnectedPanel);
    reader.read("steamPanel", steamPanel);
    reader.finish();
}

void CloudMenu::onEnable() { updPanel(); }

void CloudMenu::updPanel() {
    // Everything is hidden first, so a panel left from an earlier state cannot stay beside the new
    // one.
    for (engine::GameObject* panel : {notConnectedPanel, googleSignInPanel, googleConnectedPanel, appleSignInPanel,
                                      appleConnectedPanel, steamPanel})
        engine::setShown(panel, false);
    const LoginManager* login = LoginManager::Instance;
    if (login == nullptr || !login->isConnectedBackend) {
        engine::setShown(notConnectedPanel, true);
        return;
    }
    const platform::PreferenceStore* prefs = platform::Services::current().preferences;
    // Only a stored 1 counts as linked; a missing key or no preference store reads as not linked.
    const bool linked = prefs != nullptr && prefs->getInt(LoginManager::kHasSetupCloudKey, 0) == 1;
    const std::string& platform = engine().app.platform;
    if (platform == "android") {
        engine::setShown(linked ? googleConnectedPanel : googleSignInPanel, true);
        // The games service's name is the player's own text: the scene draws it as plain text.
        if (linked) engine::setText(googleConnectedUsername, login->googleUsername);
    } else if (platform == "ios") {
        engine::setShown(linked ? appleConnectedPanel : appleSignInPanel, true);
    } else {
        // Any platform name other than the two above ends here, with no regard to linked.
        engine::setShown(steamPanel, true);
    }
}

void CloudMenu::redraw() {
    if (Instance != nullptr) Instance->updPanel();
}
