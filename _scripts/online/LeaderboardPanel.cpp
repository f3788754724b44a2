/*
 * Fetches five rankings with two chained requests each, keeps their rows in memory and shows the
 * ranking of the chosen tab. updatePanel() picks between the offline text, a new fetch, the
 * waiting cover and the rows, while update() swaps the cover for the rows once all rankings are
 * loaded. Each fetch has a number, and an answer or error that carries an older one is ignored.
 * The refresh timer is held by UIManager: writing 999 to it puts it above kRefreshSeconds, so the
 * next updatePanel() of a signed-in player fetches.
 */
#include "_scripts/online/LeaderboardPanel.h"

#include <algorithm>

#include "_scripts/online/LeaderboardCell.h"
#include "_scripts/online/LoginManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "platform/Services.h"
#include "platform/backend/GameBackend.h"

LeaderboardPanel* LeaderboardPanel::Instance = nullptr;

namespace {

// Same order as kStatistics, because one tab number indexes the buttons, the statistics and the
// rankings.
constexpr std::array<const char*, 5> kTabButtonKeys{"highestWaveButton", "totalWavesButton", "evolutionsButton",
                                                    "enemyKillsButton", "energyEarnedButton"};
// Positions count from 0. The first request covers 0 to 13, but only 0 to 9 are kept as rows; the
// other four only help to tell whether the player is near enough to the top for places 11-19 to
// include them.
constexpr int kFirstCount = 14;
constexpr int kLastTopPosition = 9;  // places 1-10 come from the first request
// Starting at position 10, nine rows reach position 18, which is place 19.
constexpr int kSecondCount = 9;

const std::string kLoadingText = "<b><size=60>Loading\nLeaderboard  Data</size>\n\nPlease Wait ...</b>";

// Returns a reference, so the static empty string stands in when there is no login manager.
const std::string& signedInId() {
    static const std::string none;
    return LoginManager::Instance != nullptr ? LoginManager::Instance->backendPlayerId : none;
}

bool signedIn() { return LoginManager::Instance != nullptr && LoginManager::Instance->isConnectedBackend; }

}  // namespace

LeaderboardPanel::~LeaderboardPanel() {
    if (Instance == this) Instance = nullptr;
}

void LeaderboardPanel::awake() {
    if (Instance == nullptr) Instance = this;
    defineMethod("clickedButton", &LeaderboardPanel::clickedButton);
    defineMethod("clickedChangeName", &LeaderboardPanel::clickedChangeName);
    defineMethod("updatePlayerName", &LeaderboardPanel::updatePlayerName);
}

void LeaderboardPanel::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "LeaderboardPanel");
    reader.readComponent("lbNameInputBg", lbNameInputBg);
    reader.readComponent("lbNameInput", lbNameInput);
    reader.readComponent("loadingCoverText", loadingCoverText);
    reader.read("mainPanel", mainPanel);
    reader.readComponent("headerText", headerText);
    reader.readComponent("seasonText", seasonText);
    reader.readComponent("lonePlayerText", lonePlayerText);
    for (std::size_t i = 0; i < kTabButtonKeys.size(); ++i) reader.readComponent(kTabButtonKeys[i], tabButtons[i]);
    reader.readComponentList("listCells", listCells);
    reader.finish();
}

void LeaderboardPanel::onEnable() { updatePanel(); }

// The cover doubles as the flag for waiting: showRows() hides it, so the rows are filled once per
// wait and not on every frame. While signed out the cover keeps its error text.
void LeaderboardPanel::update() {
    // The timer may read 999 again by now (a push while the answers were on their way): the rows
    // that arrived are shown all the same, and the next showing fetches.
    if (loadingCoverText != nullptr && loadingCoverText->gameObject().activeInHierarchy() && signedIn() &&
        allLoaded())
        showRows();
}

// False before the first fetch too, since a new Ranking starts unloaded. A failed ranking counts
// as loaded, so one error cannot hold the cover up for good.
bool LeaderboardPanel::allLoaded() const {
    return std::all_of(rankings.begin(), rankings.end(), [](const Ranking& r) { return r.loaded; });
}

void LeaderboardPanel::updatePanel() {
    GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    if (gm == nullptr || ui == nullptr) return;
    if (gm->playerName.empty()) gm->playerName = "NewPlayer";
    if (lbNameInput != nullptr) lbNameInput->setText(gm->playerName);
    // The cover goes up first in every case; the branches below either set its text and return or
    // end in showRows(), which takes it down again.
    if (loadingCoverText != nullptr) loadingCoverText->gameObject().setActive(true);
    engine::setShown(mainPanel, false);
    if (!signedIn()) {
        if (loadingCoverText != nullptr)
            loadingCoverText->text =
                "<b><color=#600000><size=64>Error</size></color></b>\n<b>Not connected to server</b>\n\n"
                "<b>Username:</b> <color=yellow>" +
                engine::RichText::literal(gm->playerName) + "</color>\n<b>Player ID:</b> <color=yellow>" +
                engine::RichText::literal(gm->playerId) + "</color>";
        return;
    }
    if (ui->updateLeaderboardTimer >= kRefreshSeconds) {
        // Must be zeroed before the fetch starts. Without a backend, failed() runs inside
        // updateLeaderboards() and sets the timer to 999 for a retry; zeroing it afterwards would
        // wipe that out.
        ui->updateLeaderboardTimer = 0.0f;
        if (loadingCoverText != nullptr) loadingCoverText->text = kLoadingText;
        updateLeaderboards();
        return;
    }
    // Half-filled rows would jump about as the answers come in: the cover stays until all five
    // rankings have answered, and the frame check then shows them.
    if (!allLoaded()) {
        if (loadingCoverText != nullptr) loadingCoverText->text = kLoadingText;
        return;
    }
    showRows();
}

void LeaderboardPanel::showRows() {
    if (loadingCoverText != nullptr) loadingCoverText->gameObject().setActive(false);
    engine::setShown(mainPanel, true);
    // A tab number outside 0 to 4 shows no rows and leaves the header text as it was.
    const bool validTab = onLeaderboardNum >= 0 && onLeaderboardNum < static_cast<int>(rankings.size());
    if (validTab && headerText != nullptr) headerText->text = kStatistics[static_cast<std::size_t>(onLeaderboardNum)];
    static const std::vector<platform::LeaderboardEntry> kNone;
    // The named empty vector makes both choices lvalues, so the ranking is bound by reference and
    // not copied.
    const auto& rows = validTab ? rankings[static_cast<std::size_t>(onLeaderboardNum)].results : kNone;
    // Cells beyond the last row are emptied as well. Going from a ranking of 19 rows to one of 4
    // would otherwise leave the old rows showing from the fifth cell on.
    for (std::size_t k = 0; k < listCells.size(); ++k) {
        if (k < rows.size()) listCells[k]->leaderBoardCellData = rows[k];
        else listCells[k]->leaderBoardCellData.reset();
        listCells[k]->updCell();
    }
    if (lonePlayerText != nullptr)
        lonePlayerText->gameObject().setActive(rows.size() == 1 && rows.front().playerId == signedInId());
}

// Changing tabs normally redraws from the stored rows; the request goes out again only if
// updatePanel() finds the timer due.
void LeaderboardPanel::clickedButton(int num) {
    onLeaderboardNum = num;
    if (const UIManager* ui = UIManager::Instance) {
        // All buttons go back to the unselected sprite first, so the earlier tab need not be
        // remembered.
        for (engine::Image* image : tabButtons)
            if (image != nullptr) image->sprite = ui->buttonNight;
        if (num >= 0 && num < static_cast<int>(tabButtons.size()) && tabButtons[static_cast<std::size_t>(num)] != nullptr)
            tabButtons[static_cast<std::size_t>(num)]->sprite = ui->buttonBlue;
    }
    updatePanel();
}

void LeaderboardPanel::clickedChangeName() {
    if (lbNameInputBg != nullptr) lbNameInputBg->gameObject().setActive(true);
    if (lbNameInput != nullptr) lbNameInput->activate();
}

void LeaderboardPanel::updatePlayerName() {
    if (lbNameInputBg != nullptr) lbNameInputBg->gameObject().setActive(false);
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr || lbNameInput == nullptr) return;
    // An empty text takes the default name too, as find_first_not_of() returns npos for it. Other
    // names are kept as typed, with any spaces around them.
    std::string name = lbNameInput->text();
    // A name of blanks only would show as nothing at all.
    if (name.find_first_not_of(' ') == std::string::npos) {
        name = "NewPlayer";
        lbNameInput->setText(name);
    }
    gm->playerName = name;
    if (DataManager::Instance != nullptr) DataManager::Instance->updateBackendDisplayName(name);
    if (UIManager* ui = UIManager::Instance) {
        // The stored rows still carry the old name, so the timer is made due and the next showing
        // fetches again.
        ui->updateLeaderboardTimer = 999.0f;
        ui->updateTournLeaderboardTimer = 999.0f;
    }
}

void LeaderboardPanel::updateLeaderboards() {
    // Raised before the rankings are cleared: from here on, a late answer of the previous fetch no
    // longer matches and cannot add its rows to the new lists.
    const int fetch = ++fetchNumber_;
    for (Ranking& r : rankings) r = Ranking{};
    platform::GameBackend* backend = platform::Services::current().backend;
    for (int stat = 0; stat < static_cast<int>(kStatistics.size()); ++stat) {
        if (backend == nullptr) {
            // Failing each ranking marks it loaded, so the next update() lifts the cover even
            // though nothing was asked.
            failed(fetch, stat, platform::BackendError::of(platform::BackendErrorCode::ConnectionError, "no backend"));
            continue;
        }
        // The callbacks copy fetch and stat, so each answer still knows its ranking and its fetch
        // after the loop has moved on.
        backend->getLeaderboard(
            kStatistics[static_cast<std::size_t>(stat)], 0, kFirstCount,
            [this, fetch, stat](const platform::LeaderboardResult& answer) { firstAnswer(fetch, stat, answer); },
            [this, fetch, stat](const platform::BackendError& error) { failed(fetch, stat, error); });
    }
}

void LeaderboardPanel::firstAnswer(int fetch, int stat, const platform::LeaderboardResult& answer) {
    if (fetch != fetchNumber_) return;
    Ranking& r = rankings[static_cast<std::size_t>(stat)];
    for (const platform::LeaderboardEntry& e : answer.entries) {
        // A player at position 12 is not added here but sets top14, and the second request for
        // positions 10 to 18 then brings that row. At position 14 or lower down the board the flag
        // stays false, and the rows around the player are requested instead.
        if (e.position <= kLastTopPosition) r.results.push_back(e);
        if (!signedInId().empty() && e.playerId == signedInId()) r.top14 = true;
    }
    // Only the first ranking writes the season line, so it is set once per fetch, from that
    // ranking's version.
    if (stat == 0 && seasonText != nullptr && GameManager::Instance != nullptr)
        seasonText->text = seasonLine(answer.version, GameManager::Instance->currTime);
    platform::GameBackend* backend = platform::Services::current().backend;
    // Ends the ranking here with the top rows it already has, since failed() marks it loaded.
    if (backend == nullptr) return failed(fetch, stat, platform::BackendError::of(platform::BackendErrorCode::ConnectionError));
    auto onAnswer = [this, fetch, stat](const platform::LeaderboardResult& a) { secondAnswer(fetch, stat, a); };
    auto onError = [this, fetch, stat](const platform::BackendError& error) { failed(fetch, stat, error); };
    const char* name = kStatistics[static_cast<std::size_t>(stat)];
    if (r.top14) backend->getLeaderboard(name, kLastTopPosition + 1, kSecondCount, onAnswer, onError);
    else backend->getLeaderboardAroundPlayer(signedInId(), name, kSecondCount, onAnswer, onError);
}

void LeaderboardPanel::secondAnswer(int fetch, int stat, const platform::LeaderboardResult& answer) {
    if (fetch != fetchNumber_) return;
    Ranking& r = rankings[static_cast<std::size_t>(stat)];
    mergeSecondAnswer(r.results, answer);
    // Set only here and in failed(), so a ranking that has just its first answer still counts as
    // waiting.
    r.loaded = true;
}

void LeaderboardPanel::mergeSecondAnswer(std::vector<platform::LeaderboardEntry>& rows,
                                         const platform::LeaderboardResult& answer) {
    // Near the board's ends the window around the player overlaps places 1-10.
    for (const platform::LeaderboardEntry& e : answer.entries) {
        // Rows match by position, not by player. With positions 0 to 9 present, an answer holding
        // 7 to 15 adds only 10 to 15. The search includes rows added by this loop, so a position
        // repeated within the answer is also taken once.
        const bool known = std::any_of(rows.begin(), rows.end(),
                                       [&](const platform::LeaderboardEntry& have) { return have.position == e.position; });
        if (!known) rows.push_back(e);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.position < b.position; });
}

void LeaderboardPanel::failed(int fetch, int stat, const platform::BackendError& error) {
    if (fetch != fetchNumber_) return;
    engine::Log::warning(std::string("leaderboard \"") + kStatistics[static_cast<std::size_t>(stat)] +
                         "\" could not be fetched: " + error.name);
    // What arrived is shown; the next showing asks again.
    rankings[static_cast<std::size_t>(stat)].loaded = true;
    // One failed ranking is enough: any later updatePanel() while signed in, a tab click included,
    // starts all five fetches again.
    if (UIManager* ui = UIManager::Instance) ui->updateLeaderboardTimer = 999.0f;
}

std::string LeaderboardPanel::seasonLine(int version, std::chrono::sys_seconds now) {
    using namespace std::chrono;
    // floor drops the time of day, so the count changes at midnight UTC and not 24 hours after
    // some earlier moment.
    const year_month_day day{floor<days>(now)};
    const year_month_day_last last{day.year(), month_day_last{day.month()}};
    // Today is not counted: 10 April gives 30 - 10 = 20, and the last day of a month gives 0. The
    // last day comes from the calendar, so leap years are covered.
    const int daysLeft = static_cast<int>(static_cast<unsigned>(last.day())) - static_cast<int>(static_cast<unsigned>(day.day()));
    return "<b><color=yellow>Season " + std::to_string(version) + "</color></b> ends in <b>" + std::to_string(daysLeft) +
           " days</b>.";
}
