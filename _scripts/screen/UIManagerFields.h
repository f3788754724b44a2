#pragma once
#include "engine/core/Component.h"

// More of the main screen's fields, bound from the scene file that lays their objects out: a panel
// in its own file names its objects beside them instead of in the main screen's entry. Every key
// but "screen" (the object that carries the UIManager) is read exactly as the UIManager reads it.
class UIManagerFields : public engine::Component {
public:
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
};
