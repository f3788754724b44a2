#include "_scripts/record/DataManager.h"

// The cloud take-over's fresh start: filled in with the loading.
void DataManager::resetToNewGame() {}
