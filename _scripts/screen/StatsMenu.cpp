/*
 * Builds the statistics tab as five blocks of rich text, each rebuilt from the live managers when
 * the tab is enabled. `updPanel` first runs `updCurrRun`, which lists the run's times, counts and
 * totals and then divides some of them by the run time for hourly rates. It then turns the global
 * bonuses into rows of sign, number and unit, which `bonusBlock` joins into one string per text
 * object. Factors pass through `gainPercent` or `cutPercent` on the way, and large values through
 * `UIManager::shortNumber`. A text object that is not set is skipped, and missing managers end the
 * update early.
 */
#include "_scripts/screen/StatsMenu.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/Pet.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/online/TournamentManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/UtilityMethods.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

namespace {

// Indexed by `onMapNum` from 0, so map 2 reads "Haunted Dungeon". The order is therefore fixed by
// the map numbers, and a new map goes at the end with the array size raised.
constexpr std::array<const char*, 6> kMapNames{"Enchanted Forest", "Snowfall",   "Haunted Dungeon",
                                               "Eerie Cemetary",   "Desert Run", "Marketplace"};

std::string n0(double value) { return platform::Culture::format(value, "n0"); }

// A bonus line's number: grouped ("n0"), or in the short form of large numbers (the bonuses that
// grow without bound).
enum class Form { Grouped, Short };

// One row of a bonus block. The sign is printed as given and not taken from `value`, so a row
// pairs its sign with the helper that yields a positive amount.
struct BonusLine {
    char sign;
    double value;
    Form form;
    // Printed directly after the number, with no space; an empty string means a plain amount.
    const char* unit;
};

// Both forms round to what is displayed, so callers pass the unrounded value.
std::string number(const BonusLine& line) {
    return line.form == Form::Short ? UIManager::shortNumber(line.value) : n0(line.value);
}

// The lines of a block, each a sign, a number and a unit, one per line; `text` is what stands
// before the first.
std::string bonusBlock(std::string text, const std::vector<BonusLine>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The break goes between rows, not before the first, so a `text` that should stand on a
        // line of its own must end in its own line break. An empty list returns `text` unchanged.
        if (i > 0) text += "\n";
        text += std::string(1, lines[i].sign) + number(lines[i]) + lines[i].unit;
    }
    return text;
}

// A bonus factor above 1, and a reduction factor below 1, as whole percents of change (in float,
// as the factors are).
double gainPercent(float factor) { return static_cast<double>((factor - 1.0f) * 100.0f); }
// A factor of 0.75 gives 25, and `gainPercent` of 1.5 gives 50. Passing a factor to the wrong
// helper flips the sign of the result.
double cutPercent(float factor) { return static_cast<double>((1.0f - factor) * 100.0f); }

// The best tournament place stands at 999,999 until a tournament is finished.
constexpr int kNoTournamentPlace = 99999;

}  // namespace

void StatsMenu::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    // The quoted keys are what scene data uses to name these fields, so renaming one means
    // changing the scenes as well.
    engine::PropertyReader reader(props, binding, "StatsMenu");
    reader.readComponent("currRunText", currRunText);
    reader.readComponent("dmgText", dmgText);
    reader.readComponent("resText", resText);
    reader.readComponent("towersText", towersText);
    reader.readComponent("minigamesText", minigamesText);
    reader.finish();
}

void StatsMenu::onEnable() { updPanel(); }

std::string StatsMenu::formatDuration(int seconds) {
    // Each unit is the remainder of the next larger one: 93784 seconds give 1 day, 7384 left over
    // for 2 hours, 184 for 3 minutes, and 4 seconds.
    const int d = seconds / 86400, h = seconds % 86400 / 3600, m = seconds % 3600 / 60, s = seconds % 60;
    // The limits are the last second before a full day and a full hour, so 86400 reads "1d 0h 0m
    // 0s" and 86399 reads "23h 59m 59s". Units below the largest one are printed even when they
    // are 0.
    if (seconds > 86399)
        return std::to_string(d) + "d " + std::to_string(h) + "h " + std::to_string(m) + "m " + std::to_string(s) + "s";
    if (seconds > 3599) return std::to_string(h) + "h " + std::to_string(m) + "m " + std::to_string(s) + "s";
    return std::to_string(m) + "m " + std::to_string(s) + "s";
}

int StatsMenu::countPerHour(int count, int seconds) {
    // A run that has just begun has no elapsed time to divide by.
    if (seconds == 0) return 0;
    // The division is done in float, since whole numbers would drop the fraction: 50 waves in 1800
    // seconds are 0.0277 a second and 100 an hour.
    return UtilityMethods::roundFloatToInt(static_cast<float>(count) / static_cast<float>(seconds) * 3600.0f);
}

double StatsMenu::totalPerHour(double total, int seconds) {
    // Dividing by 0 here would hand an infinity or NaN to `shortNumber`, which warns about such
    // values.
    if (seconds == 0) return 0.0;
    // The result stays a double because experience and gold can outgrow an int. 900 gold in 1800
    // seconds gives 1800 an hour.
    return std::nearbyint(total / seconds * 3600.0);
}

void StatsMenu::updCurrRun() {
    // Also called on its own between full updates, so it checks what it needs itself and does not
    // rely on `updPanel`.
    if (currRunText == nullptr || GameManager::Instance == nullptr) return;
    GameManager& gm = *GameManager::Instance;
    // The hourly rates divide by this time; the adjusted time is shown on the second line but
    // takes no part in them.
    const int t = gm.statCurrRunTime;

    // Summed afresh on each call, because the amounts depend on which towers are placed now.
    // Without a tower manager both stay 0 and their lines still appear.
    float towerGold = 0.0f, petGold = 0.0f;
    if (TowerManager* towers = TowerManager::Instance) {
        for (Tower* tower : towers->allTowers) {
            // The roster also holds towers that are not on the map; those earn nothing here, and
            // neither do their pets.
            if (tower == nullptr || !tower->isPlaced()) continue;
            towerGold += towers->getAttrGold(*tower, false, false);
            if (tower->pet != nullptr) petGold += tower->pet->getAttrGold(*tower, false);
        }
    }

    // Each line with its colour; a blank line stands before the hourly rates.
    const std::vector<std::pair<const char*, std::string>> lines{
        {"navy", formatDuration(t)},
        {"navy", formatDuration(gm.statCurrRunTimeAdj)},
        {"lightblue", n0(gm.statCurrRunWavesPassed)},
        {"lightblue", n0(gm.statCurrRunWavesFailed)},
        {"black", n0(gm.statCurrRunEnemiesKilled)},
        {"black", n0(gm.statCurrRunTanksKilled)},
        {"black", n0(gm.statCurrRunTechsKilled)},
        {"#00B9FF", n0(gm.statCurrRunSkills)},
        {"#00B9FF", n0(gm.statCurrRunSpells)},
        {"lime", UIManager::shortNumber(gm.statCurrRunExp)},
        {"lime", "+" + n0(static_cast<double>(gm.onWaveNum) * gm.getWaveExpGlobalBonus())},
        {"cyan", n0(gm.statCurrRunEnergy)},
        {"yellow", UIManager::shortNumber(gm.statCurrRunGold)},
        {"yellow", UIManager::shortNumber(gm.statCurrRunHighestGoldDrop)},
        {"orange", "+" + n0(static_cast<double>(gm.onWaveNum) * gm.getWaveGoldGlobalBonus(false))},
        {"orange", "+" + n0(towerGold)},
        {"orange", "+" + n0(petGold)},
        {nullptr, {}},
        {"lightblue", n0(countPerHour(gm.statCurrRunWavesPassed, t))},
        {"black", n0(countPerHour(gm.statCurrRunEnemiesKilled, t))},
        {"#00B9FF", n0(countPerHour(gm.statCurrRunSkills, t))},
        {"#00B9FF", n0(countPerHour(gm.statCurrRunSpells, t))},
        {"lime", UIManager::shortNumber(totalPerHour(gm.statCurrRunExp, t))},
        {"cyan", n0(countPerHour(gm.statCurrRunEnergy, t))},
        {"yellow", UIManager::shortNumber(totalPerHour(gm.statCurrRunGold, t))},
    };

    // The bold tag opened here is closed after the map name, so the perk lines below it are in
    // normal weight.
    std::string text = "<b>";
    bool first = true;
    for (const auto& [color, value] : lines) {
        // The entry without a colour adds one break and the next entry adds its own, which
        // together leave one empty line.
        if (color == nullptr) {
            text += "\n";
            continue;
        }
        // `first` keeps the block from opening with an empty line; the later rows put their break
        // in front of themselves.
        if (!first) text += "\n";
        first = false;
        text += std::string("<color=") + color + ">" + value + "</color>";
    }
    // A map number outside the table gives an empty name instead of an out-of-range read. The
    // breaks around it remain, so the perks keep their place.
    const bool knownMap = gm.onMapNum >= 0 && gm.onMapNum < static_cast<int>(kMapNames.size());
    text += "\n\n" + std::string(knownMap ? kMapNames[static_cast<std::size_t>(gm.onMapNum)] : "") + "</b>\n";
    // The three perks get one line each, in slot order.
    text += UIManager::getMapPerkText(gm.mapPerk1) + "\n" + UIManager::getMapPerkText(gm.mapPerk2) + "\n" +
            UIManager::getMapPerkText(gm.mapPerk3);
    currRunText->text = text;
}

void StatsMenu::updPanel() {
    // Runs before the check below, so the current run is refreshed even when there are no towers
    // to ask for bonuses.
    updCurrRun();
    GameManager* gm = GameManager::Instance;
    TowerManager* towers = TowerManager::Instance;
    // On this early return the four bonus blocks keep the text they had.
    if (gm == nullptr || towers == nullptr || towers->allTowers.empty()) return;
    // The towers' global getters read only the record: any roster tower answers for all.
    Tower& any = *towers->allTowers.front();
    using F = Form;

    // Row order is the display order, and the rows carry no labels, so moving one changes what its
    // number appears to mean. Attack speed uses `cutPercent` with a plus: a factor of 0.75 is
    // shown as "+25%". Cooldowns and enemy values use the same helper with a minus. Crit chance
    // goes in unscaled, while range and skill power are fractions and are multiplied by 100.
    if (dmgText != nullptr)
        dmgText->text = bonusBlock({}, {
            {'+', gainPercent(any.getDpsGlobalBonus()), F::Short, "%"},
            {'+', cutPercent(any.getAttSpeedGlobalBonus()), F::Grouped, "%"},
            {'+', gainPercent(any.getCritDmgGlobalBonus()), F::Short, "%"},
            {'+', any.getCritChanceGlobalBonus(), F::Grouped, "%"},
            {'+', gainPercent(any.getBossDmgGlobalBonus()), F::Short, "%"},
            {'+', static_cast<double>(Tower::getRangeGlobalBonus(0) * 100.0f), F::Grouped, "%"},
            {'+', static_cast<double>(any.getSkillPowerGlobalBonus() * 100.0f), F::Grouped, "%"},
            {'-', cutPercent(any.getSkillCdGlobalBonus()), F::Grouped, "%"},
            {'+', static_cast<double>(UIManager::getSpellDurationGlobalBonus()), F::Grouped, "s"},
            {'-', cutPercent(UIManager::getSpellCdGlobalBonus()), F::Grouped, "%"},
            {'-', cutPercent(Enemy::getEnemyHpGlobalBonus()), F::Grouped, "%"},
            {'-', cutPercent(Enemy::getEnemySpeedGlobalBonus()), F::Grouped, "%"},
        });

    if (resText != nullptr) {
        // With the slider at 0.5 and a game speed of 1.5 this reads "(set to 50% of max) +50%". It
        // is passed as the leading text of the block because its coloured part does not fit a
        // `BonusLine`, and it ends in the break that `bonusBlock` does not add.
        const std::string speedLine = "<color=#800000ff>(set to " + n0(static_cast<double>(gm->gameSpeedSlider * 100.0f)) +
                                      "% of max)</color> +" + n0(gainPercent(gm->gameSpeed)) + "%\n";
        const float tournPoints = TournamentManager::getTournPtsGlobalBonus();
        // The two kill bases have 1 subtracted, so a base of 1 shows as "+0" and the row gives
        // just the part above it. Factors go through `gainPercent`; chances and flat amounts are
        // shown as they come.
        resText->text = bonusBlock(speedLine, {
            {'+', gm->baseKillExp - 1.0, F::Grouped, ""},
            {'+', static_cast<double>(gm->getWaveExpGlobalBonus()), F::Grouped, ""},
            {'+', static_cast<double>(Enemy::getExp2xChanceGlobalBonus()), F::Grouped, "%"},
            {'+', static_cast<double>(Enemy::getExp10xChanceGlobalBonus()), F::Grouped, "%"},
            {'+', gm->baseKillGold - 1.0, F::Short, ""},
            {'+', static_cast<double>(gm->getWaveGoldGlobalBonus(false)), F::Grouped, ""},
            {'+', static_cast<double>(Enemy::getGold2xChanceGlobalBonus()), F::Grouped, "%"},
            {'+', static_cast<double>(Enemy::getGold10xChanceGlobalBonus()), F::Grouped, "%"},
            {'+', gainPercent(gm->getResHaulerGoldGlobalBonus()), F::Short, "%"},
            {'+', static_cast<double>(gm->getResHaulerEnergyGlobalBonus()), F::Grouped, ""},
            {'+', gainPercent(gm->getBossExpGlobalBonus()), F::Grouped, "%"},
            {'+', gainPercent(gm->getBossGoldGlobalBonus()), F::Short, "%"},
            {'+', static_cast<double>(gm->getBossEnergyGlobalBonus()), F::Grouped, ""},
            {'+', gainPercent(gm->getPrestigePtsGlobalBonus()), F::Short, "%"},
            {'+', gainPercent(tournPoints), F::Grouped, "%"},
        });
    }

    // The first two rows are factors turned into percents, the last two are chances already
    // counted in percent.
    if (towersText != nullptr)
        towersText->text = bonusBlock({}, {
            {'+', gainPercent(towers->getCardsInDeckGlobalBonus()), F::Grouped, "%"},
            {'+', gainPercent(towers->getRepeatCardsGlobalBonus()), F::Grouped, "%"},
            {'+', static_cast<double>(towers->getMidRarityChanceGlobalBonus()), F::Grouped, "%"},
            {'+', static_cast<double>(towers->getTopRarityChanceGlobalBonus()), F::Grouped, "%"},
        });

    if (minigamesText != nullptr) {
        // Prepared as text because a place has no sign or unit; it is added after the block as the
        // last line, with its own break.
        const std::string bestPlace = gm->tournBestPlace >= kNoTournamentPlace ? "N/A" : n0(gm->tournBestPlace);
        // Each milestone counts for 10 percent, so 3 of them read "+30%".
        minigamesText->text = bonusBlock({}, {
            {'+', static_cast<double>(gm->adMilestones) * 10.0, F::Short, "%"},
            {'+', gainPercent(gm->getSwarmGoldGlobalBonus()), F::Short, "%"},
            {'-', cutPercent(gm->getSwarmCdGlobalBonus()), F::Grouped, "%"},
            {'+', static_cast<double>(gm->getSwarmDurationGlobalBonus()), F::Grouped, "s"},
            {'+', gainPercent(gm->getTankGoldGlobalBonus()), F::Short, "%"},
            {'+', static_cast<double>(gm->getTankEnergyGlobalBonus()), F::Grouped, ""},
            {'+', static_cast<double>(gm->getTankGemsGlobalBonus()), F::Grouped, ""},
            {'-', cutPercent(gm->getTankCdGlobalBonus()), F::Grouped, "%"},
            {'+', static_cast<double>(gm->getTechPtsGlobalBonus()), F::Grouped, ""},
        }) + "\n" + bestPlace;
    }
}
