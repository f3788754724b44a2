#pragma once
#include <span>
#include <string>
#include <string_view>

// The toasts of the leaderboard titles and the climb of a title ladder. Titles are granted from
// the frame step, the wave completion, the loading and the battle; one place writes their texts so
// that a title reads the same wherever it is earned.
class LeaderboardTitles {
public:
    // The three ways the toasts mark a title's kind; the secret titles use both markups.
    enum class Kind { Challenge, SecretBold, SecretCyan };

    // "Unlocked the 'name' <kind> Leaderboard Title!" with the markup of that kind.
    static std::string unlockedText(Kind kind, std::string_view titleName);
    // "Unlocked a new <ladder> Leaderboard Title!" for the next level of a title ladder.
    static std::string ladderText(std::string_view ladderName);

    // One level of a ladder: reached at threshold, it adds step to the ladder's boost.
    struct LadderStep {
        int threshold;
        float step;
        const char* bonusText;
    };
    // The step that `value` reaches from `level` (0 before the first step), or nullptr when the
    // ladder is climbed to its top or the next threshold is not met.
    static const LadderStep* nextStep(std::span<const LadderStep> ladder, int level, int value);
};
