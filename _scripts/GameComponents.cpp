/*
 * Fills the engine's component registry, pairing each component class listed here with a text
 * name. All the work is one call of registerGameComponents, a row of add calls that keeps no state
 * of its own. Each add takes its class as a template argument, which is why the header of each
 * registered class is included here, while GameComponents.h only forward-declares the registry.
 * The components are not connected to one another here: at run time code such as Commander and
 * BoardSlot reaches the managers through static Instance pointers.
 */
#include "_scripts/GameComponents.h"

#include "_scripts/battle/CommanderPlacement.h"
#include "_scripts/battle/CommanderSelectedPanel.h"
#include "_scripts/battle/DmgTextTemplate.h"
#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyHpBar.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/EnemyMouseSelector.h"
#include "_scripts/battle/EnemyUiFollower.h"
#include "_scripts/battle/GoldTextTemplate.h"
#include "_scripts/battle/HideAfterTime.h"
#include "_scripts/battle/ObjectPoolManager.h"
#include "_scripts/battle/ParticlesPlayThenHide.h"
#include "_scripts/battle/PlayMainAnimThenHide.h"
#include "_scripts/battle/Projectile.h"
#include "_scripts/battle/SkillsTextTemplate.h"
#include "_scripts/battle/SpellButton.h"
#include "_scripts/battle/TargetEnemyIcon.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerPlacement.h"
#include "_scripts/battle/TowerUiFollower.h"
#include "_scripts/battle/TowerUpgradePanel.h"
#include "_scripts/menus/CommandersCell.h"
#include "_scripts/menus/PetCell.h"
#include "_scripts/menus/PrestigeCell.h"
#include "_scripts/menus/PrestigeMenu.h"
#include "_scripts/menus/PrestigeTempCell.h"
#include "_scripts/menus/ResearchCell.h"
// ---- gem shop ----
#include "_scripts/menus/GemsCell.h"
#include "_scripts/menus/GemsMenu.h"
// ---- end of gem shop ----
#include "_scripts/menus/CommanderDetailsMenu.h"
#include "_scripts/menus/TechCell.h"
#include "_scripts/menus/TechMenu.h"
// ---- daily missions and achievements ----
#include "_scripts/menus/AchievementCell.h"
#include "_scripts/menus/DailyMissionsCell.h"
#include "_scripts/menus/DailyMissionsPanel.h"
// ---- end of daily missions and achievements ----
#include "_scripts/menus/ResearchMenu.h"
#include "_scripts/menus/LoadoutCell.h"
#include "_scripts/menus/LoadoutsPanel.h"
#include "_scripts/menus/SpellsCell.h"
#include "_scripts/menus/SpellsPanel.h"
// ---- artifacts ----
#include "_scripts/menus/ArtifactCell.h"
#include "_scripts/menus/ArtifactMenu.h"
// ---- end of artifacts ----
// ---- tournaments ----
#include "_scripts/online/TournamentCell.h"
#include "_scripts/online/TournamentManager.h"
#include "_scripts/online/TournamentMenu.h"
// ---- end of tournaments ----
#include "_scripts/menus/TowerDetailsPanel.h"
#include "_scripts/menus/TowerMenu.h"
#include "_scripts/menus/TowerMenuCellMax.h"
#include "_scripts/menus/TowerMenuCellMin.h"
#include "_scripts/menus/TowerUnlockMenu.h"
#include "_scripts/menus/TowerUnlockMenuCell.h"
#include "_scripts/menus/TowerUnlockNewCell.h"
#include "_scripts/online/LeaderboardCell.h"
#include "_scripts/online/LeaderboardIconsCell.h"
#include "_scripts/online/LeaderboardIconsPanel.h"
#include "_scripts/online/LeaderboardTitlesCell.h"
#include "_scripts/online/LeaderboardTitlesCellSecret.h"
#include "_scripts/online/LeaderboardTitlesPanel.h"
#include "_scripts/online/LeaderboardPanel.h"
#include "_scripts/online/LoginManager.h"
// ---- analytics, attribution, ads and consent ----
#include "_scripts/GeoTrack/GeoLocationTrack.h"
#include "_scripts/online/AdMediation.h"
#include "_scripts/online/AnalyticsManager.h"
#include "_scripts/online/ConsentGate.h"
#include "_scripts/online/UAManager.h"
// ---- end of analytics, attribution, ads and consent ----
#include "_scripts/online/TuningSettings.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/IntroManager.h"
#include "_scripts/screen/ScaleCamera.h"
#include "_scripts/screen/TutorialPointer.h"
#include "_scripts/screen/MusicManager.h"
#include "_scripts/screen/SoundManager.h"
#include "_scripts/screen/UIManager.h"
#include "_scripts/screen/UIManagerFields.h"
#include "_scripts/screen/OutsideLinkButtons.h"
#include "_scripts/screen/StatsMenu.h"
// ---- settings, battery saver and cloud tab ----
#include "_scripts/screen/BatterySaverPanel.h"
#include "_scripts/screen/CloudMenu.h"
#include "_scripts/screen/SettingsPanel.h"
// ---- end of settings, battery saver and cloud tab ----
#include "engine/core/ComponentRegistry.h"

// Class and name are given separately, so the compiler checks the first but not the second.
// Renaming a class in code leaves the quoted text as it was, and changing that text needs the same
// change in the scene files that use it. A new component needs its header included above and an
// add line here. Call this before loading a scene that uses these names.
void registerGameComponents(engine::ComponentRegistry& registry) {
    // Code that uses a manager has to allow for its absence. Commander::update, for example, tests
    // the Instance pointers of GameManager, DataManager and EnemyManager for null each frame
    // before it reads them.
    registry.add<GameManager>("GameManager");
    // Two of its flags hold play back: BoardSlot::onDrag ignores drags until doneTut is true, and
    // Commander::update turns no commander until gameIsLoaded is true.
    registry.add<DataManager>("DataManager");
    registry.add<LoginManager>("LoginManager");
    registry.add<LeaderboardPanel>("LeaderboardPanel");
    registry.add<LeaderboardCell>("LeaderboardCell");
    registry.add<LeaderboardIconsPanel>("LeaderboardIconsPanel");
    registry.add<LeaderboardIconsCell>("LeaderboardIconsCell");
    registry.add<LeaderboardTitlesPanel>("LeaderboardTitlesPanel");
    registry.add<LeaderboardTitlesCell>("LeaderboardTitlesCell");
    // Needs its own line beside LeaderboardTitlesCell: the template argument names one exact
    // class, so the entry above does not stand for this one, and the two names must differ for a
    // scene to tell them apart.
    registry.add<LeaderboardTitlesCellSecret>("LeaderboardTitlesCellSecret");
    registry.add<TuningSettings>("TuningSettings");
    // ---- analytics, attribution, ads and consent ----
    registry.add<ConsentGate>("ConsentGate");
    registry.add<UAManager>("UAManager");
    registry.add<AnalyticsManager>("AnalyticsManager");
    // Listing the class here reports nothing. An object that carries it claims
    // GeoLocationTrack::Instance in awake, and the region goes out only from SendAttributionEvent,
    // after a check of the stored flag.
    registry.add<GeoLocationTrack>("GeoLocationTrack");
    registry.add<AdMediation>("AdMediation");
    // ---- end of analytics, attribution, ads and consent ----
    registry.add<UIManager>("UIManager");
    registry.add<UIManagerFields>("UIManagerFields");
    registry.add<SoundManager>("SoundManager");
    registry.add<MusicManager>("MusicManager");
    registry.add<ScaleCamera>("ScaleCamera");
    registry.add<IntroManager>("IntroManager");
    registry.add<TutorialPointer>("TutorialPointer");
    registry.add<TowerDetailsPanel>("TowerDetailsPanel");
    registry.add<PetCell>("PetCell");
    registry.add<TowerMenu>("TowerMenu");
    // This class and the next have names one word apart. Swapping the two quoted names would still
    // compile, but a scene would then get the other cell.
    registry.add<TowerMenuCellMax>("TowerMenuCellMax");
    registry.add<TowerMenuCellMin>("TowerMenuCellMin");
    registry.add<TowerUnlockMenu>("TowerUnlockMenu");
    registry.add<TowerUnlockMenuCell>("TowerUnlockMenuCell");
    registry.add<TowerUnlockNewCell>("TowerUnlockNewCell");
    registry.add<ResearchMenu>("ResearchMenu");
    registry.add<ResearchCell>("ResearchCell");
    registry.add<PrestigeMenu>("PrestigeMenu");
    registry.add<PrestigeCell>("PrestigeCell");
    registry.add<PrestigeTempCell>("PrestigeTempCell");
    // ---- artifacts ----
    registry.add<ArtifactMenu>("ArtifactMenu");
    registry.add<ArtifactCell>("ArtifactCell");
    // ---- end of artifacts ----
    registry.add<TechCell>("TechCell");
    registry.add<CommanderDetailsMenu>("CommanderDetailsMenu");
    registry.add<TechMenu>("TechMenu");
    // ---- tournaments ----
    registry.add<TournamentManager>("TournamentManager");
    registry.add<TournamentMenu>("TournamentMenu");
    registry.add<TournamentCell>("TournamentCell");
    // ---- end of tournaments ----
    // ---- spells menu ----
    registry.add<SpellsPanel>("SpellsPanel");
    registry.add<SpellsCell>("SpellsCell");
    registry.add<LoadoutsPanel>("LoadoutsPanel");
    registry.add<LoadoutCell>("LoadoutCell");
    // ---- end of spells menu ----
    // ---- daily missions and achievements ----
    registry.add<AchievementCell>("AchievementCell");
    registry.add<DailyMissionsCell>("DailyMissionsCell");
    registry.add<DailyMissionsPanel>("DailyMissionsPanel");
    // ---- end of daily missions and achievements ----
    registry.add<TowerManager>("TowerManager");
    // BoardSlot has no entry of its own: its pure virtual methods mean that no object can be made
    // of it, so only concrete slot classes can be created by name.
    registry.add<TowerPlacement>("TowerPlacement");
    registry.add<TowerUpgradePanel>("TowerUpgradePanel");
    registry.add<TowerUiFollower>("TowerUiFollower");
    // Commander::placeOnSlot works through this class: seat takes the commander in, empty lets it
    // go, and a null thisCommander marks a slot that is free to take.
    registry.add<CommanderPlacement>("CommanderPlacement");
    registry.add<CommanderSelectedPanel>("CommanderSelectedPanel");
    registry.add<CommandersCell>("CommandersCell");
    registry.add<EnemyManager>("EnemyManager");
    registry.add<Enemy>("Enemy");
    registry.add<EnemyHpBar>("EnemyHpBar");
    registry.add<ObjectPoolManager>("ObjectPoolManager");
    registry.add<Projectile>("Projectile");
    registry.add<ParticlesPlayThenHide>("ParticlesPlayThenHide");
    registry.add<HideAfterTime>("HideAfterTime");
    registry.add<EnemyUiFollower>("EnemyUiFollower");
    registry.add<SkillsTextTemplate>("SkillsTextTemplate");
    registry.add<GoldTextTemplate>("GoldTextTemplate");
    registry.add<SpellButton>("SpellButton");
    registry.add<DmgTextTemplate>("DmgTextTemplate");
    registry.add<PlayMainAnimThenHide>("PlayMainAnimThenHide");
    registry.add<TargetEnemyIcon>("TargetEnemyIcon");
    registry.add<EnemyMouseSelector>("EnemyMouseSelector");
    // ---- gem shop ----
    registry.add<GemsMenu>("GemsMenu");
    registry.add<GemsCell>("GemsCell");
    // ---- end of gem shop ----
    // ---- statistics and outside links ----
    registry.add<StatsMenu>("StatsMenu");
    registry.add<OutsideLinkButtons>("OutsideLinkButtons");
    // ---- end of statistics and outside links ----
    // ---- settings, battery saver and cloud tab ----
    registry.add<SettingsPanel>("SettingsPanel");
    registry.add<BatterySaverPanel>("BatterySaverPanel");
    registry.add<CloudMenu>("CloudMenu");
    // ---- end of settings, battery saver and cloud tab ----
}
