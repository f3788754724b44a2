/*
 * Keeps the daily-missions panel current: the countdown to the next reset and the mission cells.
 * configure resolves the cell names from the scene, and checkConfigured then makes sure the slots
 * are covered one to one. onEnable draws at once and update redraws about once a second, both
 * through updPanel, which ends in updAllCells; a cell's claim click finds the panel with onScreen
 * and calls updAllCells directly. The rate button runs apart from this, with a delayed call that
 * adds gems and then redraws.
 */
#include "_scripts/menus/DailyMissionsPanel.h"

#include <array>
#include <chrono>

#include "_scripts/menus/DailyMissionsCell.h"
#include "_scripts/online/LoginManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/MissionSlot.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/screen/DurationText.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kRedrawSeconds = 1.0f;
constexpr float kContentHeight = 790.0f;
// One unit below the panel's top edge (the canvas is y-down).
constexpr float kMissionsPanelY = 1.0f;
constexpr float kRateGemsDelay = 2.0f;
constexpr int kRateGems = 25;

}  // namespace

DailyMissionsPanel* DailyMissionsPanel::onScreen() {
    const UIManager* ui = UIManager::Instance;
    if (ui == nullptr || ui->chalMissionsPanel == nullptr) return nullptr;
    return ui->chalMissionsPanel->getComponent<DailyMissionsPanel>();
}

void DailyMissionsPanel::awake() {
    defineMethod("clickedSteamRateButton", &DailyMissionsPanel::clickedSteamRateButton);
    // clickedSteamRateButton schedules this method by its name, so the two strings must match.
    defineMethod("updRateStuff", &DailyMissionsPanel::updRateStuff);
}

void DailyMissionsPanel::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "DailyMissionsPanel");
    reader.readComponent("infoText", infoText);
    reader.read("reviewBonusPanel", reviewBonusPanel);
    reader.read("content", content);
    reader.read("missionsPanel", missionsPanel);
    if (const nlohmann::json* cells = reader.take("listCells")) {
        if (!cells->is_array()) reader.fail("listCells", "must be a list of object names");
        // Emptied first so that reading the scene values again does not append a second set of
        // cells.
        listCells.clear();
        for (const nlohmann::json& name : *cells) {
            if (!name.is_string()) reader.fail("listCells", "must be a list of object names");
            listCells.push_back(&binding.component<DailyMissionsCell>(name.get<std::string>()));
        }
    }
    reader.finish();
}

void DailyMissionsPanel::checkConfigured(engine::SceneBinding& binding) {
    std::array<const DailyMissionsCell*, kMissionSlots> bySlot{};
    for (const DailyMissionsCell* cell : listCells) {
        const std::string where = "DailyMissionsPanel.listCells: \"" + cell->gameObject().name() + "\"";
        // Checked before misNum - 1 becomes an index, which fits the array only for 1 to 9.
        if (MissionSlot::of(cell->misNum) == nullptr)
            binding.fail(where + " has misNum " + std::to_string(cell->misNum) + "; the slots are 1 to 9");
        // A reference to the array element, so the assignment at the end of the loop records this
        // cell as the slot's holder and a second cell with the same number is noticed.
        const DailyMissionsCell*& holder = bySlot[static_cast<std::size_t>(cell->misNum - 1)];
        if (holder != nullptr)
            binding.fail(where + " repeats misNum " + std::to_string(cell->misNum) + " of \"" +
                         holder->gameObject().name() + "\"");
        holder = cell;
    }
    for (int k = 1; k <= kMissionSlots; ++k)
        if (bySlot[static_cast<std::size_t>(k - 1)] == nullptr)
            binding.fail("DailyMissionsPanel.listCells: no cell has misNum " + std::to_string(k));
}

void DailyMissionsPanel::onEnable() {
    redrawTimer = 0.0f;
    updPanel();
}

void DailyMissionsPanel::update() {
    redrawTimer += engine().time.deltaTime;
    if (redrawTimer < kRedrawSeconds) return;
    // Restarts from zero and drops the excess: with frames of 0.4 seconds the redraw comes at 1.2,
    // and the next at 2.4.
    redrawTimer = 0.0f;
    updPanel();
}

std::string DailyMissionsPanel::timeToReset(std::int64_t serverSeconds) {
    using namespace std::chrono;
    const sys_seconds now{seconds(serverSeconds)};
    // The day is cut off in UTC: 67680 seconds (18:48) floors to 0, the next midnight is 86400,
    // and the 18720 left read 5h 12m.
    const sys_seconds nextMidnight = floor<days>(now) + days(1);
    return DurationText::hoursMinutes((nextMidnight - now).count());
}

void DailyMissionsPanel::updPanel() {
    const GameManager* gm = GameManager::Instance;
    const LoginManager* login = LoginManager::Instance;
    if (infoText != nullptr) {
        const bool online = gm != nullptr && login != nullptr && login->isConnectedBackend;
        infoText->text = "Missions reset in <b>" +
                         (online ? timeToReset(gm->currTime.time_since_epoch().count()) : std::string("N/A")) + "</b>";
    }
    if (reviewBonusPanel != nullptr) reviewBonusPanel->setActive(false);
    if (missionsPanel != nullptr) missionsPanel->rect.anchoredPosition.y = kMissionsPanelY;
    if (content != nullptr) content->rect.sizeDelta.y = kContentHeight;
    updAllCells();
}

void DailyMissionsPanel::updAllCells() {
    for (DailyMissionsCell* cell : listCells) cell->updCell();
}

void DailyMissionsPanel::clickedSteamRateButton() {
    if (claimedRateGems) return;
    // Set before the delayed call is scheduled, so a second click within the two seconds cannot
    // add the gems twice.
    claimedRateGems = true;
    UIManager::openOutsidePage(UIManager::OutsidePage::Store);
    invoke("updRateStuff", kRateGemsDelay);
}

void DailyMissionsPanel::updRateStuff() {
    GameManager& gm = *GameManager::Instance;
    gm.showRatePanel = false;
    gm.resGems = NumberRules::addSaturated(gm.resGems, kRateGems);
    if (UIManager::Instance != nullptr) UIManager::Instance->updateResPanel();
    updPanel();
}
