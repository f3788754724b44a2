#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class SpellButton;

namespace engine {
class Button;
class GameObject;
class Text;
class UiGraphic;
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

    // ---- Notifications, badges and buttons the rules post through ----
    // One toast of the three-slot notification stack; slot 0 holds the newest.
    struct NotifSlot {
        std::string desc;
        std::string icon;
        std::string bonusText;
        float hideAfterTime = 0.0f;  // real seconds until the slot hides itself
        bool shown = false;
    };
    static constexpr float kNotifSeconds = 8.0f;
    std::array<NotifSlot, 3> notifSlots;
    // Posts a toast: older toasts move up one slot, the oldest of three is dropped, and the first
    // hidden slot is shown.
    void doNotification(const std::string& desc, const std::string& icon, const std::string& bonusText);
    // doNotification on the scene's main screen with one of its sprites; nothing in a scene without
    // one (the record also runs in headless tools and record tests).
    static void notifyOnScreen(const std::string& desc, std::string UIManager::*icon, const std::string& bonusText);
    // The desktop build's platform-achievement hook: this game has no achievement service there,
    // so it does nothing; the record's flags remember what was granted.
    void doSteamAch(const std::string& achievement);
    // Makes the button interactable and each given graphic white.
    void enableButton(engine::Button* button, engine::UiGraphic* icon = nullptr, engine::UiGraphic* text1 = nullptr,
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
    // Seconds left of the video-ad boosts: game speed +1, and gold and kill experience doubled.
    float videoAdSpeedBoostTimer = 0.0f;
    float videoAdGoldBoostTimer = 0.0f;
    float videoAdExpBoostTimer = 0.0f;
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
    // Seconds a cast of spell 1..12 stays active, and the cooldown after it (whole seconds).
    static float getSpellActiveTime(int spellNum);
    static int getSpellDurationGlobalBonus();
    static float getSpellCooldownTime(int spellNum);
    static float getSpellCdGlobalBonus();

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
    // The defeat countdown and the pause that follows the screens holding the game.
    void update() override;
    // A pause a tutorial step set holds, whatever the screens show, until a step lifts it. Only
    // the tutorial's steps set and clear it, always together with the record's pause flag; any
    // other pause (the defeat countdown) is derived from the screens every frame.
    bool tutorialPauseSet = false;
    void setTutorialPause(bool paused);
    // The wave number and the enemy health of the HUD's wave panel (the boss-rush button joins
    // with the boss-rush menu).
    void updateWavePanel();
    // The three resource counters of the HUD.
    void updateResPanel();
    // A tap on the defeat panel shortens the countdown to 1.5 s.
    void clickedDefeatMenu();

    // ---- Main menus, the selection's layout and the tutorial step ----
    // The towers menu was opened by a tap on an empty slot: its list builds onto that slot.
    bool isTowerBuildMenu = false;
    // The tower details panel (unbound until the details are built).
    engine::GameObject* towerInfoPanel = nullptr;
    void clickedMainMenuButton(int menuNum);
    void exitMainMenu();
    void clickedSubTabTowers(int menuNum);
    void clickedExitButton(engine::GameObject* objToClose);
    // Raises the HUD buttons while the level-up panel shows on a narrow window, and lowers them
    // back.
    void moveRectsSelectedTower(bool moveUp);
    // Places the toast stack above whatever the bottom of the screen shows.
    void updNotifPanelPos();
    // The current tutorial step; empty until the first step.
    std::string tutStep;
    void doTutorial(std::string_view step);

private:
    // The sprite field of that scene name, or nullptr.
    std::string* spriteField(std::string_view fieldName);
    const std::string* spriteField(std::string_view fieldName) const;
    // Binds a HUD text or panel named by the scene; false when the key names none of them.
    bool configureHudObject(const std::string& key, const nlohmann::json& value, engine::SceneBinding& binding);
};
