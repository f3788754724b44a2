#pragma once
#include "engine/core/Component.h"

// Starts the install-attribution service once, on the first frame of the game scene, with the
// developer key of the service settings and the application's identifier.
class UAManager : public engine::Component {
public:
    void start() override;
};
