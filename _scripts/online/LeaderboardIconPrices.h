#pragma once
#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "_scripts/online/LeaderboardFlair.h"

// What each leaderboard icon costs and the bonus its cell announces, from
// data/leaderboard-icons.json: one entry per id 1..42, `bonusAmt` half the icon's percentage.
class LeaderboardIconPrices {
public:
    struct Price {
        int bonusAmt = 0;
        double goldCost = 0.0;
        int energyCost = 0;
        int gemsCost = 0;
    };
    // Every fault found, one line each, naming the file and the entry.
    class DataError : public std::runtime_error {
    public:
        explicit DataError(const std::vector<std::string>& errors);
    };

    // Throws DataError: ids not exactly 1..42 once each, a bonusAmt whose double is not the
    // icon's percentage, a negative price, or no price above 0 at all.
    static LeaderboardIconPrices load(const std::filesystem::path& file);
    static LeaderboardIconPrices fromText(std::string_view text, const std::string& fileName);
    static std::filesystem::path shippedFile();

    // The price of icon `iconId` (1..42).
    const Price& of(int iconId) const { return prices_[static_cast<std::size_t>(iconId - 1)]; }

private:
    std::array<Price, LeaderboardFlair::kIconCount> prices_{};
};
