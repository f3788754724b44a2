#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

// The statistics tab of the challenges menu: the current run's times, counts, totals and hourly
// rates, and the sum of every global bonus. It stores nothing; every value comes from the record
// and the rules' getters.
class StatsMenu : public engine::Component {
public:
    engine::Text* currRunText = nullptr;
    engine::Text* dmgText = nullptr;
    engine::Text* resText = nullptr;
    engine::Text* towersText = nullptr;
    engine::Text* minigamesText = nullptr;

    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    // Shown: every block is written afresh.
    void onEnable() override;

    // The current run's block and the four bonus blocks.
    void updPanel();
    // Rewrites the current run's block; the record's frame step runs it every second while the
    // tab is shown.
    void updCurrRun();

    // "1d 2h 3m 4s" above a day, "2h 3m 4s" above an hour, else "3m 4s".
    static std::string formatDuration(int seconds);
    // A count per hour of play, rounded half up; 0 before the first second.
    static int countPerHour(int count, int seconds);
    // A total per hour of play, rounded half to even; 0 before the first second.
    static double totalPerHour(double total, int seconds);
};
