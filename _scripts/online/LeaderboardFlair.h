#pragma once
#include <array>
#include <string_view>

// The leaderboard titles and icons as players see them on the rankings: every title id with the
// name its banner carries, so no row ever shows a bare code.
class LeaderboardFlair {
public:
    static constexpr int kIconCount = 42;   // ids 1..42; 0 is no icon
    static constexpr int kTitleCount = 61;  // ids 1..61; 0 is no title

    // The title's name, "" for 0 and for ids outside 1..61.
    static std::string_view titleName(int titleId);
};
