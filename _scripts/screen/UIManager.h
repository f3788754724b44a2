#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class HideAfterTime;
class SpellButton;
class Tower;

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Slider;
class Text;
class UiGraphic;
class SpriteRenderer;
}

// The one component that owns the main screen. Every other part of the game reaches a screen
// through it: it holds the colours and sprites all screens share, and the one short form of
// large numbers and the upgrade texts that every menu shows.
class UIManager : public engine::Component {
public:
    // The scene holds one; a UIManager created later replaces an earlier one.
    static UIManager* Instance;

    ~UIManager() override;
    void awake() override;

    // Takes the sprite fields and the HUD objects from the scene: each key is a field name, each
    // value a sprite name or an object name.
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;

    // ---- Static colours shared by all screens ----
    static inline const engine::Color colorSkillCooldown = engine::Color::fromRgba8(0, 0, 0, 150);
    static inline const engine::Color colorSkillActive = engine::Color::fromRgba8(0, 255, 0, 150);
    static inline const engine::Color colorCommon = engine::Color::fromRgba8(200, 200, 200, 255);
    static inline const engine::Color colorUncommon = engine::Color::fromRgba8(25, 225, 25, 255);
    static inline const engine::Color colorEpic = engine::Color::fromRgba8(51, 137, 245, 255);
    static inline const engine::Color colorLegendary = engine::Color::fromRgba8(64, 89, 130, 255);
    static inline const engine::Color colorMythic = engine::Color::fromRgba8(250, 183, 63, 255);
    static inline const engine::Color colorCardTextCommon = engine::Color::fromRgba8(100, 100, 100, 255);
    static inline const engine::Color colorCardTextUncommon = engine::Color::fromRgba8(0, 100, 20, 255);
    static inline const engine::Color colorCardTextRare = engine::Color::fromRgba8(50, 125, 175, 255);
    static inline const engine::Color colorCardTextEpic = engine::Color::fromRgba8(10, 25, 125, 255);
    static inline const engine::Color colorCardTextLegendary = engine::Color::fromRgba8(100, 100, 0, 255);
    static inline const engine::Color colorWhite255a = engine::Color::fromRgba8(255, 255, 255, 255);
    static inline const engine::Color colorWhite200a = engine::Color::fromRgba8(255, 255, 255, 200);
    static inline const engine::Color colorWhite155a = engine::Color::fromRgba8(255, 255, 255, 155);
    // Half transparent: the alpha is 128 whatever the name says.
    static inline const engine::Color colorWhite125a = engine::Color::fromRgba8(255, 255, 255, 128);
    static inline const engine::Color colorWhite000a = engine::Color::fromRgba8(255, 255, 255, 0);
    static inline const engine::Color colorGreyLight200f = engine::Color::fromRgba8(200, 200, 200, 255);
    static inline const engine::Color colorGreyMed150f = engine::Color::fromRgba8(150, 150, 150, 255);
    static inline const engine::Color colorGrey128a = engine::Color::fromRgba8(128, 128, 128, 128);
    static inline const engine::Color colorBlack255a = engine::Color::fromRgba8(0, 0, 0, 255);
    static inline const engine::Color colorBlack125a = engine::Color::fromRgba8(0, 0, 0, 125);
    static inline const engine::Color colorDisabledText = engine::Color::fromRgba8(50, 50, 50, 200);
    static inline const engine::Color colorYellow128a = engine::Color::fromRgba8(255, 255, 0, 128);
    static inline const engine::Color colorExpText = engine::Color::fromRgba8(0, 255, 0, 255);
    static inline const engine::Color colorExp2xText = engine::Color::fromRgba8(0, 220, 0, 255);
    static inline const engine::Color colorExp10xText = engine::Color::fromRgba8(0, 185, 0, 255);
    static inline const engine::Color colorGoldText = engine::Color::fromRgba8(255, 255, 0, 255);
    static inline const engine::Color colorGold2xText = engine::Color::fromRgba8(255, 220, 0, 255);
    static inline const engine::Color colorGold10xText = engine::Color::fromRgba8(255, 185, 0, 255);
    static inline const engine::Color colorBlocks2xText = engine::Color::fromRgba8(0, 185, 0, 255);
    static inline const engine::Color colorCellSelected = engine::Color::fromRgba8(255, 255, 0, 50);
    static inline const engine::Color colorMonsterSelected = engine::Color::fromRgba8(255, 255, 0, 25);
    static inline const engine::Color colorRedDark = engine::Color::fromRgba8(100, 0, 0, 255);

    // The plain colours the screens name without a field of their own. This game's yellow is a
    // warm one, not pure yellow.
    static inline const engine::Color white = engine::Color::fromRgba8(255, 255, 255, 255);
    static inline const engine::Color green = engine::Color::fromRgba8(0, 255, 0, 255);
    static inline const engine::Color cyan = engine::Color::fromRgba8(0, 255, 255, 255);
    static inline const engine::Color blue = engine::Color::fromRgba8(0, 0, 255, 255);
    static inline const engine::Color red = engine::Color::fromRgba8(255, 0, 0, 255);
    static inline const engine::Color yellow = engine::Color::fromRgba8(255, 235, 4, 255);
    static inline const engine::Color transparent = engine::Color::fromRgba8(0, 0, 0, 0);

    // ---- Sprites, by the names the scene gives them ----
    // One card frame per rarity.
    std::string frameCommon;
    std::string frameUncommon;
    std::string frameRare;
    std::string frameEpic;
    std::string frameLegendary;
    std::string frameMythic;
    std::string frameImmortal;
    std::string frameGodly;

    // Tower types.
    std::string typeDamageSprite;
    std::string typeSupportSprite;
    std::string typeDebuffSprite;
    std::string typeSpecialSprite;
    std::string typeExoticSprite;

    // Upgrade icons (getUpgIcon names them by field).
    std::string attSpeedSprite;
    std::string critChanceSprite;
    std::string critDmgSprite;
    std::string rangeSprite;
    std::string skillCdSprite;
    std::string spellCdSprite;
    std::string spellDurationSprite;
    std::string enemyHpSprite;
    std::string killExpSprite;
    std::string killExp2xSprite;
    std::string killExpPctSprite;
    std::string goldDropSprite;
    std::string goldDrop2xSprite;
    std::string goldDrop10xSprite;
    std::string goldDropPctSprite;
    std::string bossDmgSprite;
    std::string bossGoldSprite;
    std::string bossEnergySprite;
    std::string prestigePtsSprite;
    std::string tournPtsSprite;
    std::string resHaulerGoldSprite;
    std::string resHaulerEnergySprite;
    std::string swarmGoldSprite;
    std::string swarmCdSprite;
    std::string swarmDurationSprite;
    std::string tankGoldSprite;
    std::string tankEnergySprite;
    std::string tankGemsSprite;
    std::string tankCdSprite;
    std::string midHeroChanceSprite;
    std::string topHeroChanceSprite;
    std::string cardsInDeckSprite;
    std::string jackpotSprite;
    std::string dpsFlatSprite;
    std::string techSprite;
    std::string cardsSprite;
    std::string gameSpeedFlatSprite;

    // Resource, flat and other icons that toasts, cells and panels show.
    std::string infoSprite;
    std::string gemsSprite;
    std::string energySprite;
    std::string gameSpeedSprite;
    std::string dpsSprite;
    std::string chestSprite;
    std::string spellsSprite;
    std::string levelsSprite;
    std::string gemsFlatSprite;
    std::string techFlatSprite;
    std::string evolveSprite;
    std::string moveSpeedSprite;
    // ---- Reward texts: the gold icon of a plain, double, safe-tank, ten-fold and twelve-fold kill ----
    std::string goldSprite, gold2xSprite, gold3xSprite, gold10xSprite, gold12xSprite;

    // ---- Number formats ----
    // The short form of a whole number given as its plain digit string ("0" format): "999",
    // "1.00K", "1,000.00K", "1.00aa", or "1.50E+15" when the player chose scientific notation.
    // Throws std::invalid_argument for anything but the digits of a finite double.
    std::string convertNumberFormat(std::string_view inputNumString) const;
    // The same with the player's scientific-notation choice given.
    static std::string convertNumberFormat(std::string_view inputNumString, bool scientificNotation);
    // The short form of a whole value, with the record's scientific-notation choice (off without a
    // record); it needs no main screen. Any value is shown: see displayableNumber, and a negative
    // value reads "-" and the short form of its size.
    static std::string shortNumber(double wholeValue);
    // The value a display shows for `value`: NaN as 0, an infinity as the largest finite value of
    // its sign, anything else as it is. The first non-finite or negative value of a run is logged,
    // since no count the screens show should ever be one.
    static double displayableNumber(double value);
    // A whole value with group separators ("1,500"), otherwise with one decimal ("1500.5").
    static std::string valueToString(float useVal);

    // ---- Rarity (1..8) and tower type (1..5, 5 the exotic commander) ----
    static std::string getRarityText(int rarityNum);
    static engine::Color getRarityColor(int rarityNum);
    // The card frame of a rarity; none outside 1..8.
    std::optional<std::string> getRarityFrame(int rarityNum) const;
    static std::string getTowerTypeText(int elementNum);
    std::string getTowerTypeIcon(int elementNum) const;
    static engine::Color getTowerTypeColor(int elementNum);

    // ---- Upgrade texts by upgrade key (case-sensitive; unknown keys give empty / none) ----
    static std::string getUpgTitle(std::string_view upgName);
    std::optional<std::string> getUpgIcon(std::string_view upgName) const;
    // The description with the caller's already formatted amount placed inside it.
    static std::string getUpgDesc(std::string_view upgName, std::string_view amtString);

    // ---- Scene objects the main screen switches ----
    // "Shown" is an object's own active flag, not its activity in the hierarchy: hiding a parent
    // (the safe area under the battery saver) must not unpause the game or change what the back
    // key closes. An unbound object is not shown.
    static bool isShown(const engine::GameObject* object);

    // Intro scene: switched by the intro, the loading and the battery saver.
    engine::GameObject* introScene = nullptr;
    engine::GameObject* mainCamera = nullptr;
    engine::GameObject* mainCanvas = nullptr;
    // The map objects; index = map number.
    std::vector<engine::GameObject*> listMaps;
    // Shows the map of that number and hides the others.
    void showMap(int mapNum);

    // ---- Notifications, badges and buttons the rules post through ----
    // The offline notice.
    engine::GameObject* notifDisconnected = nullptr;
    engine::Text* notifDisconnectedText = nullptr;
    // The side buttons the backend's calendar shows: the daily reward and the event, each with
    // its notification dot.
    engine::GameObject* dailyPlayButton = nullptr;
    engine::GameObject* dailyPlayButtonNotif = nullptr;
    engine::GameObject* eventButton = nullptr;
    engine::GameObject* eventButtonNotif = nullptr;
    // The three toast slots, slot 1 the newest and the lowest. Each slot is a panel that hides
    // itself when its time runs out, its rect, its description, icon and bonus text.
    HideAfterTime* notifPanel1 = nullptr;
    HideAfterTime* notifPanel2 = nullptr;
    HideAfterTime* notifPanel3 = nullptr;
    engine::GameObject* notifRect1 = nullptr;
    engine::GameObject* notifRect2 = nullptr;
    engine::GameObject* notifRect3 = nullptr;
    engine::Text* notifDesc1 = nullptr;
    engine::Text* notifDesc2 = nullptr;
    engine::Text* notifDesc3 = nullptr;
    engine::Image* notifIcon1 = nullptr;
    engine::Image* notifIcon2 = nullptr;
    engine::Image* notifIcon3 = nullptr;
    engine::Text* notifBonus1 = nullptr;
    engine::Text* notifBonus2 = nullptr;
    engine::Text* notifBonus3 = nullptr;
    // The fields of each slot, slot 1 first.
    struct ToastSlotFields {
        HideAfterTime* UIManager::*panel;
        engine::GameObject* UIManager::*rect;
        engine::Text* UIManager::*desc;
        engine::Image* UIManager::*icon;
        engine::Text* UIManager::*bonus;
    };
    static const std::array<ToastSlotFields, 3> kToastSlots;
    static constexpr float kNotifSeconds = 8.0f;
    // Posts a toast: the older toasts' contents and times move up one slot, the oldest of three is
    // dropped, and the first hidden slot is shown (a slot's visibility never moves with contents).
    void doNotification(const std::string& desc, const std::string& icon, const std::string& bonusText);
    // doNotification on the scene's main screen with one of its sprites; nothing in a scene without
    // one (the record also runs in headless tools and record tests).
    static void notifyOnScreen(const std::string& desc, std::string UIManager::*icon, const std::string& bonusText);
    // Places the toast stack above whatever the bottom of the screen shows: the selection's panel,
    // else the offline notice, else nothing.
    void updNotifPanelPos();
    // The desktop build's platform-achievement hook: this game has no achievement service there,
    // so it does nothing; the record's flags remember what was granted.
    void doSteamAch(const std::string& achievement);
    // Makes the button interactable and each given graphic white.
    void enableButton(engine::Button* button, engine::UiGraphic* icon = nullptr, engine::UiGraphic* text1 = nullptr,
                      engine::UiGraphic* text2 = nullptr);
    // Makes the button ignore taps and each given graphic half transparent.
    void disableButton(engine::Button* button, engine::UiGraphic* icon = nullptr, engine::UiGraphic* text1 = nullptr,
                       engine::UiGraphic* text2 = nullptr);
    // The upgrades tab's badge shows exactly while the artifacts or the prestige badge does.
    void updUpgPanelNotif();

    // Tabs, badges and pop-ups that the wave rules show.
    engine::GameObject* upgPanelNotif = nullptr;
    engine::GameObject* artPanelNotif = nullptr;
    engine::GameObject* prestigePanelNotif = nullptr;
    engine::GameObject* prestigeFirstInfoBox = nullptr;
    engine::GameObject* prestigeFirstNotifArrow = nullptr;
    engine::GameObject* prestigeHudButtonNotif = nullptr;
    engine::GameObject* bossRushInfoBox = nullptr;
    engine::GameObject* resPlusButton = nullptr;
    engine::Button* storeMainMenuButton = nullptr;
    engine::UiGraphic* storeMainMenuIcon = nullptr;
    engine::UiGraphic* storeMainMenuText = nullptr;
    // The statistics tab of the challenges menu (its StatsMenu refreshes while it is shown).
    engine::GameObject* chalStatsPanel = nullptr;

    // ---- Screen state the rules read ----
    // Seconds left of the video-ad boosts: damage, game speed +1, and gold and kill experience
    // doubled. The frame step counts them down.
    float videoAdDmgBoostTimer = 0.0f;
    float videoAdSpeedBoostTimer = 0.0f;
    float videoAdGoldBoostTimer = 0.0f;
    float videoAdExpBoostTimer = 0.0f;
    // Seconds since the leaderboards were last fetched; 999 asks for a fetch.
    float updateLeaderboardTimer = 999.0f;
    float updateTournLeaderboardTimer = 999.0f;
    // 0 off, 1 up to the next mini boss, 2 up to the next hauler or boss, 3 up to the next stage boss.
    int bossRushActive = 0;
    // The tournament button's badge may show.
    bool tournHudButtonShowNotif = true;
    // The last tank was called with the safe button: its gold is tripled instead of rolled.
    bool tankSpawnSafe = false;

    // ---- Spells HUD ----
    // The four HUD spell slots.
    SpellButton* spellButton1 = nullptr;
    SpellButton* spellButton2 = nullptr;
    SpellButton* spellButton3 = nullptr;
    SpellButton* spellButton4 = nullptr;
    // Each slot refreshed from the record (updPanel): after loading, equipping and loadouts.
    void updateSpellsPanel();
    // The slots' pictures by spell number: entry 0 is the empty slot's, 1 ... 12 the spells'.
    std::vector<std::string> listSpellSprites;
    static constexpr std::size_t kSpellSpriteCount = 13;
    // A slot's frame: black while empty or cooling down, cream while ready, green while active.
    std::string spellFrameBlack;
    std::string spellFrameCream;
    std::string spellFrameGreen;
    // Seconds a cast of spell 1..12 stays active, and the cooldown after it (whole seconds).
    static float getSpellActiveTime(int spellNum);
    static int getSpellDurationGlobalBonus();
    static float getSpellCooldownTime(int spellNum);
    static float getSpellCdGlobalBonus();

    // ---- Offline progress panel ----
    // The loading's offline progress fills and shows it over the running game, which it does not
    // pause; its OK button and the back key hide it (offGoldPanel, the dimmed backdrop, stands
    // with the panels the back key closes).
    engine::GameObject* offGoldPanelMain = nullptr;
    engine::Text* offGoldPanelTimeText = nullptr;
    engine::Text* offGoldPanelWavesText = nullptr;
    engine::Text* offGoldPanelGoldText = nullptr;
    engine::Text* offGoldPanelBlocksText = nullptr;  // the energy line
    engine::Text* offGoldPanelExpText = nullptr;
    // The seconds away of the last offline progress.
    int savedOfflineSecs = 0;
    // ---- end of offline progress panel ----

    // ---- Battlefield HUD and defeat ----
    // The defeat countdown: a wave enemy at the path's end shows the panel with 10 s; the game is
    // paused while it shows, and when it runs out the stage starts over (GameManager::doDefeat).
    static constexpr float kDefeatSeconds = 10.0f;
    engine::GameObject* defeatPanel = nullptr;
    engine::Text* defeatTimeText = nullptr;
    float defeatTimer = kDefeatSeconds;
    engine::Text* waveText = nullptr;
    engine::Text* hpText = nullptr;
    engine::Text* goldText = nullptr;
    engine::Text* secondaryResText = nullptr;
    engine::Text* gemsText = nullptr;
    // The HUD's buttons: the loadouts, play and pause buttons, and the hint arrow to play.
    engine::GameObject* loadoutsHudButton = nullptr;
    engine::GameObject* loadoutsPanel = nullptr;
    engine::GameObject* playHudButton = nullptr;
    engine::GameObject* pauseHudButton = nullptr;
    engine::GameObject* arrowToPlayButton = nullptr;
    // The frame step (see the .cpp for its order and stops): the defeat countdown, the back key,
    // the pause that follows the screens holding the game, and the boost timers.
    void update() override;
    // A pause a tutorial step set holds, whatever the screens show, until a step lifts it. Only
    // the tutorial's steps set and clear it, always together with the record's pause flag; any
    // other pause is derived from the screens every frame.
    bool tutorialPauseSet = false;
    void setTutorialPause(bool paused);
    // The wave number, the enemy health and the boss-rush button of the HUD's wave panel.
    void updateWavePanel();
    // The three resource counters of the HUD.
    void updateResPanel();
    // A tap on the defeat panel shortens the countdown to 1.5 s.
    void clickedDefeatMenu();
    // Play (true) or pause (false): swaps the two buttons, hides the hint arrow and sets the
    // living enemies walking or standing. The pause flag follows the play button on the next frame.
    void clickedPlayPauseButton(bool _play);

    // ---- Back key, quit and the panels the back key closes ----
    // The back key's table: the first shown panel of its list is closed (or its action runs);
    // with none shown, the quit panel opens. Nothing before the tutorial is done or while the
    // battery saver covers the screen.
    void doBackButton();
    // The quit panel's confirm button: a forced save, then the program ends.
    void quitGame();
    engine::GameObject* quitPanel = nullptr;
    engine::GameObject* batterySaverCover = nullptr;
    engine::GameObject* safeArea = nullptr;
    engine::GameObject* incompatibleVersionsCover = nullptr;
    engine::GameObject* prestigeWhiteBg = nullptr;
    engine::GameObject* prestigePanel = nullptr;
    engine::GameObject* bossRushPanel = nullptr;
    engine::GameObject* swarmPanel = nullptr;
    engine::GameObject* tankPanel = nullptr;
    engine::GameObject* techPanel = nullptr;
    engine::GameObject* tournMenu = nullptr;
    engine::GameObject* tournJoinConfirmPanel = nullptr;
    engine::GameObject* tournClaimRewardsPanel = nullptr;
    engine::GameObject* commanderDetailsMenu = nullptr;
    engine::GameObject* offGoldPanel = nullptr;
    engine::GameObject* eventPanel = nullptr;
    engine::GameObject* dailyPlayPanel = nullptr;
    engine::GameObject* videoAdPanel = nullptr;
    engine::GameObject* discordPanel = nullptr;
    engine::GameObject* privacyPanel = nullptr;
    engine::GameObject* ccpaPanel = nullptr;
    engine::GameObject* rateMePanel = nullptr;
    engine::GameObject* optionalUpdatePanel = nullptr;
    // ---- title data: the update panels ----
    // Each shows its desktop part on the desktop player and its mobile part elsewhere.
    engine::GameObject* optionalUpdatePanelSteamDesc = nullptr;
    engine::GameObject* optionalUpdatePanelSteamButton = nullptr;
    engine::GameObject* optionalUpdatePanelMobileDesc = nullptr;
    engine::GameObject* optionalUpdatePanelMobileButton = nullptr;
    engine::GameObject* forceUpdatePanel = nullptr;
    engine::GameObject* forceUpdatePanelSteam = nullptr;
    engine::GameObject* forceUpdatePanelMobile = nullptr;
    // Shows one of the two panels with the part of this platform; "Get Update" (the store
    // button, clickedOpenAppStore) only where there is a store page to open.
    void showUpdatePanel(bool forced);
    // ---- end of the update panels ----
    engine::GameObject* newTowerPanel = nullptr;
    engine::GameObject* newArtifactPanel = nullptr;
    engine::GameObject* newPrestigePanel = nullptr;
    engine::GameObject* rerollPrestigePanel = nullptr;
    engine::GameObject* rerollArtifactsPanel = nullptr;
    // The cloud-login cover: while it shows, the game is paused and nothing is saved.
    engine::GameObject* setCloudLoginCover = nullptr;

    // ---- Main menus ----
    // The six tabs' images (idle buttonBrown, open buttonBlue) and the six menus.
    engine::Image* mainMenuTowersImage = nullptr;
    engine::Image* mainMenuUpgradesImage = nullptr;
    engine::Image* mainMenuStoreImage = nullptr;
    engine::Image* mainMenuChallengesImage = nullptr;
    engine::Image* mainMenuLeaderboardsImage = nullptr;
    engine::Image* mainMenuSettingsImage = nullptr;
    engine::GameObject* towersMainMenu = nullptr;
    engine::GameObject* upgMainMenu = nullptr;
    engine::GameObject* storeMainMenu = nullptr;
    engine::GameObject* chalMainMenu = nullptr;
    engine::GameObject* leadMainMenu = nullptr;
    engine::GameObject* setMainMenu = nullptr;
    // The towers menu's sub-tabs (idle buttonNight, selected buttonBlue) and panels: 1 card decks,
    // 2 the tower list, 3 commanders.
    engine::Image* towersUnlockMenuButtonImage = nullptr;
    engine::Image* towersViewMenuButtonImage = nullptr;
    engine::Image* towersCommandersMenuButtonImage = nullptr;
    engine::GameObject* towersUnlockPanel = nullptr;
    engine::GameObject* towersViewPanel = nullptr;
    engine::GameObject* towersCommandersPanel = nullptr;
    // The towers menu was opened by a tap on an empty slot: its list builds onto that slot (and
    // the commanders' list onto an empty commander slot).
    bool isTowerBuildMenu = false;
    bool isCommanderBuildMenu = false;
    // The tower details panel (TowerDetailsPanel::openFor opens it for a tower).
    engine::GameObject* towerInfoPanel = nullptr;
    // ---- The other five menus (each panel is filled by its own screen; until then it is empty) ----
    // The commanders' list cells (bound by the commanders menu).
    std::vector<engine::GameObject*> commanderCells;
    // Upgrades: 1 spells, 2 artifacts, 3 research, 4 prestige perks, 5 tech tree, 6 tournament.
    engine::Image* upgSpellsButtonImage = nullptr;
    engine::Image* upgArtButtonImage = nullptr;
    engine::Image* upgResButtonImage = nullptr;
    engine::Image* upgPrestigeButtonImage = nullptr;
    engine::Image* upgTechButtonImage = nullptr;
    engine::Image* upgTournButtonImage = nullptr;
    engine::GameObject* upgSpellsPanel = nullptr;
    engine::GameObject* upgArtPanel = nullptr;
    engine::GameObject* upgResPanel = nullptr;
    engine::GameObject* upgPrestigePanel = nullptr;
    engine::GameObject* upgTechPanel = nullptr;
    engine::GameObject* upgTournPanel = nullptr;
    // Store: its one sub-tab, 2, the gem shop, and the gem shop's scroll view (the gem shortcut
    // brings it back to the top).
    engine::Image* storeGemsImage = nullptr;
    engine::GameObject* storeGemsPanel = nullptr;
    engine::ScrollRect* storeGemsScroll = nullptr;
    // Challenges: 1 achievements, 2 daily missions, 3 leaderboard icons, 4 leaderboard titles,
    // 5 statistics (chalStatsPanel above); the achievement cells and the tab's badges.
    engine::Image* chalAchImage = nullptr;
    engine::Image* chalMissionsImage = nullptr;
    engine::Image* chalLbIconsImage = nullptr;
    engine::Image* chalLbTitlesImage = nullptr;
    engine::Image* chalStatsImage = nullptr;
    engine::GameObject* chalAchPanel = nullptr;
    engine::GameObject* chalMissionsPanel = nullptr;
    engine::GameObject* chalLbIconsPanel = nullptr;
    engine::GameObject* chalLbTitlesPanel = nullptr;
    std::vector<engine::GameObject*> listAchCells;
    engine::GameObject* chalNotifIcon = nullptr;
    engine::GameObject* chalAchNotifIcon = nullptr;
    engine::GameObject* chalMisNotifIcon = nullptr;
    // ---- daily missions and achievements ----
    // Shows or hides the achievements or the missions badge, then the challenges tab's badge while
    // either is shown; a badge is written only when its state changes, and nothing happens without
    // a main screen or with the badge unbound.
    static void setChallengeBadge(engine::GameObject* UIManager::*badge, bool shown);
    // listAchCells, when the scene gives it, holds one cell for each of the 20 ladders.
    void checkConfigured(engine::SceneBinding& binding) override;
    // The icons of the mission cells, the third star colour of the ladders, and the toasts' daily
    // and pet-perk icons.
    std::string starGreen;
    std::string dailyFlatSprite;
    std::string petPerksSprite;
    std::string timePlayedSprite;
    std::string prestigeSprite;
    std::string enemyKillsSprite;
    std::string resHaulerSprite;
    std::string bossSprite;
    std::string swarmSprite;
    std::string tankSprite;
    std::string skillsSprite;
    // ---- end of daily missions and achievements ----
    // ---- commander menus ----
    // The currency icons of the debuff and special commanders' level-ups.
    std::string resPrestigePtsSprite;
    std::string resTechPtsSprite;
    // ---- end of commander menus ----
    // The leaderboards' flair row: 1 icons, 2 titles, 3 backgrounds, and the pictures each id
    // shows (index = id).
    engine::Image* lbIconsImage = nullptr;
    engine::Image* lbTitlesImage = nullptr;
    engine::Image* lbBackgroundsImage = nullptr;
    engine::GameObject* lbIconsPanel = nullptr;
    engine::GameObject* lbTitlesPanel = nullptr;
    engine::GameObject* lbBackgroundsPanel = nullptr;
    std::vector<std::string> lbIcons;
    std::vector<std::string> lbTitles;
    std::vector<std::string> lbBackgrounds;
    // ---- leaderboards ----
    // The rankings under the flair row; hidden while a flair panel lies over them, so that coming
    // back shows them afresh.
    engine::GameObject* lbRankingsPanel = nullptr;
    // The one icons view and the one titles view: they move into the panel that shows them, the
    // leaderboards' flair panel or the challenges' sub-tab.
    engine::GameObject* lbIconsView = nullptr;
    engine::GameObject* lbTitlesView = nullptr;
    // ---- end of leaderboards ----
    // Settings: 1 settings, 2 cloud, 3 the FAQ, 4 the change log; the FAQ's scrolled content and
    // its pets heading.
    engine::Image* setSettingsImage = nullptr;
    engine::Image* setCloudImage = nullptr;
    engine::Image* setFaqImage = nullptr;
    engine::Image* setChangeLogImage = nullptr;
    engine::GameObject* setSettingsPanel = nullptr;
    engine::GameObject* setCloudPanel = nullptr;
    engine::GameObject* setFaqPanel = nullptr;
    engine::GameObject* setChangeLogPanel = nullptr;
    engine::GameObject* rectFaqContent = nullptr;
    engine::GameObject* rectFaqScrollToPets = nullptr;
    // The prompt to read the FAQ (shown after the second prestige).
    engine::GameObject* faqPrompt = nullptr;
    // Where the FAQ explains offline progress: its heading's top, below the content's top.
    static constexpr float kFaqOfflineTop = 3860.0f;

    // 1 towers, 2 upgrades, 3 store, 4 challenges, 5 leaderboards, 6 settings: a tab toggles its
    // menu; any other number closes every menu.
    void clickedMainMenuButton(int menuNum);
    // Closes every main menu and the panels opened over them.
    void exitMainMenu();
    // Each shows the panel of that number in its menu; any other number leaves them all hidden.
    void clickedSubTabTowers(int menuNum);
    void clickedSubTabUpgrades(int menuNum);
    void clickedSubTabStore(int menuNum);
    void clickedSubTabChallenges(int menuNum);
    void clickedSubTabSettings(int menuNum);
    void clickedSubTabLbFlair(int menuNum);
    // The close buttons of panels.
    void clickedExitButton(engine::GameObject* objToClose);
    // The shortcuts: each ends with its menu open on its tab, whether or not it was open.
    // The FAQ prompt's button.
    void openFaqMenu();
    // The offline-progress panel's question mark: the FAQ at its offline-progress section.
    void offlineExplainedButton();
    // The plus beside the gem counter: the gem shop, scrolled to its top.
    void clickedResPlusButton();
    // A card deck result's cell: that tower's details, once the tutorial is done.
    void clickedPackTowerInfoButton(Tower* tower);
    // The HUD's loadouts button.
    void clickedLayoutsButton();

    // ---- The selection's layout ----
    // The rects that rise over the selection's panel on narrow screens, and where they started.
    engine::GameObject* rectPlayButton = nullptr;
    engine::GameObject* rectPauseButton = nullptr;
    engine::GameObject* rectLoadoutsButton = nullptr;
    engine::GameObject* rectSpellsPanel = nullptr;
    engine::GameObject* rectVideoAdButton = nullptr;
    engine::GameObject* rectVideoAdIcon = nullptr;
    engine::Vec2 initPosPlayButton;
    engine::Vec2 initPosPauseButton;
    engine::Vec2 initPosLoadoutsButton;
    engine::Vec2 initPosSpellsPanel;
    engine::Vec2 initPosVideoAdButton;
    // Raises the HUD buttons while the level-up panel shows on a narrow window, and lowers them
    // back.
    void moveRectsSelectedTower(bool moveUp);

    // ---- Tutorial ----
    // The current tutorial step; empty until the first step.
    std::string tutStep;
    // While above 0 the shown text panel takes no taps; the frame step counts it down.
    float tutWaitToClickTimer = 0.0f;
    static constexpr float kTutorialClickLockSeconds = 1.0f;
    // The tutorial's objects: their root, then each step's panels, hints, arrows and glows. The
    // seven text panels are buttons that call doTutorial with the next step.
    engine::GameObject* tutParent = nullptr;
    engine::GameObject* tutWelcomePanel = nullptr;
    engine::GameObject* tutIntroPanel = nullptr;
    engine::GameObject* tutPlaceTowerPanel1 = nullptr;
    engine::GameObject* tutPlaceTowerArrow1 = nullptr;
    engine::GameObject* tutPlaceTowerGlow1 = nullptr;
    engine::GameObject* tutBuildTowerPanel1 = nullptr;
    engine::GameObject* tutBuildTowerArrow1 = nullptr;
    engine::GameObject* tutSpawnEnemiesPanel = nullptr;
    engine::GameObject* tutUpgradeTower1 = nullptr;
    engine::GameObject* tutUpgradeTower2 = nullptr;
    engine::GameObject* tutUpgradeTowerArrow2 = nullptr;
    engine::GameObject* tutUnlockTowers1 = nullptr;
    engine::GameObject* tutUnlockTowersArrow1 = nullptr;
    engine::GameObject* tutUnlockTowers2 = nullptr;
    engine::GameObject* tutUnlockTowersArrow2 = nullptr;
    engine::GameObject* tutUnlockTowers4 = nullptr;
    engine::GameObject* tutUnlockTowersArrow4 = nullptr;
    engine::GameObject* tutPlaceTowerPanel2 = nullptr;
    engine::GameObject* tutPlaceTowerArrow2 = nullptr;
    engine::GameObject* tutPlaceTowerGlow2 = nullptr;
    engine::GameObject* tutBuildTowerPanel2 = nullptr;
    engine::GameObject* tutBuildTowerArrow2 = nullptr;
    engine::GameObject* tutAuraEffects = nullptr;
    engine::GameObject* tutTowerSkills = nullptr;
    engine::GameObject* tutFinalTips = nullptr;
    engine::GameObject* tutBeginGame = nullptr;
    // The seven text panels, in the order of their steps.
    static const std::array<engine::GameObject* UIManager::*, 7> kTutorialTextPanels;
    // Stores the step and performs it: what it hides and shows, the click lock and the pause.
    // The last step, "end tutorial", ends the tutorial and saves. Any other text is only stored.
    void doTutorial(std::string_view step);
    // The HUD buttons a new player starts without and the end of the tutorial brings back
    // (unbound until their screens exist): the activities, boss rush, spells and video ad.
    engine::GameObject* swarmHudButton = nullptr;
    engine::GameObject* tankHudButton = nullptr;
    engine::GameObject* techHudButton = nullptr;
    engine::GameObject* tournHudButton = nullptr;
    engine::GameObject* spellsPanel = nullptr;
    engine::GameObject* videoAdButton = nullptr;
    // A new player's start: the intro over a hidden board, the HUD without the buttons above, the
    // play and pause buttons and the gem shortcut, the tutorial's root shown and its first step.
    void startNewPlayerScreens();

    // ---- Button and frame sprites ----
    std::string buttonBrown;
    std::string buttonCream;
    std::string buttonBlue;
    std::string buttonNight;
    std::string buttonGreen;
    std::string buttonOrange;
    std::string buttonYellow;
    std::string buttonRed;
    std::string buttonGrey;
    std::string buttonBlack;
    std::string frameCream;
    std::string frameBlack;

    // ---- Prestige menu, map perks and boss rush ----
    // The maps a prestige can start (index = map number), and the random cell after them.
    static constexpr int kMapCount = 6;
    static constexpr int kRandomMapCell = kMapCount;
    // The next run's map and perks, from the confirmation to GameManager::doPrestige.
    int newMapNum = 0;
    std::string newMapPerk1;
    std::string newMapPerk2;
    std::string newMapPerk3;
    // The white-out: it runs kPrestigeWhiteOutSeconds of real time, then the prestige.
    static constexpr float kPrestigeWhiteOutSeconds = 5.0f;
    bool isPrestiging = false;
    float prestigeTimer = 0.0f;
    // The prestige panel was opened to join a tournament; cleared when it closes or the prestige runs.
    bool tournDoJoin = false;
    // The HUD's prestige button (prestigeHudButtonNotif is its badge).
    engine::Button* prestigeHudButton = nullptr;
    engine::Image* prestigeHudButtonIcon = nullptr;
    engine::Text* prestigeHudButtonText = nullptr;
    // The prestige panel: the rewards line, the seven map cells (the seventh the random map) with
    // their checks, the six maps' perk lines and the prestige button.
    engine::Text* prestigePanelRewardsText = nullptr;
    engine::Button* prestigePanelPrestigeButton = nullptr;
    engine::Text* prestigePanelPrestigeButtonText = nullptr;
    std::array<engine::Image*, kMapCount + 1> prestigeMapCells{};
    std::array<engine::GameObject*, kMapCount + 1> prestigeMapChecks{};
    std::array<engine::Text*, kMapCount> prestigeMapPerkTexts{};
    // The white-out's title and its three perk lines.
    engine::Text* prestigeWhiteBgText = nullptr;
    std::array<engine::Text*, 3> prestigePerkTexts{};
    std::array<engine::Image*, 3> prestigePerkIcons{};
    // The space background: its planets and the looks they draw from (at least one per planet).
    std::vector<engine::SpriteRenderer*> listPlanets;
    std::vector<std::string> listPlanetImages;
    std::string waveSprite;
    // ---- prestige perks ----
    // The icon of the map perks, shown with the 'Divergent' title's notice.
    std::string mapPerkSprite;
    // The reroll confirmation's question.
    engine::Text* rerollPrestigePanelDesc = nullptr;
    // ---- end of prestige perks ----

    // The HUD button: "W." and the requirement, dimmed, until the run reaches it, then "Ready!".
    void updPrestigeButton();
    // Shows the prestige panel and redraws it.
    void openPrestigeMenu();
    // A map cell 0..6 (6 the random map): picked, then the panel redrawn.
    void prestigeClickedMapCell(int num);
    // The panel's prestige button: the next map and perks are chosen and the white-out starts.
    void doPrestige();
    // Closes the panel and cancels a pending tournament join.
    void exitPrestigeMenu();
    // The display line of a map perk; "N/A" for an unknown id.
    static std::string getMapPerkText(std::string_view perk);
    // One perk line of the white-out: shown with its text and icon, or hidden for "".
    void getPrestigePerkInfo(const std::string& perk, engine::Text* text, engine::Image* image);
    // New looks and places for the planets, no two alike.
    void updSpaceBg();

    // The boss-rush button, panel and modes 1..3.
    engine::Image* bossRushImage = nullptr;
    engine::Image* bossRushImageIcon = nullptr;
    engine::GameObject* bossRushActiveCheck = nullptr;
    engine::Text* bossRushText = nullptr;
    engine::Text* bossRushPanelDesc = nullptr;
    std::array<engine::GameObject*, 3> bossRushActiveBgs{};
    std::array<engine::Button*, 3> bossRushActiveButtons{};
    std::array<engine::Text*, 3> bossRushActiveTexts{};
    void clickedBossRushButton();
    void openBossRushPanel();
    // Mode num 1..3 on, or off when it is the running one.
    void activateBossRush(int num);
    // The boss-rush part of updateWavePanel.
    void updBossRushButton();
    // ---- end of prestige menu, map perks and boss rush ----
    // ---- Tower details ----
    // The evolution stars: not reached, and reached.
    std::string starBlack;
    std::string starYellow;
    // ---- end of tower details ----

    // ---- special-enemy activities ----
    // The three looks of a HUD button: dimmed (half-transparent, grey text), ready (yellow text),
    // running (green text). The prestige button shares them.
    enum class HudLook { Dimmed, Ready, Running };
    void paintHudButton(engine::UiGraphic* background, engine::UiGraphic* icon, engine::Text* text, HudLook look,
                        const std::string& label);
    // The tank's reduction price for level L: 1e8 gold times 10, 9, ..., 2 and then 2 per level;
    // past a double's range it is the game's stand-in for an endless value.
    static double tankReductionCost(int level);
    // The necromancer's reduction price in energy for level L.
    static int techReductionCost(int level);
    // The necromancer's price after one more call at `cost`.
    static int nextTechEnemyCost(int cost);
    // The peasant mob, the tank swordsman and the necromancer: HUD buttons, panels and starts.
    // Starts and reductions check again what their button showed and otherwise only redraw.
    void updSwarmEnemyButton();
    void updTankEnemyButton();
    void updTechEnemyButton();
    void openSwarmEnemyMenu();
    void openTankEnemyMenu();
    void openTechEnemyMenu();
    void doSwarmEnemy();
    void doTankEnemy(bool safeSpawn);
    void doTechEnemy();
    void upgTankHpReduction();
    void upgTechHpReduction();
    // What the bright start and reduction buttons promise, checked again at the click.
    bool canStartTank() const;
    bool canCutTankHp() const;
    bool canStartTech() const;
    bool canCutTechHp() const;
    // The activity HUD buttons and panels: scene objects (the HUD buttons above are the objects).
    engine::Image* swarmHudButtonIcon = nullptr;
    engine::Text* swarmHudButtonText = nullptr;
    engine::Text* swarmPanelTimeDesc = nullptr;
    engine::Text* swarmPanelGoldText = nullptr;
    engine::Button* swarmPanelButton = nullptr;
    engine::Text* swarmPanelButtonText = nullptr;
    engine::Image* tankHudButtonIcon = nullptr;
    engine::Text* tankHudButtonText = nullptr;
    engine::Text* tankPanelHpText = nullptr;
    engine::Slider* tankPanelHpSlider = nullptr;
    engine::GameObject* tankPanelHpReductionPanel = nullptr;
    engine::GameObject* tankPanelRect = nullptr;
    engine::Image* tankPanelHpReductionFrameSprite = nullptr;
    engine::Text* tankPanelHpReductionLevel = nullptr;
    engine::Button* tankPanelHpReductionButton = nullptr;
    engine::Image* tankPanelHpReductionButtonIcon = nullptr;
    engine::Text* tankPanelHpReductionButtonText = nullptr;
    engine::GameObject* tankPanelHpReductionMaxCover = nullptr;
    engine::Text* tankPanelGoldText = nullptr;
    engine::Text* tankPanelBlocksText = nullptr;
    engine::Text* tankPanelGemsText = nullptr;
    engine::Button* tankPanelButton = nullptr;
    engine::Text* tankPanelButtonText = nullptr;
    engine::Button* tankSpawnSafeButton = nullptr;
    engine::Button* tankSpawnGambleButton = nullptr;
    engine::Image* techHudButtonIcon = nullptr;
    engine::Text* techHudButtonText = nullptr;
    engine::Text* techPanelResetTime = nullptr;
    engine::Text* techPanelHpText = nullptr;
    engine::Slider* techPanelHpSlider = nullptr;
    engine::GameObject* techPanelHpReductionPanel = nullptr;
    engine::GameObject* techPanelRect = nullptr;
    engine::Image* techPanelHpReductionFrameSprite = nullptr;
    engine::Text* techPanelHpReductionLevel = nullptr;
    engine::Button* techPanelHpReductionButton = nullptr;
    engine::Image* techPanelHpReductionButtonIcon = nullptr;
    engine::Text* techPanelHpReductionButtonText = nullptr;
    engine::GameObject* techPanelHpReductionMaxCover = nullptr;
    engine::Text* techPanelScrollsText = nullptr;
    engine::Button* techPanelButton = nullptr;
    engine::Image* techPanelButtonImage = nullptr;
    engine::Text* techPanelButtonText = nullptr;
    engine::GameObject* techPanelButtonCover = nullptr;
    engine::Text* techPanelButtonCoverText = nullptr;
    // ---- end of special-enemy activities ----

    // ---- tournament screen ----
    // The HUD button by the tournament status: the countdown to the next day, "Join!", the time
    // left, or "Claim!" with its badge while the badge may show.
    void updTournButton();
    // Shows the tournament screen (it fetches as it opens) and clears the button's badge.
    void openTournMenu();
    engine::Image* tournHudButtonIcon = nullptr;
    engine::Text* tournHudButtonText = nullptr;
    engine::GameObject* tournHudButtonNotif = nullptr;
    // The 'Champion' title's toast icon.
    std::string starFlatSprite;
    // ---- end of tournament screen ----
    // ---- the bonus button (video-ad bonus) ----
    // The bonus kinds in their rotation order; the record's videoAdRotation is the next one.
    static constexpr int kVideoAdRewardCount = 7;
    static constexpr float kVideoAdCooldownSeconds = 300.0f;
    static constexpr float kVideoAdBoostSeconds = 240.0f;
    // Seconds until the button offers the next bonus; the frame step counts it down.
    float videoAdTimer = kVideoAdCooldownSeconds;
    // The bonus being granted (0 ... 6), its amount (boost seconds, energy or gems; gold) and icon.
    int videoAdRewardNum = 0;
    int videoAdRewardAmtInt = 0;
    double videoAdRewardAmtDouble = 0.0;
    std::string videoAdRewardSprite;
    // The HUD button: its image, icon, badges, time text and dot.
    engine::Image* videoAdButtonImage = nullptr;
    engine::Image* videoAdIcon = nullptr;
    engine::Image* videoAdIcon2x = nullptr;
    engine::Image* videoAdIconPlus = nullptr;
    engine::Text* videoAdIconTimeText = nullptr;
    engine::GameObject* videoAdNotif = nullptr;
    // The panel: the reward view (what was prepared) and the completion view with the progress
    // towards the next permanent damage step.
    engine::Image* videoAdWatchPanelRewardIcon = nullptr;
    engine::Text* videoAdWatchPanelRewardText = nullptr;
    engine::GameObject* videoAdCompletePanel = nullptr;
    engine::Image* videoAdCompletePanelRewardIcon = nullptr;
    engine::Text* videoAdCompletePanelRewardText = nullptr;
    engine::Text* videoAdCompleteCurrBonus = nullptr;
    engine::GameObject* videoAdCompleteNoMilestonePanel = nullptr;
    engine::Text* videoAdCompleteNoMilestoneDesc = nullptr;
    engine::Text* videoAdCompleteNoMilestoneSliderText = nullptr;
    engine::Slider* videoAdCompleteNoMilestoneSlider = nullptr;
    engine::GameObject* videoAdCompleteYesMilestonePanel = nullptr;
    engine::Text* videoAdCompleteYesMilestoneDesc = nullptr;
    std::string expSprite;
    // What the button shows: a boost running (not clickable), the cooldown (not clickable), or
    // the bonus ready. The redraw shows it and a click checks it again.
    enum class VideoAdPhase { Boost, Cooldown, Ready };
    struct VideoAdButtonState {
        VideoAdPhase phase;
        int secondsLeft;  // of the boost or the cooldown, whole seconds
        int iconRule;     // the icon rule that holds, -1 for none
        bool operator==(const VideoAdButtonState&) const = default;
    };
    VideoAdButtonState videoAdButtonState() const;
    // The button: prepares the bonus of the rotation and grants it at once, while it is ready;
    // otherwise the panel hides and nothing is granted.
    void openVideoAdMenu();
    // Grants the prepared bonus once; with none prepared it warns and changes nothing, so a late
    // reward answer can never grant a bonus twice.
    void completedVideoAd();
    // Redraws the HUD button from the rotation, the boosts and the cooldown.
    void updVideoAdButton();
    // ---- end of the bonus button ----

    // ---- daily reward and events ----
    // The daily reward's multiplier x1 ... x10 by claims so far, and the claims to its next step
    // (none at the top).
    struct DailyPlayStep {
        int multiplier;
        std::optional<int> claimsToNext;
    };
    static DailyPlayStep dailyPlayStep(int claims);
    // What the panel offers and the claim pays.
    double dailyGold = 0.0;
    int dailyEnergy = 0;
    int dailyGems = 0;
    engine::Text* dailyPlayGoldText = nullptr;
    engine::Text* dailyPlayBlocksText = nullptr;
    engine::Text* dailyPlayGemsText = nullptr;
    engine::Text* dailyPlayMultText = nullptr;
    engine::GameObject* rectDailyPlayButton = nullptr;
    // The event button and both views of its panel, each a status text and three bonus lines.
    engine::Text* eventButtonText = nullptr;
    engine::GameObject* eventPanelActive = nullptr;
    engine::GameObject* eventPanelInactive = nullptr;
    engine::Text* eventPanelActiveStatus = nullptr;
    engine::Text* eventPanelInactiveStatus = nullptr;
    engine::Image* eventPanelActiveBonusImage1 = nullptr;
    engine::Image* eventPanelActiveBonusImage2 = nullptr;
    engine::Image* eventPanelActiveBonusImage3 = nullptr;
    engine::Text* eventPanelActiveBonusText1 = nullptr;
    engine::Text* eventPanelActiveBonusText2 = nullptr;
    engine::Text* eventPanelActiveBonusText3 = nullptr;
    engine::Image* eventPanelInactiveBonusImage1 = nullptr;
    engine::Image* eventPanelInactiveBonusImage2 = nullptr;
    engine::Image* eventPanelInactiveBonusImage3 = nullptr;
    engine::Text* eventPanelInactiveBonusText1 = nullptr;
    engine::Text* eventPanelInactiveBonusText2 = nullptr;
    engine::Text* eventPanelInactiveBonusText3 = nullptr;
    std::string cyclopsIcon;
    std::string skillsIcon;
    std::string cooldownIcon;
    void openDailyPlayMenu();
    // Pays what the panel offered, once a day of the backend's clock; a stale click (offline, or
    // before the next claim time) only hides the panel.
    void claimDailyPlay();
    // Stacks the daily button below the event button when both show.
    void updPromoRectPos();
    void updEventButtonText();
    void openEventPanel();
    // The event countdown: to midnight after the last day while active, else to the first day.
    std::string eventCountdownText() const;
    // ---- end of daily reward and events ----
    // ---- settings and the battery saver ----
    // The frame on which the battery saver closed: the Escape that closed it is not a back key.
    std::int64_t batterySaverClosedFrame = -1;
    // The enemy health the HUD's wave panel shows: never below 1 and never infinite.
    static double shownEnemyHp();
    // ---- end of settings and the battery saver ----

    // Whether the tutorial is still running (a new player before its end).
    bool tutorialRunning() const;
    // ---- privacy panel at the loading and the tutorial's end ----
    // Shows the privacy panel to a player past the tutorial who has not accepted it yet, never on
    // the desktop player.
    void showPrivacyPanelWhenDue();
    // ---- end of privacy panel at the loading and the tutorial's end ----

    // ---- outside links, privacy and review ----
    // The pages the game can open; Store is the store page of the running platform, Community
    // the remote configuration's community link.
    enum class OutsidePage { Guide, Wiki, Terms, Privacy, Store, Community };
    // The page's address here; empty when there is none (its button is hidden).
    static std::string outsidePageAddress(OutsidePage page);
    // Hands the page to the platform's link opener, which refuses what is no page.
    static void openOutsidePage(OutsidePage page);
    // The prompts of the prestige that lead somewhere on this platform: the rate prompt needs a
    // store page on the desktop (the phones ask their own review service), the community prompt
    // the link. One that leads nowhere counts as one that may no longer appear.
    static bool rateMePanelLeadsSomewhere();
    static bool discordPanelLeadsSomewhere();
    // The community prompt's buttons: 1 join, 2 the check that stops it from coming back.
    void clickedDiscordButton(int _num);
    void clickedGuideButton();
    void clickedWikiButton();
    // 0 the terms, 1 the privacy policy, 2 the opt-out panel, 3 the acceptance check, 4 accept.
    void clickedPrivacyButton(int _num);
    // The opt-out panel's check: the player's choice, kept with the next save.
    void clickedCCPACheck();
    // The store page of this platform; the optional update panel closes after it.
    void clickedOpenAppStore();
    // The rate prompt with this platform's description, and its rate button.
    void openRateMePanel();
    void showPlatformRatePanel();
    engine::GameObject* discordPanelCheck = nullptr;
    engine::GameObject* privacyCheck = nullptr;
    engine::GameObject* privacyCover = nullptr;
    engine::GameObject* ccpaPanelCheck = nullptr;
    engine::GameObject* rateMePanelDescSteam = nullptr;
    engine::GameObject* rateMePanelDescMobile = nullptr;
    // The privacy panel's acceptance check is ticked (not saved).
    bool privacyShowCheck = false;
    // ---- end of outside links, privacy and review ----

private:
    // The health line and reduction row the tank's and the necromancer's panels share.
    struct SpecialEnemyHealthRow;
    void drawSpecialEnemyHealth(const SpecialEnemyHealthRow& row);
    // The sprite field of that scene name, or nullptr.
    std::string* spriteField(std::string_view fieldName);
    const std::string* spriteField(std::string_view fieldName) const;
    // Binds the scene object, component or list the key names; false when it names none.
    bool configureSceneField(const std::string& key, const nlohmann::json& value, engine::SceneBinding& binding);
    bool configurePrestigeField(const std::string& key, const nlohmann::json& value, engine::SceneBinding& binding);
    // The start positions are taken once, before the first move.
    void captureInitPositions();
    bool initPositionsCaptured = false;
    // The frame step's stops, in their order.
    bool runDefeatCountdown(float dt);
    bool runPrestigeWhiteOut(float dt);
    void derivePause();
    void runBoostTimers(float dt);
    // ---- the bonus button ----
    void runVideoAdCooldown(float dt);
    // The bonus being prepared and not yet granted.
    bool videoAdRewardPending = false;
    // The button as last drawn, so the frame step redraws it only when what it shows changes.
    std::optional<VideoAdButtonState> videoAdButtonDrawn;
    // ---- end of the bonus button ----
    // Shows sub-tab `subTabNum` of main menu `menuNum` (1..6), as far as the tutorial lets it.
    void selectSubTab(int menuNum, int subTabNum);
    // Opens the menu unless it is open, then the tab; whether the menu is shown after.
    bool openMenuOnTab(int menuNum, int subTabNum);
    // The tutorial: the click lock's countdown (frame step 2), a step's pause and its lifting
    // (enemies stand or walk with it), and the end's seven steps.
    void runTutorialClickLock(float dt);
    void pauseForTutorial(bool paused);
    void endTutorial();
};
