#pragma once
// The shipped tower data as JSON, for tests that spoil a copy of it and read the loader's errors.
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "_scripts/battle/TowerDefinitions.h"

inline nlohmann::json shippedTowerJson() {
    std::ifstream in(TowerDefinitions::shippedFile());
    return nlohmann::json::parse(in);
}

// The loader's error lines for `data`, or none when it takes it.
inline std::vector<std::string> towerDataErrors(const nlohmann::json& data) {
    try {
        TowerDefinitions::fromText(data.dump(), "data/towers.json");
    } catch (const TowerDataError& e) {
        return e.errors();
    }
    return {};
}

inline std::string joinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}
