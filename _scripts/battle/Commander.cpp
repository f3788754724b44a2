#include "_scripts/battle/Commander.h"

#include "_scripts/battle/TowerCharInfo.h"
#include "platform/JsonRecord.h"

std::string Commander::saveData() { return platform::writeRecord(*this); }

bool Commander::loadData(std::string_view loadData, std::string* error) {
    if (loadData.empty()) return true;
    return platform::readRecord(loadData, *this, error);
}

std::string Commander::commanderName() const { return towerCharInfo ? towerCharInfo->towerName : std::string(); }
