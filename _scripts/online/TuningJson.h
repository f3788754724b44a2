#pragma once
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// Reading the remote tuning records member by member: a member that is missing or of the wrong
// kind reads as zero or as an empty list, which the tuning settings then replace by their
// fallbacks. A list with anything but numbers in it reads as empty, so it falls back whole rather
// than leaving holes the stat formulas would index.
namespace tuning_json {

double number(const nlohmann::json& object, std::string_view member);
std::vector<double> numberList(const nlohmann::json& object, std::string_view member);
// The member as an object, or an empty object when it is missing or not an object.
const nlohmann::json& object(const nlohmann::json& object, std::string_view member);
// The text parsed as JSON; an empty object when it does not parse.
nlohmann::json parse(std::string_view text);

}  // namespace tuning_json
