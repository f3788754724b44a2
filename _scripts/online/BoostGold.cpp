/*
 * Converts the evolution gold record from JSON and back to text, using the single key
 * tierMultiplier in both directions.
 */
#include "_scripts/online/BoostGold.h"

#include "_scripts/online/TuningJson.h"

BoostGold BoostGold::fromJson(const nlohmann::json& object) {
    BoostGold record;
    record.tierMultiplier = tuning_json::numberList(object, "tierMultiplier");
    return record;
}

std::string BoostGold::toJsonText() const {
    nlohmann::ordered_json j;
    j["tierMultiplier"] = tierMultiplier;
    return j.dump();
}
