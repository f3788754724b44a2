#include "_scripts/screen/StatsMenu.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "_scripts/battle/Pet.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/UtilityMethods.h"
#include "_scripts/screen/UIManager.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

namespace {

constexpr std::array<const char*, 6> kMapNames{"Enchanted Forest", "Snowfall",   "Haunted Dungeon",
                                               "Eerie Cemetary",   "Desert Run", "Marketplace"};

std::string n0(double value) { return platform::Culture::format(value, "n0"); }

}  // namespace

std::string StatsMenu::formatDuration(int seconds) {
    const int d = seconds / 86400, h = seconds % 86400 / 3600, m = seconds % 3600 / 60, s = seconds % 60;
    if (seconds > 86399)
        return std::to_string(d) + "d " + std::to_string(h) + "h " + std::to_string(m) + "m " + std::to_string(s) + "s";
    if (seconds > 3599) return std::to_string(h) + "h " + std::to_string(m) + "m " + std::to_string(s) + "s";
    return std::to_string(m) + "m " + std::to_string(s) + "s";
}

int StatsMenu::countPerHour(int count, int seconds) {
    if (seconds == 0) return 0;
    return UtilityMethods::roundFloatToInt(static_cast<float>(count) / static_cast<float>(seconds) * 3600.0f);
}

double StatsMenu::totalPerHour(double total, int seconds) {
    if (seconds == 0) return 0.0;
    return std::nearbyint(total / seconds * 3600.0);
}

void StatsMenu::updCurrRun() {
    if (currRunText == nullptr) return;
    GameManager& gm = *GameManager::Instance;
    const int t = gm.statCurrRunTime;

    float towerGold = 0.0f, petGold = 0.0f;
    if (TowerManager* towers = TowerManager::Instance) {
        for (Tower* tower : towers->allTowers) {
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

    std::string text = "<b>";
    bool first = true;
    for (const auto& [color, value] : lines) {
        if (color == nullptr) {
            text += "\n";
            continue;
        }
        if (!first) text += "\n";
        first = false;
        text += std::string("<color=") + color + ">" + value + "</color>";
    }
    const bool knownMap = gm.onMapNum >= 0 && gm.onMapNum < static_cast<int>(kMapNames.size());
    text += "\n\n" + std::string(knownMap ? kMapNames[static_cast<std::size_t>(gm.onMapNum)] : "") + "</b>\n";
    currRunText->text = text;
}
