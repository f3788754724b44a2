/*
 * Builds the rich-text unlock toasts and looks up the next step of a title ladder. It keeps no
 * state, so a caller that gets a step back must raise its own level and boost.
 */
#include "_scripts/record/LeaderboardTitles.h"

std::string LeaderboardTitles::unlockedText(Kind kind, std::string_view titleName) {
    std::string text = "Unlocked the <b><color=yellow>'";
    text += titleName;
    text += "'</color></b> ";
    switch (kind) {
        case Kind::Challenge: text += "<b><color=cyan>Challenge</color></b>"; break;
        case Kind::SecretBold: text += "<b><color=cyan>Secret</color></b>"; break;
        case Kind::SecretCyan: text += "<color=cyan><b>Secret</b></color>"; break;
    }
    return text + " Leaderboard Title!";
}

std::string LeaderboardTitles::ladderText(std::string_view ladderName) {
    return "Unlocked a new <b><color=yellow>" + std::string(ladderName) + "</color></b> Leaderboard Title!";
}

const LeaderboardTitles::LadderStep* LeaderboardTitles::nextStep(std::span<const LadderStep> ladder, int level,
                                                                 int value) {
    // A level equal to the ladder's size means the top is reached. A negative level must stop
    // here, before the cast turns it into a huge index.
    if (level < 0 || level >= static_cast<int>(ladder.size())) return nullptr;
    const LadderStep& next = ladder[static_cast<std::size_t>(level)];
    return value >= next.threshold ? &next : nullptr;
}
