/*
 * Registers the record that awoke last as the running one and converts its saved fields to and
 * from JSON.
 */
#include "_scripts/record/GameManager.h"

#include "platform/JsonRecord.h"

GameManager* GameManager::Instance = nullptr;

GameManager::~GameManager() {
    if (Instance == this) Instance = nullptr;
}

void GameManager::awake() { Instance = this; }

std::string GameManager::saveData() { return platform::writeRecord(*this); }

bool GameManager::loadData(std::string_view loadData, std::string* error) {
    // Counted before the text is looked at, so an empty or refused text also outdates earlier
    // requests.
    ++recordLoads;
    if (loadData.empty()) return true;
    return platform::readRecord(loadData, *this, error);
}
