/*
 * Runs the tournament screen: the status texts, the join or claim button, the ranking of the
 * player's bracket and the reward payout. onEnable refreshes the status in GameManager and draws
 * from it; unless there is nothing to rank, updateCenterButtons then leads to a ranking fetch made
 * of two requests in a row, or to the ranking already held. The fetch leaves the player's place
 * and bracket behind, and both the rewards panel and claimReward work from these. A reward is paid
 * only from a ranking requested after the tournament had finished. UIManager's leaderboard timer
 * limits how often a fetch starts, and setting it to 999 asks for a new one.
 */
#include "_scripts/online/TournamentManager.h"

#include <chrono>
#include <optional>

#include <nlohmann/json.hpp>

#include "_scripts/online/LeaderboardCell.h"
#include "_scripts/online/LeaderboardPanel.h"
#include "_scripts/online/LoginManager.h"
#include "_scripts/online/TournamentRules.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/screen/SoundManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"
#include "platform/Services.h"
#include "platform/backend/GameBackend.h"

namespace {

// The lowest current wave that may join. The label "Wave 100 Req. to Play" in updateCenterButtons
// spells the number out and has to change with it.
constexpr int kJoinWave = 100;
// The reward rows stand 40 units apart; the marker's top at the first row is 125 below the
// block's anchor (our canvas runs downwards).
constexpr float kMarkerFirstRow = 125.0f;
constexpr float kMarkerRowStep = 40.0f;

// Returns a reference, so the fallback is a static string that outlives the call. An empty result
// means nobody is signed in, and callers test for that before comparing, or an entry with an empty
// ID would pass for the player.
const std::string& signedInId() {
    static const std::string none;
    return LoginManager::Instance != nullptr ? LoginManager::Instance->backendPlayerId : none;
}

std::string n0(long long value) { return platform::Culture::format(static_cast<double>(value), "n0"); }

// Cuts the time of day off, so that 08:00 and 23:00 of one day compare equal. Text that cannot be
// parsed gives nullopt instead of a made-up day.
std::optional<std::chrono::sys_days> dateOf(const std::string& text) {
    const auto parsed = platform::Culture::parseDate(text);
    if (!parsed) return std::nullopt;
    return std::chrono::floor<std::chrono::days>(*parsed);
}

// The backend statistic that holds one bracket's ranking: bracket 3 gives "A_Tourn B3". The space
// is part of the name.
std::string statisticOf(int bracket) { return "A_Tourn B" + std::to_string(bracket); }

}  // namespace

void TournamentManager::awake() {
    defineMethod("clickedSubMenuButton", &TournamentManager::clickedSubMenuButton);
    defineMethod("clickedJoinButton", &TournamentManager::clickedJoinButton);
    defineMethod("clickedJoinButtonConfirm", &TournamentManager::clickedJoinButtonConfirm);
}

void TournamentManager::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "TournamentManager");
    reader.read("loadingCover", loadingCover);
    reader.read("mainPanel", mainPanel);
    reader.readComponent("infoButton", infoButton);
    reader.readComponent("rankButtonImage", rankButtonImage);
    reader.readComponent("rankButton", rankButton);
    reader.readComponent("rankButtonText", rankButtonText);
    reader.readComponent("prizeButtonImage", prizeButtonImage);
    reader.readComponent("prizeButton", prizeButton);
    reader.readComponent("prizeButtonText", prizeButtonText);
    reader.readComponent("faqButton", faqButton);
    reader.readComponent("joinButton", joinButton);
    reader.readComponent("joinButtonText", joinButtonText);
    reader.read("joinButtonBorder", joinButtonBorder);
    reader.read("joinButtonNotif", joinButtonNotif);
    reader.read("infoPanel", infoPanel);
    reader.readComponent("infoPanelStatus", infoPanelStatus);
    reader.readComponent("infoPanelTime", infoPanelTime);
    reader.read("faqPanel", faqPanel);
    reader.read("rankPanel", rankPanel);
    reader.readComponent("rankPanelTextHeader", rankPanelTextHeader);
    reader.read("rewardsPanel", rewardsPanel);
    reader.readComponent("bracketDescText", bracketDescText);
    reader.read("rewardsTitle", rewardsTitle);
    reader.read("rewardsTitle2x", rewardsTitle2x);
    reader.read("highlightedRewardsBox", highlightedRewardsBox);
    // The scene's names count from 1 and the arrays from 0, so "bPlace1" fills bPlace[0].
    for (std::size_t k = 0; k < bPlace.size(); ++k) {
        const std::string n = std::to_string(k + 1);
        reader.readComponent(("bPlace" + n).c_str(), bPlace[k]);
        reader.readComponent(("bReward" + n).c_str(), bReward[k]);
        reader.readComponent(("bRewardGems" + n).c_str(), bRewardGems[k]);
    }
    reader.read("joinConfirmPanel", joinConfirmPanel);
    reader.readComponent("joinConfirmText", joinConfirmText);
    reader.read("claimPanel", claimPanel);
    reader.readComponent("claimPanelPlaceText", claimPanelPlaceText);
    reader.readComponent("claimPanelBracketText", claimPanelBracketText);
    reader.readComponent("claimPanelRewardsTextPoints", claimPanelRewardsTextPoints);
    reader.readComponent("claimPanelRewardsTextGems", claimPanelRewardsTextGems);
    reader.readComponentList("listCells", listCells);
    // The two requests bring up to 19 entries, and the marker's offsets assume all nine reward rows.
    if (listCells.size() != kRowCount)
        reader.fail("listCells", "must name the " + std::to_string(kRowCount) + " ranking rows, names " +
                                     std::to_string(listCells.size()));
    for (std::size_t k = 0; k < bPlace.size(); ++k) {
        const std::string n = std::to_string(k + 1);
        if (bPlace[k] == nullptr) reader.fail("bPlace" + n, "missing: the place text of reward row " + n);
        if (bReward[k] == nullptr) reader.fail("bReward" + n, "missing: the points text of reward row " + n);
        if (bRewardGems[k] == nullptr) reader.fail("bRewardGems" + n, "missing: the gems text of reward row " + n);
    }
    reader.finish();
}

// The cover goes up first and is taken down by whichever path updateCenterButtons ends in.
// checkTournStatus has to run before the two drawing calls, since both read tournStatus.
void TournamentManager::onEnable() {
    if (GameManager::Instance == nullptr || UIManager::Instance == nullptr) return;
    showCover(true);
    engine::setShown(rewardsTitle2x, true);
    engine::setShown(rewardsTitle, false);
    GameManager::Instance->checkTournStatus();
    updInfoStatusText();
    updateCenterButtons();
}

// Cover and main panel are switched together, so exactly one of them is meant to be visible.
void TournamentManager::showCover(bool loading) {
    engine::setShown(loadingCover, loading);
    engine::setShown(mainPanel, !loading);
}

void TournamentManager::updInfoStatusText() {
    const GameManager& gm = *GameManager::Instance;
    const UIManager& ui = *UIManager::Instance;
    std::string status;
    std::string time;
    switch (gm.tournStatus) {
        case 0:
            status = "Tournament Status: <color=red><size=36>Unavailable</size></color>";
            time = "Error: <color=red><b>Not Connected to Server</b></color>";
            break;
        // Statuses 2 and 3 read the same here, as the tournament runs in both; they differ only in
        // what the join button offers. The time left counts to midnight from gm.currTime.
        case 2:
        case 3:
            status = "Tournament Status: <color=yellow><size=36>Active!</size></color>";
            time = "Time Remaining: <color=yellow><b>" +
                   TournamentRules::hoursMinutesText(TournamentRules::secondsToMidnight(gm.currTime)) + "</b></color>";
            break;
        case 4:
            status = "Tournament Status: <color=lime><size=36>Finished</size></color>";
            time = "<color=yellow><b>Claim your reward!</b></color>";
            break;
        // The countdown is copied from the HUD button's text, not worked out again, so both show
        // the same time. Without that text the line ends after its label.
        default:
            status = "Tournament Status: <color=silver><size=36>Inactive</size></color>";
            time = "Next Tournament In: <color=yellow><b>" +
                   (ui.tournHudButtonText != nullptr ? ui.tournHudButtonText->text : std::string()) + "</b></color>";
            break;
    }
    engine::setText(infoPanelStatus, status);
    engine::setText(infoPanelTime, time);
}

// Starts with the join button disabled and unmarked, so each status only has to add what it
// allows. Needs GameManager and UIManager to exist, which onEnable has tested.
void TournamentManager::updateCenterButtons() {
    const GameManager& gm = *GameManager::Instance;
    UIManager& ui = *UIManager::Instance;
    // Remembered so that clickedJoinButton can tell whether the status has moved on since the
    // button was drawn.
    drawnStatus = gm.tournStatus;
    engine::setShown(joinButtonBorder, false);
    engine::setShown(joinButtonNotif, false);
    ui.disableButton(joinButton, nullptr, joinButtonText);
    ui.enableButton(rankButton, rankButtonImage, rankButtonText);
    ui.enableButton(prizeButton, prizeButtonImage, prizeButtonText);
    // The one place that enables the join button, together with its border and notification mark,
    // so the three cannot disagree.
    auto offer = [&](const char* label) {
        ui.enableButton(joinButton, nullptr, joinButtonText);
        engine::setText(joinButtonText, label);
        engine::setShown(joinButtonBorder, true);
        engine::setShown(joinButtonNotif, true);
    };
    switch (gm.tournStatus) {
        case 2:
            // Compares the current highest wave, whereas the bracket is taken from
            // achHighestWaveValue. At wave 99 the button stays disabled and names the requirement;
            // at 100 it offers "Play!".
            if (gm.currHighestWave < kJoinWave) engine::setText(joinButtonText, "Wave 100 Req. to Play");
            else offer("Play!");
            break;
        // The claim label is already shown, but the button stays disabled: only status 4 pays.
        case 3: engine::setText(joinButtonText, "Claim\nReward"); break;
        case 4:
            // After the claim the label stays and the button is left disabled, which keeps a
            // second claim from being offered.
            if (gm.tournClaimedReward) engine::setText(joinButtonText, "Claim\nReward");
            else offer("Claim\nReward");
            break;
        case 1: engine::setText(joinButtonText, "Play!"); break;
        default:
            // Offline, or before the day: nothing to rank.
            engine::setText(joinButtonText, "Play!");
            // Moves to the info panel, because the ranking or prize panel may be open while its
            // tab is about to be disabled.
            clickedSubMenuButton(0);
            ui.disableButton(rankButton, rankButtonImage, rankButtonText);
            ui.disableButton(prizeButton, prizeButtonImage, prizeButtonText);
            // No fetch follows on this path, so the cover has to be lifted here.
            showCover(false);
            return;
    }
    updateRankPanel();
}

// menuNum is 0 for info, 1 for ranking, 2 for rewards and 3 for the FAQ. The two arrays must keep
// the same order, since one index picks both the panel and its tab.
void TournamentManager::clickedSubMenuButton(int menuNum) {
    const std::array<engine::GameObject*, 4> panels{infoPanel, rankPanel, rewardsPanel, faqPanel};
    const std::array<engine::Image*, 4> tabs{infoButton, rankButtonImage, prizeButtonImage, faqButton};
    const UIManager* ui = UIManager::Instance;
    for (std::size_t k = 0; k < panels.size(); ++k) {
        engine::setShown(panels[k], false);
        if (tabs[k] != nullptr && ui != nullptr) tabs[k]->sprite = ui->buttonNight;
    }
    // Tested after the loop, so a number out of range closes the four panels and opens none.
    if (menuNum < 0 || menuNum >= static_cast<int>(panels.size())) return;
    const auto k = static_cast<std::size_t>(menuNum);
    engine::setShown(panels[k], true);
    if (tabs[k] != nullptr && ui != nullptr) tabs[k]->sprite = ui->buttonBlue;
    if (menuNum == 0) updInfoStatusText();
}

void TournamentManager::updateRankPanel() {
    // Below the limit, the rows, place and bracket of the last fetch stay in use. Otherwise the
    // cover remains until updateRewardsPanel lifts it at the end of the fetch.
    if (UIManager::Instance->updateTournLeaderboardTimer >= kRefreshSeconds) {
        showCover(true);
        updateLeaderboards();
    } else {
        showCover(false);
    }
}

// Starts a new fetch: clears the old result, settles the bracket and asks for the top of its
// ranking. firstAnswer sends the second request, and secondAnswer or failed finishes.
void TournamentManager::updateLeaderboards() {
    const GameManager& gm = *GameManager::Instance;
    UIManager::Instance->updateTournLeaderboardTimer = 0.0f;
    inTop14 = false;
    listLbResults.clear();
    savedPosIsFinal = false;
    // Each callback carries the number of its fetch and is dropped if a newer one has started.
    // With fetch 4 still running, starting fetch 5 makes late answers to 4 ignored, so two
    // rankings cannot mix in listLbResults.
    const int fetch = ++fetchNumber_;
    // The status at the time of asking, not of the answer: a ranking requested while the
    // tournament ran must not count as final just because its answer came after the end.
    fetchStatus_ = gm.tournStatus;
    int bracket = gm.tournBracket;
    // Status 2 can still join, so the bracket follows the highest wave, as it does when none is
    // stored. In the other statuses the stored bracket stays, even if a later wave would place the
    // player higher.
    if (bracket == 0 || gm.tournStatus == 2) bracket = TournamentRules::bracketForWave(gm.achHighestWaveValue);
    savedYourBracket = bracket;
    engine::setText(rankPanelTextHeader, "Bracket " + std::to_string(bracket));
    const std::string statistic = statisticOf(bracket);
    platform::GameBackend* backend = platform::Services::current().backend;
    if (backend == nullptr)
        return failed(fetch, platform::BackendError::of(platform::BackendErrorCode::ConnectionError, "no backend"));
    backend->getLeaderboard(
        statistic, 0, kTopCount,
        [this, fetch, statistic](const platform::LeaderboardResult& answer) { firstAnswer(fetch, statistic, answer); },
        [this, fetch](const platform::BackendError& error) { failed(fetch, error); });
}

void TournamentManager::firstAnswer(int fetch, const std::string& statistic, const platform::LeaderboardResult& answer) {
    if (fetch != fetchNumber_) return;
    for (const platform::LeaderboardEntry& e : answer.entries) {
        // Positions count from 0. Entries past kLastTopPosition are left to the second request,
        // which starts right behind it, but the search for the player below covers the whole
        // answer.
        if (e.position <= kLastTopPosition) listLbResults.push_back(e);
        if (!signedInId().empty() && e.playerId == signedInId()) inTop14 = true;
    }
    const GameManager& gm = *GameManager::Instance;
    const auto joined = dateOf(gm.tournLastDate);
    // The test of joined comes first because two empty optionals compare equal: without it, two
    // unreadable dates would count as having joined today.
    const bool joinedThisOne = joined && joined == dateOf(gm.tournCurrDate);
    platform::GameBackend* backend = platform::Services::current().backend;
    if (backend == nullptr)
        return failed(fetch, platform::BackendError::of(platform::BackendErrorCode::ConnectionError, "no backend"));
    auto onAnswer = [this, fetch](const platform::LeaderboardResult& a) { secondAnswer(fetch, a); };
    auto onError = [this, fetch](const platform::BackendError& error) { failed(fetch, error); };
    // A player who joined but is not in the first answer is asked for by ID, so that their own
    // place appears in the list. Otherwise the ranking simply continues with the places after the
    // top ones.
    if (!inTop14 && joinedThisOne) backend->getLeaderboardAroundPlayer(signedInId(), statistic, kSecondCount, onAnswer, onError);
    else backend->getLeaderboard(statistic, kLastTopPosition + 1, kSecondCount, onAnswer, onError);
}

void TournamentManager::secondAnswer(int fetch, const platform::LeaderboardResult& answer) {
    if (fetch != fetchNumber_) return;
    LeaderboardPanel::mergeSecondAnswer(listLbResults, answer);
    updRankPanel();
}

// Ends a fetch that failed at either request. Rows from the first answer remain and are drawn, and
// the cover is lifted through updRankPanel.
void TournamentManager::failed(int fetch, const platform::BackendError& error) {
    if (fetch != fetchNumber_) return;
    engine::Log::warning("tournament ranking \"" + statisticOf(savedYourBracket) + "\" could not be fetched: " + error.name);
    // What arrived is shown, and the next opening asks again.
    UIManager::Instance->updateTournLeaderboardTimer = 999.0f;
    // Has to come before the next two steps: updRankPanel sets savedPosIsFinal from the fetch's
    // status, and the flag must be cleared afterwards so that claimReward does not pay from an
    // incomplete ranking.
    updRankPanel();
    savedPosIsFinal = false;
    engine::setText(rankPanelTextHeader, "Bracket " + std::to_string(savedYourBracket) + " \u2014 ranking unavailable");
}

// Fills the rows from listLbResults and finds the player's place on the way. savedYourPos counts
// from 1, so position 0 is stored as 1, and 0 means the player is not in the list.
void TournamentManager::updRankPanel() {
    savedYourPos = 0;
    for (std::size_t k = 0; k < listCells.size(); ++k) {
        LeaderboardCell* cell = listCells[k];
        if (k < listLbResults.size()) {
            cell->leaderBoardCellData = listLbResults[k];
            if (!signedInId().empty() && listLbResults[k].playerId == signedInId()) savedYourPos = listLbResults[k].position + 1;
        } else {
            // Empties the rows beyond the result, which may still hold entries of a longer ranking
            // drawn before.
            cell->leaderBoardCellData.reset();
        }
        cell->updCell();
    }
    savedPosIsFinal = fetchStatus_ == 4;
    updateRewardsPanel();
}

// Writes the reward table of the fetched bracket and marks the player's row. It is the last step
// of a fetch, successful or not, so the cover comes down here.
void TournamentManager::updateRewardsPanel() {
    const int b = savedYourBracket;
    engine::setText(bracketDescText, TournamentRules::bracketDescription(b));
    for (int n = 1; n <= TournamentRules::kRewardPlaces; ++n) {
        const auto k = static_cast<std::size_t>(n - 1);
        engine::setText(bPlace[k], getPlacementsTexts(b, n));
        engine::setText(bReward[k], "+" + n0(getBracketRewards(b, n)));
        engine::setText(bRewardGems[k], "+" + n0(getBracketRewardsGems(b, n)));
    }
    // A place of 0 belongs to no reward row, so the marker is hidden.
    engine::setShown(highlightedRewardsBox, savedYourPos != 0);
    // Reward place 1 puts the marker at 125, and place 4 at 125 + 40 x 3 = 245.
    if (highlightedRewardsBox != nullptr)
        highlightedRewardsBox->rect.anchoredPosition.y =
            kMarkerFirstRow + kMarkerRowStep * static_cast<float>(getBracketPlacement(b) - 1);
    showCover(false);
}

std::string TournamentManager::joinConfirmQuestion(int bracket) {
    return "Join today's tournament in <b>Bracket " + std::to_string(bracket) +
           "</b>?\nA prestige starts a fresh run; your best wave today is your score.";
}

void TournamentManager::clickedJoinButton() {
    GameManager& gm = *GameManager::Instance;
    // The screen may have stood open across midnight: act only in the status the button shows.
    gm.checkTournStatus();
    // The same conditions under which updateCenterButtons enables the button, tested again on the
    // refreshed status.
    const bool canJoin = gm.tournStatus == 2 && gm.currHighestWave >= kJoinWave;
    const bool canClaim = gm.tournStatus == 4 && !gm.tournClaimedReward;
    // If the button was drawn in status 2 and the status is now 4, the click was meant as a join
    // and must not turn into a claim. The screen is redrawn and the player has to click again.
    if (gm.tournStatus != drawnStatus || (!canJoin && !canClaim)) {
        updInfoStatusText();
        updateCenterButtons();
        return;
    }
    if (canJoin) {
        // Only asks the question. Nothing is changed until clickedJoinButtonConfirm, which checks
        // the conditions once more.
        engine::setText(joinConfirmText, joinConfirmQuestion(TournamentRules::bracketForWave(gm.achHighestWaveValue)));
        engine::setShown(joinConfirmPanel, true);
        return;
    }
    claimReward();
}

void TournamentManager::clickedJoinButtonConfirm() {
    GameManager& gm = *GameManager::Instance;
    UIManager& ui = *UIManager::Instance;
    engine::setShown(joinConfirmPanel, false);
    gm.checkTournStatus();
    // The question may have stayed open while the day ended, so status and wave are tested again
    // before anything is set.
    if (gm.tournStatus != 2 || gm.currHighestWave < kJoinWave) {
        // Redrawing can start a fetch and move the cover, so it is done only while the screen is
        // active; onEnable redraws it at the next opening anyway.
        if (gameObject().activeInHierarchy()) {
            updInfoStatusText();
            updateCenterButtons();
        }
        return;
    }
    // The bracket the question named, from the highest wave now: the last fetch may be older
    // than a wave that moved the player up.
    const int bracket = TournamentRules::bracketForWave(gm.achHighestWaveValue);
    // Set before the prestige menu opens, so the menu already finds the wish to join. This method
    // does not change the tournament's status itself.
    ui.tournDoJoin = true;
    ui.openPrestigeMenu();
    gm.tournBracket = bracket;
    // Makes the next opening fetch again, because the ranking held may belong to another bracket.
    ui.updateTournLeaderboardTimer = 999.0f;
    gameObject().setActive(false);
}

// Pays the reward for the fetched place, then records the claim, saves and closes the screen.
// clickedJoinButton calls it only in status 4 with the reward still unclaimed.
void TournamentManager::claimReward() {
    GameManager& gm = *GameManager::Instance;
    UIManager& ui = *UIManager::Instance;
    // A place fetched during the day is not the final one: fetch again and pay nothing yet.
    if (savedYourPos == 0 || !savedPosIsFinal) {
        // Must be set before updateCenterButtons, which reaches updateRankPanel and starts the
        // fetch because of it. The claim does not resume by itself: the player clicks again once
        // the final ranking is there.
        ui.updateTournLeaderboardTimer = 999.0f;
        showCover(true);
        updInfoStatusText();
        updateCenterButtons();
        return;
    }
    if (SoundManager::Instance != nullptr) SoundManager::Instance->playSound("reward");
    // A smaller place is a better one. The test above has ruled out 0, which would otherwise be
    // stored as an unbeatable best place.
    if (savedYourPos < gm.tournBestPlace) gm.tournBestPlace = savedYourPos;
    if (!gm.lbTitleTournChampion && savedYourPos == 1) {
        gm.lbTitleTournChampion = true;
        UIManager::notifyOnScreen(
            "Unlocked the <b><color=yellow>'Champion'</color></b> <b><color=cyan>Challenge</color></b> Leaderboard Title!",
            &UIManager::starFlatSprite, "");
    }
    // From here on place is a reward row, not the rank: several ranks can share a row. The panel
    // shows savedYourPos, while the amounts come from place.
    const int place = getBracketPlacement(savedYourBracket);
    const int points = getBracketRewards(savedYourBracket, place);
    const int gems = getBracketRewardsGems(savedYourBracket, place);
    engine::setText(claimPanelPlaceText, "You Placed: <color=yellow><size=48>" + n0(savedYourPos) + "</size></color>");
    engine::setText(claimPanelBracketText, "In Bracket: <color=yellow><size=48>" + n0(savedYourBracket) + "</size></color>");
    engine::setText(claimPanelRewardsTextPoints, "<color=yellow>+" + n0(points) + "</color> Tournament Points");
    engine::setText(claimPanelRewardsTextGems, "<color=yellow>+" + n0(gems) + "</color> Gems");
    engine::setShown(claimPanel, true);
    // Added with a limit, so a balance near the top of its range does not wrap round to a negative
    // one.
    gm.resTournPts = NumberRules::addSaturated(gm.resTournPts, points);
    gm.resGems = NumberRules::addSaturated(gm.resGems, gems);
    ui.updateResPanel();
    gm.tournActive = false;
    // Set before saveData, so the save holds the paid balance and the claim together. Saved
    // without it, the reward could be claimed again after a restart.
    gm.tournClaimedReward = true;
    gm.checkTournStatus();
    if (DataManager::Instance != nullptr) DataManager::Instance->saveData(true);
    gameObject().setActive(false);
}

// Turns the rank of the last fetch into a reward row of the given bracket, so its result is only
// as current as savedYourPos.
int TournamentManager::getBracketPlacement(int useBracket) const {
    return TournamentRules::rewardPlace(useBracket, savedYourPos);
}

// The bonus is read at the moment of the call. The rewards panel and claimReward both come through
// here, so they show and pay by the same rule; gems take no such bonus.
int TournamentManager::getBracketRewards(int bracketNum, int placeNum) {
    return TournamentRules::rewardPoints(bracketNum, placeNum, getTournPtsGlobalBonus());
}

int TournamentManager::getBracketRewardsGems(int bracketNum, int placeNum) {
    return TournamentRules::rewardGems(bracketNum, placeNum);
}

std::string TournamentManager::getPlacementsTexts(int bracketNum, int placeNum) {
    return TournamentRules::placementText(bracketNum, placeNum);
}

float TournamentManager::getTournPtsGlobalBonus() {
    const GameManager* gm = GameManager::Instance;
    // Without a GameManager the bonus is worked out as for a gem upgrade at 0 and no title.
    if (gm == nullptr) return TournamentRules::pointsGlobalBonus(0, false);
    return TournamentRules::pointsGlobalBonus(gm->gemTournPts, gm->lbTitleTournJoined);
}
