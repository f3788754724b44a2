#pragma once
#include <array>
#include <string_view>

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

    // The title's name, "" for 0 and for ids outside 1..61.
    static std::string_view titleName(int titleId);
};
