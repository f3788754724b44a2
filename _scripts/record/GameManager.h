#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "_scripts/record/LeaderboardTitles.h"
#include "_scripts/online/LeaderboardFlair.h"
#include "engine/core/Component.h"
#include "platform/Culture.h"
#include "platform/backend/BackendTypes.h"

class Commander;
class Pet;
namespace platform {
class GameBackend;
}

// The game record: every currency, upgrade level, counter, setting and date of the player lives in
// its public fields, and the rest of the game reads and writes them directly. The fields and their
// new-game values are listed once, in GameManagerFields.inc; the saved ones form the record's JSON.
class GameManager : public engine::Component {
public:
    // The record of the running scene; a record created later replaces an earlier one.
    static GameManager* Instance;

    ~GameManager() override;
    void awake() override;

    // Dates and numbers of the record are written and read with this culture.
    const platform::Culture* enUS = &platform::Culture::enUS();

#define RECORD_FIELDS "_scripts/record/GameManagerFields.inc"
#include "_scripts/record/RecordFields.inc"

    // The JSON of the saved fields, in declaration order, without white space.
    std::string saveData();
    // Overwrites the saved fields whose keys are present; every other field keeps its value, and
    // an empty text changes nothing. False, with the reason in `error`, when the text is not a JSON
    // object (nothing is changed then).
    bool loadData(std::string_view loadData, std::string* error = nullptr);
    // A version text as one comparable number: every '.' after the first is dropped and the first
    // becomes ',', parsed as en-US whatever the running culture, so "6.8" gives 68 and "1.2.3" 123.
    // Only digits and dots, with blanks around, make a version; any other text gives 0.
    static double VersionToDouble(std::string_view version);
    // The same, nullopt for a text that is no version.
    static std::optional<double> parseVersion(std::string_view version);

    // ---- Frame driver and waves ----
    // Energy never leaves 0 ... 1,500,000,000; the wave number never passes 20,999.
    static constexpr int kEnergyCeiling = 1500000000;
    static constexpr int kWaveCap = 20999;

    void update() override;
    // One frame of real time (the engine's frame time, or a long frame a test or the offline
    // simulation hands in): the polls, the energy clamp and, unless paused, play time, the
    // once-per-second block and the spell timers in game time.
    void frameStep(float realDeltaSeconds);
    // Real seconds between two pushes of the statistics: 300 in a tournament, else 600, twice as
    // long while the player is idle.
    float getStatisticsPushPeriod() const;
    // Asks the backend for the time; its answer runs the daily checks, and with `loadScene` ends
    // the loading (finishLoadingScene). Offline, a loading finishes at once.
    void checkTimes(bool loadScene);
    // tournStatus 0 ... 5 and tournActive from today, the tournament day and the day joined.
    void checkTournStatus();
    // The date of currTime is still the tournament day of the title data.
    bool tournamentDayRuns() const;
    // eventActive and the event button from today and the event window; a change recalculates.
    void checkEventStatus();
    // Real seconds between two server-time requests while playing.
    static constexpr float kServerTimeSeconds = 90.0f;
    // gameSpeed from the bonus sum and the player's slider, then the Speed Demon check.
    void setGameSpeed();
    // 1 + useBonusAmt x (the sum of every game-speed bonus), in single precision.
    float getGameSpeedBonus(float useBonusAmt);
    // The full recalculation after a change that touches towers, pets, rewards and speed.
    void updEverything();
    // The tower slots, commander slots and enemy path of onMapNum; another number changes nothing.
    void setMapPlacementsPath();
    // Casts an equipped spell through its first HUD slot; with bossOnly only while this wave's
    // mini boss or stage boss walks the game area.
    void doAutoCast(int spellNum, bool bossOnly);
    // Adds (or with a negative amount takes) energy in 64 bits and clamps the sum to
    // 0 ... kEnergyCeiling, so no addition can wrap the 32-bit balance.
    void addEnergy(std::int64_t amount);

    // Counts the wave (several during a boss rush), grows the enemy health, ends a finished boss
    // rush, recomputes the kill rewards and, unless offline, redraws the wave panel and releases
    // the next wave.
    void completedWave(bool offlineProgress);
    // After the defeat countdown: the boss rush ends, the wave's enemies are parked and the
    // stage's first wave is released again.
    void doDefeat();
    // How many waves one completion counts in boss-rush mode 0 ... 3 from wave waveNum.
    static int bossRushWaveCount(int mode, int waveNum);
    // The enemy health of wave newWaveNum after previousHp; never the same or less.
    static double nextBaseEnemyHp(int newWaveNum, double previousHp);

    // A desktop platform achievement, sent once when its counter passes `above`.
    struct DesktopAchievement {
        int above;
        const char* id;
        bool GameManager::*sent;
    };
    // On the desktop build: every achievement that `value` passes and that was not sent yet.
    void sendDesktopAchievements(std::span<const DesktopAchievement> achievements, int value);

private:
    void runOncePerSecond();
    void runSpellTimers(float gameDelta);
    void endSpellEffect(int spellNum);
    bool isSpellEquipped(int spellNum) const;
    void checkSetTitles();
    void countCompletedWave();
    void reachNewHighestWave();
    void reachNewRunHighestWave();
    void endBossRushWhenFarEnough();
    void applyServerTime(std::chrono::sys_seconds now, bool loadScene);
    void fillFirstRunDates();
    void countTitleDataAnswer();

public:
    // ---- end of frame driver and waves ----

    // ---- Kill rewards, packs and global bonuses ----
    // baseKillGold / baseKillExp for the current wave; callers recompute them after any change of
    // what they read (loading, each wave, updEverything, single upgrades).
    void calcBaseKillGold();
    // Counts gems the player spent and climbs the Gems Spent title ladder as far as the total
    // reaches, one toast a step; an amount of 0 or less is a caller's fault and changes nothing.
    void addGemsSpent(int amt);
    void calcBaseKillExp();
    // Gold of a normal kill at that wave. With isReward, the value the resource packs use: the
    // roster's best ten towers instead of the placed ones, without commanders or temporary boosts.
    double calcGoldDrop(int waveNum, bool isReward);
    int getWaveGoldGlobalBonus(bool isReward) const;
    // Gold and kill experience of a kill of that kind (1 normal ... 7 necromancer; other numbers
    // count as 1). bypassSkills leaves out the running spells and video-ad boosts.
    double calcKillGold(int enemyType, bool bypassSkills);
    double calcKillExp(int enemyType, bool bypassSkills);
    // The bonus event of that type (1 gold, 2 speed and tank energy, 3 experience
    // and pet kills, 4 spells) runs.
    bool isEventActive(int eventType) const;
    // What a running spell adds: perLevel x its level, stronger with the special commander's
    // talent and in the spell event.
    float getSpellBoost(int spellLvl, float perLevel) const;
    // mapPerk1..3 holds the id.
    bool isMapPerkActive(std::string_view perk) const;
    // The strength every map perk multiplies its effect by.
    float getMapPerkBonus() const;
    // The level of the held temporary boost with that id, 0 when none is held.
    int getPrestigeTempBoostLevel(std::string_view tempBoost) const;
    float getBossGoldGlobalBonus() const;
    float getResHaulerGoldGlobalBonus() const;
    float getSwarmGoldGlobalBonus() const;
    float getTankGoldGlobalBonus() const;
    int getBossEnergyGlobalBonus() const;
    int getResHaulerEnergyGlobalBonus() const;
    float getSwarmCdGlobalBonus() const;
    int getSwarmDurationGlobalBonus() const;
    int getTankEnergyGlobalBonus() const;
    int getTankGemsGlobalBonus() const;
    float getTankCdGlobalBonus() const;
    int getTechPtsGlobalBonus() const;
    int getWaveExpGlobalBonus() const;
    float getBossExpGlobalBonus() const;
    // 1 + (highest wave - waveNum) x bonusAmt below the highest wave, else 1.
    float getRewardWaveScalingBonus(int waveNum, float bonusAmt) const;

    // Resource packs 1 to 4 (any other number counts as 1). The energy pack raises
    // highestEnergyReward on every call, also one that only shows the price.
    double calcResPackGold(int packNum);
    int calcResPackBlocks(int packNum);
    double calcResPackPrestigePts(int packNum);
    int calcResPackTechPts(int packNum);
    // One kill by the pet's tower; announces once when the pet becomes ready for its next level.
    void givePetKills(Pet& _pet);
    // Progress toward the commander's next level, capped at its requirement; announced once.
    void giveCommanderExp(Commander& thisCommander, int expAmt);
    // The health of the next tank and necromancer, from the stored one and the kills so far.
    double calcTankEnemyMaxHp();
    double calcTechEnemyMaxHp();
    // ---- end of kill rewards, packs and global bonuses ----

    // ---- Offline progress ----
    // The loading's server-time answer grants it from this many seconds away.
    static constexpr int kOfflineProgressMinSecs = 300;
    // What one offline call paid.
    struct OfflineProgress {
        int seconds = 0;
        int waves = 0;
        double gold = 0.0;
        std::int64_t energy = 0;
        double exp = 0.0;
        // "away for 3600 s, 120 waves, 45000 gold, 40 energy, 9000 kill exp": the log's and the
        // headless summary's one form.
        std::string describe() const;
    };
    // The placed towers fight the time away on paper: the waves they would have beaten are
    // completed without enemies and paid (gold, energy, kill experience shared among them), and
    // the offline panel shows the totals. offlineSecs is 300 or more.
    void doOfflineProgress(int offlineSecs);
    // The last offline call of this run, none before (not saved).
    std::optional<OfflineProgress> lastOfflineProgress;
    // ---- end of offline progress ----
    // ---- Prestige ----
    // Points of a new highest wave of the run: useWaveNum x the bonus, a float product, rounded
    // half to even.
    double calcPrestigePts(int useWaveNum);
    // Commanders, upgrades, research, artifacts, title and tournament upgrades, the map perk, x 3.
    float getPrestigePtsGlobalBonus() const;
    // The 16 permanent prestige perks, in the order the unlock draw lists its candidates: id, level
    // field, the step of the amount the description shows (step x level, at least the step), the
    // debuff commander's talent cell that scales it (none: nullptr), and how many perks must be
    // unlocked before it joins the draw (it joins above that count; -1 from the start).
    struct PrestigeUnlock {
        const char* cellId;
        int GameManager::*level;
        int amountStep;
        int Commander::*commanderCell;
        int drawnAbove;
    };
    static const std::array<PrestigeUnlock, 16> kPrestigeUnlocks;
    static const PrestigeUnlock* findPrestigeUnlock(std::string_view id);
    // How many permanent perks have a level above 0.
    int getPrestigeUnlocksCount() const;
    // The perks the next unlock draws from, in the table's order: each at level 0 (a stored level
    // below 0 is no candidate) whose group the unlock count has opened.
    std::vector<const PrestigeUnlock*> prestigeUnlockCandidates() const;
    // The prestige-point price of unlocking the next permanent perk.
    double calcPrestigeUnlockCost() const;
    // The 20 temporary boosts: id, amount step, highest level, price of a level bought from level 0,
    // the exponent rule of the price ('A' to 'D', or 'F' fixed) and the exponent below the rule's
    // first step.
    struct PrestigeTempBoost {
        const char* id;
        int amountStep;
        int maxLevel;
        double basePrice;
        char exponentRule;
        int baseExponent;
    };
    static const std::array<PrestigeTempBoost, 20> kPrestigeTempBoosts;
    static const PrestigeTempBoost* findPrestigeTempBoost(std::string_view id);
    // One of the ids not held in the three boost slots, drawn from the game's random source.
    std::string getNewPrestigeTempBoosts();
    // The wave the next prestige asks for after a run whose highest wave was h.
    static int nextPrestigeReqWave(int highestWave);
    // The one prompt a prestige may show, by the new prestige count.
    enum class PrestigePrompt { None, Guide, Rating, Community };
    static PrestigePrompt prestigePromptFor(int prestiges, bool showRatePanel, bool showDiscordPopup);
    // How far a boss rush may run: the share r of the last prestiged wave and the wave L it gives
    // (the integer part of r x that wave). `infinite` when the product overflows: a rush then ends.
    struct BossRushLimit {
        float reach;
        int limitWave;
        bool infinite;
    };
    BossRushLimit getBossRushLimit() const;
    // Ends the run at the end of the white-out: banks the points, parks the board, starts the map
    // the player picked and saves.
    void doPrestige();
    // ---- end of prestige ----

    // ---- Title data and the statistics push ----
    // Asks the backend for the title data when signed in: the tournament day, the event window and
    // type, and the versions that must or may update. The answer may stop play behind the forced
    // update panel.
    void checkTitleData();
    // The answer's six steps (public for the tests that hand in an answer).
    void applyTitleData(const platform::TitleData& titleData);
    // Sends the run's and the record's statistics and the counts since the last successful push;
    // with updTournLb also the tournament score. At most one push in 10 s.
    void updateLeaderboards(bool updTournLb);
    // The saved score of an ended tournament, owed once per run: pushed past the throttle, by the
    // status check and at the end of the loading (whose own status check ran before the record
    // counted as loaded, so its push went nowhere).
    void pushSavedTournScore();
    // How the last push that passed the throttle ended, and how many were sent (not saved).
    enum class PushOutcome { None, Sent, Ok, Failed, Offline, Skipped };
    PushOutcome lastPushOutcome = PushOutcome::None;
    int pushesSent = 0;
    // The backend the record talks to: the loading's, else the installed services' one.
    static platform::GameBackend* backendService();
    // ---- end of title data and the statistics push ----
    // ---- Daily missions and achievements ----
    // The gems of a mission in slot 1..9, as its completion notice announces and its claim pays:
    // the slot's base, doubled in event 6, then the exotic commander's factor. 0 outside 1..9.
    int getMissionReward(int misNum) const;
    // Progress for the first slot holding that id (none: only the badge check runs). A slot that
    // reaches its requirement is announced once. An amount of 0 or less is a caller's fault.
    void addValToMission(std::string_view misTitle, int addAmt);
    // Nine new missions from the game's random source, drawn by the highest wave.
    void resetDailyMissions();
    // The requirement of that id in slot misNum: 0 outside 1..9, 999999 for an unknown id.
    static int getMissionNeededValues(std::string_view misTitle, int misNum, int highestWave);
    int getMissionNeededValues(std::string_view misTitle, int misNum) const;
    // Slot 1..9 can be claimed now: drawn, not claimed, a requirement of at least 1 and reached.
    bool isMissionReady(int misNum) const;
    // A slot with no id or a requirement below 1 only comes from a damaged record: it is never
    // complete, and the next draw replaces it.
    bool isMissionDamaged(int misNum) const;
    // One warning for each damaged slot (the loading calls it).
    void warnDamagedMissionSlots() const;
    void checkMissionsCompleted();
    // Pets unlocked over the four tower types, by each type's highest evolution.
    int getPetsUnlockedAmt() const;

    // The requirement of the ladder's next level; 0 at the top, for an unknown id and for a level
    // below 0 (a damaged record), which never reads outside the ladder.
    int getAchNeededValues(std::string_view achId) const;
    void checkAchievementsCompleted();
    // Called by the code that raised the ladder's counter when it equals the requirement: the badge
    // check, then the toast with what the claim of the current level pays.
    void announceAchievement(std::string_view achId);
    // ---- end of daily missions and achievements ----

    // ---- leaderboard flair ----
    // The base fractions of the owned leaderboard icons of one kind, summed in icon order in
    // single precision; the formulas and the icons panel double it.
    float ownedIconSum(LeaderboardFlair::IconKind kind) const;
    // ---- end of leaderboard flair ----

private:
    friend struct GameManagerProbe;  // tests read the private timers

    // ---- Title Data ----
    float timePlayedTimer = 0.0f;
    float timePlayedTimerAdj = 0.0f;
    float getTimeTimer = 0.0f;
    int getTitleDataTimer = 10;
    float updateLeaderboardsTimer = 999.0f;
    // 99 is no day of the month, so the first server-time answer after start always counts as a
    // new day.
    int lastDayNum = 99;
    bool showedUpdatePanel = false;

    // ---- Misc ----
    int savedEnergy = 0;
    // Counts the loads of saved fields, so an answer asked for by an earlier record (a cloud
    // take-over loads another) changes nothing.
    int recordLoads = 0;
};
