// What the main screen takes from the scene: its objects, texts, images, toast slots and lists by
// field name (one table per kind of field), its sprites, and the methods its buttons call.
#include <array>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "_scripts/battle/HideAfterTime.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneBinding.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

template <class T>
struct Field {
    std::string_view name;
    T* UIManager::*field;
};

constexpr std::array<Field<engine::GameObject>, 73> kObjectFields{{
    {"introScene", &UIManager::introScene},
    {"mainCamera", &UIManager::mainCamera},
    {"mainCanvas", &UIManager::mainCanvas},
    {"notifDisconnected", &UIManager::notifDisconnected},
    {"dailyPlayButton", &UIManager::dailyPlayButton},
    {"dailyPlayButtonNotif", &UIManager::dailyPlayButtonNotif},
    {"eventButton", &UIManager::eventButton},
    {"eventButtonNotif", &UIManager::eventButtonNotif},
    {"notifRect1", &UIManager::notifRect1},
    {"notifRect2", &UIManager::notifRect2},
    {"notifRect3", &UIManager::notifRect3},
    {"upgPanelNotif", &UIManager::upgPanelNotif},
    {"artPanelNotif", &UIManager::artPanelNotif},
    {"prestigePanelNotif", &UIManager::prestigePanelNotif},
    {"prestigeFirstInfoBox", &UIManager::prestigeFirstInfoBox},
    {"prestigeFirstNotifArrow", &UIManager::prestigeFirstNotifArrow},
    {"prestigeHudButtonNotif", &UIManager::prestigeHudButtonNotif},
    {"bossRushInfoBox", &UIManager::bossRushInfoBox},
    {"resPlusButton", &UIManager::resPlusButton},
    {"chalStatsPanel", &UIManager::chalStatsPanel},
    {"defeatPanel", &UIManager::defeatPanel},
    {"loadoutsHudButton", &UIManager::loadoutsHudButton},
    {"loadoutsPanel", &UIManager::loadoutsPanel},
    {"playHudButton", &UIManager::playHudButton},
    {"pauseHudButton", &UIManager::pauseHudButton},
    {"arrowToPlayButton", &UIManager::arrowToPlayButton},
    {"quitPanel", &UIManager::quitPanel},
    {"batterySaverCover", &UIManager::batterySaverCover},
    {"safeArea", &UIManager::safeArea},
    {"incompatibleVersionsCover", &UIManager::incompatibleVersionsCover},
    {"prestigeWhiteBg", &UIManager::prestigeWhiteBg},
    {"prestigePanel", &UIManager::prestigePanel},
    {"bossRushPanel", &UIManager::bossRushPanel},
    {"swarmPanel", &UIManager::swarmPanel},
    {"tankPanel", &UIManager::tankPanel},
    {"techPanel", &UIManager::techPanel},
    {"tournMenu", &UIManager::tournMenu},
    {"tournJoinConfirmPanel", &UIManager::tournJoinConfirmPanel},
    {"tournClaimRewardsPanel", &UIManager::tournClaimRewardsPanel},
    {"commanderDetailsMenu", &UIManager::commanderDetailsMenu},
    {"offGoldPanel", &UIManager::offGoldPanel},
    {"offGoldPanelMain", &UIManager::offGoldPanelMain},
    {"eventPanel", &UIManager::eventPanel},
    {"dailyPlayPanel", &UIManager::dailyPlayPanel},
    {"videoAdPanel", &UIManager::videoAdPanel},
    {"discordPanel", &UIManager::discordPanel},
    {"privacyPanel", &UIManager::privacyPanel},
    {"ccpaPanel", &UIManager::ccpaPanel},
    {"rateMePanel", &UIManager::rateMePanel},
    {"optionalUpdatePanel", &UIManager::optionalUpdatePanel},
    {"newTowerPanel", &UIManager::newTowerPanel},
    {"newArtifactPanel", &UIManager::newArtifactPanel},
    {"newPrestigePanel", &UIManager::newPrestigePanel},
    {"rerollPrestigePanel", &UIManager::rerollPrestigePanel},
    {"rerollArtifactsPanel", &UIManager::rerollArtifactsPanel},
    {"setCloudLoginCover", &UIManager::setCloudLoginCover},
    {"towersMainMenu", &UIManager::towersMainMenu},
    {"upgMainMenu", &UIManager::upgMainMenu},
    {"storeMainMenu", &UIManager::storeMainMenu},
    {"chalMainMenu", &UIManager::chalMainMenu},
    {"leadMainMenu", &UIManager::leadMainMenu},
    {"setMainMenu", &UIManager::setMainMenu},
    {"towersUnlockPanel", &UIManager::towersUnlockPanel},
    {"towersViewPanel", &UIManager::towersViewPanel},
    {"towersCommandersPanel", &UIManager::towersCommandersPanel},
    {"towerInfoPanel", &UIManager::towerInfoPanel},
    {"rectPlayButton", &UIManager::rectPlayButton},
    {"rectPauseButton", &UIManager::rectPauseButton},
    {"rectLoadoutsButton", &UIManager::rectLoadoutsButton},
    {"rectSpellsPanel", &UIManager::rectSpellsPanel},
    {"rectVideoAdButton", &UIManager::rectVideoAdButton},
    {"rectVideoAdIcon", &UIManager::rectVideoAdIcon},
    // Research.
    {"upgResPanel", &UIManager::upgResPanel},
}};

constexpr std::array<Field<engine::Text>, 18> kTextFields{{
    {"waveText", &UIManager::waveText},
    {"hpText", &UIManager::hpText},
    {"goldText", &UIManager::goldText},
    {"secondaryResText", &UIManager::secondaryResText},
    {"gemsText", &UIManager::gemsText},
    {"defeatTimeText", &UIManager::defeatTimeText},
    // The offline progress panel.
    {"offGoldPanelTimeText", &UIManager::offGoldPanelTimeText},
    {"offGoldPanelWavesText", &UIManager::offGoldPanelWavesText},
    {"offGoldPanelGoldText", &UIManager::offGoldPanelGoldText},
    {"offGoldPanelBlocksText", &UIManager::offGoldPanelBlocksText},
    {"offGoldPanelExpText", &UIManager::offGoldPanelExpText},
    {"notifDisconnectedText", &UIManager::notifDisconnectedText},
    {"notifDesc1", &UIManager::notifDesc1},
    {"notifDesc2", &UIManager::notifDesc2},
    {"notifDesc3", &UIManager::notifDesc3},
    {"notifBonus1", &UIManager::notifBonus1},
    {"notifBonus2", &UIManager::notifBonus2},
    {"notifBonus3", &UIManager::notifBonus3},
}};

constexpr std::array<Field<engine::Image>, 12> kImageFields{{
    {"notifIcon1", &UIManager::notifIcon1},
    {"notifIcon2", &UIManager::notifIcon2},
    {"notifIcon3", &UIManager::notifIcon3},
    {"mainMenuTowersImage", &UIManager::mainMenuTowersImage},
    {"mainMenuUpgradesImage", &UIManager::mainMenuUpgradesImage},
    {"mainMenuStoreImage", &UIManager::mainMenuStoreImage},
    {"mainMenuChallengesImage", &UIManager::mainMenuChallengesImage},
    {"mainMenuLeaderboardsImage", &UIManager::mainMenuLeaderboardsImage},
    {"mainMenuSettingsImage", &UIManager::mainMenuSettingsImage},
    {"towersUnlockMenuButtonImage", &UIManager::towersUnlockMenuButtonImage},
    {"towersViewMenuButtonImage", &UIManager::towersViewMenuButtonImage},
    {"towersCommandersMenuButtonImage", &UIManager::towersCommandersMenuButtonImage},
}};

constexpr std::array<Field<HideAfterTime>, 3> kToastPanelFields{{
    {"notifPanel1", &UIManager::notifPanel1},
    {"notifPanel2", &UIManager::notifPanel2},
    {"notifPanel3", &UIManager::notifPanel3},
}};

constexpr std::array<Field<engine::Button>, 1> kButtonFields{{
    {"storeMainMenuButton", &UIManager::storeMainMenuButton},
}};

constexpr std::array<Field<engine::UiGraphic>, 2> kGraphicFields{{
    {"storeMainMenuIcon", &UIManager::storeMainMenuIcon},
    {"storeMainMenuText", &UIManager::storeMainMenuText},
}};

template <class T, std::size_t N>
const Field<T>* find(const std::array<Field<T>, N>& table, std::string_view key) {
    for (const Field<T>& row : table)
        if (row.name == key) return &row;
    return nullptr;
}

std::string objectName(const std::string& key, const nlohmann::json& value, engine::SceneBinding& binding) {
    if (!value.is_string()) binding.fail("UIManager." + key + ": must be an object name (text)");
    return value.get<std::string>();
}

}  // namespace

void UIManager::awake() {
    Instance = this;
    defineMethod("clickedDefeatMenu", &UIManager::clickedDefeatMenu);
    defineMethod("clickedPlayPauseButton", [this](const engine::MethodArg& arg) {
        clickedPlayPauseButton(std::holds_alternative<int>(arg) && std::get<int>(arg) != 0);
    });
    defineMethod("clickedMainMenuButton", &UIManager::clickedMainMenuButton);
    defineMethod("exitMainMenu", &UIManager::exitMainMenu);
    defineMethod("clickedSubTabTowers", &UIManager::clickedSubTabTowers);
    defineMethod("clickedExitButton", &UIManager::clickedExitButton);
    defineMethod("quitGame", &UIManager::quitGame);
}

void UIManager::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    for (const auto& [key, value] : props.items()) {
        if (configureSceneField(key, value, binding)) continue;
        std::string* field = spriteField(key);
        if (!field) binding.fail("UIManager." + key + ": unknown property");
        if (!value.is_string()) binding.fail("UIManager." + key + ": must be a sprite name (text)");
        *field = value.get<std::string>();
    }
}

bool UIManager::configureSceneField(const std::string& key, const nlohmann::json& value,
                                    engine::SceneBinding& binding) {
    if (const auto* row = find(kObjectFields, key)) {
        this->*row->field = &binding.object(objectName(key, value, binding));
        return true;
    }
    auto bindComponent = [&](const auto& table) {
        const auto* row = find(table, key);
        if (row == nullptr) return false;
        using T = std::remove_pointer_t<std::remove_reference_t<decltype(this->*row->field)>>;
        this->*row->field = &binding.component<T>(objectName(key, value, binding));
        return true;
    };
    if (bindComponent(kTextFields) || bindComponent(kImageFields) || bindComponent(kToastPanelFields) ||
        bindComponent(kButtonFields) || bindComponent(kGraphicFields))
        return true;
    if (key == "listMaps") {
        if (!value.is_array()) binding.fail("UIManager.listMaps: must be a list of object names");
        listMaps.clear();
        for (const nlohmann::json& name : value) listMaps.push_back(&binding.object(objectName(key, name, binding)));
        return true;
    }
    return false;
}
