#pragma once
// A signed-in player past the tutorial, loaded from the device copy at the backend's clock, for
// the title-data, statistics and profile tests.
#include <algorithm>
#include <chrono>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/SavedForm.h"
#include "platform/LocalServices.h"
#include "tests/support/BattleHarness.h"

struct GameManagerProbe {
    static float& updateLeaderboardsTimer(GameManager& g) { return g.updateLeaderboardsTimer; }
    static int getTitleDataTimer(const GameManager& g) { return g.getTitleDataTimer; }
};

namespace signedin {

using namespace std::chrono;

// Sunday, 20 December 2026, noon.
inline const sys_seconds kNoon = sys_days{2026y / December / 20} + hours(12);

inline void start(BattleHarness& h, const nlohmann::ordered_json& record = nlohmann::ordered_json::object()) {
    h.services().backend.setClock(kNoon);
    const nlohmann::ordered_json container{{"doneTut", true}, {"GameManagerData", record.dump()}};
    h.services().preferences.setString(DataManager::kUserDataKey, encoding::encodeSavedForm(container.dump()));
    h.signInToBackend();
    ASSERT_TRUE(h.advanceUntil([&] { return h.data().gameIsLoaded; }, 1.0f));
    h.frame();  // the loading's own title data and push answer
}

inline bool logged(const BattleHarness& h, const std::string& part) {
    const auto& lines = h.logLines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// The record's fields as the device copy holds them.
inline nlohmann::json deviceRecord(BattleHarness& h) {
    encoding::SavedFormError error;
    const auto container = encoding::decodeSavedText(h.services().preferences.getString(DataManager::kUserDataKey), error);
    if (!container) return {};
    return nlohmann::json::parse(nlohmann::json::parse(*container).at("GameManagerData").get<std::string>());
}

}  // namespace signedin
