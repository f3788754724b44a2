#pragma once
#include <array>
#include <string>
#include <vector>

#include "_scripts/menus/LoadoutCell.h"
#include "engine/core/Component.h"

class Commander;
class Pet;
class Tower;
class TowerManager;
namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace engine

// The loadouts panel: the current map's eight tower loadouts (the board's towers, commanders,
// pets and targeting) and the four spell loadouts (the HUD's spells and their auto-cast), each
// named, saved and loaded with one tap. It shows the loadouts as full cells with a map preview or
// as compact rows (minimizeLoadouts), and closes after a load. Nothing here saves the record: the
// autosave carries the loadouts.
class LoadoutsPanel : public engine::Component {
public:
    static constexpr int kTowerLoadouts = 8;
    static constexpr int kSpellLoadouts = 4;
    static constexpr int kSpellSlotCount = 4;
    // The content's height and the spell box's place below its top, full and compact.
    static constexpr float kContentHeightFull = 1180.0f;
    static constexpr float kContentHeightCompact = 2030.0f;
    static constexpr float kSpellBoxFull = 625.0f;
    static constexpr float kSpellBoxCompact = 1475.0f;

    // The cycle buttons' loadouts: 1 on the panel's first frame, not saved.
    int loadoutNum = 1;
    int spellLoadoutNum = 1;

    // ---- Widgets, bound by name ----
    engine::GameObject* content = nullptr;
    engine::GameObject* spellPanel = nullptr;
    engine::GameObject* panelMax = nullptr;
    engine::GameObject* panelMin = nullptr;
    engine::Text* loadoutNumText = nullptr;  // the name the tower cycle reached
    engine::Text* spellLoadoutNumText = nullptr;
    engine::Text* minMaxText = nullptr;  // the fold toggle's label: "Fold", or "Unfold" when compact
    std::vector<engine::InputField*> towerInputNames, towerInputNamesMin;
    std::vector<LoadoutCell*> cells;
    std::vector<LoadoutIcons> compactRows;
    struct SpellRow {
        engine::InputField* inputName = nullptr;
        std::vector<engine::Image*> sprites;
        std::vector<engine::Text*> autoTexts;
        std::vector<engine::Image*> covers;
        engine::Button* loadButton = nullptr;
    };
    std::vector<SpellRow> spellRows;

    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    void awake() override;
    // The first frame: both cycles at 1 and the preview boards laid out from the slots on screen.
    void start() override;
    // Shown: redrawn.
    void onEnable() override;

    // ---- The panel ----
    void updatePanel();
    void clickedMinMaxButton();
    void clickedCloseButton();
    void LoadoutInit();
    void LoadoutSpellInit();
    // The name fields of the form shown into the current map's names (empty ones take "Towers<k>"),
    // and the spell names (empty ones "Spells<n>").
    void updateTowerNames();
    void updateSpellNames();
    // The previews of one tower loadout (its cell and compact row) and of one spell loadout.
    void updateTowerSprites(const std::string& loadString, LoadoutCell& useCell, int loadoutNum,
                            const LoadoutIcons& compactRow);
    void updateSpellSprites(const std::string& loadString, const std::string& autoString, const SpellRow& row);

    // ---- Tower loadouts (LoadoutsPanelBoard.cpp) ----
    void saveTowerLayout(int _layoutNum);
    // A save acts at once; there is nothing to confirm.
    void confirmSaveTowerLayout(int _layoutNum);
    void loadTowerLayout(int _layoutNum);
    void LoadoutButtonUp();
    void LoadoutButtonDown();
    // The tower's pet number and targeting text of the current map and that loadout (numbers
    // outside 1..7 read loadout 8; a map outside 0..5 gives 0 and the empty text).
    static int getPetNum(const Tower& _useTower, int _loadoutNum);
    static std::string getTargetingOptions(const Tower& _useTower, int _loadoutNum);

    // What a layout text places, read as the load reads it: a tower or commander that does not
    // exist, a tower without a card, a commander at level 0 or one placed by an earlier entry
    // places nothing, with one warning each.
    struct Board {
        std::array<Tower*, 10> towers{};
        std::array<Commander*, 2> commanders{};
    };
    static Board readBoard(const std::string& layout, const std::string& field, const TowerManager& towers,
                           std::vector<std::string>& warnings);
    // The pet each roster tower gets from loadout k of the current map, in roster order: a number
    // outside 0..6, one its type lacks, or a pet an earlier tower got gives none, with a warning.
    static std::vector<Pet*> readPets(int loadout, const TowerManager& towers, std::vector<std::string>& warnings);

    // ---- Spell loadouts (LoadoutsPanelSpells.cpp) ----
    void saveSpellLayout(int _layoutNum);
    void loadSpellLayout(int _layoutNum);
    void LoadoutSpellButtonUp();
    void LoadoutSpellButtonDown();
    // The auto-cast code 0..3 of a spell's flags (0 for a number outside 1..12).
    static int getAutocastSetting(int spellNum);
    // Code 1 casts in every wave, 2 at boss waves only, 0 and 3 neither; the unlock is not
    // touched. A code outside 0..3, or 1 and 2 on a spell whose auto-cast was never bought, leave
    // the flags as they are, with a warning: a text never grants what the 50 gems buy.
    static void setAutocastSetting(int spellNum, int autoSetting);
    // The code 0..3 a spell's flags read after setAutocastSetting(spellNum, autoSetting) for a
    // code that was read as 0..3: the preview shows what the load leaves.
    static int autocastSettingAfter(int spellNum, int autoSetting);

private:
    // A cycle button: num moved by one within 1..count, wrapping, then that loadout loaded.
    void cycleAndLoad(int& num, int step, int count, void (LoadoutsPanel::*load)(int));
    void layOutBoards();
    bool started_ = false;
};
