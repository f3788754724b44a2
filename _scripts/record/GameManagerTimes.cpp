// The server time and the daily checks: "now" is always the backend's UTC time, never the device
// clock, and "today" its UTC date. Stored dates are en-US texts; date-only values are midnight.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "_scripts/online/LoginManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/Culture.h"
#include "platform/Services.h"

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::sys_seconds;

bool signedIn() { return LoginManager::Instance != nullptr && LoginManager::Instance->isConnectedBackend; }

std::optional<sys_days> dateOf(const std::string& text) {
    const auto time = platform::Culture::parseDate(text);
    if (!time) return std::nullopt;
    return std::chrono::floor<days>(*time);
}

std::string dateText(sys_days day) { return platform::Culture::formatDate(sys_seconds(day)); }

// The stored dates the checks read. One that cannot be read counts as empty, so the first-run
// fills give it (and its companion values) a fresh start instead of stopping the answer.
constexpr std::array<std::pair<const char*, std::string GameManager::*>, 8> kStoredDates{{
    {"lastPlayTime", &GameManager::lastPlayTime},
    {"dailyPlayNextTime", &GameManager::dailyPlayNextTime},
    {"tankEnemyNextTime", &GameManager::tankEnemyNextTime},
    {"techEnemyNextDate", &GameManager::techEnemyNextDate},
    {"tournLastDate", &GameManager::tournLastDate},
    {"eventDateStart", &GameManager::eventDateStart},
    {"eventDateEnd", &GameManager::eventDateEnd},
    {"missionsLastDate", &GameManager::missionsLastDate},
}};

}  // namespace

platform::GameBackend* GameManager::backendService() {
    const DataManager* data = DataManager::Instance;
    return data != nullptr && data->backend != nullptr ? data->backend : platform::Services::current().backend;
}

void GameManager::checkTimes(bool loadScene) {
    getTimeTimer = 0.0f;
    LoginManager* login = LoginManager::Instance;
    if (loadScene && login != nullptr) login->setLoading(0.90f, "Starting Game");
    DataManager* data = DataManager::Instance;
    platform::GameBackend* backend = backendService();
    if (!signedIn() || backend == nullptr) {
        if (!loadScene) {
            if (login != nullptr) login->loginToBackend();
            return;
        }
        // The loaded record brought back its own lastPlayTime and eventActive: the offline state
        // is put on again, now that the record (and its doneTut) is the one the player plays.
        if (login != nullptr) login->doDisconnectedChanges(login->signInError());
        if (data != nullptr) data->finishLoadingScene();
        return;
    }
    backend->getServerTime(
        [loadScene](const platform::BackendTime& time) {
            if (Instance != nullptr) Instance->applyServerTime(std::chrono::floor<std::chrono::seconds>(time), loadScene);
        },
        [loadScene](const platform::BackendError& error) {
            engine::Log::info("the server time failed: " + error.name);
            if (LoginManager::Instance != nullptr) LoginManager::Instance->checkForConnectionError(error);
            if (loadScene && DataManager::Instance != nullptr) DataManager::Instance->finishLoadingScene();
        });
}

void GameManager::applyServerTime(sys_seconds now, bool loadScene) {
    currTime = now;
    if (loadScene) engine::Log::info("server time " + platform::Culture::formatDate(now) + " UTC");
    DataManager* data = DataManager::Instance;
    // A poll or a reconnect answering while a take-over reloads: the record being loaded gets its
    // checks from the loading's own answer.
    if (!loadScene && (data == nullptr || !data->gameIsLoaded)) return;
    const sys_days today = std::chrono::floor<days>(now);
    UIManager* ui = UIManager::Instance;

    fillFirstRunDates();

    if (const auto next = platform::Culture::parseDate(dailyPlayNextTime);
        next && now >= *next && ui != nullptr && !UIManager::isShown(ui->dailyPlayButton)) {
        engine::setShown(ui->dailyPlayButton, true);
        engine::setShown(ui->dailyPlayButtonNotif, true);
    }
    if (ui != nullptr) ui->updPromoRectPos();

    if (loadScene) {
        // Seconds away in 64 bits: a record's last play can lie decades back, further than an int
        // of seconds reaches, and then counts as the longest time an int holds.
        if (const auto last = platform::Culture::parseDate(lastPlayTime)) {
            const std::int64_t away = (now - *last).count();
            if (away >= kOfflineProgressMinSecs)
                doOfflineProgress(static_cast<int>(std::min<std::int64_t>(away, std::numeric_limits<int>::max())));
        }
    }
    lastPlayTime = platform::Culture::formatDate(now);

    if (const auto next = dateOf(techEnemyNextDate); achHighestWaveValue >= 400 && next && today >= *next) {
        techEnemyNextDate = dateText(today + days(1));
        techEnemyCost = 50;
    }

    if (ui != nullptr) {
        ui->updTankEnemyButton();
        ui->updTechEnemyButton();
    }
    checkTournStatus();
    checkEventStatus();

    if (const auto last = dateOf(missionsLastDate); last && today > *last) {
        missionsLastDate = dateText(today);
        resetDailyMissions();
    }

    countTitleDataAnswer();

    if (loadScene && data != nullptr) data->finishLoadingScene();
}

void GameManager::fillFirstRunDates() {
    for (const auto& [name, field] : kStoredDates) {
        std::string& text = this->*field;
        if (text.empty() || platform::Culture::parseDate(text)) continue;
        engine::Log::warning(std::string("the stored date ") + name + " \"" + text + "\" cannot be read: it starts anew");
        text.clear();
    }
    const sys_days today = std::chrono::floor<days>(currTime);
    if (lastPlayTime.empty()) lastPlayTime = platform::Culture::formatDate(currTime);
    if (dailyPlayNextTime.empty()) dailyPlayNextTime = dateText(today + days(1));
    if (tankEnemyNextTime.empty()) {
        tankEnemyNextTime = platform::Culture::formatDate(currTime);
        tankEnemyMaxHp = calcTankEnemyMaxHp();
        tankEnemyCurrHp = tankEnemyMaxHp;
    }
    if (techEnemyNextDate.empty()) {
        techEnemyNextDate = dateText(today + days(1));
        techEnemyMaxHp = calcTechEnemyMaxHp();
        techEnemyCurrHp = techEnemyMaxHp;
    }
    if (tournLastDate.empty()) {
        tournLastDate = dateText(today - days(5));
        tournClaimedReward = true;
    }
    if (eventDateStart.empty()) eventDateStart = dateText(today - days(1));
    if (eventDateEnd.empty()) eventDateEnd = dateText(today - days(1));
    if (missionsLastDate.empty()) missionsLastDate = dateText(today);
}

// Title data is asked for every 10th answer (20th while idle), and at once on a new weekday,
// which the first answer of a run always is. Only the title data's own answer resets the count.
void GameManager::countTitleDataAnswer() {
    const bool idle = DataManager::Instance != nullptr && DataManager::Instance->playerIsIdle;
    const int due = idle ? 20 : 10;
    getTitleDataTimer += 1;
    const int weekday = static_cast<int>(std::chrono::weekday(std::chrono::floor<days>(currTime)).c_encoding());
    if (weekday == lastDayNum) {
        if (getTitleDataTimer >= due) checkTitleData();
        return;
    }
    if (UIManager* ui = UIManager::Instance) ui->tournHudButtonShowNotif = true;
    getTitleDataTimer = due;
    checkTitleData();
    lastDayNum = weekday;
}

void GameManager::checkTournStatus() {
    UIManager* ui = UIManager::Instance;
    if (!signedIn()) {
        tournStatus = 0;
        tournActive = false;
        if (ui != nullptr) ui->updTournButton();
        return;
    }
    const sys_days today = std::chrono::floor<days>(currTime);
    // A tournament day that is missing (no title data yet) or unreadable is the earliest day.
    const sys_days day = dateOf(tournCurrDate).value_or(sys_days::min());
    const std::optional<sys_days> joined = dateOf(tournLastDate);
    if (today < day) {
        tournStatus = 5;
        tournActive = false;
    } else if (today == day) {
        if (!joined || *joined < day) {
            tournStatus = 2;
            tournActive = false;
        } else if (*joined == day) {
            tournStatus = 3;
            tournActive = true;
        }
    } else if (!tournClaimedReward && joined && *joined == day) {
        // The score of the tournament's last minutes goes out before the tournament closes; after a
        // restart (not active any more) the saved score goes out until one push has left, past the
        // throttle: a player who quits soon after must still rank with it.
        if (tournActive) updateLeaderboards(true);
        else if (!tournScorePushed) pushSavedTournScore();
        tournActive = false;
        // The badge marks a new chance to claim; every later check (the screen's opening too)
        // would raise it again after the opening cleared it.
        if (ui != nullptr && tournStatus != 4) ui->tournHudButtonShowNotif = true;
        tournStatus = 4;
    } else {
        tournStatus = 1;
        tournActive = false;
    }
    if (ui != nullptr) ui->updTournButton();
}

bool GameManager::tournamentDayRuns() const {
    const std::optional<sys_days> day = dateOf(tournCurrDate);
    return day && *day == std::chrono::floor<days>(currTime);
}

void GameManager::checkEventStatus() {
    const bool wasActive = eventActive;
    UIManager* ui = UIManager::Instance;
    engine::GameObject* button = ui != nullptr ? ui->eventButton : nullptr;
    const bool doneTut = DataManager::Instance != nullptr && DataManager::Instance->doneTut;
    const auto start = dateOf(eventDateStart);
    const auto end = dateOf(eventDateEnd);
    const sys_days today = std::chrono::floor<days>(currTime);
    if (!signedIn() || !doneTut || !start || !end) {
        eventActive = false;
        engine::setShown(button, false);
    } else if (today < *start) {
        // The coming event is announced with its countdown.
        eventActive = false;
        engine::setShown(button, true);
    } else if (today <= *end) {
        eventActive = true;
        if (!UIManager::isShown(button)) {
            engine::setShown(button, true);
            engine::setShown(ui != nullptr ? ui->eventButtonNotif : nullptr, true);
        }
    } else {
        eventActive = false;
        engine::setShown(button, false);
    }
    // Event effects enter the formulas of several rules.
    if (eventActive != wasActive) updEverything();
    if (ui != nullptr) {
        ui->updEventButtonText();
        ui->updPromoRectPos();
    }
}
