#pragma once
#include <string>

#include "engine/core/Component.h"

class SpellsPanel;

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// One spell in the spells menu: its level and what the next one gives and costs in energy, the
// equip button that puts it into a HUD slot or takes it out, and its auto-cast, bought once for
// gems and then chosen with two check boxes (always, or at boss waves only).
class SpellsCell : public engine::Component {
public:
    static constexpr int kAutocastGems = 50;
    // The cell's height with no level yet (only the buy button) and once levelled. With no level
    // the description's second line stands below the title: 100 would cut it at the cell's foot.
    static constexpr float kHeightLocked = 120.0f;
    static constexpr float kHeightLevelled = 190.0f;

    // ---- Scene values, given by the spells panel's cell tables ----
    int spellId = 0;
    int upgCost = 1;
    int maxLvl = 1;
    std::string title;
    // The panel whose table names the cell: its actions redraw the whole panel.
    SpellsPanel* panel = nullptr;

    // ---- Widgets, bound by name ----
    engine::GameObject* rectTitle = nullptr;
    engine::GameObject* rectDesc = nullptr;
    engine::GameObject* rectButton = nullptr;
    engine::GameObject* highlightBg = nullptr;
    engine::Image* frame = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* levelText = nullptr;
    engine::Text* descText = nullptr;
    engine::Button* buyButton = nullptr;
    engine::Image* buyButtonIcon = nullptr;
    engine::Text* buyButtonText = nullptr;
    engine::GameObject* maxCover = nullptr;
    engine::Button* equipButton = nullptr;
    engine::Image* equipButtonImage = nullptr;
    engine::Text* equipButtonText = nullptr;
    engine::Button* autoButton = nullptr;
    engine::Image* autoButtonIcon = nullptr;
    engine::Text* autoButtonTitle = nullptr;
    engine::Text* autoButtonText = nullptr;
    engine::Button* autoCheckboxAlways = nullptr;
    engine::Button* autoCheckboxBosses = nullptr;
    engine::GameObject* autoCheckAlways = nullptr;
    engine::GameObject* autoCheckBosses = nullptr;

    // The energy price of the next level, as last drawn.
    int useCost = 0;

    // What a purchase costs and whether it may go ahead, worked out for this cell at one level.
    // The redraw shows it; a click acts only while a fresh one is still enabled and was worked out
    // for the same spell and level as the one shown.
    struct Quote {
        int spellId = 0;
        int level = 0;
        int price = 0;
        bool enabled = false;
        bool sameAs(const Quote& shown) const {
            return enabled && spellId == shown.spellId && level == shown.level && price == shown.price;
        }
    };
    // The next level: below the cap, from level 0 up, paid by the energy.
    Quote levelQuote() const;
    // Auto-cast: levelled, not bought yet, paid by the gems.
    Quote autocastQuote() const;

    // upgCost x (1 + ... + (level + 1)), x 2, 3, 5 from a third, two thirds and nine tenths of
    // maxLvl, x 25 from maxLvl and x 50 from three past it; 0 below level 0. Worked out in 64 bits
    // and held at the int maximum, which no energy balance reaches.
    static int levelPrice(int upgCost, int level, int maxLvl);

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;

    // Redraws the cell: description, level, price, the buttons its level shows, its height.
    void updCell();
    // The buy button and its price follow the energy balance.
    void updButton();
    // The spell's level is no longer the one the cell was drawn for: its texts and height are stale.
    bool levelMoved() const { return level() != shownLevel_.level; }
    // The cell's height as last drawn.
    float height() const { return height_; }

    void clickedUpgradeButton();
    // Takes the spell out of its slot, or puts it into the first empty one.
    void clickedEquipButton();
    void clickedUnlockAutocastButton();
    void clickedAutoActiveButton();
    void clickedAutoBossesButton();

    // Sets 'Archmage' once every spell has auto-cast and stands at its top level (15, or 10 for
    // the three spells that stop there), with its notice.
    static void checkMaxedSpellsTitle();

private:
    int& level() const;
    int equippedSlot() const;
    void updEquipButton();
    void updAutocast();
    void layOut(bool levelled);
    void toggleAutoMode(bool always);
    // The panel redraw after an action, or this cell's alone outside a panel.
    void redrawAll();

    Quote shownLevel_;
    Quote shownAutocast_;
    float height_ = kHeightLocked;
};
