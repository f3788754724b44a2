/*
 * Runs one HUD spell slot against the state kept in GameManager. The slot's spell number comes
 * from activeSpellNum and picks the SpellFields row, whose member pointers reach that spell's
 * timers and flags. A cast goes through useSpell, which checks the timers, counts the cast and
 * starts both times before castInstantEffect does what must happen at once. The timers are not
 * counted down here: updSpellStatus reads them on each update, and showLook rewrites the widgets
 * only when the look changes. After the slot's spell changes, updPanel must run, since it drops
 * the cached look and sets the icon.
 */
#include "_scripts/battle/SpellButton.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/Pet.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerPlacement.h"
#include "_scripts/record/CommanderCells.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/LeaderboardTitles.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/record/SpellFields.h"
#include "_scripts/record/UtilityMethods.h"
#include "_scripts/screen/SoundManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using Pools = ObjectPoolManager;

// Counted casts needed for the title. The cast that completes the twelve in one wave counts as the
// first, so 24 more counted casts reach it. The counter is not reset here when the wave changes.
constexpr int kSpellCasterCasts = 25;
// Spell numbers start at 1. The tower stat spells 3 to 6 must stay contiguous, because
// changesTowerStats tests them as a range.
constexpr int kSpellMapDmg = 1, kSpellPctDmg = 2, kSpellDps = 3, kSpellCritChance = 6, kSpellFreeze = 9,
              kSpellGameSpeed = 11, kSpellWeaken = 12;

// Per spell 1..12: the sound of its cast, its effect over the field and, for spells 3 to 6, the
// effect over each tower.
struct SpellShow {
    const char* sound;
    Pools::ObjectPool fieldEffect;
    // Null for a spell without an effect over towers; useSpell tests this before it walks the
    // slots.
    Pools::ObjectPool towerEffect;
};
// The order is the rule here: entry n - 1 belongs to spell n, so a row cannot move without
// changing what another spell plays and shows.
constexpr std::array<SpellShow, 12> kSpellShows{{
    {"spellRainOfFire", &Pools::spellMapDmg, nullptr},
    {"spellDeathAwaits", &Pools::spellPctDmg, nullptr},
    {"spellHeavyWeapons", &Pools::spellDpsCover, &Pools::spellDps},
    {"spellBattleFrenzy", &Pools::spellAttSpeedCover, &Pools::spellAttSpeed},
    {"spellDeadlyStrikes", &Pools::spellCritDmgCover, &Pools::spellCritDmg},
    {"spellPrecision", &Pools::spellCritChanceCover, &Pools::spellCritChance},
    {"spellRagsToRiches", &Pools::spellGoldDrop, nullptr},
    {"spellProsperous", &Pools::spellBlocksChance, nullptr},
    {"spellFreeze", &Pools::spellFreeze, nullptr},
    {"spellMastership", &Pools::spellKillExp, nullptr},
    {"spellTimeWarp", &Pools::spellGameSpeed, nullptr},
    {"spellDeathAwaits", &Pools::spellLethargy, nullptr},
}};

// Where a field effect bursts: the middle of the board, which every map shares.
constexpr engine::Vec3 kFieldCentre{0.0f, 0.5f, 0.0f};
// An effect over a tower stands this much above the tower's feet.
constexpr float kOverTowerHeight = 0.25f;

// The debuff commander's Spell Power talent and the event of type 4, as both damage spells scale.
float debuffSpellFactor(const GameManager& gm) {
    float f = NumberRules::factor(CommanderCells::debuff(&Commander::row5_col2), 0.05f);
    // The event multiplies on top of the talent: a talent factor of 1.2 becomes 1.32 while it is
    // active.
    if (gm.isEventActive(4)) f *= 1.1f;
    return f;
}

}  // namespace

// Both ends are included: 3 and 6 give true, while 2, 7 and an empty slot's 0 give false.
bool SpellButton::changesTowerStats(int spellNum) { return spellNum >= kSpellDps && spellNum <= kSpellCritChance; }

void SpellButton::awake() {
    defineMethod("useSpell", &SpellButton::useSpell);
    defineMethod("clickedSpellAutocastHud", &SpellButton::clickedSpellAutocastHud);
}

void SpellButton::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "SpellButton");
    reader.read("spellSlotNum", spellSlotNum);
    // activeSpellNum checks the range again, because the field is public and can be set without
    // passing through here.
    if (spellSlotNum < 1 || spellSlotNum > 4) reader.fail("spellSlotNum", "must be 1 to 4");
    reader.readComponent("button", button);
    reader.readComponent("icon", icon);
    reader.readComponent("fillImage", fillImage);
    reader.read("equipText", equipText);
    reader.readComponent("timeText", timeText);
    reader.readComponent("frame", frame);
    reader.readComponent("autoButton", autoButton);
    reader.readComponent("autoText", autoText);
    reader.finish();
}

int SpellButton::activeSpellNum() const {
    const GameManager* gm = GameManager::Instance;
    // Callers lean on this: a result other than 0 means that GameManager::Instance is set and
    // SpellFields::of finds a row, so they dereference both without a test.
    if (gm == nullptr) return 0;
    const std::array<int, 4> slots{gm->spellActive1, gm->spellActive2, gm->spellActive3, gm->spellActive4};
    const int stored = spellSlotNum >= 1 && spellSlotNum <= 4 ? slots[static_cast<std::size_t>(spellSlotNum - 1)] : 0;
    if (stored == 0 || SpellFields::of(stored) != nullptr) {
        // Forgetting the number lets it warn again when it comes back. Reading 15, 15, 3, 15 in
        // turn logs two warnings, not three, although the slot is read on every update.
        warnedSpellNum_ = 0;
        return stored;
    }
    // The loadouts and the cloud copy write the slots too: a number no spell has is an empty slot.
    if (warnedSpellNum_ != stored) {
        warnedSpellNum_ = stored;
        engine::Log::warning("spell slot " + std::to_string(spellSlotNum) + " holds " + std::to_string(stored) +
                             ", which is no spell (1 to 12): the slot counts as empty");
    }
    return 0;
}

void SpellButton::useSpell() {
    // This comes before the empty slot is looked at, so until the tutorial is done a tap on an
    // empty slot does not open the menu either.
    if (DataManager::Instance == nullptr || !DataManager::Instance->doneTut) return;
    UIManager* screen = UIManager::Instance;
    const int n = activeSpellNum();
    if (n == 0) {
        if (screen != nullptr) {
            screen->clickedMainMenuButton(2);
            screen->clickedSubTabUpgrades(1);
        }
        return;
    }
    GameManager& gm = *GameManager::Instance;
    const SpellFields& spell = *SpellFields::of(n);
    // A tap can arrive in the frame of an auto-cast, before the button shows the spell running: a
    // spell casts only when it is ready.
    if (gm.*spell.activeTime > 0.0f || gm.*spell.cooldownTime > 0.0f) return;

    if (TowerManager* towers = TowerManager::Instance;
        towers != nullptr && CommanderCells::isPlaced(towers->commanderSpecial))
        gm.giveCommanderExp(*towers->commanderSpecial, 2);
    gm.statCurrRunSpells = NumberRules::addSaturated(gm.statCurrRunSpells, 1);
    gm.achSpellsUsedValue = NumberRules::addSaturated(gm.achSpellsUsedValue, 1);
    // Equality, not "at least", keeps the casts beyond the needed count from announcing the
    // achievement again.
    if (gm.achSpellsUsedValue == gm.getAchNeededValues("spellsUsed")) gm.announceAchievement("spellsUsed");
    gm.addValToMission("spellsUsed", 1);

    const SpellShow& show = kSpellShows[static_cast<std::size_t>(n - 1)];
    SoundManager::play(show.sound);
    // The setting covers the effects only; the sound plays either way.
    if (gm.settingsParticleEffects) {
        ObjectPoolManager::showAt(show.fieldEffect, kFieldCentre);
        if (show.towerEffect != nullptr) doSpellParticlesOverTowers(show.towerEffect);
    }
    // The times must be set before castInstantEffect: the tower stats it refreshes read whether
    // the spell is running, and would otherwise be computed without it.
    gm.*spell.activeTime = UIManager::getSpellActiveTime(n);
    gm.*spell.cooldownTime = UIManager::getSpellCooldownTime(n);
    // Written before the 'Spellcaster' check below, so that this cast is part of the set it
    // compares.
    gm.*spell.castWave = gm.onWaveNum;
    castInstantEffect(n);

    // 'Spellcaster': every one of the twelve spells cast in the same wave; each further cast in
    // that wave counts again.
    if (!gm.lbTitleSpellCaster && gm.spell1Wave > 0) {
        bool allSameWave = true;
        for (const SpellFields& other : kSpellFields) allSameWave = allSameWave && gm.*other.castWave == gm.spell1Wave;
        // The && stops at an incomplete set, so the counter inside the condition rises only when
        // all twelve markers match.
        if (allSameWave &&
            (gm.lbTrackSpellCaster = NumberRules::addSaturated(gm.lbTrackSpellCaster, 1)) >= kSpellCasterCasts) {
            gm.lbTitleSpellCaster = true;
            UIManager::notifyOnScreen(
                LeaderboardTitles::unlockedText(LeaderboardTitles::Kind::SecretCyan, "Spellcaster"),
                &UIManager::spellsSprite, "+5");
        }
    }
    // Blocks the button in the same call instead of waiting for the next update.
    updSpellStatus();
}

// Spells 7, 8 and 10 match no branch and do nothing at the moment of the cast. The tower stat and
// game speed spells are handled before the EnemyManager test, so they work without one.
void SpellButton::castInstantEffect(int n) {
    GameManager& gm = *GameManager::Instance;
    EnemyManager* enemies = EnemyManager::Instance;
    if (changesTowerStats(n)) {
        if (TowerManager::Instance != nullptr) TowerManager::Instance->updAllTowerStats();
        return;
    }
    if (n == kSpellGameSpeed) {
        gm.setGameSpeed();
        return;
    }
    if (enemies == nullptr) return;
    if (n == kSpellWeaken) {
        // useMoveSpeed is a stored result, so it has to be recomputed for the spell to show.
        // Unlike the loop below, this also reaches enemies outside the game area.
        for (Enemy* enemy : enemies->listCurrEnemies) enemy->useMoveSpeed = enemy->calcUseMoveSpeed();
        return;
    }
    if (n != kSpellMapDmg && n != kSpellPctDmg && n != kSpellFreeze) return;
    // Using a member lets assign reuse the capacity left from earlier casts.
    castTargets_.assign(enemies->listCurrEnemies.begin(), enemies->listCurrEnemies.end());
    // Worked out once before the loop: it walks every tower slot, and each enemy takes the same
    // amount.
    const double mapDmg = n == kSpellMapDmg ? mapDamage() : 0.0;
    const float freezeTime = n == kSpellFreeze ? UIManager::getSpellActiveTime(kSpellFreeze) : 0.0f;
    for (Enemy* enemy : castTargets_) {
        if (!enemy->isInGameArea) continue;
        if (n == kSpellMapDmg) {
            enemy->takeDamage(mapDmg, false, nullptr, false, true, false, false);
        } else if (n == kSpellPctDmg) {
            // The share is of the current health, so a hurt enemy loses less: at 0.25, an enemy
            // with 1000 left loses 250 and one with 400 loses 100. The hit is a whole number, and
            // a product of 0.4 becomes 0.
            const double hit = std::nearbyint(enemy->currHp * static_cast<double>(pctDamageShare(enemy->enemyType)));
            enemy->takeDamage(hit, false, nullptr, false, true, true, false);
        } else {
            enemy->applyFreeze(freezeTime);
        }
    }
    // Leaves no enemy pointers behind once the cast is over.
    castTargets_.clear();
}

double SpellButton::mapDamage() {
    const GameManager& gm = *GameManager::Instance;
    double d = 0.0;
    if (const TowerManager* towers = TowerManager::Instance) {
        for (const TowerPlacement* slot : towers->placementsUseList) {
            Tower* tower = slot->thisTower;
            if (tower == nullptr) continue;
            // The damage plus the critical damage weighted by its percent chance: 100 damage, 300
            // critical damage and a 20 % chance give 100 + 300 x 20 x 0.01 = 160. The first
            // argument leaves out the spell, video-ad and pet-perk terms, so a running spell does
            // not raise this one; the passives count.
            const double term = tower->getDmg(true, false) +
                                tower->getCritDmg(true, false) * static_cast<double>(tower->getCritChance(true, false)) * 0.01;
            d += term;
            // The pet adds a part of its tower's term: with useStatPct at 0.5, a term of 160 adds
            // 80 more.
            if (tower->pet != nullptr) d += term * static_cast<double>(tower->pet->useStatPct);
        }
    }
    d *= static_cast<double>(gm.spellMapDmgLvl);
    d *= static_cast<double>(debuffSpellFactor(gm));
    // Huge stats can overflow to infinity, and infinity times 0 is not a number. Either is
    // replaced by a large finite value, so neither reaches an enemy's health.
    if (!std::isfinite(d)) d = 1e305;
    return std::nearbyint(d);
}

float SpellButton::pctDamageShare(int enemyType) {
    const GameManager& gm = *GameManager::Instance;
    float a = 0.05f * static_cast<float>(gm.spellPctDmgLvl) * debuffSpellFactor(gm);
    // Relies on the order of the enemy types: kMiniBoss and every type numbered above it take
    // half. At level 2 with a factor of 1.1 the share is 0.05 x 2 x 1.1 = 0.11, and 0.055 for
    // these.
    if (enemyType >= Enemy::kMiniBoss) a *= 0.5f;
    return a;
}

void SpellButton::doSpellParticlesOverTowers(ObjectPoolManager::ObjectPool useList) {
    const TowerManager* towers = TowerManager::Instance;
    if (towers == nullptr) return;
    for (const TowerPlacement* slot : towers->placementsUseList) {
        // A slot in the list may be free, and is passed over.
        if (slot->thisTower == nullptr) continue;
        engine::Vec3 at = slot->thisTower->gameObject().worldPosition();
        at.y += kOverTowerHeight;
        ObjectPoolManager::showAt(useList, at);
    }
}

void SpellButton::updPanel() {
    UIManager* screen = UIManager::Instance;
    const int n = activeSpellNum();
    // The sprites are indexed by the spell number itself, so entry 0 is the icon of an empty slot.
    // When the list is too short, the old icon stays.
    if (icon != nullptr && screen != nullptr &&
        static_cast<std::size_t>(n) < screen->listSpellSprites.size())
        icon->sprite = screen->listSpellSprites[static_cast<std::size_t>(n)];
    // No caller asks for Unset, so the next showLook writes every widget, even if the new spell is
    // in the same state as the old one.
    look_ = Look::Unset;
    if (n == 0) {
        showLook(Look::Empty);
        if (autoButton != nullptr) autoButton->gameObject().setActive(false);
        return;
    }
    if (equipText != nullptr) equipText->setActive(false);
    const GameManager& gm = *GameManager::Instance;
    const SpellFields& spell = *SpellFields::of(n);
    if (autoButton != nullptr) {
        const bool unlocked = gm.*spell.autoUnlocked;
        autoButton->gameObject().setActive(unlocked);
        if (unlocked && screen != nullptr) {
            // When both flags are set, autoActive wins and the toggle reads "Auto".
            const bool every = gm.*spell.autoActive, bosses = gm.*spell.autoBosses;
            autoButton->sprite = every ? screen->buttonGreen : bosses ? screen->buttonBlue : screen->buttonRed;
            if (autoText != nullptr) autoText->text = every ? "Auto" : bosses ? "Boss" : "Off";
        }
    }
    updSpellStatus();
}

void SpellButton::clickedSpellAutocastHud() {
    if (const int n = activeSpellNum(); n != 0) {
        GameManager& gm = *GameManager::Instance;
        const SpellFields& spell = *SpellFields::of(n);
        using Mode = SpellFields::AutoMode;
        switch (spell.autoMode(gm)) {
            case Mode::Off: spell.setAutoMode(gm, Mode::Bosses); break;
            case Mode::Bosses: spell.setAutoMode(gm, Mode::Always); break;
            case Mode::Always: spell.setAutoMode(gm, Mode::Off); break;
        }
    }
    // Runs for an empty slot too, where it hides the toggle.
    updPanel();
}

// The slot is not told when a timer starts or runs out, so it polls.
void SpellButton::update() { updSpellStatus(); }

void SpellButton::updSpellStatus() {
    const int n = activeSpellNum();
    if (n == 0) {
        showLook(Look::Empty);
        return;
    }
    const GameManager& gm = *GameManager::Instance;
    const SpellFields& spell = *SpellFields::of(n);
    const float a = gm.*spell.activeTime, c = gm.*spell.cooldownTime;
    if (a <= 0.0f && c <= 0.0f) {
        showLook(Look::Ready);
        return;
    }
    // The active time goes first while both are running: with 5 s active and 60 s of cooldown the
    // slot shows the 5, and it turns to Cooling only when the active time is used up.
    const bool active = a > 0.0f;
    // Set before the early return below, so the button's state is right even when nothing is
    // drawn.
    showLook(active ? Look::Active : Look::Cooling);
    // The fill and the seconds are for the eye only.
    if (!engine().rendererDraws()) return;
    // The full time must belong to the timer being shown, or the ring would jump: 15 s left of a
    // 60 s cooldown fills 0.25.
    const float full = active ? UIManager::getSpellActiveTime(n) : UIManager::getSpellCooldownTime(n);
    const float left = active ? a : c;
    // A stored cooldown can be longer than the full one now; a full time of 0 shows a full ring.
    if (fillImage != nullptr) fillImage->setFillAmount(full > 0.0f ? std::clamp(left / full, 0.0f, 1.0f) : 1.0f);
    showSeconds(left);
}

void SpellButton::showLook(Look look) {
    // Reached on every update, so an unchanged look has to cost no more than this comparison.
    if (look == look_) return;
    look_ = look;
    // Makes showSeconds write its text again in the new look, even if the number happens to be the
    // same.
    shownSeconds_ = -1;
    const UIManager* screen = UIManager::Instance;
    const bool running = look == Look::Active || look == Look::Cooling;
    // An empty slot stays clickable because its tap opens the spells menu.
    if (button != nullptr) button->interactable = look == Look::Empty || look == Look::Ready;
    if (equipText != nullptr) equipText->setActive(look == Look::Empty);
    // Needed here as well as in updPanel, because a slot found empty by update reaches only this
    // method.
    if (look == Look::Empty && autoButton != nullptr) autoButton->gameObject().setActive(false);
    if (fillImage != nullptr) {
        fillImage->gameObject().setActive(running);
        // Empty and Ready take the cooldown colour too, which goes unseen while the image is
        // inactive.
        fillImage->color = look == Look::Active ? UIManager::colorSkillActive : UIManager::colorSkillCooldown;
    }
    if (timeText != nullptr) {
        timeText->gameObject().setActive(running);
        timeText->color = look == Look::Active ? UIManager::white : UIManager::colorGreyLight200f;
    }
    // Empty and Cooling share the black frame.
    if (frame != nullptr && screen != nullptr)
        frame->sprite = look == Look::Active ? screen->spellFrameGreen
                        : look == Look::Ready ? screen->spellFrameCream
                                              : screen->spellFrameBlack;
}

// The text changes once a second at most: the frame writes nothing while the number stays. A
// whole number written "f0" is its plain digits, written here into a buffer the text copies
// without a heap allocation.
void SpellButton::showSeconds(float seconds) {
    if (timeText == nullptr) return;
    const int whole = UtilityMethods::roundFloatToInt(seconds);
    if (whole == shownSeconds_) return;
    shownSeconds_ = whole;
    // A 32-bit int needs at most 11 characters with its sign, so to_chars cannot run out of room
    // and its error code is not read. It writes no terminator, hence the assign by range.
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), whole).ptr;
    timeText->text.assign(digits.data(), end);
}
