/*
 * Parses the remote text, unwraps its BoostGold member and builds the gold record from that.
 */
#include "_scripts/online/ConfigDataGold.h"

#include "_scripts/online/TuningJson.h"

ConfigDataGold ConfigDataGold::parse(std::string_view text) {
    nlohmann::json parsed = tuning_json::parse(text);
    // The leading :: is needed because the member BoostGold hides the type of that name here.
    return ConfigDataGold{::BoostGold::fromJson(tuning_json::object(parsed, "BoostGold"))};
}
