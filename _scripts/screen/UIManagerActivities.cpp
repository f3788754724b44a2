// The special enemies the player calls from the HUD: the peasant mob, the tank swordsman and the
// necromancer. Each has a HUD button showing its state, a panel that explains it and starts it, and
// the tank and necromancer a paid cut of their health. The enemies walk and pay as any other; the
// mob's trickle is EnemyManager's.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/online/LoginManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/screen/DurationText.h"
#include "_scripts/screen/SoundManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"
#include "platform/Services.h"
#include "platform/backend/GameBackend.h"

namespace {

using std::chrono::sys_seconds;

// Shows three callable enemies on HUD buttons and panels, and handles their start and their paid
// health cut. The state lives in GameManager's record, and whether a boss is walking is read from
// EnemyManager's list. The upd methods turn that state into a look and a label, and the open
// methods redraw a whole panel from it. The do and upg methods check the conditions again, take
// the price, change the record and then redraw, so a tap on an outdated button changes nothing.
// Prices are worked out from the old level or cost before either is raised.
constexpr int kTankWave = 100;
constexpr int kTechWave = 400;
constexpr int kSwarmBaseSeconds = 30;
constexpr int kSwarmCooldownSeconds = 1200;
constexpr int kTankCooldownSeconds = 14400;
constexpr double kTankBaseReductionCost = 1e8;
// At or below this full health canCutTankHp sells no further cut and the panel shows its cover
// instead of the button. cutHealth also stops the full health here.
constexpr double kTankHpFloor = 175000.0;
constexpr double kTechHpFloor = 1.5e10;
// The lowest recorded price canStartTech accepts; a record holding less than 50 refuses the start
// instead of selling it cheaply.
constexpr int kTechBaseCost = 50;
// The game's stand-in for a value past a double's range.
constexpr double kEndlessValue = 1.5e308;
// A cut leaves a quarter of the health.
constexpr double kReductionFactor = 0.25;

// The tank's reduction factors f(1) ... f(9); from level 10 on each level doubles the price.
constexpr std::array<double, 9> kTankReductionSteps{10, 9, 8, 7, 6, 5, 4, 3, 2};
// The factor for the levels past the end of the table, so the price keeps growing without further
// rows.
constexpr double kTankReductionLaterStep = 2;

// The necromancer's price ladder: the step added while the price is below the bound.
struct CostStep {
    // The bound is exclusive: a price of 450 still adds 50 and becomes 500, while a price of 500
    // already belongs to the next row and becomes 600.
    int below;
    int step;
};
// The rows must stay in rising order of their bounds, because nextTechEnemyCost takes the first
// row that fits.
constexpr std::array<CostStep, 5> kTechCostSteps{{{500, 50}, {1500, 100}, {5000, 250}, {10000, 500}, {20000, 1000}}};
constexpr int kTechCostLaterStep = 2500;

// The necromancer reduction: 10,000 energy a level, at most 200,000.
constexpr int kTechReductionStep = 10000;
// Reached at level 19, where 10,000 * (19 + 1) is 200,000; the levels after it cost the same.
constexpr int kTechReductionMax = 200000;
constexpr int kThePowerfulLevel = 250;

// Experience for the exotic commander, given once at each start and not for a kill.
constexpr int kSwarmCommanderExp = 4;
constexpr int kTankCommanderExp = 50;
constexpr int kTechCommanderExp = 2;

engine::Image* imageOf(engine::GameObject* object) {
    return object != nullptr ? object->getComponent<engine::Image>() : nullptr;
}

// Switches the button's whole object on or off. The panels use it where two controls share one
// place, so that one goes when the other comes.
void showButton(engine::Button* button, bool shown) {
    if (button != nullptr) button->gameObject().setActive(shown);
}

// The tank needs this to start. The necromancer's panel asks it just for the reset time, and the
// mob does not ask it.
bool connected() { return LoginManager::Instance != nullptr && LoginManager::Instance->isConnectedBackend; }

// Looks the enemy up by address and does not read it. A null enemy or a missing EnemyManager
// counts as not walking.
bool inRegistry(const Enemy* enemy) {
    if (enemy == nullptr || EnemyManager::Instance == nullptr) return false;
    const auto& current = EnemyManager::Instance->listCurrEnemies;
    return std::find(current.begin(), current.end(), enemy) != current.end();
}

// While the enemy walks, or lies dead awaiting its payout, it writes its health to the record: a
// cut bought then would be overwritten.
bool onField(const Enemy* enemy) { return inRegistry(enemy) || (enemy != nullptr && enemy->awaitsPayout); }

// Null while there is no EnemyManager. inRegistry and onField accept that null, but the start
// methods dereference the boss, which is why canStartTank and canStartTech test it.
Enemy* tankBoss() { return EnemyManager::Instance != nullptr ? EnemyManager::Instance->tankBoss : nullptr; }
Enemy* techBoss() { return EnemyManager::Instance != nullptr ? EnemyManager::Instance->techBoss : nullptr; }

// Seconds until the next tank, or 0 once it may be called (an unreadable time counts as now).
long long tankSecondsLeft(const GameManager& gm) {
    const auto next = platform::Culture::parseDate(gm.tankEnemyNextTime);
    if (!next) return 0;
    // A time already past gives a negative difference, which is raised to 0: a tank due 90 seconds
    // ago has 0 seconds left.
    return std::max<long long>(0, (*next - gm.currTime).count());
}

// The exotic commander, when it stands on its slot.
void giveExoticExp(int exp) {
    // Without a manager, without an exotic commander, or with a place number of 0 or less, the
    // experience is dropped and the activity goes on.
    TowerManager* towers = TowerManager::Instance;
    if (towers == nullptr || towers->commanderExotic == nullptr || towers->commanderExotic->onPlaceNum <= 0) return;
    GameManager::Instance->giveCommanderExp(*towers->commanderExotic, exp);
}

std::string fixed1(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}

// Floors before printing, since "%.0f" alone would round 1234.9 up to 1235 where 1234 is wanted.
// Negative values print as 0. The buffer has room for the 309 digits of the largest finite double.
std::string wholeDigits(double value) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", std::max(0.0, std::floor(UIManager::displayableNumber(value))));
    return buffer;
}

// The cut both activities sell: a quarter of the health, never below their floors.
void cutHealth(double& current, double& full, double fullFloor) {
    // The current health stops at 1 and not at the floor of the full health, so a cut cannot bring
    // it to 0. With both at 600,000 and a floor of 175,000, the current health becomes 150,000 and
    // the full health 175,000.
    current = std::max(1.0, current * kReductionFactor);
    full = std::max(fullFloor, full * kReductionFactor);
}

}  // namespace

void UIManager::paintHudButton(engine::UiGraphic* background, engine::UiGraphic* icon, engine::Text* text,
                               HudLook look, const std::string& label) {
    // The two images tell just dimmed from not dimmed; Ready and Running differ by the label
    // alone, yellow against green.
    const bool dimmed = look == HudLook::Dimmed;
    setColor(background, dimmed ? colorWhite125a : white);
    setColor(icon, dimmed ? colorWhite125a : white);
    setColor(text, dimmed ? colorGreyLight200f : look == HudLook::Ready ? yellow : green);
    setText(text, label);
}

// The price of the cut from this level to the next: the base times the factors f(1) to f(level).
// Level 0 costs 1e8, level 1 costs 1e9, level 2 costs 9e9, level 9 costs 3.6288e14 and level 10
// twice that.
double UIManager::tankReductionCost(int level) {
    double cost = kTankBaseReductionCost;
    for (int i = 1; i <= level && std::isfinite(cost); ++i)
        cost *= i <= static_cast<int>(kTankReductionSteps.size()) ? kTankReductionSteps[static_cast<std::size_t>(i - 1)]
                                                                   : kTankReductionLaterStep;
    return std::isfinite(cost) ? cost : kEndlessValue;
}

int UIManager::techReductionCost(int level) {
    // Worked out in 64 bits, so neither the + 1 nor the product can overflow an int before the cap
    // applies. Level 0 costs 10,000 and level 4 costs 50,000.
    const long long cost = static_cast<long long>(kTechReductionStep) * (static_cast<long long>(level) + 1);
    return static_cast<int>(std::min<long long>(cost, kTechReductionMax));
}

int UIManager::nextTechEnemyCost(int cost) {
    // Stays in force when no row fits, that is from a price of 20,000 on: 20,000 becomes 22,500.
    int step = kTechCostLaterStep;
    for (const CostStep& row : kTechCostSteps)
        if (cost < row.below) {
            step = row.step;
            break;
        }
    return NumberRules::addSaturated(cost, step);
}

// ---- The peasant mob ----

void UIManager::updSwarmEnemyButton() {
    // The running time is tested before the cooldown because doSwarmEnemy sets both at once; the
    // other order would show a cooldown while the mob walks. A cooldown of 1150 seconds reads "19m
    // 10s".
    const GameManager& gm = *GameManager::Instance;
    engine::UiGraphic* background = imageOf(swarmHudButton);
    if (gm.swarmEnemyActiveTime > 0)
        paintHudButton(background, swarmHudButtonIcon, swarmHudButtonText, HudLook::Running,
                       std::to_string(gm.swarmEnemyActiveTime) + "s");
    else if (gm.swarmEnemyNextTime <= 0)
        paintHudButton(background, swarmHudButtonIcon, swarmHudButtonText, HudLook::Ready, "Ready!");
    else
        paintHudButton(background, swarmHudButtonIcon, swarmHudButtonText, HudLook::Dimmed,
                       std::to_string(gm.swarmEnemyNextTime % 3600 / 60) + "m " +
                           std::to_string(gm.swarmEnemyNextTime % 60) + "s");
}

void UIManager::openSwarmEnemyMenu() {
    const GameManager& gm = *GameManager::Instance;
    engine::setShown(swarmPanel, true);
    // The same sum doSwarmEnemy writes to the record. Change both together, or the panel promises
    // a different duration from the one that runs.
    const int duration = kSwarmBaseSeconds + gm.getSwarmDurationGlobalBonus();
    setText(swarmPanelTimeDesc, "Spawn a <b>continuous mob</b> of angry peasants for <b>" + std::to_string(duration) +
                                    "</b> seconds!\n\nThese silly peasants are harmless, and won't cause you to lose if "
                                    "they get past your defenses.");
    setText(swarmPanelGoldText,
            "<color=yellow>" + fixed1(3.0 * gm.getSwarmGoldGlobalBonus()) + "x</color> Gold Drops");
    // Must come before the branches below: the cooldown label copies the text this call has just
    // put on the HUD button.
    updSwarmEnemyButton();
    if (gm.swarmEnemyActiveTime > 0) {
        disableButton(swarmPanelButton, nullptr, swarmPanelButtonText);
        setText(swarmPanelButtonText, "Active");
    } else if (gm.swarmEnemyNextTime > 0) {
        disableButton(swarmPanelButton, nullptr, swarmPanelButtonText);
        setText(swarmPanelButtonText, "Cooldown\n" + (swarmHudButtonText != nullptr ? swarmHudButtonText->text : ""));
    } else {
        enableButton(swarmPanelButton, nullptr, swarmPanelButtonText);
        setText(swarmPanelButtonText, "Begin!");
    }
}

void UIManager::doSwarmEnemy() {
    GameManager& gm = *GameManager::Instance;
    // The start is refused while the mob runs or cools down, and the panel is redrawn to show
    // which of the two it is.
    if (gm.swarmEnemyActiveTime > 0 || gm.swarmEnemyNextTime > 0) {
        openSwarmEnemyMenu();
        return;
    }
    engine::setShown(swarmPanel, false);
    giveExoticExp(kSwarmCommanderExp);
    // Cooldown and running time are set together at the start. The bonus is a factor on the
    // cooldown, so 0.75 makes 900 of the 1200 seconds, and any fraction is cut off.
    gm.swarmEnemyNextTime = NumberRules::truncToInt(static_cast<float>(kSwarmCooldownSeconds) * gm.getSwarmCdGlobalBonus());
    gm.swarmEnemyActiveTime = kSwarmBaseSeconds + gm.getSwarmDurationGlobalBonus();
    updSwarmEnemyButton();
}

// ---- The tank swordsman ----

void UIManager::updTankEnemyButton() {
    const GameManager& gm = *GameManager::Instance;
    engine::UiGraphic* background = imageOf(tankHudButton);
    auto paint = [&](HudLook look, const std::string& label) {
        paintHudButton(background, tankHudButtonIcon, tankHudButtonText, look, label);
    };
    // The first condition that holds gives the label, so a missing connection hides the wave
    // requirement and a walking tank hides its cooldown. openTankEnemyMenu tests in the same
    // order, which keeps button and panel in agreement.
    if (!connected()) paint(HudLook::Dimmed, "N/A");
    else if (gm.achHighestWaveValue < kTankWave) paint(HudLook::Dimmed, "W.100");
    else if (inRegistry(tankBoss())) paint(HudLook::Running, "Active");
    else if (const long long left = tankSecondsLeft(gm); left > 0) paint(HudLook::Dimmed, DurationText::hoursMinutes(left));
    else paint(HudLook::Ready, "Ready!");
}

// What the tank's and the necromancer's panels show alike: the health line and bar, and the
// health-reduction row (shown once one was beaten) with its level, price and button.
struct UIManager::SpecialEnemyHealthRow {
    // Both open methods fill this struct by position, so a field moved or inserted here must be
    // moved or inserted in both lists. Several neighbours share a type, and a swap of those would
    // still compile.
    engine::Text* hpText;
    engine::Slider* hpSlider;
    engine::GameObject* reductionPanel;
    engine::GameObject* panelRect;
    engine::Image* reductionFrame;
    engine::Text* reductionLevel;
    engine::Button* reductionButton;
    engine::Image* reductionButtonIcon;
    engine::Text* reductionButtonText;
    engine::GameObject* reductionMaxCover;
    double currHp;
    double maxHp;
    bool showsReduction;
    // The panel's height with the reduction row and without it. Both callers pass values 180
    // apart, the room the row takes.
    float heightWithReduction;
    float heightWithout;
    int level;
    std::string price;
    bool canCut;
    // True once the full health is at its floor. The button is then hidden and the cover shown,
    // whatever the player can pay.
    bool fullCut;
};

void UIManager::drawSpecialEnemyHealth(const SpecialEnemyHealthRow& row) {
    setText(row.hpText, convertNumberFormat(wholeDigits(row.currHp)) + " / " + convertNumberFormat(wholeDigits(row.maxHp)) + " HP");
    // The division runs in double and just the ratio is narrowed, since health may lie past a
    // float's range. A full health of 0 gives an empty bar instead of a division by zero.
    if (row.hpSlider != nullptr) row.hpSlider->setValue(row.maxHp > 0.0 ? static_cast<float>(row.currHp / row.maxHp) : 0.0f);

    engine::setShown(row.reductionPanel, row.showsReduction);
    if (row.panelRect != nullptr) row.panelRect->rect.sizeDelta.y = row.showsReduction ? row.heightWithReduction : row.heightWithout;
    // Level 0 is drawn as not yet bought, with a black frame and grey italics; from level 1 on the
    // frame is cream and the level yellow.
    if (row.reductionFrame != nullptr) row.reductionFrame->sprite = row.level == 0 ? frameBlack : frameCream;
    setText(row.reductionLevel, row.level == 0 ? "<i>(Lv. 0)</i>" : "(Lv. " + std::to_string(row.level) + ")");
    setColor(row.reductionLevel, row.level == 0 ? colorGreyLight200f : yellow);
    setText(row.reductionButtonText, row.price);
    if (row.canCut) enableButton(row.reductionButton, row.reductionButtonIcon, row.reductionButtonText);
    else disableButton(row.reductionButton, row.reductionButtonIcon, row.reductionButtonText);
    showButton(row.reductionButton, !row.fullCut);
    engine::setShown(row.reductionMaxCover, row.fullCut);
}

void UIManager::openTankEnemyMenu() {
    GameManager& gm = *GameManager::Instance;
    engine::setShown(tankPanel, true);
    drawSpecialEnemyHealth({tankPanelHpText, tankPanelHpSlider, tankPanelHpReductionPanel, tankPanelRect,
                            tankPanelHpReductionFrameSprite, tankPanelHpReductionLevel, tankPanelHpReductionButton,
                            tankPanelHpReductionButtonIcon, tankPanelHpReductionButtonText, tankPanelHpReductionMaxCover,
                            gm.tankEnemyCurrHp, gm.tankEnemyMaxHp, gm.achTankKillsValue > 0, 880.0f, 700.0f,
                            gm.tankHpReduction, convertNumberFormat(wholeDigits(tankReductionCost(gm.tankHpReduction))),
                            canCutTankHp(), gm.tankEnemyMaxHp <= kTankHpFloor});

    setText(tankPanelGoldText, "<color=yellow>" + valueToString(std::round(500.0f * gm.getTankGoldGlobalBonus())) +
                                   "x</color> Gold Drop");
    setText(tankPanelBlocksText,
            "<color=yellow>+" + valueToString(static_cast<float>(50 + gm.getTankEnergyGlobalBonus())) + "</color> Energy");
    setText(tankPanelGemsText,
            "<color=yellow>+" + valueToString(static_cast<float>(10 + gm.getTankGemsGlobalBonus())) + "</color> Gems");

    // Goes back to the single start button first, because an earlier opening may have left the two
    // spawn buttons showing.
    showButton(tankPanelButton, true);
    showButton(tankSpawnSafeButton, false);
    showButton(tankSpawnGambleButton, false);
    auto dimmed = [&](const std::string& label) {
        disableButton(tankPanelButton, nullptr, tankPanelButtonText);
        setText(tankPanelButtonText, label);
    };
    if (!connected()) {
        dimmed("Not Connected to Server");
    } else if (gm.achHighestWaveValue < kTankWave) {
        dimmed("Wave 100\nRequired");
        disableButton(tankPanelHpReductionButton, tankPanelHpReductionButtonIcon, tankPanelHpReductionButtonText);
    } else if (inRegistry(tankBoss())) {
        dimmed("Active");
    } else if (const long long left = tankSecondsLeft(gm); left > 0) {
        dimmed("Cooldown\n" + DurationText::hoursMinutes(left));
    } else {
        enableButton(tankPanelButton, nullptr, tankPanelButtonText);
        setText(tankPanelButtonText, "Begin!");
        // Above 5 the single button is replaced by the two spawn buttons, and the gem bonus counts
        // double: 2 + 2 + 2 * 1 is 6 and splits the button, while exactly 5 keeps "Begin!".
        if (gm.artGoldDrop10x + gm.techGoldDrop10x + 2 * gm.gemGoldDrop10x > 5) {
            showButton(tankPanelButton, false);
            showButton(tankSpawnSafeButton, true);
            showButton(tankSpawnGambleButton, true);
        }
    }
}

bool UIManager::canCutTankHp() const {
    const GameManager& gm = *GameManager::Instance;
    // The level test keeps a negative level in the record from being sold at the base price. No
    // connection is asked for, so a cut can be bought while the tank itself cannot be called.
    return gm.achHighestWaveValue >= kTankWave && gm.tankHpReduction >= 0 && gm.tankEnemyMaxHp > kTankHpFloor &&
           !onField(tankBoss()) && gm.resGold >= tankReductionCost(gm.tankHpReduction);
}

bool UIManager::canStartTank() const {
    const GameManager& gm = *GameManager::Instance;
    // onField also refuses a dead tank that still awaits its payout. It is false for a null boss,
    // so the last test is needed before doTankEnemy dereferences the pointer.
    return connected() && gm.achHighestWaveValue >= kTankWave && !onField(tankBoss()) && tankSecondsLeft(gm) <= 0 &&
           tankBoss() != nullptr;
}

void UIManager::upgTankHpReduction() {
    GameManager& gm = *GameManager::Instance;
    if (canCutTankHp()) {
        // The price belongs to the level before the increment. Raised first, a level 0 cut would
        // take 1e9 instead of the 1e8 that canCutTankHp compared with the gold.
        gm.resGold -= tankReductionCost(gm.tankHpReduction);
        updateResPanel();
        ++gm.tankHpReduction;
        cutHealth(gm.tankEnemyCurrHp, gm.tankEnemyMaxHp, kTankHpFloor);
    }
    // Redrawn after a refusal too, so the panel shows the state that caused it.
    openTankEnemyMenu();
}

void UIManager::doTankEnemy(bool safeSpawn) {
    GameManager& gm = *GameManager::Instance;
    if (!canStartTank()) {
        // A refused start redraws the panel just when it is open; opening it here would bring up a
        // panel the player did not ask for.
        if (isShown(tankPanel)) openTankEnemyMenu();
        updTankEnemyButton();
        return;
    }
    engine::setShown(tankPanel, false);
    SoundManager::play("bossSpawn");
    giveExoticExp(kTankCommanderExp);
    tankSpawnSafe = safeSpawn;
    // The event is a side report: without a backend it is skipped, and a failure is logged without
    // holding up the start.
    if (Enemy::getGold10xChanceGlobalBonus() > 5 && connected()) {
        if (platform::GameBackend* backend = platform::Services::current().backend)
            backend->writePlayerEvent(
                safeSpawn ? "customEvent_spawnTank_safe" : "customEvent_spawnTank_gamble", nlohmann::json::object(),
                [] { engine::Log::info("post tank event (success)"); },
                [](const platform::BackendError&) { engine::Log::warning("post tank event (failed)"); });
    }
    // Counted when the tank is called, not when it dies.
    gm.addValToMission("tankKills", 1);
    const auto cooldown = NumberRules::truncToInt(static_cast<float>(kTankCooldownSeconds) * gm.getTankCdGlobalBonus());
    // Stored as text, which tankSecondsLeft parses back. A factor of 0.75 turns the 14,400 seconds
    // into 10,800, three hours from now.
    gm.tankEnemyNextTime = platform::Culture::formatDate(gm.currTime + std::chrono::seconds(cooldown));
    gm.checkTimes(false);
    EnemyManager::Instance->releaseSpecialEnemy(*tankBoss());
    updTankEnemyButton();
}

// ---- The necromancer ----

void UIManager::updTechEnemyButton() {
    const GameManager& gm = *GameManager::Instance;
    engine::UiGraphic* background = imageOf(techHudButton);
    auto paint = [&](HudLook look, const std::string& label) {
        paintHudButton(background, techHudButtonIcon, techHudButtonText, look, label);
    };
    // There is no cooldown here: the limits are the wave, a necromancer already walking, and the
    // energy. "N/A" means too little energy for the current price.
    if (gm.achHighestWaveValue < kTechWave) paint(HudLook::Dimmed, "W.400");
    else if (inRegistry(techBoss())) paint(HudLook::Running, "Active");
    else if (gm.resEnergy < gm.techEnemyCost) paint(HudLook::Dimmed, "N/A");
    else paint(HudLook::Ready, "Ready!");
}

bool UIManager::canCutTechHp() const {
    const GameManager& gm = *GameManager::Instance;
    return gm.achHighestWaveValue >= kTechWave && gm.techHpReduction >= 0 && gm.techEnemyMaxHp > kTechHpFloor &&
           !onField(techBoss()) && gm.resEnergy >= techReductionCost(gm.techHpReduction);
}

bool UIManager::canStartTech() const {
    const GameManager& gm = *GameManager::Instance;
    // The boss's recorded health must be above 0 and its price at least the base price before
    // energy is compared. The null test comes last and covers the dereference in doTechEnemy.
    return gm.achHighestWaveValue >= kTechWave && !onField(techBoss()) && gm.techEnemyCurrHp > 0.0 &&
           gm.techEnemyCost >= kTechBaseCost && gm.resEnergy >= gm.techEnemyCost && techBoss() != nullptr;
}

void UIManager::openTechEnemyMenu() {
    GameManager& gm = *GameManager::Instance;
    engine::setShown(techPanel, true);
    if (connected()) {
        const auto today = std::chrono::floor<std::chrono::days>(gm.currTime);
        // Counts to the next midnight in UTC, the day currTime falls in being cut down to its
        // start. At 22:30 that leaves 5400 seconds, at midnight itself a full day.
        const long long left = (sys_seconds(today + std::chrono::days(1)) - gm.currTime).count();
        setText(techPanelResetTime, "Spawn cost resets in: <b>" + DurationText::hoursMinutes(left) + "</b>.");
    } else {
        setText(techPanelResetTime, "Spawn cost resets in: <b>N/A</b>.");
    }
    drawSpecialEnemyHealth({techPanelHpText, techPanelHpSlider, techPanelHpReductionPanel, techPanelRect,
                            techPanelHpReductionFrameSprite, techPanelHpReductionLevel, techPanelHpReductionButton,
                            techPanelHpReductionButtonIcon, techPanelHpReductionButtonText, techPanelHpReductionMaxCover,
                            gm.techEnemyCurrHp, gm.techEnemyMaxHp, gm.achTechKillsValue > 0, 805.0f, 625.0f,
                            gm.techHpReduction,
                            convertNumberFormat(std::to_string(techReductionCost(std::max(0, gm.techHpReduction)))),
                            canCutTechHp(), gm.techEnemyMaxHp <= kTechHpFloor});

    setText(techPanelScrollsText,
            "<color=yellow>+" + std::to_string(1 + gm.getTechPtsGlobalBonus()) + "</color> Tech Points");

    // Cover and start button share one place: both are hidden first, then each branch below shows
    // one of them.
    engine::setShown(techPanelButtonCover, false);
    showButton(techPanelButton, false);
    if (gm.achHighestWaveValue < kTechWave) {
        engine::setShown(techPanelButtonCover, true);
        setText(techPanelButtonCoverText, "Wave 400\nRequired");
        disableButton(techPanelHpReductionButton, techPanelHpReductionButtonIcon, techPanelHpReductionButtonText);
    } else if (inRegistry(techBoss()) || gm.techEnemyCurrHp <= 0.0) {
        engine::setShown(techPanelButtonCover, true);
        setText(techPanelButtonCoverText, "Active");
    } else {
        showButton(techPanelButton, true);
        setText(techPanelButtonText, valueToString(static_cast<float>(gm.techEnemyCost)));
        // The price stays readable when the start is refused; just the button's look changes.
        if (canStartTech()) enableButton(techPanelButton, techPanelButtonImage, techPanelButtonText);
        else disableButton(techPanelButton, techPanelButtonImage, techPanelButtonText);
    }
}

void UIManager::upgTechHpReduction() {
    GameManager& gm = *GameManager::Instance;
    if (canCutTechHp()) {
        // As with the tank, the price is read before the level rises.
        gm.resEnergy -= techReductionCost(gm.techHpReduction);
        updateResPanel();
        ++gm.techHpReduction;
        cutHealth(gm.techEnemyCurrHp, gm.techEnemyMaxHp, kTechHpFloor);
        // Until the title is earned the tracked value follows the reduction level. Reaching 250
        // sets the flag, which ends the tracking and keeps the notice from coming again.
        if (!gm.lbTitleThePowerful) {
            gm.lbTrackThePowerful = gm.techHpReduction;
            if (gm.techHpReduction >= kThePowerfulLevel) {
                gm.lbTitleThePowerful = true;
                notifyOnScreen("Unlocked the <b><color=yellow>'The Powerful'</color></b> <color=cyan><b>Secret</b></color> "
                               "Leaderboard Title!",
                               &UIManager::techFlatSprite, "+5");
            }
        }
    }
    openTechEnemyMenu();
}

void UIManager::doTechEnemy() {
    GameManager& gm = *GameManager::Instance;
    if (!canStartTech()) {
        if (isShown(techPanel)) openTechEnemyMenu();
        updTechEnemyButton();
        return;
    }
    // Paid at the price the panel showed; the price rises further down. A first start at 50 takes
    // 50 energy and leaves the next one at 100.
    gm.resEnergy -= gm.techEnemyCost;
    updateResPanel();
    SoundManager::play("bossSpawn");
    giveExoticExp(kTechCommanderExp);
    gm.addValToMission("techKills", 1);
    gm.techEnemyCost = nextTechEnemyCost(gm.techEnemyCost);
    EnemyManager::Instance->releaseSpecialEnemy(*techBoss());
    updTechEnemyButton();
    engine::setShown(techPanel, false);
}
