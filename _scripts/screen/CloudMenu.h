#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}

// The cloud tab of the settings menu: the one panel that says where this game is kept and, on the
// phone platforms, links or unlinks the platform account (LoginManager's cloud buttons).
class CloudMenu : public engine::Component {
public:
    // The scene holds one; a CloudMenu created later replaces an earlier one.
    static CloudMenu* Instance;

    engine::GameObject* notConnectedPanel = nullptr;
    engine::GameObject* googleSignInPanel = nullptr;
    engine::GameObject* googleConnectedPanel = nullptr;
    engine::Text* googleConnectedUsername = nullptr;
    engine::GameObject* appleSignInPanel = nullptr;
    engine::GameObject* appleConnectedPanel = nullptr;
    engine::GameObject* steamPanel = nullptr;

    ~CloudMenu() override;
    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    void onEnable() override;

    // Hides the six panels and shows the one for the sign-in state and the platform.
    void updPanel();
    // updPanel on the scene's cloud tab, when there is one.
    static void redraw();
};
