/*
 * Draws the card of one pet as seen by the tower selected in the tower details, and carries out
 * its train, assign and dismiss buttons. A full redraw fetches that tower, resets the look, fills
 * in stats and perk, and then takes either the locked branch or the training and assignment
 * branch. Between redraws a timer refreshes just the training progress and button. The click
 * handlers fetch the tower again and recheck the rules before they change anything, then redraw
 * through the details panel. thisPet has to be set first; without it the card stays undrawn and
 * the buttons change nothing.
 */
#include "_scripts/menus/PetCell.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "_scripts/battle/Pet.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/menus/TowerDetailsPanel.h"
#include "_scripts/online/LeaderboardTitleCounts.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/LeaderboardTitles.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

namespace {

constexpr float kButtonRefreshSeconds = 1.0f;
// Gold below this reads in full ("n0"), above it in the short form.
constexpr float kGoldShortFrom = 100000.0f;
// From this level the perk power stands at its cap of twice the base.
constexpr int kPerkPowerCapLevel = 10;
// Counted over all pet types together, unlike the Pet Master title, which needs five of a single
// type.
constexpr int kDexMasterPets = 20;

using Culture = platform::Culture;

std::string n0(double v) { return Culture::format(v, "n0"); }

// On a locked card the value stays untagged, because a colour tag inside the text would stand out
// against the grey that drawLocked gives the whole line.
std::string colored(const std::string& value, bool isLocked) {
    return isLocked ? value : "<color=yellow>" + value + "</color>";
}

// Looked up anew on each call instead of being kept, so a missing UIManager or panel gives null,
// which shownTower and redrawTab both handle.
TowerDetailsPanel* detailsPanel() {
    const UIManager* ui = UIManager::Instance;
    return ui != nullptr && ui->towerInfoPanel != nullptr ? ui->towerInfoPanel->getComponent<TowerDetailsPanel>() : nullptr;
}

// The tower the tower details show; the cards describe the pets for it.
Tower* shownTower() {
    const TowerDetailsPanel* panel = detailsPanel();
    return panel != nullptr ? panel->selectedTower : nullptr;
}

}  // namespace

void PetCell::awake() {
    // The handlers are registered under text names, so a name changed here has to change wherever
    // it is used to call them.
    defineMethod("clickedUpgradeButton", &PetCell::clickedUpgradeButton);
    defineMethod("clickedAssignButton", &PetCell::clickedAssignButton);
    defineMethod("clickedDismissButton", &PetCell::clickedDismissButton);
}

void PetCell::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader r(props, binding, "PetCell");
    // read is used for whole game objects that get shown or hidden, readComponent for a component
    // sitting on one, such as a text or an image.
    r.read("activeCover", activeCover);
    r.read("trainingPanel", trainingPanel);
    r.readComponent("iconImage", iconImage);
    r.readComponent("assignedTowerImage", assignedTowerImage);
    r.readComponent("titleText", titleText);
    r.readComponent("levelText", levelText);
    r.readComponent("dpsIcon", dpsIcon);
    r.readComponent("dpsText", dpsText);
    r.readComponent("speedIcon", speedIcon);
    r.readComponent("speedText", speedText);
    r.readComponent("goldIcon", goldIcon);
    r.readComponent("goldText", goldText);
    r.readComponent("statsIcon", statsIcon);
    r.readComponent("statsText", statsText);
    r.readComponent("perkTitle", perkTitle);
    r.readComponent("perkDesc", perkDesc);
    r.readComponent("perkTriggerIcon", perkTriggerIcon);
    r.readComponent("perkTrigger", perkTrigger);
    r.readComponent("trainLvlCurr", trainLvlCurr);
    r.readComponent("trainLvlNext", trainLvlNext);
    r.readComponent("trainStatsCurr", trainStatsCurr);
    r.readComponent("trainStatsNext", trainStatsNext);
    r.readComponent("trainPowerCurr", trainPowerCurr);
    r.readComponent("trainPowerNext", trainPowerNext);
    r.readComponent("trainSlider", trainSlider);
    r.readComponent("trainProgressText", trainProgressText);
    r.readComponent("upgradeButton", upgradeButton);
    r.readComponent("upgradeButtonTitle", upgradeButtonTitle);
    r.readComponent("upgradeButtonCost", upgradeButtonCost);
    r.readComponent("upgradeButtonIcon", upgradeButtonIcon);
    r.read("upgradeMaxCover", upgradeMaxCover);
    r.read("buttonLocked", buttonLocked);
    r.readComponent("buttonLockedText", buttonLockedText);
    r.read("assignButtonNew", assignButtonNew);
    r.readComponent("assignButtonNewText", assignButtonNewText);
    r.read("assignButtonUsed", assignButtonUsed);
    r.readComponent("assignButtonUsedText", assignButtonUsedText);
    r.readComponent("assignButtonUsedOnWhomText", assignButtonUsedOnWhomText);
    r.read("dismissButton", dismissButton);
    r.finish();
}

void PetCell::update() {
    updTimer += engine().time.deltaTime;
    if (updTimer < kButtonRefreshSeconds) return;
    // Set to zero rather than reduced by a second, so the overshoot is dropped: at 1.03 seconds
    // the button refreshes and the next wait is again a full second. Only the training part is
    // renewed, which lets new kills and energy show without a full redraw.
    updTimer = 0.0f;
    updButton();
}

// ---- Texts ----

std::string PetCell::valueToString(float useVal) { return UIManager::valueToString(useVal); }

std::string PetCell::perkValueText(PetPerk::Value value, float power1, float power2, bool isLocked) {
    using V = PetPerk::Value;
    // The percents are single-precision products, as the powers are: 100 x 0.15f reads "15.0".
    const float percent1 = 100.0f * power1;
    // All forms but SecondPercent read power1. A power1 of 0.15 as PlusPercent gives +15.0%, and
    // as PlusPercent2d +15.00%. None gives an empty text, so a description with a single value can
    // leave its second one out.
    switch (value) {
        case V::Seconds: return colored(valueToString(power1), isLocked);
        case V::PlusPercent: return colored("+" + valueToString(percent1) + "%", isLocked);
        case V::MinusPercent: return colored("-" + valueToString(percent1) + "%", isLocked);
        case V::Percent: return colored(valueToString(percent1) + "%", isLocked);
        case V::PlusPercent2d: return colored("+" + Culture::format(percent1, "f2") + "%", isLocked);
        case V::SecondPercent: return colored(valueToString(100.0f * power2) + "%", isLocked);
        case V::None: break;
    }
    return "";
}

std::string PetCell::getPerkTitle() const {
    // Perks are found by the pet's type and tier together; without a pet or a matching perk the
    // title is empty.
    const PetPerk* perk = thisPet != nullptr ? PetPerk::of(thisPet->type, thisPet->tier) : nullptr;
    return perk != nullptr ? perk->title : "";
}

std::string PetCell::getPerkDesc(int /*_lvl*/, bool _isLocked) const {
    const PetPerk* perk = thisPet != nullptr ? PetPerk::of(thisPet->type, thisPet->tier) : nullptr;
    if (perk == nullptr) return "";
    const PetPerk::Description& d = perk->description;
    const float p1 = thisPet->usePerkPower1, p2 = thisPet->usePerkPower2;
    // The sentence is put together from up to five pieces: text, value, text, value, text. The
    // level passed in plays no part; the numbers come from the powers the pet holds at the moment.
    return d.before + perkValueText(d.value, p1, p2, _isLocked) + d.after + perkValueText(d.value2, p1, p2, _isLocked) +
           d.after2;
}

std::string PetCell::getPerkTrigger() const {
    // A chance of zero or less marks a perk that needs no trigger. Other chances are already
    // percents and are not multiplied: 2.5 reads as 2.50% chance per attack.
    if (thisPet == nullptr || thisPet->useTriggerChance <= 0.0f) return "Trigger: <b>always active</b>";
    return "Trigger: <b>" + Culture::format(thisPet->useTriggerChance, "f2") + "% chance per attack</b>";
}

// ---- The rules of the buttons ----

bool PetCell::isLocked() const {
    // A missing pet or tower counts as locked, and these tests come first to guard the reads after
    // them. Callers rely on this: once isLocked is false, both thisPet and thisTower can be used
    // without a null test. A pet of another tower type is locked too.
    return thisPet == nullptr || thisTower == nullptr || !thisPet->isUnlockedFor(*thisTower) ||
           thisPet->type != thisTower->towerInfo.towerType;
}

bool PetCell::canTrain() const {
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr || isLocked()) return false;
    const int* level = thisPet->recordLevel(*gm);
    const int* kills = thisPet->recordKills(*gm);
    // True also means that both record pointers exist, which is why clickedUpgradeButton uses them
    // without testing again.
    return level != nullptr && kills != nullptr && Pet::canTrain(thisPet->tier, *level, *kills, gm->resEnergy);
}

// ---- The card ----

void PetCell::resetLook() {
    // Undoes whatever an earlier draw left behind, since the same card can go from locked to
    // unlocked or from one tower to another. A widget that a draw method recolours, hides or
    // resizes has to be restored here, or the old look stays.
    engine::setShown(activeCover, false);
    gameObject().rect.sizeDelta.y = kUnlockedHeight;
    engine::setShown(trainingPanel, true);
    for (engine::UiGraphic* g : std::initializer_list<engine::UiGraphic*>{
             iconImage, titleText, dpsIcon, dpsText, speedIcon, speedText, goldIcon, goldText, statsIcon, statsText,
             perkDesc, perkTriggerIcon, perkTrigger, trainLvlCurr, trainStatsCurr, trainPowerCurr, trainProgressText})
        engine::setColor(g, UIManager::white);
    for (engine::UiGraphic* g : {levelText, trainLvlNext, trainStatsNext, trainPowerNext})
        engine::setColor(g, UIManager::yellow);
    engine::setColor(perkTitle, UIManager::cyan);
    if (trainSlider != nullptr) engine::setShown(&trainSlider->gameObject(), true);
    if (upgradeButton != nullptr) engine::setShown(&upgradeButton->gameObject(), true);
    // These are the alternatives of the card; all start hidden, and the draw methods then show the
    // ones that apply.
    for (engine::GameObject* o : {upgradeMaxCover, buttonLocked, assignButtonNew, assignButtonUsed, dismissButton})
        engine::setShown(o, false);
}

void PetCell::updCell() {
    thisTower = shownTower();
    // An early return leaves the card as it was last drawn, because nothing has been reset yet.
    if (thisPet == nullptr || thisTower == nullptr || UIManager::Instance == nullptr) return;
    resetLook();
    const bool locked = isLocked();

    if (iconImage != nullptr && thisPet->petInfo != nullptr) iconImage->sprite = thisPet->petInfo->towerIcon;
    const Tower* serving = thisPet->assignedTower;
    if (assignedTowerImage != nullptr) {
        // The serving tower's icon is held back on a locked card even if the pet has a tower
        // assigned.
        const bool showIt = serving != nullptr && serving->towerCharInfo != nullptr && !locked;
        engine::setShown(&assignedTowerImage->gameObject(), showIt);
        if (showIt) assignedTowerImage->sprite = serving->towerCharInfo->towerIcon;
    }
    engine::setText(titleText, thisPet->petName());
    // The level has to be written afresh before drawTraining, which appends its MAX mark to this
    // text; otherwise the mark would pile up with each redraw.
    engine::setText(levelText, "(Lv. " + std::to_string(thisPet->useLevel) + ")");
    drawStats(locked);
    engine::setText(perkTitle, getPerkTitle());
    engine::setText(perkDesc, getPerkDesc(thisPet->useLevel, locked));
    engine::setText(perkTrigger, getPerkTrigger());
    if (locked) {
        drawLocked();
        return;
    }
    drawTraining();
    drawAssignment();
}

void PetCell::drawStats(bool locked) {
    Tower& tower = *thisTower;
    const float share = thisPet->useStatPct;
    // The pet gets a share of its master's figures. With a share of 0.5, a tower DPS of 200 gives
    // 100, while the attack interval is divided instead, so 1.20 seconds become 2.40.
    const double dps = tower.getDps(true, false, tower.levelDps) * static_cast<double>(share);
    const std::string interval = Culture::format(tower.getAttSpeed(true, false) / share, "f2");
    const float gold = thisPet->getAttrGold(tower, false);
    const std::string percent = n0(100.0f * share);
    // The locked texts carry no colour tags, so that drawLocked can grey them out completely.
    if (locked) {
        engine::setText(dpsText, "DPS: " + UIManager::shortNumber(dps));
        engine::setText(speedText, "Speed: " + interval + "s");
        engine::setText(goldText, "Gold Drop: +" + n0(gold));
        engine::setText(statsText, "All stats are <b>" + percent + "%</b> of its master's stats.");
        return;
    }
    engine::setText(dpsText, "DPS: <color=black>" + UIManager::shortNumber(dps) + "</color>");
    engine::setText(speedText, "Speed: <color=lime>" + interval + "s</color>");
    // A gold value of 99,999 is still written in full; from 100,000 on the short form is used.
    engine::setText(goldText, "Gold: <color=yellow>+" + (gold < kGoldShortFrom ? n0(gold) : UIManager::shortNumber(gold)) +
                                  "</color>");
    engine::setText(statsText, "All stats are <color=yellow><b>" + percent + "%</b></color> of its master's stats.");
}

void PetCell::drawTraining() {
    // 64 bits: an edited record may hold a level far above the last one, which reads as max.
    const int64_t lvl = thisPet->useLevel;
    const float percent = 100.0f * thisPet->useStatPct;
    engine::setText(trainLvlCurr, std::to_string(lvl));
    engine::setText(trainLvlNext, std::to_string(lvl + 1));
    engine::setText(trainStatsCurr, n0(percent) + "%");
    // The preview adds five percentage points to the present share, so 50% is followed by 55%.
    engine::setText(trainStatsNext, n0(percent + 5.0f) + "%");
    // The perk bonus is shown as ten percent per level: level 3 reads +30% now and +40% next. The
    // block for the power cap below corrects this from level 10 on.
    engine::setText(trainPowerCurr, "+" + std::to_string(10 * lvl) + "%");
    engine::setText(trainPowerNext, "+" + std::to_string(10 * lvl + 10) + "%");
    updButton();

    // Comes after the plain values and updButton, because it replaces the next level and next
    // stats with max and swaps slider and button for the cover.
    if (thisPet->isAtLastLevel()) {
        if (levelText != nullptr) levelText->text += " <i>(MAX)</i>";
        for (engine::Text* next : {trainLvlNext, trainStatsNext}) {
            engine::setText(next, "<i>max</i>");
            engine::setColor(next, UIManager::white);
        }
        if (trainSlider != nullptr) engine::setShown(&trainSlider->gameObject(), false);
        if (upgradeButton != nullptr) engine::setShown(&upgradeButton->gameObject(), false);
        engine::setShown(upgradeMaxCover, true);
    }
    // Tested apart from the last level, since the perk power has a cap of its own. Level 9 still
    // shows +90% and +100%; level 10 shows +100% and max, and so does a level beyond it.
    if (lvl >= kPerkPowerCapLevel) {
        engine::setText(trainPowerCurr, "+100%");
        engine::setText(trainPowerNext, "<i>max</i>");
        engine::setColor(trainPowerNext, UIManager::white);
    }
}

void PetCell::drawAssignment() {
    const Tower* serving = thisPet->assignedTower;
    const std::string here = thisTower->towerCharInfo != nullptr ? thisTower->towerCharInfo->towerName : "";
    // Exactly one of the three states is shown: free, serving this tower, or serving another. This
    // counts on resetLook having hidden all their widgets beforehand.
    if (serving == nullptr) {
        engine::setShown(assignButtonNew, true);
        engine::setText(assignButtonNewText, "Assign Pet to <color=yellow>" + here + "</color>");
    } else if (serving == thisTower) {
        engine::setShown(activeCover, true);
        engine::setShown(dismissButton, true);
    } else {
        engine::setShown(assignButtonUsed, true);
        engine::setText(assignButtonUsedText, "Reassign Pet to <color=yellow>" + here + "</color>");
        const std::string other = serving->towerCharInfo != nullptr ? serving->towerCharInfo->towerName : "";
        engine::setText(assignButtonUsedOnWhomText, "(currently assigned to <b>" + other + "</b>)");
    }
}

// Runs after the common texts are filled in, so it only has to grey them and replace the level.
// The assign and dismiss buttons need no handling here, as resetLook hid them and updCell returns
// before drawAssignment.
void PetCell::drawLocked() {
    engine::setShown(activeCover, false);
    engine::setColor(iconImage, UIManager::colorGrey128a);
    for (engine::UiGraphic* g : std::initializer_list<engine::UiGraphic*>{
             titleText, levelText, dpsIcon, dpsText, speedIcon, speedText, goldIcon, goldText, statsIcon, statsText,
             perkTitle, perkDesc, perkTriggerIcon, perkTrigger})
        engine::setColor(g, UIManager::colorDisabledText);
    engine::setText(levelText, "<i>(Locked)</i>");
    engine::setShown(trainingPanel, false);
    gameObject().rect.sizeDelta.y = kLockedHeight;
    engine::setShown(buttonLocked, true);
    engine::setText(buttonLockedText, "Evolution Lv. " + std::to_string(Pet::unlockEvolution(thisPet->tier)) + " Required");
}

void PetCell::updButton() {
    GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    if (gm == nullptr || ui == nullptr || thisPet == nullptr) return;
    const int* levelField = thisPet->recordLevel(*gm);
    const int* killsField = thisPet->recordKills(*gm);
    // Level and kills come straight from the record, and a missing field counts as 0.
    const int level = levelField != nullptr ? *levelField : 0;
    const int64_t kills = killsField != nullptr ? *killsField : 0;
    nextKills = Pet::killsForNextLevel(thisPet->tier, level);
    nextCost = Pet::energyForNextLevel(thisPet->tier, level);
    // Surplus kills are cut for display: 70 kills with 50 needed read 50 / 50. The inner max keeps
    // the upper bound from falling below 0, since clamp must not be given crossed bounds.
    const int64_t shownKills = std::clamp<int64_t>(kills, 0, std::max<int64_t>(nextKills, 0));
    if (trainSlider != nullptr)
        trainSlider->setValue(nextKills > 0 ? static_cast<float>(static_cast<double>(shownKills) / nextKills) : 1.0f);
    engine::setText(trainProgressText, n0(static_cast<double>(shownKills)) + " / " + n0(static_cast<double>(nextKills)));
    engine::setText(upgradeButtonCost, n0(static_cast<double>(nextCost)));
    if (canTrain()) ui->enableButton(upgradeButton, upgradeButtonIcon, upgradeButtonTitle, upgradeButtonCost);
    else ui->disableButton(upgradeButton, upgradeButtonIcon, upgradeButtonTitle, upgradeButtonCost);
}

// ---- The buttons ----

void PetCell::redrawTab() {
    // Goes through the details panel instead of redrawing this card alone, because a pet that
    // changes its tower can matter to more than one card.
    if (TowerDetailsPanel* panel = detailsPanel()) panel->updPets();
}

void PetCell::clickedUpgradeButton() {
    GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    thisTower = shownTower();
    // The button's look can be up to a second old, so the rules are checked again at the click. If
    // they no longer hold, the redraw brings the card up to date.
    if (gm == nullptr || ui == nullptr || !canTrain()) {
        redrawTab();
        return;
    }
    int& level = *thisPet->recordLevel(*gm);
    // The cost is taken while level still has its old value; raising the level first would charge
    // the price of the following step. Kills are set to zero afterwards, so a surplus is not
    // carried over.
    gm->addEnergy(-Pet::energyForNextLevel(thisPet->tier, level));
    ui->updateResPanel();
    level += 1;
    *thisPet->recordKills(*gm) = 0;

    using Kind = LeaderboardTitles::Kind;
    if (!gm->lbTitleMaxedPets) {
        const std::array<int, 4> maxed = LeaderboardTitleCounts::maxedPetsByType(*gm);
        // Counts are kept per type, and one type has to reach five: 5, 2, 0, 1 earns the title,
        // while 4, 4, 4, 4 does not. The flag tested above keeps it from being announced twice.
        if (*std::max_element(maxed.begin(), maxed.end()) >= 5) {
            gm->lbTitleMaxedPets = true;
            gm->calcBaseKillExp();
            UIManager::notifyOnScreen(LeaderboardTitles::unlockedText(Kind::Challenge, "Pet Master"),
                                      &UIManager::killExpSprite, "+10%");
        }
    }
    if (!gm->lbTitleDexMaster) {
        // The count is stored even when it falls short, so the tracked progress follows each
        // training until the title is won.
        gm->lbTrackDexMaster = LeaderboardTitleCounts::maxedPets(*gm);
        if (gm->lbTrackDexMaster >= kDexMasterPets) {
            gm->lbTitleDexMaster = true;
            UIManager::notifyOnScreen(LeaderboardTitles::unlockedText(Kind::SecretCyan, "Dex Master"),
                                      &UIManager::petPerksSprite, "+50%");
        }
    }
    // Comes before the redraw because the cards print the pet's own useLevel and useStatPct, not
    // the record fields changed above.
    gm->updEverything();
    redrawTab();
}

void PetCell::clickedAssignButton() {
    thisTower = shownTower();
    // A locked pet offers no assign button; a stale one must not assign it either.
    if (!isLocked() && thisPet->assignedTower != thisTower) {
        // Reached only for an unlocked pet that serves another tower or none; a click for the
        // tower it already serves just redraws.
        thisPet->assignTo(*thisTower);
        redrawTab();
        if (GameManager::Instance != nullptr) GameManager::Instance->updEverything();
        return;
    }
    redrawTab();
}

void PetCell::clickedDismissButton() {
    thisTower = shownTower();
    // The pet is dismissed only from the tower now shown, so a click on an outdated card cannot
    // take it away from a different tower.
    if (!isLocked() && thisPet->assignedTower == thisTower) {
        thisPet->dismiss();
        redrawTab();
        if (GameManager::Instance != nullptr) GameManager::Instance->updEverything();
        return;
    }
    redrawTab();
}
