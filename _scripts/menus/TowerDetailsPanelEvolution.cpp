// The evolution tab of the tower details: the two portraits, what the next evolution adds, the
// evolve button, and the evolution itself with its events and titles.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/menus/TowerDetailsPanel.h"
#include "_scripts/online/AnalyticsEvents.h"
#include "_scripts/online/AttributionEvents.h"
#include "_scripts/online/LeaderboardTitleCounts.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/LeaderboardTitles.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"

namespace {

using Kind = LeaderboardTitles::Kind;

// The device's own note that this install has evolved a tower (not part of the record).
constexpr const char* kFirstEvolutionKey = "EVO1";
// Evolution gains grow in grouped digits up to here; from here on both columns take the short form.
constexpr double kShortFormFrom = 100000.0;
// The evolutions that open a new pet tier.
constexpr std::array<int, 4> kPetTierEvolutions{5, 10, 15, 20};
// Towers of the roster at an evolution for the two evolution titles.
constexpr int kTitleTowerCount = 40;
// Evolution level that one particular tower must reach, used for both secret titles in
// grantEvolutionTitles.
constexpr int kSecretTitleEvolution = 30;
// Compared with the running total of evolutions over all towers, not with the level of a single
// one.
constexpr int kBeastmasterEvolutions = 1000;

constexpr GameManager::DesktopAchievement kEvolutionAchievements[] = {
    {4, "evolutions1", &GameManager::steamAchEvolutions1},
    {34, "evolutions2", &GameManager::steamAchEvolutions2},
    {99, "evolutions3", &GameManager::steamAchEvolutions3},
};

// Whole number with digit grouping: 12345.6 becomes 12,346 where the culture groups with commas.
std::string n0(double value) { return platform::Culture::format(value, "n0"); }

}  // namespace

void TowerDetailsPanel::updEvolution() {
    Tower* tower = selectedTower;
    if (tower == nullptr) return;
    drawPortraits(tower->evolveLvl);
    drawAttributes(*tower);
    // Cleared before updEvolveButton runs, because that method only ever raises the mark. In the
    // other order a mark just raised would be wiped out.
    if (notifEvolution != nullptr) notifEvolution->setActive(false);
    evolveCost = tower->evolveCost();
    setText(evButtonCost, n0(evolveCost));
    updEvolveButton();
}

void TowerDetailsPanel::drawPortraits(int evolution) {
    // The saturating add keeps the next level from overflowing: at the largest int both portraits
    // show the same number.
    const std::array<int, 2> shown{evolution, NumberRules::addSaturated(evolution, 1)};
    for (std::size_t i = 0; i < portraits.size(); ++i) {
        const Portrait& p = portraits[i];
        const TowerCharInfo* look = selectedTower->lookOf(shown[i]);
        setText(p.name, look != nullptr ? look->towerName : std::string());
        if (p.icon != nullptr) p.icon->sprite = look != nullptr ? look->towerIcon : std::string();
        // The second star lights from evolution 2 and the third from 3. A tower at evolution 1
        // thus shows no lit star on the left and one on the right.
        paintStar(p.star2, shown[i] > 1);
        paintStar(p.star3, shown[i] > 2);
        setText(p.level, "Ev. " + std::to_string(shown[i]));
    }
}

void TowerDetailsPanel::drawAttributes(Tower& tower) {
    TowerManager& towers = *TowerManager::Instance;
    const int now = tower.evolveLvl, next = NumberRules::addSaturated(now, 1);
    // DPS and gold keep growing; the next column's size decides the form of both.
    auto growing = [](const AttributeRow& row, double current, double nextValue, const char* suffix) {
        // One decision for both columns, so they stay comparable: 99,500 now and 100,200 next are
        // both written in the short form, although the first alone would still fit grouped digits.
        const bool grouped = nextValue < kShortFormFrom;
        auto form = [&](double v) { return "+" + (grouped ? n0(v) : UIManager::shortNumber(v)) + suffix; };
        setText(row.current, form(current));
        setText(row.next, form(nextValue));
    };
    growing(attrDps, 100.0 * towers.getAttrDps(tower, false), 100.0 * towers.getAttrDps(tower, true), "%");
    growing(attrGold, towers.getAttrGold(tower, false, false), towers.getAttrGold(tower, true, false), "");

    // The five gains that stop growing after ten evolutions read "max" once the next adds nothing.
    auto capped = [](const AttributeRow& row, float current, float nextValue) {
        // The finished texts are compared, not the numbers, so a gain too small to show counts as
        // none: 12.3 and 12.4 both read +12% and the next column says max.
        const std::string a = "+" + n0(current) + "%", b = "+" + n0(nextValue) + "%";
        setText(row.current, a);
        if (row.next == nullptr) return;
        row.next->text = a == b ? "<i>max</i>" : b;
        // The colour is set in both cases because the label is reused; otherwise the white of a
        // maxed row would stay when a tower with gains left is shown.
        row.next->color = a == b ? UIManager::white : UIManager::yellow;
    };
    // Evolution 1 is the starting point and gives 0 steps, evolution 4 gives 3, and 11 or more
    // gives 10. Times ten below, the skill row runs from +0% to +100% and reads max from evolution
    // 11 on.
    auto steps = [](int evolution) { return static_cast<float>(std::clamp(evolution, 1, 11) - 1); };
    capped(attrSpeed, 100.0f * towers.getAttrSpeed(now), 100.0f * towers.getAttrSpeed(next));
    capped(attrCritDmg, 100.0f * towers.getAttrCritDmg(now), 100.0f * towers.getAttrCritDmg(next));
    capped(attrCritChance, towers.getAttrCritChance(now), towers.getAttrCritChance(next));
    capped(attrRange, 100.0f * towers.getAttrRange(now), 100.0f * towers.getAttrRange(next));
    capped(attrSkill, 10.0f * steps(now), 10.0f * steps(next));
}

void TowerDetailsPanel::updEvolveButton() {
    Tower* tower = selectedTower;
    UIManager* ui = UIManager::Instance;
    if (tower == nullptr || ui == nullptr) return;
    // The bar is a share of this need: 150 of 600 gives 0.25, and surplus experience is held at 1.
    // A need that is zero or infinite never reaches the division.
    const double need = tower->evolveNextExp;
    // A bar that needs nothing a real number can reach is shown full rather than as NaN.
    if (evSlider != nullptr)
        evSlider->setValue(std::isfinite(need) && need > 0.0 ? static_cast<float>(std::min(1.0, tower->evolveCurrExp / need)) : 1.0f);
    setText(evSliderText, UIManager::shortNumber(tower->evolveCurrExp) + " / " + UIManager::shortNumber(need) + " exp");
    // The bar does not decide the button: canEvolve does, so a full bar can stand beside a
    // disabled button.
    if (!tower->canEvolve()) {
        ui->disableButton(evButton, evButtonIcon, evButtonTitle, evButtonCost);
        return;
    }
    ui->enableButton(evButton, evButtonIcon, evButtonTitle, evButtonCost);
    // The mark is for a player looking at another tab. The refresh in update runs only while this
    // tab is shown, so in practice the mark is raised by way of updEvolution.
    if (notifEvolution != nullptr && !UIManager::isShown(panelEvolution)) notifEvolution->setActive(true);
}

void TowerDetailsPanel::clickedEvolveButton() {
    Tower* tower = selectedTower;
    if (tower == nullptr) return;
    // The button's state may be a second old: energy spent since then (or a record taken over)
    // must not buy a cheap evolution.
    if (!tower->canEvolve()) {
        // A refused click redraws the whole tab, so cost, bar and button show the present state
        // again.
        updEvolution();
        return;
    }
    evolve(*tower);
    updEvolution();
}

void TowerDetailsPanel::evolve(Tower& tower) {
    GameManager& gm = *GameManager::Instance;
    TowerManager& towers = *TowerManager::Instance;
    // Read afresh instead of trusting the value stored at the last redraw, and before evolveLvl is
    // raised, so the price is that of the evolution being bought. Widening to 64 bits before the
    // minus sign keeps the negation from overflowing.
    evolveCost = tower.evolveCost();
    gm.addEnergy(-static_cast<std::int64_t>(evolveCost));
    if (UIManager::Instance != nullptr) UIManager::Instance->updateResPanel();
    tower.evolveLvl = NumberRules::addSaturated(tower.evolveLvl, 1);
    // The new level; everything below, from the experience factor to the titles, works with it.
    const int level = tower.evolveLvl;

    if (platform::PreferenceStore* prefs = platform::Services::current().preferences;
        prefs != nullptr && prefs->getInt(kFirstEvolutionKey, 0) != 1) {
        // Noted before the events are sent, so later evolutions on this device skip them. Without
        // a preference store the whole block is skipped and no event goes out.
        prefs->setInt(kFirstEvolutionKey, 1);
        AnalyticsEvents::SendEvent("ZRK_evolution_1");
        AttributionEvents::CallCustomEvent(AttributionEvents::token(&platform::ServiceSettings::attributionEventEvolve),
                                           "evolution_1",
                                           AttributionEvents::message("evolves its first monster"));
    }

    // Surplus experience is not carried over: 700 of 600 starts again at 0.
    tower.evolveCurrExp = 0.0;
    // The old need times the factor of the new level, rounded to a whole number. In the default
    // rounding mode halves go to the even neighbour, so 154.5 becomes 154.
    tower.evolveNextExp = std::nearbyint(tower.evolveNextExp * Tower::evolveExpFactor(level));

    TowerCharInfo* hidden = level == 2 ? tower.towerCharInfo1 : tower.towerCharInfo2;
    TowerCharInfo* shown = tower.lookOf(level);
    // Hiding comes before showing, so if lookOf returns the very look that was just hidden, it
    // ends up visible. Without a look for this level, towerCharInfo keeps its old value.
    if (hidden != nullptr) hidden->gameObject().setActive(false);
    if (shown != nullptr) {
        shown->gameObject().setActive(true);
        tower.towerCharInfo = shown;
    }

    gm.updEverything();
    towers.checkEvolveParticles();
    // Raised directly because updPets is not called on this path. Reaching 10 raises the mark;
    // reaching 11 leaves it as it was.
    if (notifPets != nullptr && std::find(kPetTierEvolutions.begin(), kPetTierEvolutions.end(), level) != kPetTierEvolutions.end())
        notifPets->setActive(true);

    grantEvolutionTitles(tower);

    gm.achEvolutionsValue = NumberRules::addSaturated(gm.achEvolutionsValue, 1);
    // Equality announces the achievement on the evolution that reaches the target and not on those
    // after it. The title below uses at-least with a stored flag instead, so a total already past
    // 1000 still earns it, and earns it once.
    if (gm.achEvolutionsValue == gm.getAchNeededValues("evolutions")) gm.announceAchievement("evolutions");
    if (!gm.lbTitleTotalEvolutions && gm.achEvolutionsValue >= kBeastmasterEvolutions) {
        gm.lbTitleTotalEvolutions = true;
        towers.updAllTowerStats();
        UIManager::notifyOnScreen(LeaderboardTitles::unlockedText(Kind::Challenge, "Beastmaster"), &UIManager::dpsSprite, "+50%");
    }
    gm.sendDesktopAchievements(kEvolutionAchievements, gm.achEvolutionsValue);
}

// Called after the level is raised, so the tower just evolved is counted at its new evolution. In
// each block the flag is set before the recalculation, so that the bonus can be included in it.
void TowerDetailsPanel::grantEvolutionTitles(Tower& tower) {
    GameManager& gm = *GameManager::Instance;
    TowerManager& towers = *TowerManager::Instance;
    // The flag is tested first, which spares counting the roster once the title is held. A count
    // of 39 grants nothing; 40 does.
    if (!gm.lbTitleEvo3 && LeaderboardTitleCounts::towersAtEvolution(towers, 3) >= kTitleTowerCount) {
        gm.lbTitleEvo3 = true;
        towers.updAllTowerStats();
        UIManager::notifyOnScreen(LeaderboardTitles::unlockedText(Kind::Challenge, "Evolved"), &UIManager::dpsSprite, "+25%");
    }
    if (!gm.lbTitleEvo11 && LeaderboardTitleCounts::towersAtEvolution(towers, 11) >= kTitleTowerCount) {
        gm.lbTitleEvo11 = true;
        gm.calcBaseKillExp();
        UIManager::notifyOnScreen(LeaderboardTitles::unlockedText(Kind::Challenge, "Beast Tamer"), &UIManager::killExpSprite, "+10%");
    }
    // The tower is recognised by address, so only this one roster entry moves the tracked value.
    // Level 29 is just recorded, level 30 grants the title, and after that tracking stops.
    if (!gm.lbTitleImBatman && &tower == towers.bat) {
        gm.lbTrackImBatman = tower.evolveLvl;
        if (gm.lbTrackImBatman >= kSecretTitleEvolution) {
            gm.lbTitleImBatman = true;
            gm.calcBaseKillGold();
            UIManager::notifyOnScreen(LeaderboardTitles::unlockedText(Kind::SecretBold, "Im Batman"), &UIManager::goldDropSprite, "+25%");
        }
    }
    if (!gm.lbTitleScorpionKing && &tower == towers.scorpion) {
        gm.lbTrackScorpionKing = tower.evolveLvl;
        if (gm.lbTrackScorpionKing >= kSecretTitleEvolution) {
            gm.lbTitleScorpionKing = true;
            // Each title refreshes what its bonus feeds: this one the tower stats, the one above
            // it the kill gold.
            towers.updAllTowerStats();
            UIManager::notifyOnScreen(LeaderboardTitles::unlockedText(Kind::SecretBold, "The Real Scorpion King"),
                                      &UIManager::critDmgSprite, "+25%");
        }
    }
}
