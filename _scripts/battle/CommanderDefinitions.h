#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "_scripts/battle/TowerDefinitions.h"

// One cell of a commander's talent tree: the upgrade key whose title and description it shows, its
// highest level, the amount one level adds in the description's unit, and its icon look (empty:
// the key's own icon).
struct TalentCellDefinition {
    std::string cellId;
    int maxLevel = 1;
    int upgValue = 0;
    std::string icon;
};

// One commander as the game content gives it: the object name (loadouts store it, so it is
// unique), the display name, the look, the commander's type, 1 damage ... 5 exotic, and its talent
// tree's 18 cells in index order.
struct CommanderDefinition {
    std::string id;
    std::string name;
    std::string icon;  // sprite name
    int towerType = 1;
    std::vector<TalentCellDefinition> tree;
};

// The five commanders of data/commanders.json, checked when loaded. Faults are reported as the
// tower definitions report theirs (TowerDataError), each naming the file, the entry and the field.
class CommanderDefinitions {
public:
    static constexpr int commanderCount = 5;
    static constexpr int talentCellCount = 18;

    // Throws TowerDataError listing every fault (an unreadable file is one).
    static CommanderDefinitions load(const std::filesystem::path& file);
    // `fileName` names the source in the errors.
    static CommanderDefinitions fromText(std::string_view text, const std::string& fileName);
    // The shipped file, data/commanders.json.
    static std::filesystem::path shippedFile();

    // In type order: element t - 1 is the commander of type t.
    const std::vector<CommanderDefinition>& commanders() const { return commanders_; }

private:
    std::vector<CommanderDefinition> commanders_;
};
