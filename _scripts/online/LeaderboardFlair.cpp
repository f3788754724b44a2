#include "_scripts/online/LeaderboardFlair.h"

namespace {

// Index = title id. The five ladders are named by what they count, with their level; ids 27-31
// are the ladders' fifth levels.
constexpr std::array<std::string_view, LeaderboardFlair::kTitleCount + 1> kTitleNames{
    "",
    "Highest Wave I", "Highest Wave II", "Highest Wave III", "Highest Wave IV",
    "Gems Spent I", "Gems Spent II", "Gems Spent III", "Gems Spent IV",
    "Enemy Kills I", "Enemy Kills II", "Enemy Kills III", "Enemy Kills IV",
    "Prestiges I", "Prestiges II", "Prestiges III", "Prestiges IV",
    "Time Played I", "Time Played II", "Time Played III", "Time Played IV",
    "Evolved", "Perfect Tank", "Champion", "Beast Tamer", "Pet Master", "Archmage",
    "Highest Wave V", "Gems Spent V", "Enemy Kills V", "Prestiges V", "Time Played V",
    "Collector", "Mob Hunter", "General", "Necromonger", "Monster Trainer", "Beastmaster", "Energyholic",
    "Gladiator", "Completionist",
    "False Start", "Never Lucky", "Spellcaster", "The Assassin", "Speed Demon", "Hoarder", "Technician",
    "Divergent", "The Powerful", "Dex Master", "Predator", "The Stinger", "Im Batman", "The Real Scorpion King",
    "Botanist", "Reaper", "Zoologist", "MechaLord", "Battlemage", "Arachnid", "Dragon Tamer",
};

}  // namespace

std::string_view LeaderboardFlair::titleName(int titleId) {
    if (titleId < 0 || titleId > kTitleCount) return {};
    return kTitleNames[static_cast<std::size_t>(titleId)];
}
