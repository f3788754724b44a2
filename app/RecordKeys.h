#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The keys of a saved container's JSON (its ...Data entries as texts, as it is stored) that the
// game's readers pass over: keys they do not know, and values of the wrong type. Each is named by
// its path with the reason: "doneTut (a value of the wrong type)", "GameManagerData.resGlod (unknown)".
std::vector<std::string> unreadRecordKeys(std::string_view containerJson);

}  // namespace app
