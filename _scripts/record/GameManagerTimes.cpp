#include "_scripts/record/GameManager.h"

// The server time and the daily checks: filled in with the backend's calendar.
void GameManager::checkTimes(bool) {}
