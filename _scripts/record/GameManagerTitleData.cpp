// The operators' title data: the tournament day, the event window and type, and the version gate
// that stops a build below the lowest one that may play and offers a newer one once a run.
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "_scripts/online/LoginManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/UtilityMethods.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/Culture.h"
#include "platform/backend/GameBackend.h"

namespace {

void warnUnreadable(const std::string& key, const std::string& value, const char* kept) {
    engine::Log::warning("title data \"" + key + "\" = \"" + value + "\" cannot be read: " + kept);
}

// A date the later checks can parse, else the field keeps what it had: no unreadable date may
// enter the saved record.
void takeDate(const std::string& key, const std::string& value, std::string& field) {
    if (platform::Culture::parseDate(value)) field = value;
    else warnUnreadable(key, value, "the date stays as it was");
}

// A version key that does not read as a version counts as 0, which never shows a panel.
double versionOf(const std::string& key, const std::string& value) {
    if (const auto version = GameManager::parseVersion(value)) return *version;
    warnUnreadable(key, value, "counted as 0");
    return 0.0;
}

}  // namespace

void GameManager::checkTitleData() {
    const LoginManager* login = LoginManager::Instance;
    platform::GameBackend* backend = backendService();
    if (login == nullptr || !login->isConnectedBackend || backend == nullptr) return;
    backend->getTitleData(
        {},
        [](const platform::TitleData& titleData) {
            if (Instance != nullptr) Instance->applyTitleData(titleData);
        },
        [](const platform::BackendError& error) {
            // The counter stays, so the next server-time answer asks again.
            engine::Log::warning("failed to get server title data\n" + error.name + ": " + error.message);
            if (LoginManager::Instance != nullptr) LoginManager::Instance->checkForConnectionError(error);
        });
}

void GameManager::applyTitleData(const platform::TitleData& titleData) {
    getTitleDataTimer = 0;
    // The backend lists the keys in key order, so with both forced keys "Z_VersionNumForce" wins.
    double forced = 0.0, newest = 0.0;
    for (const auto& [key, value] : titleData) {
        if (key == "A_TournDate") {
            takeDate(key, value, tournCurrDate);
        } else if (key == "B_EventDateBegin") {
            takeDate(key, value, eventDateStart);
        } else if (key == "B_EventDateEnd") {
            takeDate(key, value, eventDateEnd);
        } else if (key == "B_EventType") {
            if (const auto type = UtilityMethods::wholeNumber(value)) eventType = *type;
            else warnUnreadable(key, value, "the event type stays as it was");
        } else if (key == "Z_OnVersionNum" || key == "Z_VersionNumForce") {
            forced = versionOf(key, value);
        } else if (key == "Z_VersionNumCurrent") {
            newest = versionOf(key, value);
        }
    }
    const double app = VersionToDouble(engine().app.version);
    DataManager* data = DataManager::Instance;
    UIManager* ui = UIManager::Instance;
    if (forced > app) {
        engine::Log::warning("this version of the game may no longer play: the game stops behind the update panel");
        // The device copy (and the backend's when due) keeps the last of play; once the record
        // counts as not loaded, no save writes again.
        if (data != nullptr) {
            data->saveData(true);
            data->gameIsLoaded = false;
        }
        if (ui != nullptr) ui->showUpdatePanel(true);
    } else if (newest > app && !showedUpdatePanel) {
        showedUpdatePanel = true;
        if (ui != nullptr) ui->showUpdatePanel(false);
    }
    checkTournStatus();
    checkEventStatus();
}
