/*
 * Converts the evolution damage record between JSON and the struct, with the same member names in
 * both directions.
 */
#include "_scripts/online/BoostDamage.h"

#include "_scripts/online/TuningJson.h"

BoostDamage BoostDamage::fromJson(const nlohmann::json& object) {
    BoostDamage record;
    record.mult = tuning_json::number(object, "mult");
    record.level_requirement = tuning_json::number(object, "level_requirement");
    record.tier_multiplier = tuning_json::numberList(object, "tier_multiplier");
    return record;
}

std::string BoostDamage::toJsonText() const {
    // Keeps the order of assignment; plain json would sort by key and put level_requirement first.
    nlohmann::ordered_json j;
    j["mult"] = mult;
    j["level_requirement"] = level_requirement;
    j["tier_multiplier"] = tier_multiplier;
    return j.dump();
}
