// Two reasons to come back each day: the daily reward, claimed once a day of the backend's clock
// for a sum that grows with the claims (x1 to x10), and the events of the title data, whose button
// counts down to their start and then to their end. Both buttons stand in the HUD's left stack.
#include <array>
#include <chrono>
#include <cstdint>
#include <string>

#include "_scripts/online/LoginManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/screen/BonusRewards.h"
#include "_scripts/screen/DurationText.h"
#include "_scripts/screen/SoundManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::sys_seconds;

// Claims below `below` give `multiplier`; from 50 claims on the multiplier is 10, the top.
struct ClaimStep {
    int below;
    int multiplier;
};
constexpr std::array<ClaimStep, 9> kClaimSteps{{
    {1, 1}, {3, 2}, {5, 3}, {10, 4}, {15, 5}, {20, 6}, {25, 7}, {35, 8}, {50, 9},
}};
constexpr int kTopMultiplier = 10;
// The Completionist title adds this to the multiplier (the days to the next step stay).
constexpr int kCompletionistBonus = 5;

constexpr int kDailyGemsPerStep = 5;

// The stack's places, below its top: the event button's first, the daily button under it.
constexpr float kStackTop = 111.0f;
constexpr float kStackPitch = 80.0f;
constexpr float kStackLeft = 5.0f;

// The bonus lines of each event type: line index (0 ... 2), text and icon.
struct EventBonus {
    int type;
    std::size_t line;
    const char* text;
    std::string UIManager::*sprite;
};
constexpr std::array<EventBonus, 9> kEventBonuses{{
    {1, 0, "<color=yellow>2x</color> DPS!", &UIManager::dpsSprite},
    {1, 1, "<color=yellow>2x</color> Gold Drop!", &UIManager::goldSprite},
    {2, 0, "<color=yellow>2x</color> Boss Energy!", &UIManager::energySprite},
    {2, 1, "<color=yellow>+100%</color> Game Speed!", &UIManager::gameSpeedSprite},
    {3, 0, "<color=yellow>2x</color> Kill Exp!", &UIManager::expSprite},
    {3, 1, "<color=yellow>+1</color> Pet Kill Count!", &UIManager::cyclopsIcon},
    {4, 0, "<color=yellow>+10%</color> Skill & Spell Power!", &UIManager::skillsIcon},
    {4, 1, "<color=yellow>-10%</color> Skill & Spell Cooldown!", &UIManager::cooldownIcon},
    {6, 2, "<color=yellow>2x</color> Daily Mission Rewards!", &UIManager::gemsSprite},
}};

// The three bonus lines of the panel, each in the active view and in the inactive one.
struct EventLine {
    engine::Image* UIManager::*activeImage;
    engine::Text* UIManager::*activeText;
    engine::Image* UIManager::*inactiveImage;
    engine::Text* UIManager::*inactiveText;
};
constexpr std::array<EventLine, 3> kEventLines{{
    {&UIManager::eventPanelActiveBonusImage1, &UIManager::eventPanelActiveBonusText1, &UIManager::eventPanelInactiveBonusImage1,
     &UIManager::eventPanelInactiveBonusText1},
    {&UIManager::eventPanelActiveBonusImage2, &UIManager::eventPanelActiveBonusText2, &UIManager::eventPanelInactiveBonusImage2,
     &UIManager::eventPanelInactiveBonusText2},
    {&UIManager::eventPanelActiveBonusImage3, &UIManager::eventPanelActiveBonusText3, &UIManager::eventPanelInactiveBonusImage3,
     &UIManager::eventPanelInactiveBonusText3},
}};

bool signedIn() { return LoginManager::Instance != nullptr && LoginManager::Instance->isConnectedBackend; }

std::string n0(std::int64_t value) { return platform::Culture::format(static_cast<double>(value), "n0"); }

sys_days dayOf(sys_seconds time) { return std::chrono::floor<days>(time); }

void copyLine(engine::Image* fromImage, engine::Text* fromText, engine::Image* toImage, engine::Text* toText) {
    if (fromImage != nullptr && toImage != nullptr) toImage->sprite = fromImage->sprite;
    if (fromText != nullptr && toText != nullptr) toText->text = fromText->text;
}

}  // namespace

UIManager::DailyPlayStep UIManager::dailyPlayStep(int claims) {
    for (const ClaimStep& step : kClaimSteps)
        if (claims < step.below) return {step.multiplier, step.below - claims};
    return {kTopMultiplier, std::nullopt};
}

void UIManager::openDailyPlayMenu() {
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr) return;
    setShown(dailyPlayPanel, true);
    setShown(dailyPlayButtonNotif, false);
    const DailyPlayStep step = dailyPlayStep(gm->dailyPlayClaims);
    const int d = step.multiplier + (gm->lbTitleCompleteAch ? kCompletionistBonus : 0);

    dailyGold = BonusRewards::dailyGold(gm->calcResPackGold(1), d);
    const int energy = BonusRewards::dailyEnergy(gm->achHighestWaveValue, gm->calcResPackBlocks(1), d);
    dailyEnergy = BonusRewards::neverBelowHighest(energy, gm->highestEnergyRewardDaily);
    dailyGems = d * kDailyGemsPerStep;

    setText(dailyPlayGoldText, "<color=yellow>+" + shortNumber(dailyGold) + "</color> Gold");
    setText(dailyPlayBlocksText, "<color=yellow>+" + n0(dailyEnergy) + "</color> Energy");
    setText(dailyPlayGemsText, "<color=yellow>+" + n0(dailyGems) + "</color> Gems");
    // The top is the table's last step, not the multiplier shown: with the title x10 is reached
    // long before it.
    if (!step.claimsToNext) {
        setText(dailyPlayMultText, "Current Multiplier: <b><color=yellow>x" + std::to_string(d) +
                                       "</color>\n<color=lime>(MAX)</color></b>");
    } else {
        const int left = *step.claimsToNext;
        setText(dailyPlayMultText, "Current Multiplier: <b><color=yellow>x" + std::to_string(d) +
                                       "</color></b>\nNext Multiplier in <b><color=yellow>" + std::to_string(left) +
                                       (left == 1 ? "</color> day</b>" : "</color> days</b>"));
    }
}

void UIManager::claimDailyPlay() {
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr) return;
    const auto next = platform::Culture::parseDate(gm->dailyPlayNextTime);
    // A click the panel no longer takes: offline, already claimed today, or the panel not open.
    if (!signedIn() || !next || gm->currTime < *next || !isShown(dailyPlayPanel)) {
        setShown(dailyPlayPanel, false);
        return;
    }
    setShown(dailyPlayButton, false);
    setShown(dailyPlayPanel, false);
    updPromoRectPos();
    SoundManager::play("reward");
    gm->dailyPlayNextTime = platform::Culture::formatDate(sys_seconds(dayOf(gm->currTime) + days(1)));
    gm->resGold += dailyGold;
    gm->addEnergy(dailyEnergy);
    gm->resGems = NumberRules::addSaturated(gm->resGems, dailyGems);
    updateResPanel();
    gm->dailyPlayClaims = NumberRules::addSaturated(gm->dailyPlayClaims, 1);
}

void UIManager::updPromoRectPos() {
    const float y = isShown(eventButton) ? kStackTop + kStackPitch : kStackTop;
    if (isShown(dailyPlayButton) && rectDailyPlayButton != nullptr)
        rectDailyPlayButton->rect.anchoredPosition = {kStackLeft, y};
}

std::string UIManager::eventCountdownText() const {
    const GameManager* gm = GameManager::Instance;
    if (gm == nullptr) return DurationText::hoursMinutes(0);
    const auto start = platform::Culture::parseDate(gm->eventDateStart);
    const auto end = platform::Culture::parseDate(gm->eventDateEnd);
    // The last day counts whole: an active event ends at the midnight after it.
    std::int64_t seconds = 0;
    if (gm->eventActive && end) seconds = (sys_seconds(dayOf(*end) + days(1)) - gm->currTime).count();
    else if (!gm->eventActive && start) seconds = (sys_seconds(dayOf(*start)) - gm->currTime).count();
    constexpr std::int64_t kDaySeconds = 86400;
    return seconds >= kDaySeconds ? DurationText::daysHours(seconds) : DurationText::hoursMinutes(seconds);
}

void UIManager::updEventButtonText() {
    if (!isShown(eventButton) || GameManager::Instance == nullptr) return;
    const char* colour = GameManager::Instance->eventActive ? "lime" : "silver";
    setText(eventButtonText, "<color=yellow>Event!</color>\n<color=" + std::string(colour) + ">" + eventCountdownText() + "</color>");
}

void UIManager::openEventPanel() {
    const GameManager* gm = GameManager::Instance;
    if (gm == nullptr) return;
    setShown(eventPanel, true);
    setShown(eventButtonNotif, false);
    const bool active = gm->eventActive;
    setShown(eventPanelActive, active);
    setShown(eventPanelInactive, !active);
    if (active)
        setText(eventPanelActiveStatus, "<b>Event Status: <color=yellow><size=32>ACTIVE!</size></color></b>\nTime Remaining: <b><color=yellow>" +
                                            eventCountdownText() + "</color></b>");
    else
        setText(eventPanelInactiveStatus, "<b>Event Status: <color=white><size=32>Inactive</size></color></b>\nEvent Begins In: <b><color=yellow>" +
                                              eventCountdownText() + "</color></b>");
    auto showLine = [this](const EventLine& line, bool shown) {
        setShown(this->*line.activeImage, shown);
        setShown(this->*line.activeText, shown);
        setShown(this->*line.inactiveImage, shown);
        setShown(this->*line.inactiveText, shown);
    };
    for (const EventLine& line : kEventLines) showLine(line, false);
    for (const EventBonus& bonus : kEventBonuses) {
        if (bonus.type != gm->eventType) continue;
        const EventLine& line = kEventLines[bonus.line];
        if (engine::Image* image = this->*line.activeImage) image->sprite = this->*bonus.sprite;
        setText(this->*line.activeText, bonus.text);
        showLine(line, true);
    }
    // Both views list the bonuses.
    for (const EventLine& line : kEventLines)
        copyLine(this->*line.activeImage, this->*line.activeText, this->*line.inactiveImage, this->*line.inactiveText);
}
