/*
 * Converts the tower's listed fields to and from JSON through the platform's record functions.
 */
#include "_scripts/battle/Tower.h"

#include "platform/JsonRecord.h"

std::string Tower::saveData() { return platform::writeRecord(*this); }

bool Tower::readSaved(std::string_view loadData, std::string* error) {
    if (loadData.empty()) return true;
    return platform::readRecord(loadData, *this, error);
}
