#pragma once
#include <array>
#include <span>
#include <string_view>

#include "_scripts/record/LeaderboardTitles.h"

class GameManager;

// The leaderboard icons and titles: every icon id with its record flag, kind, number within its
// kind and percentage; every title id with the name its banner carries. The bonus formulas and
// the flair panels read this one table.
class LeaderboardFlair {
public:
    static constexpr int kIconCount = 42;   // ids 1..42; 0 is no icon
    static constexpr int kTitleCount = 61;  // ids 1..61; 0 is no title
    static constexpr int kIconsPerKind = 14;

    enum class IconKind { Damage, GoldDrop, GameSpeed };
    struct Icon {
        bool GameManager::*flag;
        IconKind kind;
        int number;   // 1..14 within its kind
        int percent;  // the bonus as the player reads it: twice the base fraction, in %
    };
    // The icon of that id, or nullptr outside 1..42.
    static const Icon* icon(int iconId);
    // The fraction an icon of that kind and number adds before the formulas double the sum.
    static float baseFraction(IconKind kind, int number);
    // The flags of the icons 1..14 of a kind, in number order.
    static const std::array<bool GameManager::*, kIconsPerKind>& flagsOf(IconKind kind);

    // The five title ladders, named by what they count; each has five levels (title ids below).
    enum class Ladder { HighestWave, GemsSpent, EnemyKills, Prestiges, TimePlayed };
    // The levels of a ladder: the threshold its grant and its title cells measure against, the
    // boost it adds and the bonus text of its notice.
    static std::span<const LeaderboardTitles::LadderStep> ladder(Ladder ladder);

    // The title's name, "" for 0 and for ids outside 1..61.
    static std::string_view titleName(int titleId);
    // What the title adds, as its cell announces it ("+25% DPS"; Champion adds nothing).
    static std::string_view titleBonus(int titleId);
    // The value at which the title is reached: a ladder level's threshold, a challenge title's
    // goal, a secret title's tracker goal; 0 outside 1..61.
    static int titleNeededVal(int titleId);
    // The ladder and level (1..5) of a ladder title id; false for the other ids.
    static bool ladderLevelOf(int titleId, Ladder& ladder, int& level);
    // Secret titles (41..61): the flag and the tracker the title's cell reads; nullptr otherwise.
    static bool GameManager::*secretFlag(int titleId);
    static int GameManager::*secretTracker(int titleId);
};
