#pragma once
#include <string>
#include <string_view>

#include "_scripts/battle/TowerInfo.h"
#include "engine/core/Component.h"

class TowerCharInfo;

// One of the five commanders. Its saved part (placement, level, progress, talent points and the 18
// talent cells) is listed once in CommanderFields.inc and forms the commander's JSON record, which
// the saved container keeps under CommanderDpsData ... CommanderExoticData.
class Commander : public engine::Component {
public:
#define RECORD_FIELDS "_scripts/battle/CommanderFields.inc"
#include "_scripts/record/RecordFields.inc"

    // ---- used by the rules ----
    TowerInfo towerInfo;  // towerType 1 damage, 2 support, 3 debuff, 4 special, 5 exotic
    TowerCharInfo* towerCharInfo = nullptr;  // the model: name, icon, outline
    // The display name, empty without a model.
    std::string commanderName() const;

    // The JSON of the saved fields, in declaration order, without white space.
    std::string saveData();
    // Overwrites the saved fields whose keys are present and keeps the others; an empty text
    // changes nothing. False, with the reason in `error`, when the text is not a JSON object
    // (nothing is changed then).
    bool loadData(std::string_view loadData, std::string* error = nullptr);

};
