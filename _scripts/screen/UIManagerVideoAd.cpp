// The bonus button: every five minutes it offers the next bonus of a fixed rotation of seven,
// granted as soon as its panel opens (no ad is shown), and every fifth claim adds a permanent
// +10% tower damage. While a timed boost runs the button shows its time left instead.
#include <array>
#include <string>

#include "_scripts/battle/TowerManager.h"
#include "_scripts/online/LoginManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/screen/BonusRewards.h"
#include "_scripts/screen/SoundManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

namespace {

// The panel texts in completedVideoAd write this 5 out by hand, so a change here needs the same
// change in those strings.
constexpr int kBonusesPerStep = 5;
constexpr int kGems = 10;

// A snapshot of the seconds left on the four timed boosts; above 0 means running. The icon rules
// take it as a parameter because they are plain function pointers and can capture nothing from
// UIManager.
struct BoostTimers {
    float damage, gold, exp, speed;
};

// The first rule that holds picks the icon and its badge: a running boost is shown, otherwise
// the next bonus of the rotation.
enum class Badge { Double, Plus };
// The sprite is a pointer to a member, so the table can be constexpr while the sprite itself is
// read from the live UIManager when the button is drawn.
struct IconRule {
    bool (*holds)(int rotation, const BoostTimers& t);
    std::string UIManager::*sprite;
    Badge badge;
};
// Order matters, because a rule is reached only when those above it fail. It lets a boost just
// claimed win over the next bonus: claiming 2 moves the rotation to 3 with the gold timer running,
// and the gold timer rule stands before the r == 3 rule. Claiming 6 wraps the rotation to 0, where
// the damage rule would hold at once; its speed test makes it fail, so the speed icon of the last
// rule can show.
constexpr std::array<IconRule, 10> kIconRules{{
    {[](int r, const BoostTimers& t) { return (r == 0 || t.damage > 0.0f) && t.speed <= 0.0f; }, &UIManager::dpsSprite, Badge::Double},
    {[](int r, const BoostTimers&) { return r == 2; }, &UIManager::goldSprite, Badge::Double},
    {[](int r, const BoostTimers&) { return r == 1; }, &UIManager::goldSprite, Badge::Plus},
    {[](int, const BoostTimers& t) { return t.gold > 0.0f; }, &UIManager::goldSprite, Badge::Double},
    {[](int r, const BoostTimers&) { return r == 4; }, &UIManager::expSprite, Badge::Double},
    {[](int r, const BoostTimers&) { return r == 3; }, &UIManager::energySprite, Badge::Plus},
    {[](int, const BoostTimers& t) { return t.exp > 0.0f; }, &UIManager::expSprite, Badge::Double},
    {[](int r, const BoostTimers&) { return r == 6; }, &UIManager::gameSpeedSprite, Badge::Double},
    {[](int r, const BoostTimers&) { return r == 5; }, &UIManager::gemsSprite, Badge::Plus},
    {[](int, const BoostTimers& t) { return t.speed > 0.0f; }, &UIManager::gameSpeedSprite, Badge::Double},
}};

// The rotation: each bonus's icon, and the text of the timed boosts (the sums write their amount).
struct BonusKind {
    std::string UIManager::*sprite;
    // Null for bonuses 1, 3 and 5, whose text openVideoAdMenu builds from an amount.
    const char* boostText;
};
// The index is the rotation number. The icon rules above and the switches in openVideoAdMenu and
// completedVideoAd use the same numbers, so moving a row means changing all of them together.
constexpr std::array<BonusKind, UIManager::kVideoAdRewardCount> kBonusKinds{{
    {&UIManager::dpsSprite, "<color=yellow>2x</color> Damage (4 min)"},
    {&UIManager::goldSprite, nullptr},
    {&UIManager::goldSprite, "<color=yellow>2x</color> Gold Drop (4 min)"},
    {&UIManager::energySprite, nullptr},
    {&UIManager::expSprite, "<color=yellow>2x</color> Kill Exp (4 min)"},
    {&UIManager::gemsSprite, nullptr},
    {&UIManager::gameSpeedSprite, "<color=yellow>+100%</color> Game Speed (4 min)"},
}};

// A null graphic, or one whose object has no Outline, is left as it is.
void setOutlineOn(engine::UiGraphic* graphic, bool on) {
    if (graphic == nullptr) return;
    if (auto* outline = graphic->gameObject().getComponent<engine::Outline>()) outline->setEnabled(on);
}

// "{m}m {s}s" of whole seconds.
std::string minutesSeconds(int seconds) {
    // Seconds are not padded: 245 gives "4m 5s" and 59 gives "0m 59s".
    return std::to_string(seconds / 60) + "m " + std::to_string(seconds % 60) + "s";
}

bool onDesktop() { return LoginManager::onSteam; }

}  // namespace

// Works out what the button should show and changes nothing, so runVideoAdCooldown can call it to
// look for a change and openVideoAdMenu can call it to check a click. The icon rule is found apart
// from the phase, so an icon is chosen during a cooldown too. Without a GameManager the rotation
// counts as 0.
UIManager::VideoAdButtonState UIManager::videoAdButtonState() const {
    const BoostTimers timers{videoAdDmgBoostTimer, videoAdGoldBoostTimer, videoAdExpBoostTimer, videoAdSpeedBoostTimer};
    const int rotation = GameManager::Instance != nullptr ? GameManager::Instance->videoAdRotation : 0;
    int iconRule = -1;
    // Stops at the first rule that holds. iconRule stays -1 when none does, as with a rotation
    // outside 0 to 6 and no boost running.
    for (std::size_t i = 0; i < kIconRules.size() && iconRule < 0; ++i)
        if (kIconRules[i].holds(rotation, timers)) iconRule = static_cast<int>(i);
    // A boost comes before the cooldown, and the first running one in this order gives the time.
    // With a boost of 4 minutes and a cooldown of 5, both started by one claim, the button counts
    // the boost down first and then the last minute of the cooldown.
    for (float boost : {timers.damage, timers.gold, timers.exp, timers.speed})
        if (boost > 0.0f) return {VideoAdPhase::Boost, NumberRules::truncToInt(boost), iconRule};
    // The phase is decided on the float and the text on whole seconds, so with 0.4 s left the
    // button reads "0m 0s" and is still not ready.
    if (videoAdTimer > 0.0f) return {VideoAdPhase::Cooldown, NumberRules::truncToInt(videoAdTimer), iconRule};
    return {VideoAdPhase::Ready, 0, iconRule};
}

void UIManager::updVideoAdButton() {
    const VideoAdButtonState state = videoAdButtonState();
    // Remembered so that runVideoAdCooldown can tell when the drawn button is out of date. A
    // redraw that skipped this would be repeated on each later call.
    videoAdButtonDrawn = state;
    // Both badges go off first because the last draw may have shown the other one; at most one is
    // turned on again below.
    setShown(videoAdIcon2x, false);
    setShown(videoAdIconPlus, false);
    // With no rule the icon keeps its last sprite and has no badge.
    if (state.iconRule >= 0) {
        const IconRule& rule = kIconRules[static_cast<std::size_t>(state.iconRule)];
        if (videoAdIcon != nullptr) videoAdIcon->sprite = this->*rule.sprite;
        setShown(rule.badge == Badge::Double ? videoAdIcon2x : videoAdIconPlus, true);
    }
    // A running boost blocks the click as well as the cooldown does, although the button stays lit
    // during a boost.
    if (engine::Button* button = videoAdButton != nullptr ? videoAdButton->getComponent<engine::Button>() : nullptr)
        button->interactable = state.phase == VideoAdPhase::Ready;
    // Only the cooldown dims the button; the image, icon, badge colours and outlines below all
    // follow this one flag.
    const bool lit = state.phase != VideoAdPhase::Cooldown;
    switch (state.phase) {
        case VideoAdPhase::Boost:
            setText(videoAdIconTimeText, minutesSeconds(state.secondsLeft));
            setColor(videoAdIconTimeText, green);
            break;
        case VideoAdPhase::Cooldown:
            setText(videoAdIconTimeText, minutesSeconds(state.secondsLeft));
            setColor(videoAdIconTimeText, colorGreyLight200f);
            break;
        case VideoAdPhase::Ready:
            setText(videoAdIconTimeText, "Ready!");
            setColor(videoAdIconTimeText, yellow);
            break;
    }
    if (videoAdButtonImage != nullptr) videoAdButtonImage->setEnabled(lit);
    setColor(videoAdIcon, lit ? white : colorWhite155a);
    for (engine::Image* badge : {videoAdIcon2x, videoAdIconPlus}) {
        setColor(badge, lit ? yellow : colorYellow128a);
        setOutlineOn(badge, lit);
    }
    setOutlineOn(videoAdIcon, lit);
}

// Counts the cooldown down by dt and redraws the button when its state has changed. The boost
// timers are only read here, through videoAdButtonState.
void UIManager::runVideoAdCooldown(float dt) {
    // The test before the subtraction makes the notification appear once, on the call that takes
    // the timer to 0 or below. Later calls skip the block until a new claim sets the timer again.
    if (videoAdTimer > 0.0f) {
        videoAdTimer -= dt;
        if (videoAdTimer <= 0.0f) setShown(videoAdNotif, true);
    }
    // The texts change once a second at most: the button is drawn again only when what it shows
    // changes, so the frame stays cheap.
    if (videoAdButtonDrawn != videoAdButtonState()) updVideoAdButton();
}

// Prepares the next bonus (number, amount, text and icon) and then grants it through
// completedVideoAd in the same call. That method reads the prepared fields and copies the text and
// icon from the watch panel, so they have to be filled before the call.
void UIManager::openVideoAdMenu() {
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr) return;
    // A click the button no longer takes (it was drawn a frame late, or the harness calls it).
    if (tutorialRunning() || videoAdButtonState().phase != VideoAdPhase::Ready) {
        setShown(videoAdPanel, false);
        return;
    }
    setShown(videoAdNotif, false);
    // Kept apart from the rotation, which completedVideoAd moves on, so this still names the
    // claimed bonus afterwards.
    videoAdRewardNum = gm->videoAdRotation;
    // The loading keeps the rotation inside the table.
    if (videoAdRewardNum < 0 || videoAdRewardNum >= kVideoAdRewardCount) return;
    const BonusKind& kind = kBonusKinds[static_cast<std::size_t>(videoAdRewardNum)];
    videoAdRewardSprite = this->*kind.sprite;
    // The default suits the timed boosts, whose amount is their length in seconds. Bonuses 1, 3
    // and 5 replace it below.
    videoAdRewardAmtInt = static_cast<int>(kVideoAdBoostSeconds);
    videoAdRewardAmtDouble = 0.0;
    std::string text = kind.boostText != nullptr ? kind.boostText : "";
    switch (videoAdRewardNum) {
        case 1:
            videoAdRewardAmtInt = 0;
            videoAdRewardAmtDouble = BonusRewards::bonusGold(gm->calcResPackGold(1));
            text = "<color=yellow>+" + shortNumber(videoAdRewardAmtDouble) + "</color> Gold";
            break;
        case 3: {
            const int base = BonusRewards::bonusEnergy(gm->achHighestWaveValue, gm->calcResPackBlocks(1));
            // 2LL makes the doubling 64-bit: 1,500,000,000 becomes 3,000,000,000, which a 32-bit
            // int could not hold. addSaturated then brings the result back to the width of the
            // field.
            videoAdRewardAmtInt = NumberRules::addSaturated(0, 2LL * BonusRewards::neverBelowHighest(base, gm->highestEnergyRewardVideoAd));
            text = "<color=yellow>+" + platform::Culture::format(static_cast<double>(videoAdRewardAmtInt), "n0") + "</color> Energy";
            break;
        }
        case 5:
            videoAdRewardAmtInt = kGems;
            text = "<color=yellow>+" + std::to_string(kGems) + "</color> Gems";
            break;
        default: break;
    }
    setText(videoAdWatchPanelRewardText, text);
    if (videoAdWatchPanelRewardIcon != nullptr) videoAdWatchPanelRewardIcon->sprite = videoAdRewardSprite;
    // The flag pairs one preparation with one grant; completedVideoAd refuses to run without it.
    videoAdRewardPending = true;
    completedVideoAd();
}

// Grants the prepared bonus, counts it towards the tower milestone, opens the result panel, then
// starts the cooldown and moves the rotation on. The button is drawn last because its state
// depends on the timers and the rotation set here.
void UIManager::completedVideoAd() {
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr) return;
    if (!videoAdRewardPending) {
        engine::Log::warning("a bonus was to be granted with none prepared: nothing is granted");
        return;
    }
    // Cleared before anything is granted, so a second call for the same preparation ends in the
    // warning above.
    videoAdRewardPending = false;
    SoundManager::play("reward");
    if (videoAdCompletePanelRewardIcon != nullptr && videoAdWatchPanelRewardIcon != nullptr)
        videoAdCompletePanelRewardIcon->sprite = videoAdWatchPanelRewardIcon->sprite;
    if (videoAdCompletePanelRewardText != nullptr && videoAdWatchPanelRewardText != nullptr)
        videoAdCompletePanelRewardText->text = videoAdWatchPanelRewardText->text;

    // Counted before the remainder is taken, so the fifth claim itself completes the set: 4
    // becomes 5 and 5 % 5 is 0. The next claim gives 6 % 5 = 1, shown as 1 / 5 with the slider at
    // 0.2.
    gm->adsWatched = NumberRules::addSaturated(gm->adsWatched, 1);
    const int inSet = gm->adsWatched % kBonusesPerStep;
    TowerManager* towers = TowerManager::Instance;
    setShown(videoAdCompleteNoMilestonePanel, inSet != 0);
    setShown(videoAdCompleteYesMilestonePanel, inSet == 0);
    if (inSet != 0) {
        setText(videoAdCompleteNoMilestoneDesc,
                onDesktop() ? "<b>For every 5</b> Active Play Bonuses claimed, earn a permanent <b><color=yellow>+10%</color></b> damage boost for all towers!"
                            : "<b>For every 5</b> ads watched, earn a permanent <b><color=yellow>+10%</color></b> damage boost for all towers!");
        setText(videoAdCompleteNoMilestoneSliderText, "<color=yellow>" + std::to_string(inSet) +
                                                          (onDesktop() ? " / 5</color> AP Bonuses" : " / 5</color> Ads Watched"));
        if (videoAdCompleteNoMilestoneSlider != nullptr)
            videoAdCompleteNoMilestoneSlider->setValue(static_cast<float>(inSet) / static_cast<float>(kBonusesPerStep));
    } else {
        setText(videoAdCompleteYesMilestoneDesc,
                onDesktop() ? "Completed an Active Play Bonus Set!" : "Completed a Video Ads Bonus Set!");
        // Raised before the towers are recalculated and before the total below is written, so that
        // text already includes the new step: 3 milestones read "+30%".
        gm->adMilestones = NumberRules::addSaturated(gm->adMilestones, 1);
        if (towers != nullptr) towers->updAllTowerStats();
    }
    setText(videoAdCompleteCurrBonus, "Current DPS Bonus: <b><color=yellow>+" +
                                          platform::Culture::format(static_cast<double>(gm->adMilestones) * 10.0, "n0") +
                                          "%</color></b>");

    // A boost still running starts again at its full time; it is never extended.
    switch (videoAdRewardNum) {
        // The cases follow the rows of kBonusKinds. For damage and speed the timer is set before
        // the recalculation, which would otherwise run with the boost still off.
        case 0:
            videoAdDmgBoostTimer = kVideoAdBoostSeconds;
            if (towers != nullptr) towers->updAllTowerStats();
            break;
        case 1: gm->resGold += videoAdRewardAmtDouble; break;
        case 2: videoAdGoldBoostTimer = kVideoAdBoostSeconds; break;
        case 3: gm->addEnergy(videoAdRewardAmtInt); break;
        case 4: videoAdExpBoostTimer = kVideoAdBoostSeconds; break;
        case 5: gm->resGems = NumberRules::addSaturated(gm->resGems, videoAdRewardAmtInt); break;
        case 6:
            videoAdSpeedBoostTimer = kVideoAdBoostSeconds;
            gm->setGameSpeed();
            break;
        default: break;
    }
    // After the switch, so the panel is refreshed with the gold, energy or gems just added.
    updateResPanel();

    if (videoAdCompletePanel != nullptr) {
        videoAdCompletePanel->rect.anchoredPosition = {0.0f, 20.0f};
        videoAdCompletePanel->setActive(true);
    }
    setShown(videoAdPanel, true);
    // The cooldown starts at the claim, not when the player closes the panel.
    videoAdTimer = kVideoAdCooldownSeconds;
    // Moves on by one and wraps after the last row: 5 becomes 6, 6 becomes 0. The >= also brings a
    // value above the table back to 0.
    gm->videoAdRotation = gm->videoAdRotation >= kVideoAdRewardCount - 1 ? 0 : gm->videoAdRotation + 1;
    updVideoAdButton();
}
