#pragma once
#include <string>
#include <string_view>

namespace engine {

// Why a data file's text is not JSON a loader can use, as people look for it:
// "line 12, field \"towers[3].attSpeed\": number overflow parsing '1e999'". The field is the member
// whose value was being read, left out when the fault lies outside any value. The parser's own
// message follows without its "[json.exception...]" tag. Empty when the text parses.
// The library throws two kinds for a bad text (a syntax error, and a number beyond the range of a
// double); a loader that catches nlohmann::json::exception and calls this reports both alike.
std::string describeJsonFault(std::string_view text);

}  // namespace engine
