#pragma once
#include <chrono>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "platform/Culture.h"

// The game record: every currency, upgrade level, counter, setting and date of the player lives in
// its public fields, and the rest of the game reads and writes them directly. The fields and their
// new-game values are listed once, in GameManagerFields.inc; the saved ones form the record's JSON.
class GameManager : public engine::Component {
public:
    // The record of the running scene; a record created later replaces an earlier one.
    static GameManager* Instance;

    ~GameManager() override;
    void awake() override;

    // Dates and numbers of the record are written and read with this culture.
    const platform::Culture* enUS = &platform::Culture::enUS();

#define SAVED(type, name, init) type name = init;
#define RUN(type, name, init) type name = init;
#include "_scripts/record/GameManagerFields.inc"
#undef SAVED
#undef RUN

    // The JSON of the saved fields, in declaration order, without white space.
    std::string saveData();
    // Overwrites the saved fields whose keys are present; every other field keeps its value, and
    // an empty text changes nothing. False, with the reason in `error`, when the text is not a JSON
    // object (nothing is changed then).
    bool loadData(std::string_view loadData, std::string* error = nullptr);

    template <class V>
    void visitSaved(V& v) {
#define SAVED(type, name, init) v(#name, name);
#define RUN(type, name, init)
#include "_scripts/record/GameManagerFields.inc"
#undef SAVED
#undef RUN
    }

private:
    friend struct GameManagerProbe;  // tests read the private timers

    // ---- Title Data ----
    float timePlayedTimer = 0.0f;
    float timePlayedTimerAdj = 0.0f;
    float getTimeTimer = 0.0f;
    int getTitleDataTimer = 10;
    float updateLeaderboardsTimer = 999.0f;
    // 99 is no day of the month, so the first server-time answer after start always counts as a
    // new day.
    int lastDayNum = 99;
    bool showedUpdatePanel = false;

    // ---- Misc ----
    int savedEnergy = 0;
};
