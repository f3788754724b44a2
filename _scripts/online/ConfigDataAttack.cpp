/*
 * Parses the remote text, unwraps its Boost_Damage member and builds the damage record from that.
 */
#include "_scripts/online/ConfigDataAttack.h"

#include "_scripts/online/TuningJson.h"

ConfigDataAttack ConfigDataAttack::parse(std::string_view text) {
    nlohmann::json parsed = tuning_json::parse(text);
    return ConfigDataAttack{BoostDamage::fromJson(tuning_json::object(parsed, "Boost_Damage"))};
}
