#pragma once
// The leaderboards tab as the player reads it: its rows (the names as the real fonts draw them,
// cut with "…" where they do not fit), the season line and the loading cover's text.
#include <string>
#include <vector>

class LeaderboardCell;

#include "engine/render/FontCache.h"

class BattleHarness;

struct LeaderboardRowView {
    std::string place;
    std::string name;  // as drawn
    std::string value;
    int icon = -1;  // the icon id shown, -1 when no icon is shown
    int title = -1;  // the title id shown (by the banner's picture and name), -1 when none
    std::string titleName;
    bool background = false;
    bool highlighted = false;
};

class LeaderboardView {
public:
    // The rows with an entry, top to bottom.
    std::vector<LeaderboardRowView> rows(const BattleHarness& h);
    // The same for another list of rows (the tournament screen's).
    std::vector<LeaderboardRowView> rows(const BattleHarness& h, const std::vector<LeaderboardCell*>& cells);
    // The visible text (markup stripped) of the season line and of the loading cover; the cover's
    // text is "" while the cover is hidden.
    static std::string seasonLine(const BattleHarness& h);
    static std::string coverText(const BattleHarness& h);
    // The text of that object as drawn in its rect, lines joined by "\n".
    std::string drawn(const BattleHarness& h, const std::string& objectName);

private:
    engine::FontCache fonts_;
};
