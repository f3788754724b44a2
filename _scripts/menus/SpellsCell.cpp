/*
 * Draws one spell's cell and carries out its clicks on the record that GameManager holds. A redraw
 * works out a quote for the next level and one for auto-cast and keeps both; a purchase click
 * works the quote out afresh and pays only if it matches the kept one. Equipping and the auto-cast
 * mode cost nothing, so they act on the record as it stands. After an action the cell or its whole
 * panel is redrawn, also when the purchase was refused, so a stale button corrects itself. The
 * private helpers rely on their callers having checked the singletons and the spell number.
 */
#include "_scripts/menus/SpellsCell.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "_scripts/menus/SpellsPanel.h"
#include "_scripts/online/LeaderboardTitleCounts.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/LeaderboardTitles.h"
#include "_scripts/record/SpellDescriptions.h"
#include "_scripts/record/SpellFields.h"
#include "_scripts/record/UtilityMethods.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Where the title, the description and the button row stand in a cell with no level yet and in a
// levelled one: title and description down from the cell's top, the row up from its bottom. The
// description of a cell with no level ends before the buy button beside it; a levelled one has
// the buttons in the row below and takes the width up to the cell's edge.
struct CellLayout {
    float height, titleY, descY, descWidth, buttonRowY;
};
constexpr CellLayout kLocked{SpellsCell::kHeightLocked, 12.0f, 44.0f, 600.0f, 0.0f};
constexpr CellLayout kLevelled{SpellsCell::kHeightLevelled, 8.0f, 40.0f, 880.0f, 22.0f};

// The canvas is y-down: a rect anchored at its parent's top moves down with a larger y, one
// anchored at the bottom moves up with a smaller one.
void placeDown(engine::GameObject* rect, float y) {
    if (rect != nullptr) rect->rect.anchoredPosition.y = y;
}
void placeUp(engine::GameObject* rect, float y) {
    // The sign turns the layout's upward distance into the canvas's y-down one: 22 becomes -22.
    if (rect != nullptr) rect->rect.anchoredPosition.y = -y;
}

// Tested from the highest threshold down, so the first match is the largest factor that applies.
int priceFactor(int level, int maxLvl) {
    const auto share = [maxLvl](float part) { return UtilityMethods::roundFloatToInt(part * static_cast<float>(maxLvl)); };
    // Widened before the addition, so a maxLvl near the int maximum cannot overflow.
    if (std::int64_t{level} >= std::int64_t{maxLvl} + 3) return 50;
    if (level >= maxLvl) return 25;
    if (level >= share(0.9f)) return 5;
    if (level >= share(0.66f)) return 3;
    if (level >= share(0.33f)) return 2;
    return 1;
}

}  // namespace

// With upgCost 100 and maxLvl 15, level 3 costs 100 x 10 = 1000, level 6 costs 100 x 28 x 2 =
// 5600, level 11 costs 100 x 78 x 3 = 23400 and level 14 costs 100 x 120 x 5 = 60000.
int SpellsCell::levelPrice(int upgCost, int level, int maxLvl) {
    if (level < 0) return 0;
    // For a stored level near the int maximum the sum fits 64 bits but its product with upgCost
    // does not, so each product is held at the int maximum as it is taken.
    const std::int64_t next = std::int64_t{level} + 1;
    // The sum 1 + ... + next in closed form; one of two neighbouring numbers is even, so the
    // division leaves no remainder.
    const std::int64_t sum = next * (next + 1) / 2;
    const std::int64_t limit = INT_MAX;
    // Compares by division before multiplying, so the product is only taken when it fits. The test
    // for b being 0 guards that division.
    const auto capped = [limit](std::int64_t a, std::int64_t b) { return b != 0 && a > limit / b ? limit : std::min(a * b, limit); };
    return static_cast<int>(capped(capped(upgCost, sum), priceFactor(level, maxLvl)));
}

// Registers the click handlers under string names. A renamed method keeps its outside name only as
// long as the string stays the same.
void SpellsCell::awake() {
    defineMethod("clickedUpgradeButton", &SpellsCell::clickedUpgradeButton);
    defineMethod("clickedEquipButton", &SpellsCell::clickedEquipButton);
    defineMethod("clickedUnlockAutocastButton", &SpellsCell::clickedUnlockAutocastButton);
    defineMethod("clickedAutoActiveButton", &SpellsCell::clickedAutoActiveButton);
    defineMethod("clickedAutoBossesButton", &SpellsCell::clickedAutoBossesButton);
}

// Binds widgets only. The spell number, cost, top level, title and panel are not read here and
// must be set on the cell before it is drawn.
void SpellsCell::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "SpellsCell");
    reader.read("rectTitle", rectTitle);
    reader.read("rectDesc", rectDesc);
    reader.read("rectButton", rectButton);
    reader.read("highlightBg", highlightBg);
    reader.readComponent("frame", frame);
    reader.readComponent("icon", icon);
    reader.readComponent("titleText", titleText);
    reader.readComponent("levelText", levelText);
    reader.readComponent("descText", descText);
    reader.readComponent("buyButton", buyButton);
    reader.readComponent("buyButtonIcon", buyButtonIcon);
    reader.readComponent("buyButtonText", buyButtonText);
    reader.read("maxCover", maxCover);
    reader.readComponent("equipButton", equipButton);
    reader.readComponent("equipButtonImage", equipButtonImage);
    reader.readComponent("equipButtonText", equipButtonText);
    reader.readComponent("autoButton", autoButton);
    reader.readComponent("autoButtonIcon", autoButtonIcon);
    reader.readComponent("autoButtonTitle", autoButtonTitle);
    reader.readComponent("autoButtonText", autoButtonText);
    reader.readComponent("autoCheckboxAlways", autoCheckboxAlways);
    reader.readComponent("autoCheckboxBosses", autoCheckboxBosses);
    reader.read("autoCheckAlways", autoCheckAlways);
    reader.read("autoCheckBosses", autoCheckBosses);
    reader.finish();
}

// Returns a reference into the record, so assigning to it changes the stored level even though the
// method is const. GameManager::Instance and the spell's entry must both exist: neither is checked
// here, and levelMoved() passes the same condition on to its callers.
int& SpellsCell::level() const { return GameManager::Instance->*SpellFields::of(spellId)->level; }

SpellsCell::Quote SpellsCell::levelQuote() const {
    const GameManager& gm = *GameManager::Instance;
    const int L = level();
    const int price = levelPrice(upgCost, L, maxLvl);
    // A stored level below 0 prices at 0: it stays dimmed rather than selling levels for nothing.
    const bool enabled = L >= 0 && L < spell_texts::levelCap(gm, spellId, maxLvl) && gm.resEnergy >= price;
    return {spellId, L, price, enabled};
}

SpellsCell::Quote SpellsCell::autocastQuote() const {
    const GameManager& gm = *GameManager::Instance;
    const int L = level();
    // Once auto-cast is unlocked the quote is never enabled again, which keeps a repeated click
    // from paying twice.
    const bool enabled = L >= 1 && !(gm.*SpellFields::of(spellId)->autoUnlocked) && gm.resGems >= kAutocastGems;
    return {spellId, L, kAutocastGems, enabled};
}

// Slots count from 1 so that 0 can mean not equipped; a caller indexing kSpellSlots has to
// subtract 1.
int SpellsCell::equippedSlot() const {
    const GameManager& gm = *GameManager::Instance;
    for (std::size_t k = 0; k < kSpellSlots.size(); ++k)
        if (gm.*kSpellSlots[k] == spellId) return static_cast<int>(k) + 1;
    return 0;
}

// Keeps the height in height_ as well as in the rect, since height() answers from the field. Until
// the first call it gives the height of a cell with no level.
void SpellsCell::layOut(bool levelled) {
    const CellLayout& layout = levelled ? kLevelled : kLocked;
    height_ = layout.height;
    gameObject().rect.sizeDelta.y = layout.height;
    placeDown(rectTitle, layout.titleY);
    placeDown(rectDesc, layout.descY);
    if (rectDesc != nullptr) rectDesc->rect.sizeDelta.x = layout.descWidth;
    placeUp(rectButton, layout.buttonRowY);
}

void SpellsCell::updCell() {
    const GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    // Checked before level(), which would dereference both the record and the spell's entry. A
    // cell with an unknown spell number is left as it was.
    if (gm == nullptr || ui == nullptr || SpellFields::of(spellId) == nullptr) return;
    const int L = level();

    engine::setText(titleText, title);
    // A negative spell number turns into a huge index in the cast and fails the bound, so the icon
    // keeps its sprite.
    if (icon != nullptr && static_cast<std::size_t>(spellId) < ui->listSpellSprites.size())
        icon->sprite = ui->listSpellSprites[static_cast<std::size_t>(spellId)];
    engine::setText(descText, spell_texts::describe(*gm, spellId));
    const std::string lv = "(Lv. " + std::to_string(L) + ")";
    if (frame != nullptr) frame->sprite = L < 1 ? ui->spellFrameBlack : ui->spellFrameCream;
    engine::setText(levelText, L < 1 ? "<i>" + lv + "</i>" : lv);
    engine::setColor(levelText, L < 1 ? UIManager::colorGreyLight200f : UIManager::yellow);

    // Also renews shownLevel_, so from here on levelMoved() is false until the level changes
    // again.
    updButton();

    const bool levelled = L >= 1;
    layOut(levelled);
    const bool capped = L >= spell_texts::levelCap(*gm, spellId, maxLvl);
    // A cell with no level keeps its buy button whatever the cap; a levelled one loses it at the
    // cap, where the cover takes its place.
    engine::setShown(buyButton, !levelled || !capped);
    engine::setShown(equipButton, levelled);
    engine::setShown(maxCover, levelled && capped);
    updEquipButton();
    updAutocast();
}

// Can run without a full redraw, hence its own checks. It stores the new quote too, so a caller
// who wants to know whether the level moved must ask levelMoved() first; afterwards the texts and
// height may be stale without it showing.
void SpellsCell::updButton() {
    UIManager* ui = UIManager::Instance;
    if (ui == nullptr || GameManager::Instance == nullptr || SpellFields::of(spellId) == nullptr) return;
    shownLevel_ = levelQuote();
    useCost = shownLevel_.price;
    engine::setText(buyButtonText, std::to_string(useCost));
    if (shownLevel_.enabled) ui->enableButton(buyButton, buyButtonIcon, buyButtonText);
    else ui->disableButton(buyButton, buyButtonIcon, buyButtonText);
}

void SpellsCell::updEquipButton() {
    UIManager& ui = *UIManager::Instance;
    const GameManager& gm = *GameManager::Instance;
    const bool equipped = equippedSlot() != 0;
    engine::setShown(highlightBg, equipped);
    // Full means that the slots all hold known spells; a slot with an unknown number still counts
    // as free, the same test the equip click uses.
    const bool full = std::all_of(kSpellSlots.begin(), kSpellSlots.end(),
                                  [&](int GameManager::*slot) { return SpellFields::of(gm.*slot) != nullptr; });
    engine::setText(equipButtonText, equipped ? "Remove" : full ? "Full" : "Equip");
    if (equipButtonImage != nullptr) equipButtonImage->sprite = equipped ? ui.buttonRed : ui.buttonNight;
    // An equipped spell can be removed even when the slots are full, so only an unequipped one is
    // dimmed.
    if (equipped || !full) ui.enableButton(equipButton, nullptr, equipButtonText);
    else ui.disableButton(equipButton, nullptr, equipButtonText);
}

void SpellsCell::updAutocast() {
    const GameManager& gm = *GameManager::Instance;
    UIManager& ui = *UIManager::Instance;
    // Hides both forms first, so a cell whose state changed never shows the unlock button beside
    // the check boxes, and one without a level shows neither.
    engine::setShown(autoButton, false);
    engine::setShown(autoCheckboxAlways, false);
    engine::setShown(autoCheckboxBosses, false);
    // Stored before the early return, so the kept quote matches the record even when the button
    // stays hidden.
    shownAutocast_ = autocastQuote();
    if (level() <= 0) return;
    const SpellFields& spell = *SpellFields::of(spellId);
    if (gm.*spell.autoUnlocked) {
        engine::setShown(autoCheckboxAlways, true);
        engine::setShown(autoCheckboxBosses, true);
        // The mode is a single value, so at most one box is ticked; with Off neither is.
        const SpellFields::AutoMode mode = spell.autoMode(gm);
        engine::setShown(autoCheckAlways, mode == SpellFields::AutoMode::Always);
        engine::setShown(autoCheckBosses, mode == SpellFields::AutoMode::Bosses);
        return;
    }
    engine::setShown(autoButton, true);
    engine::setText(autoButtonText, std::to_string(kAutocastGems));
    if (shownAutocast_.enabled) ui.enableButton(autoButton, autoButtonIcon, autoButtonTitle, autoButtonText);
    else ui.disableButton(autoButton, autoButtonIcon, autoButtonTitle, autoButtonText);
}

// A purchase or a slot change can alter what the other cells offer, so the panel is redrawn when
// there is one.
void SpellsCell::redrawAll() {
    if (panel != nullptr) panel->updPanel();
    else updCell();
}

void SpellsCell::clickedUpgradeButton() {
    GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    if (gm == nullptr || ui == nullptr || SpellFields::of(spellId) == nullptr) return;
    // The button can be up to 2 s old: the energy may have gone to a cast since, or the level moved.
    if (const Quote now = levelQuote(); now.sameAs(shownLevel_)) {
        // The price is negated in 64 bits. The quote is a copy, so its price and level stay fixed
        // while the record changes below.
        gm->addEnergy(-std::int64_t{now.price});
        ui->updateResPanel();
        // Cannot overflow, since an enabled quote has a level below the cap.
        level() = now.level + 1;
        // Runs after the new level is stored, because the title check counts from the record.
        checkMaxedSpellsTitle();
    }
    // Outside the test on purpose: a refused click redraws as well, which stores a fresh quote for
    // the next click to match.
    redrawAll();
}

// Works from the record, not from what the button said. With no free slot it changes nothing and
// only redraws.
void SpellsCell::clickedEquipButton() {
    GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    if (gm == nullptr || ui == nullptr || SpellFields::of(spellId) == nullptr) return;
    if (const int slot = equippedSlot(); slot != 0) {
        gm->*kSpellSlots[static_cast<std::size_t>(slot - 1)] = 0;
    } else {
        // A stored number of no spell is an empty slot, as the HUD shows it.
        const auto empty = std::find_if(kSpellSlots.begin(), kSpellSlots.end(),
                                        [&](int GameManager::*s) { return SpellFields::of(gm->*s) == nullptr; });
        // Here empty is an iterator over member pointers: the second star yields the member
        // pointer, and ->* applies it to the record.
        if (empty != kSpellSlots.end()) gm->**empty = spellId;
    }
    redrawAll();
    ui->updateSpellsPanel();
}

void SpellsCell::clickedUnlockAutocastButton() {
    GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    if (gm == nullptr || ui == nullptr || SpellFields::of(spellId) == nullptr) return;
    if (const Quote now = autocastQuote(); now.sameAs(shownAutocast_)) {
        // The kept quote had to be enabled for this same price, so the gems cover it and cannot
        // drop below 0. The amount is also added to the gems spent.
        gm->resGems -= now.price;
        gm->addGemsSpent(now.price);
        ui->updateResPanel();
        gm->*SpellFields::of(spellId)->autoUnlocked = true;
        // Unlocking can complete the title just as a level can, so both purchases check it.
        checkMaxedSpellsTitle();
    }
    redrawAll();
    ui->updateSpellsPanel();
}

void SpellsCell::toggleAutoMode(bool always) {
    GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    if (gm == nullptr || ui == nullptr || SpellFields::of(spellId) == nullptr) return;
    const SpellFields& spell = *SpellFields::of(spellId);
    // The boxes show only with auto-cast bought; a box drawn before a reload may outlive it.
    if (gm->*spell.autoUnlocked) {
        using Mode = SpellFields::AutoMode;
        const Mode chosen = always ? Mode::Always : Mode::Bosses;
        // Choosing the active mode again turns auto-cast off; choosing the other replaces it. From
        // Bosses, a click on the always box gives Always, and a second one gives Off.
        spell.setAutoMode(*gm, spell.autoMode(*gm) == chosen ? Mode::Off : chosen);
    }
    // Only this cell is redrawn, since the choice moves no balance, level or slot that another
    // cell shows.
    updCell();
    ui->updateSpellsPanel();
}

void SpellsCell::clickedAutoActiveButton() { toggleAutoMode(true); }
void SpellsCell::clickedAutoBossesButton() { toggleAutoMode(false); }

// Needs GameManager::Instance to exist, which the two purchase clicks have checked before calling.
void SpellsCell::checkMaxedSpellsTitle() {
    GameManager& gm = *GameManager::Instance;
    // The flag is tested first, so once the title is held the count is skipped and the notice does
    // not come again.
    if (gm.lbTitleMaxedSpells || LeaderboardTitleCounts::maxedSpells(gm) < static_cast<int>(kSpellFields.size())) return;
    gm.lbTitleMaxedSpells = true;
    UIManager::notifyOnScreen(LeaderboardTitles::unlockedText(LeaderboardTitles::Kind::Challenge, "Archmage"),
                              &UIManager::spellCdSprite, "-5%");
}
