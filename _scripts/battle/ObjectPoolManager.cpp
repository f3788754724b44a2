/*
 * Points the shared Instance at the manager on awake, and clears it on destruction only if it
 * still points there.
 */
#include "_scripts/battle/ObjectPoolManager.h"

ObjectPoolManager* ObjectPoolManager::Instance = nullptr;

ObjectPoolManager::~ObjectPoolManager() {
    if (Instance == this) Instance = nullptr;
}

void ObjectPoolManager::awake() { Instance = this; }
