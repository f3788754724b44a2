#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// Growth of a tower's evolution damage, tunable remotely. Member names are the JSON names.
struct BoostDamage {
    double mult = 0.0;               // mult x rarity + 1 is the growth per evolution level
    double level_requirement = 0.0;  // evolution level from which the growth applies
    std::vector<double> tier_multiplier;  // by rarity - 1: added once per 5 levels from level 20

    static BoostDamage fromJson(const nlohmann::json& object);
    std::string toJsonText() const;
};
