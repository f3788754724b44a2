/*
 * Binds the lists of title cells and the five total texts, and redraws them together. Showing the
 * panel triggers updAllCells, and so does a tap on an earned secret cell, which reaches the panel
 * through Instance. The cells read their state from GameManager themselves, while the panel writes
 * the totals from its boost fields.
 */
#include "_scripts/online/LeaderboardTitlesPanel.h"

#include <string>

#include "_scripts/online/LeaderboardTitlesCell.h"
#include "_scripts/online/LeaderboardTitlesCellSecret.h"
#include "_scripts/record/GameManager.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

LeaderboardTitlesPanel* LeaderboardTitlesPanel::Instance = nullptr;

namespace {

// One reader serves both kinds of cell. An absent key leaves the list empty, and the order of the
// names becomes the order of the redraw.
template <class Cell>
void readCells(engine::PropertyReader& reader, engine::SceneBinding& binding, const char* key, std::vector<Cell*>& out) {
    const nlohmann::json* cells = reader.take(key);
    if (cells == nullptr) return;
    if (!cells->is_array()) reader.fail(key, "must be a list of object names");
    for (const nlohmann::json& name : *cells) {
        if (!name.is_string()) reader.fail(key, "must be a list of object names");
        // The address of a bound component is never null, which is why updAllCells can call the
        // cells unchecked. The list points at them without owning them.
        out.push_back(&binding.component<Cell>(name.get<std::string>()));
    }
}

}  // namespace

LeaderboardTitlesPanel::~LeaderboardTitlesPanel() {
    // A second panel that never became Instance must not clear the registered one when it goes.
    if (Instance == this) Instance = nullptr;
}

void LeaderboardTitlesPanel::awake() {
    if (Instance == nullptr) Instance = this;
}

void LeaderboardTitlesPanel::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "LeaderboardTitlesPanel");
    readCells(reader, binding, "listCells", listCells);
    readCells(reader, binding, "listCellsSecret", listCellsSecret);
    reader.readComponent("dpsText", dpsText);
    reader.readComponent("goldText", goldText);
    reader.readComponent("expText", expText);
    reader.readComponent("prestigeText", prestigeText);
    reader.readComponent("speedText", speedText);
    reader.finish();
}

void LeaderboardTitlesPanel::updAllCells() {
    for (LeaderboardTitlesCell* cell : listCells) cell->updCell();
    for (LeaderboardTitlesCellSecret* cell : listCellsSecret) cell->updCell();
    const GameManager* gm = GameManager::Instance;
    if (gm == nullptr) return;
    auto total = [](engine::Text* text, float boost, const char* suffix) {
        // Boosts are fractions: 0.25 becomes 25 and reads "+25% DPS" on screen. The colour tag
        // opened here is closed inside the suffix, so a new suffix must carry the closing tag as
        // well.
        if (text != nullptr) text->text = "<color=yellow>+" + platform::Culture::format(boost * 100.0f, "n0") + suffix;
    };
    total(dpsText, gm->lbTitleDpsBoost, "%</color> DPS");
    total(goldText, gm->lbTitleGoldDropBoost, "%</color> Gold Drop");
    total(expText, gm->lbTitleKillExpBoost, "%</color> Kill Exp");
    total(prestigeText, gm->lbTitlePrestigePtsBoost, "%</color> Prestige Points");
    total(speedText, gm->lbTitleGameSpeedBoost, "%</color> Game Speed");
}
