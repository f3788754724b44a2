#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "_scripts/battle/CommanderDefinitions.h"
#include "_scripts/battle/TowerInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Enemy;
class TowerCharInfo;

// One of the five commanders. Its saved part (placement, level, progress, talent points and the 18
// talent cells) is listed once in CommanderFields.inc and forms the commander's JSON record, which
// the saved container keeps under CommanderDpsData ... CommanderExoticData. A placed commander
// never attacks: it turns toward the enemy furthest along the path, and its cells scale the
// formulas of the towers, the rewards and the spells.
class Commander : public engine::Component {
public:
#define RECORD_FIELDS "_scripts/battle/CommanderFields.inc"
#include "_scripts/record/RecordFields.inc"

    // ---- used by the rules ----
    TowerInfo towerInfo;  // towerType 1 damage, 2 support, 3 debuff, 4 special, 5 exotic
    TowerCharInfo* towerCharInfo = nullptr;  // the model: name, icon, outline
    // The talent tree's 18 cells, in index order, from the game content.
    std::vector<TalentCellDefinition> talentTree;
    bool isDragAndDropping = false;
    Enemy* targetEnemy = nullptr;  // the enemy it faces
    // Where an unplaced commander waits, out of sight.
    static constexpr engine::Vec3 parkedPosition{0.0f, 0.0f, 70.0f};

    // Takes the commander's fixed definition.
    void setDefinition(const CommanderDefinition& definition);
    // The display name, empty without a model.
    std::string commanderName() const;

    // The JSON of the saved fields, in declaration order, without white space.
    std::string saveData();
    // Overwrites the saved fields whose keys are present and keeps the others; an empty text
    // changes nothing. False, with the reason in `error`, when the text is not a JSON object
    // (nothing is changed then).
    bool readSaved(std::string_view loadData, std::string* error = nullptr);
    // Reads the stored record (readSaved), takes its model, turns half about and stands on the
    // commander slot its record names, or waits at the parking place. Stored text is not trusted:
    // a number that names no commander slot of the current map, or a slot another commander holds,
    // leaves it unplaced (levels, progress and cells kept) with a warning in the log. A commander
    // loaded again first lets go of the slot its earlier load gave it. False when the text does not
    // parse (the placement still runs on the values kept).
    bool loadData(std::string_view loadData, std::string* error = nullptr);
    // Off the board: number 0, at the parking place, facing nobody (the slot's side is the caller's).
    void park();

    // Every frame, while the game runs and the commander stands on its slot: it turns smoothly
    // toward the marked enemy or the one furthest along the path, at any distance. A new pick
    // costs the frame it is made in.
    void update() override;

private:
    void placeOnSlot();
};
