/*
 * Draws one achievement ladder from the record in GameManager and pays gems when its next level is
 * claimed. Configuring binds the scene objects and looks the ladder up by cellId; without a ladder
 * nothing is drawn. Enabling the cell and a one-second timer both lead to updCell, which reads
 * value, level and requirement afresh and passes them to the two static progress helpers. A click
 * checks the record again, raises the level and then redraws the listed cells.
 */
#include "_scripts/menus/AchievementCell.h"

#include <algorithm>

#include "_scripts/record/AchievementLadders.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/LeaderboardTitles.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/screen/DurationText.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

namespace {

// Must match the size of the stars and outlines arrays, which are indexed up to this count.
constexpr int kStarCount = 10;
constexpr int kLargeNumbers = 1000000;
constexpr int kOneDay = 86400;
constexpr float kRedrawSeconds = 1.0f;

std::string n0(int value) { return platform::Culture::format(static_cast<double>(value), "n0"); }

}  // namespace

void AchievementCell::awake() { defineMethod("clickedButton", &AchievementCell::clickedButton); }

void AchievementCell::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "AchievementCell");
    reader.read("cellId", cellId);
    reader.readComponent("progText", progText);
    reader.readComponent("progSlider", progSlider);
    for (int k = 0; k < kStarCount; ++k) {
        // The scene keys count from 1 and the arrays from 0: star1 and outline1 fill index 0,
        // star10 and outline10 index 9.
        const std::string star = "star" + std::to_string(k + 1), outline = "outline" + std::to_string(k + 1);
        reader.readComponent(star.c_str(), stars[static_cast<std::size_t>(k)]);
        reader.readComponent(outline.c_str(), outlines[static_cast<std::size_t>(k)]);
    }
    reader.readComponent("claimButton", claimButton);
    reader.readComponent("claimButtonIcon", claimButtonIcon);
    reader.readComponent("claimButtonText", claimButtonText);
    reader.read("maxCover", maxCover);
    reader.finish();
    ladder = AchievementLadder::find(cellId);
    if (ladder == nullptr) binding.fail("AchievementCell.cellId: \"" + cellId + "\" is not an achievement");
}

void AchievementCell::onEnable() {
    // Restarting the timer puts the first timed redraw a full second after the immediate one.
    redrawTimer = 0.0f;
    updCell();
}

void AchievementCell::update() {
    redrawTimer += engine().time.deltaTime;
    if (redrawTimer < kRedrawSeconds) return;
    redrawTimer = 0.0f;
    updCell();
}

std::string AchievementCell::progressText(const AchievementLadder& l, int v, int r, int level) {
    std::string text(l.label);
    const bool atTop = level >= l.topLevel();
    if (l.id == "timePlayed") {
        if (atTop) return text + DurationText::daysHoursMinutes(v);
        // A requirement of 86400 or more switches both sides to days and hours, so they read in
        // the same units; 86399 still shows hours and minutes.
        if (r > kOneDay - 1) return text + DurationText::daysHours(v) + " / " + DurationText::daysHours(r);
        return text + DurationText::hoursMinutes(v) + " / " + DurationText::hoursMinutes(r);
    }
    if (atTop) return text + n0(v);
    // The requirement alone picks the format for both sides: at 999,999 both are written out, even
    // a value already past a million, and from 1,000,000 both are shortened.
    if (r < kLargeNumbers) return text + n0(v) + " / " + n0(r);
    return text + UIManager::shortNumber(v) + " / " + UIManager::shortNumber(r);
}

float AchievementCell::progressFill(int v, int r, bool atTop) {
    if (atTop) return 1.0f;
    // Keeps a requirement of 0 out of the division below, where 150 of 100 gives 1.5 and is cut to
    // a full bar.
    if (r < 1) return 0.0f;
    return std::min(static_cast<float>(v) / static_cast<float>(r), 1.0f);
}

void AchievementCell::updCell() {
    const GameManager* gm = GameManager::Instance;
    const UIManager* ui = UIManager::Instance;
    if (gm == nullptr || ui == nullptr || ladder == nullptr) return;
    maxLevel = ladder->topLevel();
    const int v = ladder->valueOf(*gm);
    const int level = gm->*ladder->level;
    const int r = ladder->requirementAt(level);
    const bool atTop = level >= maxLevel;

    if (progText != nullptr) progText->text = progressText(*ladder, v, r, level);
    if (progSlider != nullptr) progSlider->setValue(progressFill(v, r, atTop));

    // Up to ten levels light yellow stars; the levels beyond turn them green with a wider outline.
    const int yellow = std::clamp(level, 0, kStarCount);
    // Level 13 gives yellow 10 and green 3: the first three stars turn green and the other seven
    // stay yellow. From level 20 on all ten are green.
    const int green = std::clamp(level - kStarCount, 0, kStarCount);
    for (int k = 0; k < kStarCount; ++k) {
        engine::Image* star = stars[static_cast<std::size_t>(k)];
        engine::Outline* outline = outlines[static_cast<std::size_t>(k)];
        const bool lit = k < yellow;
        if (star != nullptr) {
            // Green is tested first because a green star also counts as lit.
            star->sprite = k < green ? ui->starGreen : lit ? ui->starYellow : ui->starBlack;
            star->color = lit ? UIManager::colorWhite255a : UIManager::colorWhite200a;
        }
        if (outline != nullptr) {
            outline->setEnabled(lit);
            outline->effectDistance = k < green ? engine::Vec2{2.0f, 2.0f} : engine::Vec2{1.0f, 1.0f};
        }
    }

    if (claimButton != nullptr) claimButton->gameObject().setActive(!atTop);
    if (maxCover != nullptr) maxCover->setActive(atTop);
    if (!atTop) {
        // Level 0 pays 3 gems and level 4 pays 15. The click computes its payment with its own
        // copy of this formula, so both must change together.
        useReward = std::max(level, 0) * 3 + 3;
        if (claimButtonText != nullptr) claimButtonText->text = "+" + std::to_string(useReward);
        if (claimButton != nullptr) claimButton->interactable = level >= 0 && ladder->isReady(*gm);
    }
}

void AchievementCell::updAllCells() {
    const UIManager* ui = UIManager::Instance;
    if (ui == nullptr) return;
    for (engine::GameObject* object : ui->listAchCells)
        if (AchievementCell* cell = object ? object->getComponent<AchievementCell>() : nullptr) cell->updCell();
}

void AchievementCell::clickedButton() {
    GameManager& gm = *GameManager::Instance;
    const int level = gm.*ladder->level;
    if (level < 0 || level >= ladder->topLevel() || !ladder->isReady(gm)) {
        updCell();
        return;
    }
    const int reward = level * 3 + 3;
    gm.resGems = NumberRules::addSaturated(gm.resGems, reward);
    if (UIManager::Instance != nullptr) UIManager::Instance->updateResPanel();
    // The level rises before the redraw and the checks below, so the cells show the new level and
    // the title test counts this claim.
    gm.*ladder->level = level + 1;
    updAllCells();
    gm.checkAchievementsCompleted();
    // The stored flag limits the title and its notice to the first time the condition holds.
    if (!gm.lbTitleCompleteAch && AchievementLadder::allAtLeast(gm, AchievementLadder::kCompletionistLevel)) {
        gm.lbTitleCompleteAch = true;
        UIManager::notifyOnScreen(LeaderboardTitles::unlockedText(LeaderboardTitles::Kind::Challenge, "Completionist"),
                                  &UIManager::dailyFlatSprite, "+5x");
    }
}
