// The daily reward and the events on the real scene: the multiplier by claims, the offer and the
// claim, the side stack, and the event button's countdown and panel. The daily panel and the event
// panel (active and coming) are pictured in build/test-pictures.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/battle/EnemyManager.h"
#include "_scripts/online/LoginManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "platform/Culture.h"
#include "platform/LocalServices.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/TextFit.h"

namespace {

// Every text shown at or below the object reads: inside its rect, on the lines it may take, at a
// readable size.
void expectReadable(const BattleHarness& h, const std::string& objectName) {
    TextFit fit;
    // The callback gives the number of lines a text may take, by parts of its object's name:
    // DailyPlayMultText may take three, DailyPlayBlocksText only one. A new text that wraps needs
    // one of these parts in its name, or it gets one line.
    const auto lines = fit.unreadableTexts(h, h.object(objectName), [](const std::string& name) {
        return name.find("Desc") != std::string::npos || name.find("Status") != std::string::npos ||
                       name.find("MultText") != std::string::npos || name.find("ButtonText") != std::string::npos
                   ? 3
                   : 1;
    });
    // ADD_FAILURE does not stop the test, so one run reports all the unreadable texts.
    for (const std::string& line : lines) ADD_FAILURE() << line;
}

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::sys_days;
using std::chrono::sys_seconds;

// A fixed day, so the countdowns and due dates below do not depend on the machine's clock.
constexpr sys_days kToday{std::chrono::year{2025} / 1 / 11};

// Midnight at the start of the day, in the culture's date form, as the record keeps its event and
// daily dates as text.
std::string dayText(sys_days day) { return platform::Culture::formatDate(sys_seconds(day)); }

void picture(BattleHarness& h, const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(VORLANTH_TEST_PICTURES) / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    h.writeFramePng(file);
}

class DailyEventsTest : public ::testing::Test {
protected:
    // Each test starts in a running battle without enemies, marked as connected, at 10:00 on
    // kToday. The connection matters because a claim made offline pays nothing, and the hour is
    // the base of the countdowns.
    DailyEventsTest() {
        h.startBattle();
        h.enemies().removeAllEnemies(false);
        LoginManager::Instance->isConnectedBackend = true;
        h.gm().currTime = sys_seconds(kToday) + hours(10);
        h.frame();
    }
    BattleHarness h;
};

// The wanted text, with no days meaning the top of the scale. The singular is used for exactly one
// day. Inside this function the parameter hides std::chrono::days.
std::string multiplierLine(int shown, std::optional<int> days) {
    if (!days) return "Current Multiplier: <b><color=yellow>x" + std::to_string(shown) + "</color>\n<color=lime>(MAX)</color></b>";
    return "Current Multiplier: <b><color=yellow>x" + std::to_string(shown) + "</color></b>\nNext Multiplier in <b><color=yellow>" +
           std::to_string(*days) + (*days == 1 ? "</color> day</b>" : "</color> days</b>");
}

// Both ends of every step, and far past the top; the title adds 5 to what is shown and nothing
// else: with it, x10 at 10 claims is not the top.
TEST_F(DailyEventsTest, TheMultiplierGrowsByStepsAndTheTitleAddsFive) {
    struct Case {
        int claims;
        int multiplier;
        std::optional<int> days;
    };
    // The third value is the number of claims left to the next step: at 3 claims the next step is
    // at 5, so 2 are left; at 25 it is at 35, so 10. Negative claims count as x1 and still need 4
    // to reach the step at 1.
    const Case cases[] = {{-3, 1, 4}, {0, 1, 1},  {1, 2, 2},  {2, 2, 1},   {3, 3, 2},   {4, 3, 1},   {5, 4, 5},
                          {9, 4, 1},  {10, 5, 5}, {14, 5, 1}, {15, 6, 5},  {19, 6, 1},  {20, 7, 5},  {24, 7, 1},
                          {25, 8, 10}, {34, 8, 1}, {35, 9, 15}, {49, 9, 1}, {50, 10, {}}, {80, 10, {}}};
    for (const bool title : {false, true}) {
        h.gm().lbTitleCompleteAch = title;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.claims << " claims, title " << title);
            h.gm().dailyPlayClaims = c.claims;
            h.ui().openDailyPlayMenu();
            // At 10 claims the title turns x5 into x10, and 5 claims are still missing to the next
            // step. At 50 claims it gives x15, so 75 gems.
            const int shown = c.multiplier + (title ? 5 : 0);
            EXPECT_EQ(h.text("DailyPlayMultText"), multiplierLine(shown, c.days));
            EXPECT_EQ(h.ui().dailyGems, 5 * shown);
        }
    }
}

TEST_F(DailyEventsTest, TheOfferHasFloorsAndItsEnergyNeverFalls) {
    GameManager& gm = h.gm();
    gm.dailyPlayClaims = 0;
    h.ui().openDailyPlayMenu();
    // These are the floors for x1. The test asks for at least as much, because the packs of the
    // started game may give more.
    EXPECT_GE(h.ui().dailyGold, 1250.0);
    EXPECT_GE(h.ui().dailyEnergy, 75);
    const int offered = h.ui().dailyEnergy;
    // A larger offer made before (at a higher multiplier) is offered again.
    gm.highestEnergyRewardDaily = offered * 7;
    h.ui().openDailyPlayMenu();
    // The stored offer is seven times what the same claims give now, so it wins: an offer of 75
    // would come back as 525.
    EXPECT_EQ(h.ui().dailyEnergy, offered * 7);
    EXPECT_EQ(h.text("DailyPlayBlocksText"), "<color=yellow>+" + platform::Culture::format(offered * 7.0, "n0") + "</color> Energy");
}

TEST_F(DailyEventsTest, AClaimPaysTheOfferOnceADay) {
    GameManager& gm = h.gm();
    // The reward is due from today on, and the clock stands at 10:00 today.
    gm.dailyPlayNextTime = dayText(kToday);
    gm.dailyPlayClaims = 0;
    // Switched on by hand, so the later checks that both are hidden can pass only if the tap and
    // the claim hide them.
    h.ui().dailyPlayButton->setActive(true);
    h.ui().dailyPlayButtonNotif->setActive(true);
    h.tap("DailyPlayButton");
    EXPECT_TRUE(h.shown("DailyPlayPanel"));
    EXPECT_FALSE(h.shown("DailyPlayButtonNotif"));
    picture(h, "daily-panel");
    expectReadable(h, "DailyPlayPanel");
    // The balances wanted are worked out before the claim, from the offer the open panel shows,
    // because the claim changes the record they are read from.
    const double gold = gm.resGold + h.ui().dailyGold;
    const int energy = gm.resEnergy + h.ui().dailyEnergy;
    const int gems = gm.resGems + h.ui().dailyGems;
    h.tap("DailyPlayClaimButton");
    EXPECT_EQ(gm.resGold, gold);
    EXPECT_EQ(gm.resEnergy, energy);
    EXPECT_EQ(gm.resGems, gems);
    EXPECT_EQ(gm.dailyPlayClaims, 1);
    // Moving the due date to tomorrow is what the second attempt below meets: the clock still says
    // today.
    EXPECT_EQ(gm.dailyPlayNextTime, dayText(kToday + days(1)));
    EXPECT_FALSE(h.shown("DailyPlayPanel"));
    EXPECT_FALSE(h.shown("DailyPlayButton"));

    // The panel opened again the same day (a stale click): nothing more.
    h.ui().openDailyPlayMenu();
    // Called directly, because the button is hidden by now and a tap would not stand for a click
    // that was already under way.
    h.ui().claimDailyPlay();
    EXPECT_EQ(gm.resGems, gems);
    EXPECT_EQ(gm.dailyPlayClaims, 1);
    EXPECT_FALSE(h.shown("DailyPlayPanel"));
    // Offline, even when due.
    gm.currTime += days(1);
    // The clock has just moved to the new due date, so only the lost connection can be what
    // refuses this claim.
    LoginManager::Instance->isConnectedBackend = false;
    h.ui().openDailyPlayMenu();
    h.ui().claimDailyPlay();
    EXPECT_EQ(gm.dailyPlayClaims, 1);
}

TEST_F(DailyEventsTest, TheDailyButtonStandsUnderTheEventButton) {
    UIManager& ui = h.ui();
    ui.dailyPlayButton->setActive(true);
    // The event button is shown first and then hidden, so the second pass also proves that the
    // daily button moves back by the 80 units it was shifted.
    for (const bool event : {true, false}) {
        ui.eventButton->setActive(event);
        ui.updPromoRectPos();
        EXPECT_EQ(ui.rectDailyPlayButton->rect.anchoredPosition, (engine::Vec2{5.0f, event ? 191.0f : 111.0f})) << event;
    }
}

TEST_F(DailyEventsTest, TheEventButtonCountsDownToTheStartAndThenToTheEnd) {
    struct Case {
        const char* what;
        sys_days start, end;
        sys_seconds now;
        const char* text;
    };
    const sys_seconds ten = sys_seconds(kToday) + hours(10);
    // The countdown aims at the start of a coming event, in silver, and at the end of an active
    // one, in lime. From 10:00 today to the midnight after tomorrow is 38 hours, shown as 1d 14h;
    // under a day the text changes to hours and minutes.
    const Case cases[] = {
        // The shipped last day ends at 11:59:59 PM: the day counts whole.
        {"active to the midnight after its last day", kToday - days(1), kToday + days(1), ten, "<color=yellow>Event!</color>\n<color=lime>1d 14h</color>"},
        {"today only", kToday, kToday, ten + minutes(15), "<color=yellow>Event!</color>\n<color=lime>13h 45m</color>"},
        {"coming", kToday + days(3), kToday + days(5), ten, "<color=yellow>Event!</color>\n<color=silver>2d 14h</color>"},
        {"coming in under a day", kToday + days(1), kToday + days(5), ten, "<color=yellow>Event!</color>\n<color=silver>14h 0m</color>"},
    };
    GameManager& gm = h.gm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gm.currTime = c.now;
        gm.eventDateStart = dayText(c.start);
        // The end is written one second before midnight, yet the countdown runs to midnight
        // itself: from 10:15 that is 13h 45m, where 23:59:59 would leave only 13h 44m.
        gm.eventDateEnd = platform::Culture::formatDate(sys_seconds(c.end) + hours(23) + minutes(59) + std::chrono::seconds(59));
        gm.checkEventStatus();
        ASSERT_TRUE(h.shown("EventButton"));
        EXPECT_EQ(h.text("EventButtonText"), c.text);
    }
    // A target passed between two checks shows no time left, never a negative one.
    gm.currTime = sys_seconds(kToday + days(3)) + hours(2);
    // Only the text is refreshed, without a new status check, so the event from the last case
    // still counts as coming. Its start was the midnight two days and two hours ago, which must
    // show as zero.
    h.ui().updEventButtonText();
    EXPECT_EQ(h.text("EventButtonText"), "<color=yellow>Event!</color>\n<color=silver>0h 0m</color>");
}

TEST_F(DailyEventsTest, TheEventPanelListsTheBonusesOfItsTypeInBothViews) {
    struct Case {
        int type;
        std::vector<std::string> lines;  // the three lines, "" for a hidden one
    };
    // Type 6 uses the third line alone, and type 5 has no lines, which checks that texts left by
    // the type before are hidden again.
    const Case cases[] = {
        {1, {"<color=yellow>2x</color> DPS!", "<color=yellow>2x</color> Gold Drop!", ""}},
        {2, {"<color=yellow>2x</color> Boss Energy!", "<color=yellow>+100%</color> Game Speed!", ""}},
        {3, {"<color=yellow>2x</color> Kill Exp!", "<color=yellow>+1</color> Pet Kill Count!", ""}},
        {4, {"<color=yellow>+10%</color> Skill & Spell Power!", "<color=yellow>-10%</color> Skill & Spell Cooldown!", ""}},
        {6, {"", "", "<color=yellow>2x</color> Daily Mission Rewards!"}},
        {5, {"", "", ""}},
    };
    GameManager& gm = h.gm();
    for (const bool active : {true, false}) {
        gm.eventDateStart = dayText(active ? kToday : kToday + days(2));
        gm.eventDateEnd = dayText(kToday + days(4));
        // The dates decide whether the event is active, so this runs once for each pair of dates;
        // the type can then change without another check.
        gm.checkEventStatus();
        ASSERT_EQ(gm.eventActive, active);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "type " << c.type << (active ? " active" : " coming"));
            gm.eventType = c.type;
            h.ui().openEventPanel();
            EXPECT_EQ(h.shown("EventPanelActive"), active);
            EXPECT_EQ(h.shown("EventPanelInactive"), !active);
            // Both views must be filled whichever is on screen. That is why activeSelf is asked
            // below: it reads the text's own flag, even under a hidden view.
            for (const char* view : {"Active", "Inactive"})
                for (int n = 1; n <= 3; ++n) {
                    const std::string text = std::string("EventPanel") + view + "BonusText" + std::to_string(n);
                    const std::string& want = c.lines[static_cast<std::size_t>(n - 1)];
                    EXPECT_EQ(h.object(text).activeSelf(), !want.empty()) << text;
                    if (!want.empty()) {
                        EXPECT_EQ(h.text(text), want) << text;
                    }
                }
            if (c.type == 1) picture(h, active ? "event-panel-active" : "event-panel-coming");
            expectReadable(h, "EventPanel");
        }
    }
    // The loop ends with the coming event, which starts at midnight two days after today: 38 hours
    // from 10:00, so 1d 14h.
    EXPECT_EQ(h.text("EventPanelInactiveStatus"),
              "<b>Event Status: <color=white><size=32>Inactive</size></color></b>\nEvent Begins In: <b><color=yellow>1d 14h</color></b>");
}

TEST_F(DailyEventsTest, TheHudShowsTheBonusEventAndDailyButtons) {
    GameManager& gm = h.gm();
    gm.eventDateStart = dayText(kToday);
    gm.eventDateEnd = dayText(kToday + days(1));
    gm.dailyPlayNextTime = dayText(kToday);
    h.ui().videoAdTimer = 0.0f;
    h.signInToBackend();
    // The backend's clock gets the same 10:00 as the game's, before the times are checked, so by
    // either clock the event is running and the daily reward is due.
    h.services().backend.setClock(sys_seconds(kToday) + hours(10));
    gm.checkTimes(false);
    h.advance(0.5f);
    // No button is switched on by hand in this test: they have to appear through the check of the
    // times and the frames after it. If one is missing, the picture and the text checks are
    // skipped.
    ASSERT_TRUE(h.shown("EventButton"));
    ASSERT_TRUE(h.shown("DailyPlayButton"));
    EXPECT_TRUE(h.shown("DailyPlayButtonNotif"));
    picture(h, "bonus-event-daily-hud");
    for (const char* button : {"VideoAdButton", "EventButton", "DailyPlayButton"}) expectReadable(h, button);
}

}  // namespace
