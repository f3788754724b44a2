// The spell loadouts: the four HUD slots and their auto-cast, saved and loaded.
#include "_scripts/menus/LoadoutTexts.h"
#include "_scripts/menus/LoadoutsPanel.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/LoadoutFields.h"
#include "_scripts/record/SpellFields.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

// These numbers are written into the saved loadout texts, so they have to keep their values.
// Loading kNotBought or kOff leaves auto-cast off alike; when read, they tell whether it was
// bought.
enum AutoCode { kNotBought = 0, kAlways = 1, kBosses = 2, kOff = 3 };

// The frame casts on the mode flags alone: a text must not give what the gems buy.
bool grantsUnboughtMode(const SpellFields& spell, const GameManager& gm, int autoSetting) {
    return (autoSetting == kAlways || autoSetting == kBosses) && !(gm.*spell.autoUnlocked);
}

}  // namespace

int LoadoutsPanel::getAutocastSetting(int spellNum) {
    const SpellFields* spell = SpellFields::of(spellNum);
    const GameManager* gm = GameManager::Instance;
    // A slot number that is no spell also ends here as 0, so saveSpellLayout can pass on a slot's
    // number without checking it first.
    if (spell == nullptr || gm == nullptr || !(gm->*spell->autoUnlocked)) return kNotBought;
    switch (spell->autoMode(*gm)) {
        case SpellFields::AutoMode::Always: return kAlways;
        case SpellFields::AutoMode::Bosses: return kBosses;
        case SpellFields::AutoMode::Off: break;
    }
    return kOff;
}

void LoadoutsPanel::setAutocastSetting(int spellNum, int autoSetting) {
    const SpellFields* spell = SpellFields::of(spellNum);
    GameManager* gm = GameManager::Instance;
    if (spell == nullptr || gm == nullptr) return;
    const std::string where = "loadouts: spell " + std::to_string(spellNum) + ": auto-cast " + std::to_string(autoSetting);
    if (autoSetting < kNotBought || autoSetting > kOff) {
        engine::Log::warning(where + " is not 0 to 3; its auto-cast stays as it was");
        return;
    }
    if (grantsUnboughtMode(*spell, *gm, autoSetting)) {
        engine::Log::warning(where + " needs the auto-cast bought; its auto-cast stays as it was");
        return;
    }
    // Codes 0 and 3 both end as Off. A loadout saved with code 0 before the auto-cast was bought
    // therefore switches it off when loaded after the purchase.
    spell->setAutoMode(*gm, autoSetting == kAlways   ? SpellFields::AutoMode::Always
                            : autoSetting == kBosses ? SpellFields::AutoMode::Bosses
                                                     : SpellFields::AutoMode::Off);
}

int LoadoutsPanel::autocastSettingAfter(int spellNum, int autoSetting) {
    const SpellFields* spell = SpellFields::of(spellNum);
    const GameManager* gm = GameManager::Instance;
    // A mode that setAutocastSetting would refuse reads as the spell's present setting: code 1 on
    // a spell whose auto-cast was not bought gives 0.
    if (spell == nullptr || gm == nullptr || grantsUnboughtMode(*spell, *gm, autoSetting)) return getAutocastSetting(spellNum);
    return autoSetting;
}

void LoadoutsPanel::saveSpellLayout(int _layoutNum) {
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr) return;
    if (const SpellLoadoutFields* fields = SpellLoadoutFields::of(_layoutNum)) {
        std::array<int, kSpellSlotCount> spells{};
        std::array<int, kSpellSlotCount> codes{};
        // Both arrays follow the order of kSpellSlots, which holds member pointers into
        // GameManager, so index 2 in either one belongs to the third slot.
        for (std::size_t slot = 0; slot < kSpellSlots.size(); ++slot) {
            spells[slot] = gm->*kSpellSlots[slot];
            codes[slot] = getAutocastSetting(spells[slot]);
        }
        gm->*fields->spells = loadout_texts::joinNumbers(spells);
        gm->*fields->autoCast = loadout_texts::joinNumbers(codes);
    } else {
        engine::Log::error("loadouts: spell loadout " + std::to_string(_layoutNum) + " does not exist; nothing saved");
    }
    // This also runs after a loadout number that does not exist: nothing is stored then, but the
    // names are still taken over and the panel redrawn.
    updateSpellNames();
    updatePanel();
}

void LoadoutsPanel::loadSpellLayout(int _layoutNum) {
    GameManager* gm = GameManager::Instance;
    const SpellLoadoutFields* fields = SpellLoadoutFields::of(_layoutNum);
    if (fields == nullptr) {
        engine::Log::error("loadouts: spell loadout " + std::to_string(_layoutNum) + " does not exist; nothing loaded");
        return;
    }
    if (gm == nullptr) return;
    std::vector<std::string> warnings;
    const std::string field = "spellLoadoutSpells" + std::to_string(_layoutNum);
    const std::optional<loadout_texts::SpellSet> set =
        loadout_texts::parseSpellSet(gm->*fields->spells, gm->*fields->autoCast, field, warnings);
    // Logged before the set is tested, so the parser's warnings reach the log even when there is
    // no set to load.
    for (const std::string& warning : warnings) engine::Log::warning("loadouts: " + warning);
    // Never saved: the spells stay as they are and the panel stays open.
    if (!set) return;
    for (std::size_t slot = 0; slot < kSpellSlots.size(); ++slot) gm->*kSpellSlots[slot] = set->spells[slot];
    // The test is for a code being present, not for its value: code 0 is present and is applied.
    // Where a code is missing, the slot still gets its spell and that spell keeps its present
    // auto-cast.
    for (std::size_t slot = 0; slot < kSpellSlots.size(); ++slot)
        if (set->codes[slot]) setAutocastSetting(set->spells[slot], *set->codes[slot]);
    // The HUD is refreshed only after slots and auto-cast are both written, and the panel closes
    // last.
    if (UIManager::Instance != nullptr) UIManager::Instance->updateSpellsPanel();
    gameObject().setActive(false);
}
