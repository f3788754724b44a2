#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "_scripts/battle/TowerDefinitions.h"

// One pet as the game content gives it: the object name (unique), its look with the idle and
// attack clips, its tower type and tier, where it stands and its perk's base values.
struct PetDefinition {
    std::string id;
    TowerLookDefinition look;
    int type = 1;  // 1 damage, 2 support, 3 debuff, 4 special
    int tier = 1;  // its place in its type's list, 1 to 6
    float adjPosY = 0.0f;
    float baseTriggerChance = 0.0f;  // percent; above 0 exactly for the active perks
    float basePerkPower1 = 0.0f;
    float basePerkPower2 = 0.0f;  // only Mass Reset has one
};

// The 24 pets of data/pets.json, six per tower type in slot order, checked when loaded. Faults are
// reported as the tower definitions report theirs (TowerDataError), each naming the file, the pet
// and the field.
class PetDefinitions {
public:
    static constexpr int typeCount = 4;
    static constexpr int petsPerType = 6;

    // Throws TowerDataError listing every fault (an unreadable file is one).
    static PetDefinitions load(const std::filesystem::path& file);
    // `fileName` names the source in the errors.
    static PetDefinitions fromText(std::string_view text, const std::string& fileName);
    // The shipped file, data/pets.json.
    static std::filesystem::path shippedFile();

    // In the file's order, which is type by type and tier by tier.
    const std::vector<PetDefinition>& pets() const { return pets_; }

private:
    std::vector<PetDefinition> pets_;
};
