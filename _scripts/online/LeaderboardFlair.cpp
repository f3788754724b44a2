#include "_scripts/online/LeaderboardFlair.h"

#include "_scripts/record/GameManager.h"

namespace {

using GM = GameManager;
using Kind = LeaderboardFlair::IconKind;

constexpr std::array<float, 14> kDamageFractions{0.10f, 0.15f, 0.20f, 0.25f, 0.30f, 0.35f, 0.40f,
                                                 0.45f, 0.50f, 0.60f, 0.70f, 1.00f, 1.50f, 2.50f};
constexpr std::array<float, 14> kGoldSpeedFractions{0.02f, 0.03f, 0.04f, 0.05f, 0.06f, 0.07f, 0.08f,
                                                    0.09f, 0.10f, 0.12f, 0.14f, 0.20f, 0.25f, 0.30f};
constexpr std::array<int, 14> kDamagePercents{20, 30, 40, 50, 60, 70, 80, 90, 100, 120, 140, 200, 300, 500};
constexpr std::array<int, 14> kGoldSpeedPercents{4, 6, 8, 10, 12, 14, 16, 18, 20, 24, 28, 40, 50, 60};

constexpr std::array<bool GM::*, 14> kDamageFlags{
    &GM::lbIconDps1, &GM::lbIconDps2, &GM::lbIconDps3,  &GM::lbIconDps4,  &GM::lbIconDps5,  &GM::lbIconDps6,  &GM::lbIconDps7,
    &GM::lbIconDps8, &GM::lbIconDps9, &GM::lbIconDps10, &GM::lbIconDps11, &GM::lbIconDps12, &GM::lbIconDps13, &GM::lbIconDps14};
constexpr std::array<bool GM::*, 14> kGoldDropFlags{
    &GM::lbIconGoldDrop1,  &GM::lbIconGoldDrop2,  &GM::lbIconGoldDrop3,  &GM::lbIconGoldDrop4,  &GM::lbIconGoldDrop5,
    &GM::lbIconGoldDrop6,  &GM::lbIconGoldDrop7,  &GM::lbIconGoldDrop8,  &GM::lbIconGoldDrop9,  &GM::lbIconGoldDrop10,
    &GM::lbIconGoldDrop11, &GM::lbIconGoldDrop12, &GM::lbIconGoldDrop13, &GM::lbIconGoldDrop14};
constexpr std::array<bool GM::*, 14> kGameSpeedFlags{
    &GM::lbIconGameSpeed1,  &GM::lbIconGameSpeed2,  &GM::lbIconGameSpeed3,  &GM::lbIconGameSpeed4,  &GM::lbIconGameSpeed5,
    &GM::lbIconGameSpeed6,  &GM::lbIconGameSpeed7,  &GM::lbIconGameSpeed8,  &GM::lbIconGameSpeed9,  &GM::lbIconGameSpeed10,
    &GM::lbIconGameSpeed11, &GM::lbIconGameSpeed12, &GM::lbIconGameSpeed13, &GM::lbIconGameSpeed14};

// Ids 1-12 damage, 13-24 gold drop, 25-36 game speed, then the two 13th and 14th icons of each kind.
constexpr std::array<LeaderboardFlair::Icon, LeaderboardFlair::kIconCount> kIcons = [] {
    std::array<LeaderboardFlair::Icon, LeaderboardFlair::kIconCount> icons{};
    constexpr std::array<Kind, 3> kinds{Kind::Damage, Kind::GoldDrop, Kind::GameSpeed};
    auto make = [](Kind kind, int number) {
        const auto& flags = kind == Kind::Damage ? kDamageFlags : kind == Kind::GoldDrop ? kGoldDropFlags : kGameSpeedFlags;
        const auto& percents = kind == Kind::Damage ? kDamagePercents : kGoldSpeedPercents;
        const std::size_t i = static_cast<std::size_t>(number - 1);
        return LeaderboardFlair::Icon{flags[i], kind, number, percents[i]};
    };
    std::size_t id = 0;
    for (Kind kind : kinds)
        for (int number = 1; number <= 12; ++number) icons[id++] = make(kind, number);
    for (Kind kind : kinds)
        for (int number = 13; number <= 14; ++number) icons[id++] = make(kind, number);
    return icons;
}();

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

const LeaderboardFlair::Icon* LeaderboardFlair::icon(int iconId) {
    if (iconId < 1 || iconId > kIconCount) return nullptr;
    return &kIcons[static_cast<std::size_t>(iconId - 1)];
}

float LeaderboardFlair::baseFraction(IconKind kind, int number) {
    const auto& fractions = kind == IconKind::Damage ? kDamageFractions : kGoldSpeedFractions;
    return fractions[static_cast<std::size_t>(number - 1)];
}

const std::array<bool GameManager::*, LeaderboardFlair::kIconsPerKind>& LeaderboardFlair::flagsOf(IconKind kind) {
    return kind == IconKind::Damage ? kDamageFlags : kind == IconKind::GoldDrop ? kGoldDropFlags : kGameSpeedFlags;
}

std::string_view LeaderboardFlair::titleName(int titleId) {
    if (titleId < 0 || titleId > kTitleCount) return {};
    return kTitleNames[static_cast<std::size_t>(titleId)];
}
