// What the main screen takes from the scene: its objects, texts, images, toast slots and lists by
// field name (one table per kind of field), its sprites, and the methods its buttons call.
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "_scripts/battle/HideAfterTime.h"
#include "_scripts/battle/SpellButton.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneBinding.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"

namespace {

// Connects the scene's data to the main screen: it fills UIManager's members from named properties
// and registers the methods that scene buttons call by name. Each table pairs a property name with
// a pointer to a member, so a few lookups serve all the fields of one type. configure hands each
// property to configureSceneField, which tries the tables, then the numbered series, then the
// lists; a key nobody takes must be a sprite field, or the scene is rejected. Checks that compare
// whole lists run after the last property. A new field needs a member in UIManager and a row in
// the table of its type.
template <class T>
struct Field {
    // The key as written in the scene. Nothing ties this text to the member beside it, so a
    // misspelt row compiles and shows up later, when the scene's correct key is reported as
    // unknown.
    std::string_view name;
    // A pointer to a member, not to an object: the table can be built at compile time, and the row
    // is applied to an instance with this->*.
    T* UIManager::*field;
};

// Members that hold a scene object itself and not one of its components. A value is the name of an
// object, so "tankPanel" set to some name makes tankPanel point at the object of that name.
// to_array counts the rows, so adding one needs no size change. Keep each key unique across all
// the tables: the lookup stops at the first match, and a second row would stay unused. This table
// is searched before the others.
constexpr auto kObjectFields = std::to_array<Field<engine::GameObject>>({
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
    // ---- title data: the update panels ----
    {"optionalUpdatePanelSteamDesc", &UIManager::optionalUpdatePanelSteamDesc},
    {"optionalUpdatePanelSteamButton", &UIManager::optionalUpdatePanelSteamButton},
    {"optionalUpdatePanelMobileDesc", &UIManager::optionalUpdatePanelMobileDesc},
    {"optionalUpdatePanelMobileButton", &UIManager::optionalUpdatePanelMobileButton},
    {"forceUpdatePanel", &UIManager::forceUpdatePanel},
    {"forceUpdatePanelSteam", &UIManager::forceUpdatePanelSteam},
    {"forceUpdatePanelMobile", &UIManager::forceUpdatePanelMobile},
    // ---- end of the update panels ----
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
    // ---- the main menus ----
    {"upgSpellsPanel", &UIManager::upgSpellsPanel},
    {"upgArtPanel", &UIManager::upgArtPanel},
    {"upgResPanel", &UIManager::upgResPanel},
    {"upgPrestigePanel", &UIManager::upgPrestigePanel},
    {"upgTechPanel", &UIManager::upgTechPanel},
    {"upgTournPanel", &UIManager::upgTournPanel},
    {"storeGemsPanel", &UIManager::storeGemsPanel},
    {"chalAchPanel", &UIManager::chalAchPanel},
    {"chalMissionsPanel", &UIManager::chalMissionsPanel},
    {"chalLbIconsPanel", &UIManager::chalLbIconsPanel},
    {"chalLbTitlesPanel", &UIManager::chalLbTitlesPanel},
    {"chalNotifIcon", &UIManager::chalNotifIcon},
    {"chalAchNotifIcon", &UIManager::chalAchNotifIcon},
    {"chalMisNotifIcon", &UIManager::chalMisNotifIcon},
    {"lbIconsPanel", &UIManager::lbIconsPanel},
    {"lbTitlesPanel", &UIManager::lbTitlesPanel},
    {"lbBackgroundsPanel", &UIManager::lbBackgroundsPanel},
    // ---- leaderboards ----
    {"lbRankingsPanel", &UIManager::lbRankingsPanel},
    {"lbIconsView", &UIManager::lbIconsView},
    {"lbTitlesView", &UIManager::lbTitlesView},
    // ---- end of leaderboards ----
    {"setSettingsPanel", &UIManager::setSettingsPanel},
    {"setCloudPanel", &UIManager::setCloudPanel},
    {"setFaqPanel", &UIManager::setFaqPanel},
    {"setChangeLogPanel", &UIManager::setChangeLogPanel},
    {"rectFaqContent", &UIManager::rectFaqContent},
    {"rectFaqScrollToPets", &UIManager::rectFaqScrollToPets},
    {"faqPrompt", &UIManager::faqPrompt},
    // ---- end of the main menus ----
    // ---- prestige menu, map perks and boss rush ----
    {"bossRushActiveCheck", &UIManager::bossRushActiveCheck},
    // ---- end of prestige menu, map perks and boss rush ----
    // ---- tutorial and the new player's HUD ----
    {"tutParent", &UIManager::tutParent},
    {"tutWelcomePanel", &UIManager::tutWelcomePanel},
    {"tutIntroPanel", &UIManager::tutIntroPanel},
    {"tutPlaceTowerPanel1", &UIManager::tutPlaceTowerPanel1},
    {"tutPlaceTowerArrow1", &UIManager::tutPlaceTowerArrow1},
    {"tutPlaceTowerGlow1", &UIManager::tutPlaceTowerGlow1},
    {"tutBuildTowerPanel1", &UIManager::tutBuildTowerPanel1},
    {"tutBuildTowerArrow1", &UIManager::tutBuildTowerArrow1},
    {"tutSpawnEnemiesPanel", &UIManager::tutSpawnEnemiesPanel},
    {"tutUpgradeTower1", &UIManager::tutUpgradeTower1},
    {"tutUpgradeTower2", &UIManager::tutUpgradeTower2},
    {"tutUpgradeTowerArrow2", &UIManager::tutUpgradeTowerArrow2},
    {"tutUnlockTowers1", &UIManager::tutUnlockTowers1},
    {"tutUnlockTowersArrow1", &UIManager::tutUnlockTowersArrow1},
    {"tutUnlockTowers2", &UIManager::tutUnlockTowers2},
    {"tutUnlockTowersArrow2", &UIManager::tutUnlockTowersArrow2},
    {"tutUnlockTowers4", &UIManager::tutUnlockTowers4},
    {"tutUnlockTowersArrow4", &UIManager::tutUnlockTowersArrow4},
    {"tutPlaceTowerPanel2", &UIManager::tutPlaceTowerPanel2},
    {"tutPlaceTowerArrow2", &UIManager::tutPlaceTowerArrow2},
    {"tutPlaceTowerGlow2", &UIManager::tutPlaceTowerGlow2},
    {"tutBuildTowerPanel2", &UIManager::tutBuildTowerPanel2},
    {"tutBuildTowerArrow2", &UIManager::tutBuildTowerArrow2},
    {"tutAuraEffects", &UIManager::tutAuraEffects},
    {"tutTowerSkills", &UIManager::tutTowerSkills},
    {"tutFinalTips", &UIManager::tutFinalTips},
    {"tutBeginGame", &UIManager::tutBeginGame},
    {"swarmHudButton", &UIManager::swarmHudButton},
    {"tankHudButton", &UIManager::tankHudButton},
    {"techHudButton", &UIManager::techHudButton},
    {"tournHudButton", &UIManager::tournHudButton},
    {"spellsPanel", &UIManager::spellsPanel},
    {"videoAdButton", &UIManager::videoAdButton},
    // ---- end of tutorial ----
    // ---- special-enemy activities ----
    {"tankPanelHpReductionPanel", &UIManager::tankPanelHpReductionPanel},
    {"tankPanelRect", &UIManager::tankPanelRect},
    {"tankPanelHpReductionMaxCover", &UIManager::tankPanelHpReductionMaxCover},
    {"techPanelHpReductionPanel", &UIManager::techPanelHpReductionPanel},
    {"techPanelRect", &UIManager::techPanelRect},
    {"techPanelHpReductionMaxCover", &UIManager::techPanelHpReductionMaxCover},
    {"techPanelButtonCover", &UIManager::techPanelButtonCover},
    // ---- end of special-enemy activities ----
    // ---- tournament screen ----
    {"tournHudButtonNotif", &UIManager::tournHudButtonNotif},
    // ---- end of tournament screen ----
    // ---- the bonus button, daily reward and events ----
    {"videoAdNotif", &UIManager::videoAdNotif},
    {"videoAdCompletePanel", &UIManager::videoAdCompletePanel},
    {"videoAdCompleteNoMilestonePanel", &UIManager::videoAdCompleteNoMilestonePanel},
    {"videoAdCompleteYesMilestonePanel", &UIManager::videoAdCompleteYesMilestonePanel},
    {"rectDailyPlayButton", &UIManager::rectDailyPlayButton},
    {"eventPanelActive", &UIManager::eventPanelActive},
    {"eventPanelInactive", &UIManager::eventPanelInactive},
    // ---- end of the bonus button, daily reward and events ----
    // ---- outside links, privacy and review ----
    {"discordPanelCheck", &UIManager::discordPanelCheck},
    {"privacyCheck", &UIManager::privacyCheck},
    {"privacyCover", &UIManager::privacyCover},
    {"ccpaPanelCheck", &UIManager::ccpaPanelCheck},
    {"rateMePanelDescSteam", &UIManager::rateMePanelDescSteam},
    {"rateMePanelDescMobile", &UIManager::rateMePanelDescMobile},
    // ---- end of outside links, privacy and review ----
});

// Members bound to the Text component of the named object. The scene still gives the object's
// name, not the component's. The activity texts here are the ones the upd and open methods of the
// special enemies write to, and the cooldown label of the mob's panel is read back from
// swarmHudButtonText.
constexpr auto kTextFields = std::to_array<Field<engine::Text>>({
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
    // ---- prestige menu, map perks and boss rush ----
    {"prestigeHudButtonText", &UIManager::prestigeHudButtonText},
    {"prestigePanelRewardsText", &UIManager::prestigePanelRewardsText},
    {"prestigePanelPrestigeButtonText", &UIManager::prestigePanelPrestigeButtonText},
    {"prestigeWhiteBgText", &UIManager::prestigeWhiteBgText},
    {"bossRushText", &UIManager::bossRushText},
    {"bossRushPanelDesc", &UIManager::bossRushPanelDesc},
    // ---- end of prestige menu, map perks and boss rush ----
    // ---- special-enemy activities ----
    {"swarmHudButtonText", &UIManager::swarmHudButtonText},
    {"swarmPanelTimeDesc", &UIManager::swarmPanelTimeDesc},
    {"swarmPanelGoldText", &UIManager::swarmPanelGoldText},
    {"swarmPanelButtonText", &UIManager::swarmPanelButtonText},
    {"tankHudButtonText", &UIManager::tankHudButtonText},
    {"tankPanelHpText", &UIManager::tankPanelHpText},
    {"tankPanelHpReductionLevel", &UIManager::tankPanelHpReductionLevel},
    {"tankPanelHpReductionButtonText", &UIManager::tankPanelHpReductionButtonText},
    {"tankPanelGoldText", &UIManager::tankPanelGoldText},
    {"tankPanelBlocksText", &UIManager::tankPanelBlocksText},
    {"tankPanelGemsText", &UIManager::tankPanelGemsText},
    {"tankPanelButtonText", &UIManager::tankPanelButtonText},
    {"techHudButtonText", &UIManager::techHudButtonText},
    {"techPanelResetTime", &UIManager::techPanelResetTime},
    {"techPanelHpText", &UIManager::techPanelHpText},
    {"techPanelHpReductionLevel", &UIManager::techPanelHpReductionLevel},
    {"techPanelHpReductionButtonText", &UIManager::techPanelHpReductionButtonText},
    {"techPanelScrollsText", &UIManager::techPanelScrollsText},
    {"techPanelButtonText", &UIManager::techPanelButtonText},
    {"techPanelButtonCoverText", &UIManager::techPanelButtonCoverText},
    // ---- end of special-enemy activities ----
    // ---- prestige perks ----
    {"rerollPrestigePanelDesc", &UIManager::rerollPrestigePanelDesc},
    // ---- end of prestige perks ----
    // ---- tournament screen ----
    {"tournHudButtonText", &UIManager::tournHudButtonText},
    // ---- end of tournament screen ----
    // ---- the bonus button, daily reward and events ----
    {"videoAdIconTimeText", &UIManager::videoAdIconTimeText},
    {"videoAdWatchPanelRewardText", &UIManager::videoAdWatchPanelRewardText},
    {"videoAdCompletePanelRewardText", &UIManager::videoAdCompletePanelRewardText},
    {"videoAdCompleteCurrBonus", &UIManager::videoAdCompleteCurrBonus},
    {"videoAdCompleteNoMilestoneDesc", &UIManager::videoAdCompleteNoMilestoneDesc},
    {"videoAdCompleteNoMilestoneSliderText", &UIManager::videoAdCompleteNoMilestoneSliderText},
    {"videoAdCompleteYesMilestoneDesc", &UIManager::videoAdCompleteYesMilestoneDesc},
    {"dailyPlayGoldText", &UIManager::dailyPlayGoldText},
    {"dailyPlayBlocksText", &UIManager::dailyPlayBlocksText},
    {"dailyPlayGemsText", &UIManager::dailyPlayGemsText},
    {"dailyPlayMultText", &UIManager::dailyPlayMultText},
    {"eventButtonText", &UIManager::eventButtonText},
    {"eventPanelActiveStatus", &UIManager::eventPanelActiveStatus},
    {"eventPanelInactiveStatus", &UIManager::eventPanelInactiveStatus},
    {"eventPanelActiveBonusText1", &UIManager::eventPanelActiveBonusText1},
    {"eventPanelActiveBonusText2", &UIManager::eventPanelActiveBonusText2},
    {"eventPanelActiveBonusText3", &UIManager::eventPanelActiveBonusText3},
    {"eventPanelInactiveBonusText1", &UIManager::eventPanelInactiveBonusText1},
    {"eventPanelInactiveBonusText2", &UIManager::eventPanelInactiveBonusText2},
    {"eventPanelInactiveBonusText3", &UIManager::eventPanelInactiveBonusText3},
    // ---- end of the bonus button, daily reward and events ----
});

// Members bound to the Image component of the named object. The backgrounds of the mob, tank and
// necromancer HUD buttons are not here: those buttons are bound as objects, and their Image is
// fetched at each repaint.
constexpr auto kImageFields = std::to_array<Field<engine::Image>>({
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
    // ---- the main menus ----
    {"upgSpellsButtonImage", &UIManager::upgSpellsButtonImage},
    {"upgArtButtonImage", &UIManager::upgArtButtonImage},
    {"upgResButtonImage", &UIManager::upgResButtonImage},
    {"upgPrestigeButtonImage", &UIManager::upgPrestigeButtonImage},
    {"upgTechButtonImage", &UIManager::upgTechButtonImage},
    {"upgTournButtonImage", &UIManager::upgTournButtonImage},
    {"storeGemsImage", &UIManager::storeGemsImage},
    {"chalAchImage", &UIManager::chalAchImage},
    {"chalMissionsImage", &UIManager::chalMissionsImage},
    {"chalLbIconsImage", &UIManager::chalLbIconsImage},
    {"chalLbTitlesImage", &UIManager::chalLbTitlesImage},
    {"chalStatsImage", &UIManager::chalStatsImage},
    {"lbIconsImage", &UIManager::lbIconsImage},
    {"lbTitlesImage", &UIManager::lbTitlesImage},
    {"lbBackgroundsImage", &UIManager::lbBackgroundsImage},
    {"setSettingsImage", &UIManager::setSettingsImage},
    {"setCloudImage", &UIManager::setCloudImage},
    {"setFaqImage", &UIManager::setFaqImage},
    {"setChangeLogImage", &UIManager::setChangeLogImage},
    // ---- end of the main menus ----
    // ---- prestige menu, map perks and boss rush ----
    {"prestigeHudButtonIcon", &UIManager::prestigeHudButtonIcon},
    {"bossRushImage", &UIManager::bossRushImage},
    {"bossRushImageIcon", &UIManager::bossRushImageIcon},
    // ---- end of prestige menu, map perks and boss rush ----
    // ---- special-enemy activities ----
    {"swarmHudButtonIcon", &UIManager::swarmHudButtonIcon},
    {"tankHudButtonIcon", &UIManager::tankHudButtonIcon},
    {"tankPanelHpReductionFrameSprite", &UIManager::tankPanelHpReductionFrameSprite},
    {"tankPanelHpReductionButtonIcon", &UIManager::tankPanelHpReductionButtonIcon},
    {"techHudButtonIcon", &UIManager::techHudButtonIcon},
    {"techPanelHpReductionFrameSprite", &UIManager::techPanelHpReductionFrameSprite},
    {"techPanelHpReductionButtonIcon", &UIManager::techPanelHpReductionButtonIcon},
    {"techPanelButtonImage", &UIManager::techPanelButtonImage},
    // ---- end of special-enemy activities ----
    // ---- tournament screen ----
    {"tournHudButtonIcon", &UIManager::tournHudButtonIcon},
    // ---- end of tournament screen ----
    // ---- the bonus button, daily reward and events ----
    {"videoAdButtonImage", &UIManager::videoAdButtonImage},
    {"videoAdIcon", &UIManager::videoAdIcon},
    {"videoAdIcon2x", &UIManager::videoAdIcon2x},
    {"videoAdIconPlus", &UIManager::videoAdIconPlus},
    {"videoAdWatchPanelRewardIcon", &UIManager::videoAdWatchPanelRewardIcon},
    {"videoAdCompletePanelRewardIcon", &UIManager::videoAdCompletePanelRewardIcon},
    {"eventPanelActiveBonusImage1", &UIManager::eventPanelActiveBonusImage1},
    {"eventPanelActiveBonusImage2", &UIManager::eventPanelActiveBonusImage2},
    {"eventPanelActiveBonusImage3", &UIManager::eventPanelActiveBonusImage3},
    {"eventPanelInactiveBonusImage1", &UIManager::eventPanelInactiveBonusImage1},
    {"eventPanelInactiveBonusImage2", &UIManager::eventPanelInactiveBonusImage2},
    {"eventPanelInactiveBonusImage3", &UIManager::eventPanelInactiveBonusImage3},
    // ---- end of the bonus button, daily reward and events ----
});

// The toast slots, bound by the component that hides them. The digit joins the parts of one slot:
// notifPanel1 goes with notifRect1, notifIcon1, notifDesc1 and notifBonus1 in the other tables, so
// a fourth slot needs a row in each of them.
constexpr auto kToastPanelFields = std::to_array<Field<HideAfterTime>>({
    {"notifPanel1", &UIManager::notifPanel1},
    {"notifPanel2", &UIManager::notifPanel2},
    {"notifPanel3", &UIManager::notifPanel3},
});

// Buttons the code enables, disables or hides, bound as components. The play and pause HUD
// buttons, which are just shown and hidden, are bound as objects instead.
constexpr auto kButtonFields = std::to_array<Field<engine::Button>>({
    {"storeMainMenuButton", &UIManager::storeMainMenuButton},
    // ---- prestige menu, map perks and boss rush ----
    {"prestigeHudButton", &UIManager::prestigeHudButton},
    {"prestigePanelPrestigeButton", &UIManager::prestigePanelPrestigeButton},
    // ---- end of prestige menu, map perks and boss rush ----
    // ---- special-enemy activities ----
    {"swarmPanelButton", &UIManager::swarmPanelButton},
    {"tankPanelHpReductionButton", &UIManager::tankPanelHpReductionButton},
    {"tankPanelButton", &UIManager::tankPanelButton},
    {"tankSpawnSafeButton", &UIManager::tankSpawnSafeButton},
    {"tankSpawnGambleButton", &UIManager::tankSpawnGambleButton},
    {"techPanelHpReductionButton", &UIManager::techPanelHpReductionButton},
    {"techPanelButton", &UIManager::techPanelButton},
    // ---- end of special-enemy activities ----
});

// Bound through the general graphic type, so an icon and a text fit in one table. Despite its
// name, storeMainMenuText gives access just to what a UiGraphic offers.
constexpr auto kGraphicFields = std::to_array<Field<engine::UiGraphic>>({
    {"storeMainMenuIcon", &UIManager::storeMainMenuIcon},
    {"storeMainMenuText", &UIManager::storeMainMenuText},
});

// ---- spells HUD ----
constexpr auto kSpellButtonFields = std::to_array<Field<SpellButton>>({
    {"spellButton1", &UIManager::spellButton1},
    {"spellButton2", &UIManager::spellButton2},
    {"spellButton3", &UIManager::spellButton3},
    {"spellButton4", &UIManager::spellButton4},
});
// ---- end of spells HUD ----

// ---- special-enemy activities ----
constexpr auto kSliderFields = std::to_array<Field<engine::Slider>>({
    {"tankPanelHpSlider", &UIManager::tankPanelHpSlider},
    {"techPanelHpSlider", &UIManager::techPanelHpSlider},
    // ---- the bonus button ----
    {"videoAdCompleteNoMilestoneSlider", &UIManager::videoAdCompleteNoMilestoneSlider},
    // ---- end of the bonus button ----
});
// ---- end of special-enemy activities ----

// ---- the main menus ----
constexpr auto kScrollFields = std::to_array<Field<engine::ScrollRect>>({
    {"storeGemsScroll", &UIManager::storeGemsScroll},
});
// ---- end of the main menus ----

// Lists of scene objects and of sprite names.
struct ObjectList {
    // The scene's key for the whole list; its value must be an array of object names.
    std::string_view name;
    // The list holds plain pointers to scene objects and does not own them.
    std::vector<engine::GameObject*> UIManager::*field;
};
// The order in the scene is kept and carries meaning: showMap compares a map number with the index
// in listMaps, so the first name is map 0. Reordering the scene's list changes which map is shown.
constexpr auto kObjectListFields = std::to_array<ObjectList>({
    {"listMaps", &UIManager::listMaps},
    // ---- the main menus ----
    {"commanderCells", &UIManager::commanderCells},
    {"listAchCells", &UIManager::listAchCells},
    // ---- end of the main menus ----
});
// Like ObjectList, but for pictures: the names are stored as text and are not looked up in the
// scene here, so a name without a picture is not noticed at this point.
struct SpriteList {
    std::string_view name;
    // Holds copies of the names, so it does not depend on the JSON once configure has returned.
    std::vector<std::string> UIManager::*field;
};
// Two of these lists are tied to other sizes, which configure checks at its end: listSpellSprites
// is indexed by spell number with the empty slot first, and listPlanetImages needs at least one
// entry per planet.
constexpr auto kSpriteListFields = std::to_array<SpriteList>({
    // ---- the main menus ----
    {"lbIcons", &UIManager::lbIcons},
    {"lbTitles", &UIManager::lbTitles},
    {"lbBackgrounds", &UIManager::lbBackgrounds},
    // ---- end of the main menus ----
    // ---- prestige menu, map perks and boss rush ----
    {"listPlanetImages", &UIManager::listPlanetImages},
    // ---- end of prestige menu, map perks and boss rush ----
    // ---- spells HUD ----
    {"listSpellSprites", &UIManager::listSpellSprites},
    // ---- end of spells HUD ----
});

// A numbered series of fields ("prestigeMapCell1" ... "prestigeMapCell7") is held as one array:
// the index (from 0) that `key` names in the series of that prefix, or none.
std::optional<std::size_t> seriesIndex(std::string_view key, std::string_view prefix, std::size_t count) {
    // For the key "prestigeMapCell7", the prefix "prestigeMapCell" and a count of 7, the rest is
    // "7" and the result is index 6. A key that does not begin with the prefix belongs to another
    // series or to none.
    if (!key.starts_with(prefix)) return std::nullopt;
    // Empty when the key is the bare prefix; from_chars then reports an error and the key is
    // refused.
    const std::string_view digits = key.substr(prefix.size());
    std::size_t number = 0;
    // Reads decimal digits into an unsigned number, so a sign is refused, and a number too large
    // for size_t comes back as an error instead of wrapping.
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole rest must be the number: "7b" stops early and is refused. A leading zero is
    // refused as well, so "07" cannot name the same slot as "7" and each slot has a single
    // spelling.
    if (ec != std::errc() || end != digits.data() + digits.size() || digits.starts_with('0')) return std::nullopt;
    // Slots count from 1 to the array's size. With seven cells, "prestigeMapCell8" gives none and
    // ends as an unknown property instead of writing past the array.
    if (number < 1 || number > count) return std::nullopt;
    // The test above keeps the number at 1 or more, so this subtraction cannot wrap around.
    return number - 1;
}

// The row of that key in a table, or nullptr.
template <class T, std::size_t N>
const T* findRow(const std::array<T, N>& table, std::string_view key) {
    // A plain search from the front, where the first row with the name wins. It runs just while
    // the scene's properties are read, so the length of the tables costs nothing during play.
    for (const T& row : table)
        if (row.name == key) return &row;
    // Not an error by itself: the caller goes on to the next table.
    return nullptr;
}

// Checks that a value is text and returns it as the name to look up. For an entry of a list the
// key is the list's, so the message names the list and not the position in it.
std::string objectName(const std::string& key, const nlohmann::json& value, engine::SceneBinding& binding) {
    // Tested before the conversion, so a number or an object in the scene is reported with the
    // property's name and not as a bare JSON type error.
    if (!value.is_string()) binding.fail("UIManager." + key + ": must be an object name (text)");
    return value.get<std::string>();
}

}  // namespace

void UIManager::awake() {
    // Set before anything else here, so code that reaches the screen through Instance finds this
    // object.
    Instance = this;
    // The text is the name scene buttons call, and it is separate from the C++ name. Renaming the
    // method needs no scene change as long as the text stays; changing the text breaks the buttons
    // that use it.
    defineMethod("clickedDefeatMenu", &UIManager::clickedDefeatMenu);
    // Buttons pass a number, so it is turned into a bool here: any number but 0 means play, while
    // 0, a text or no number at all means pause. Testing the held type first avoids the exception
    // std::get throws on a wrong one.
    defineMethod("clickedPlayPauseButton", [this](const engine::MethodArg& arg) {
        clickedPlayPauseButton(std::holds_alternative<int>(arg) && std::get<int>(arg) != 0);
    });
    // The methods registered by plain pointer need no conversion of their own here; the ones that
    // take a bool or need a fallback value are wrapped in a lambda instead.
    defineMethod("clickedMainMenuButton", &UIManager::clickedMainMenuButton);
    defineMethod("exitMainMenu", &UIManager::exitMainMenu);
    defineMethod("clickedSubTabTowers", &UIManager::clickedSubTabTowers);
    defineMethod("clickedExitButton", &UIManager::clickedExitButton);
    // ---- the main menus ----
    defineMethod("clickedSubTabUpgrades", &UIManager::clickedSubTabUpgrades);
    defineMethod("clickedSubTabStore", &UIManager::clickedSubTabStore);
    defineMethod("clickedSubTabChallenges", &UIManager::clickedSubTabChallenges);
    defineMethod("clickedSubTabSettings", &UIManager::clickedSubTabSettings);
    defineMethod("clickedSubTabLbFlair", &UIManager::clickedSubTabLbFlair);
    defineMethod("openFaqMenu", &UIManager::openFaqMenu);
    defineMethod("offlineExplainedButton", &UIManager::offlineExplainedButton);
    defineMethod("clickedResPlusButton", &UIManager::clickedResPlusButton);
    defineMethod("clickedLayoutsButton", &UIManager::clickedLayoutsButton);
    // ---- end of the main menus ----
    defineMethod("quitGame", &UIManager::quitGame);
    // ---- prestige menu and boss rush ----
    defineMethod("openPrestigeMenu", &UIManager::openPrestigeMenu);
    defineMethod("prestigeClickedMapCell", &UIManager::prestigeClickedMapCell);
    defineMethod("doPrestige", &UIManager::doPrestige);
    defineMethod("exitPrestigeMenu", &UIManager::exitPrestigeMenu);
    defineMethod("clickedBossRushButton", &UIManager::clickedBossRushButton);
    defineMethod("activateBossRush", &UIManager::activateBossRush);
    // ---- special-enemy activities: the tank buttons pass 1 for the safe start, 0 otherwise ----
    defineMethod("openSwarmEnemyMenu", &UIManager::openSwarmEnemyMenu);
    // The open methods redraw the whole panel from the record, so a button may call them at any
    // time, also when the panel is already showing.
    defineMethod("openTankEnemyMenu", &UIManager::openTankEnemyMenu);
    defineMethod("openTechEnemyMenu", &UIManager::openTechEnemyMenu);
    // The do methods check their own conditions again, so a button needs no test before it calls
    // them.
    defineMethod("doSwarmEnemy", &UIManager::doSwarmEnemy);
    defineMethod("doTankEnemy", [this](const engine::MethodArg& arg) {
        // Just a number other than 0 chooses the safe start. A tank button without a number starts
        // the gamble, so the safe one must carry its 1 in the scene.
        doTankEnemy(std::holds_alternative<int>(arg) && std::get<int>(arg) != 0);
    });
    defineMethod("doTechEnemy", &UIManager::doTechEnemy);
    // The two reductions are sold one level per call, and each call pays the price of the level it
    // finds.
    defineMethod("upgTankHpReduction", &UIManager::upgTankHpReduction);
    defineMethod("upgTechHpReduction", &UIManager::upgTechHpReduction);
    // ---- end of special-enemy activities ----
    // ---- tournament screen ----
    defineMethod("openTournMenu", &UIManager::openTournMenu);
    // ---- end of tournament screen ----
    // ---- outside links, privacy and review ----
    defineMethod("clickedDiscordButton", &UIManager::clickedDiscordButton);
    defineMethod("clickedGuideButton", &UIManager::clickedGuideButton);
    defineMethod("clickedWikiButton", &UIManager::clickedWikiButton);
    defineMethod("clickedPrivacyButton", &UIManager::clickedPrivacyButton);
    defineMethod("clickedCCPACheck", &UIManager::clickedCCPACheck);
    defineMethod("clickedOpenAppStore", &UIManager::clickedOpenAppStore);
    defineMethod("showPlatformRatePanel", &UIManager::showPlatformRatePanel);
    // ---- end of outside links, privacy and review ----
    // ---- tutorial: the text panels name the next step ----
    defineMethod("doTutorial", [this](const engine::MethodArg& arg) {
        // Any argument that is not text becomes an empty step name, so doTutorial is called in
        // each case and std::get is not reached with the wrong type.
        doTutorial(std::holds_alternative<std::string>(arg) ? std::get<std::string>(arg) : std::string());
    });
    // ---- the bonus button, daily reward and events ----
    defineMethod("openVideoAdMenu", &UIManager::openVideoAdMenu);
    defineMethod("openDailyPlayMenu", &UIManager::openDailyPlayMenu);
    defineMethod("claimDailyPlay", &UIManager::claimDailyPlay);
    defineMethod("openEventPanel", &UIManager::openEventPanel);
    // ---- end of the bonus button, daily reward and events ----
}

// Reads the scene's properties into the members. The size checks stand after the loop because they
// compare lists that arrive as separate properties, and those may come in any order. A missing
// listSpellSprites is accepted, but a given one must have exactly the expected length.
// listPlanetImages may be longer than listPlanets but not shorter: seven planets with six looks
// are refused.
void UIManager::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    // A member whose key is absent from the scene is not touched here, and its absence is not
    // reported by this loop.
    for (const auto& [key, value] : props.items()) {
        // Scene fields come first; a key they do not take can still name a single sprite.
        if (configureSceneField(key, value, binding)) continue;
        // The last place a key can belong to: a member holding one sprite's name, or null when
        // there is none.
        std::string* field = spriteField(key);
        // This catches misspelt keys and slot numbers out of range, which all fall through to
        // here. The lines after it use the pointer, so fail must not return.
        if (!field) binding.fail("UIManager." + key + ": unknown property");
        // Checked after the key, so an unknown property is reported as unknown whatever its value
        // is.
        if (!value.is_string()) binding.fail("UIManager." + key + ": must be a sprite name (text)");
        *field = value.get<std::string>();
    }
    // ---- spells HUD: a slot's icon is the picture of its spell number ----
    if (!listSpellSprites.empty() && listSpellSprites.size() != kSpellSpriteCount)
        binding.fail("UIManager.listSpellSprites: " + std::to_string(listSpellSprites.size()) + " pictures; it needs " +
                     std::to_string(kSpellSpriteCount) + ", the empty slot's and one per spell 1 to 12");
    // ---- end of spells HUD ----
    // Each planet draws a look of its own.
    if (listPlanetImages.size() < listPlanets.size())
        binding.fail("UIManager.listPlanetImages: " + std::to_string(listPlanetImages.size()) + " looks for " +
                     std::to_string(listPlanets.size()) + " planets; every planet needs a look of its own");
}

// Takes the keys of the prestige menu, the map perks and the boss rush that are kept in arrays,
// and the list of planets. The result says whether the key was taken; a false result lets
// configureSceneField go on to the plain lists, while a bad value under a known key goes to fail.
bool UIManager::configurePrestigeField(const std::string& key, const nlohmann::json& value,
                                       engine::SceneBinding& binding) {
    // Written once for arrays of different element types. The component to look for is taken from
    // the array's element, so a new series needs no more than a call with its prefix and its
    // array.
    auto bindSeries = [&](std::string_view prefix, auto& series) {
        const auto index = seriesIndex(key, prefix, series.size());
        // Not in this series, so the chain of calls below tries the next one.
        if (!index) return false;
        using T = std::remove_pointer_t<typename std::remove_reference_t<decltype(series)>::value_type>;
        // A GameObject is not a component and has its own lookup. The choice is made at compile
        // time, because component must not be instantiated for GameObject.
        if constexpr (std::is_same_v<T, engine::GameObject>)
            series[*index] = &binding.object(objectName(key, value, binding));
        else
            series[*index] = &binding.component<T>(objectName(key, value, binding));
        // Ends the chain of calls below, so a key fills one slot in one series.
        return true;
    };
    // The chain stops at the first series that takes the key. The order is free: no prefix here is
    // the beginning of another, and the rest of a key must be a number anyway.
    if (bindSeries("prestigeMapCell", prestigeMapCells) || bindSeries("prestigeMapCheck", prestigeMapChecks) ||
        bindSeries("prestigeMapPerkText", prestigeMapPerkTexts) || bindSeries("prestigePerkText", prestigePerkTexts) ||
        bindSeries("prestigePerkIcon", prestigePerkIcons) || bindSeries("bossRushActiveBg", bossRushActiveBgs) ||
        bindSeries("bossRushActiveButton", bossRushActiveButtons) || bindSeries("bossRushActiveText", bossRushActiveTexts))
        return true;
    // The planets come as one list instead of numbered keys, so their number is set by the scene
    // and not by an array's size.
    if (key == "listPlanets") {
        // Needed because a loop over a JSON value that is not an array would still run, for
        // instance once over a single text, and bind a list the scene did not mean.
        if (!value.is_array()) binding.fail("UIManager.listPlanets: must be a list of object names");
        // Emptied first, so configuring again replaces the planets instead of adding to them.
        listPlanets.clear();
        // The order in the scene becomes the index. Each entry must name an object with a
        // SpriteRenderer, and the list's key is used in the message for an entry that is not text.
        for (const nlohmann::json& name : value)
            listPlanets.push_back(&binding.component<engine::SpriteRenderer>(objectName(key, name, binding)));
        return true;
    }
    return false;
}

// Finds the member a key stands for and binds it. True means the key was taken and configure moves
// on; false means it is no scene field, which is not yet an error.
bool UIManager::configureSceneField(const std::string& key, const nlohmann::json& value,
                                    engine::SceneBinding& binding) {
    if (const auto* row = findRow(kObjectFields, key)) {
        // The arrow binds tighter than ->*, so this reads as this->*(row->field): the member the
        // row points to, in this object. The lookup returns a reference, and its address is kept.
        this->*row->field = &binding.object(objectName(key, value, binding));
        return true;
    }
    // One lambda serves all the component tables. The table's type decides which component is
    // looked for, so a name that is right but sits in the table of another type asks the object
    // for the wrong component.
    auto bindComponent = [&](const auto& table) {
        const auto* row = findRow(table, key);
        // Nothing is bound and the chain below goes on to the next table.
        if (row == nullptr) return false;
        using T = std::remove_pointer_t<std::remove_reference_t<decltype(this->*row->field)>>;
        // The type comes from the member itself: applying the row gives a reference to a pointer,
        // and stripping both leaves the component. A row of kSliderFields therefore asks for an
        // engine::Slider.
        this->*row->field = &binding.component<T>(objectName(key, value, binding));
        return true;
    };
    // Stops at the first table that holds the key. A new table must be added to this chain as
    // well; otherwise its rows are not searched and their keys end as unknown properties.
    if (bindComponent(kTextFields) || bindComponent(kImageFields) || bindComponent(kToastPanelFields) ||
        bindComponent(kButtonFields) || bindComponent(kGraphicFields) || bindComponent(kScrollFields) ||
        bindComponent(kSpellButtonFields) || bindComponent(kSliderFields))
        return true;
    // Comes after the tables, so single members whose names resemble a series, such as
    // bossRushActiveCheck, are already bound by then.
    if (configurePrestigeField(key, value, binding)) return true;
    if (const ObjectList* row = findRow(kObjectListFields, key)) {
        // Without this test a single name in place of a list would be read as a list of one.
        if (!value.is_array()) binding.fail("UIManager." + key + ": must be a list of object names");
        std::vector<engine::GameObject*>& list = this->*row->field;
        // Replaces what was there, so reading the property twice does not double the entries.
        list.clear();
        // Each name is checked and looked up on its own. Positions follow the scene's list, with
        // no gaps, and no entry added here is null.
        for (const nlohmann::json& name : value) list.push_back(&binding.object(objectName(key, name, binding)));
        return true;
    }
    if (const SpriteList* row = findRow(kSpriteListFields, key)) {
        if (!value.is_array()) binding.fail("UIManager." + key + ": must be a list of sprite names");
        std::vector<std::string>& list = this->*row->field;
        // Cleared before the entries are checked, so the list holds just names from this property.
        list.clear();
        for (const nlohmann::json& sprite : value) {
            // Checked for each entry, not once for the list, so a single number among the names is
            // reported too. The message names the list, not the position.
            if (!sprite.is_string()) binding.fail("UIManager." + key + ": must be a list of sprite names");
            list.push_back(sprite.get<std::string>());
        }
        return true;
    }
    // No table, series or list knows the key; configure tries the sprite fields next and rejects
    // the key if they do not know it either.
    return false;
}
