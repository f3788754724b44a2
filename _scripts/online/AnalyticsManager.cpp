#include "_scripts/online/AnalyticsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

AnalyticsManager* AnalyticsManager::Instance = nullptr;

AnalyticsManager::~AnalyticsManager() {
    if (Instance == this) Instance = nullptr;
}

void AnalyticsManager::awake() {
    // Nothing of the game is destroyed while playing: the older copy hides its object instead, and
    // gives up the instance.
    if (Instance != nullptr && Instance != this) Instance->gameObject().setActive(false);
    Instance = this;
    engine().dontDestroyOnLoad(gameObject());
}
