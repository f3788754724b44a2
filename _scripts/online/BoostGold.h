#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// Growth of a tower's evolution gold attribute, tunable remotely. Member names are the JSON names.
struct BoostGold {
    std::vector<double> tierMultiplier;  // by rarity - 1: added once per 5 levels from level 20

    static BoostGold fromJson(const nlohmann::json& object);
    std::string toJsonText() const;
};
