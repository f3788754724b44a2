#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "_scripts/record/SavedForm.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "platform/PreferenceStore.h"
#include "platform/backend/GameBackend.h"

// The saved container: the record, the 40 towers, the five commanders and the one-time-upgrade
// flags as one JSON object, stored in its saved form (JSON -> ASCII -> LZF -> Base64) on the device
// at most once a second and, less often, in the backend's user data. It also decides when the
// player is idle, which stretches the autosave.
class DataManager : public engine::Component {
public:
    // The first container created stays; a later one does not replace it.
    static DataManager* Instance;

    // Keys of the device's preference store and of the backend's user data.
    static constexpr const char* kUserDataKey = "UserData";
    static constexpr const char* kTimePlayedKey = "TimePlayed";
    // Where a device copy that cannot be read is kept, so that no save can overwrite it.
    static constexpr const char* kUnreadableUserDataKey = "UserDataUnreadable";

    // Autosave and backend intervals, seconds of real time.
    static constexpr float kIdleAfterSeconds = 1800.0f;
    static constexpr float kAutosaveSeconds = 90.0f;
    static constexpr float kIdleAutosaveSeconds = 180.0f;
    static constexpr float kServerSaveSeconds = 600.0f;
    static constexpr float kIdleServerSaveSeconds = 1200.0f;
    static constexpr float kForcedServerSaveSeconds = 10.0f;
    static constexpr float kLocalSaveSeconds = 1.0f;

    ~DataManager() override;
    void awake() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
    void onDisable() override;

#define RECORD_FIELDS "_scripts/record/DataManagerFields.inc"
#include "_scripts/record/RecordFields.inc"

    // Services handed over at start-up; without them the device or backend copy is not written.
    platform::PreferenceStore* preferences = nullptr;
    platform::GameBackend* backend = nullptr;

    // Builds the container from the record, the commanders and the towers, writes the device copy
    // when the last one is at least a second old and the backend copy when it is due (see the .cpp).
    // Whether the device copy on the disk holds the record now: written by this call, or by one
    // less than a second ago.
    bool saveData(bool forceServerSave);

    // The container's tower texts by save slot, and its commander texts in the order Dps, Support,
    // Debuff, Special, Exotic.
    std::array<std::string*, 40> towerData();
    std::array<std::string*, 5> commanderData();

    // Fills the container's record, commander and tower texts from the live objects, as every
    // save does first.
    void collectRecords();
    // The container's JSON and its saved form, as saveData writes them.
    std::string containerJson();
    std::string encodedContainer();
    // Overwrites the container fields whose keys are present; false with the reason otherwise.
    bool loadContainer(std::string_view json, std::string* error = nullptr);
    // A stored text (the saved form) into the container, its JSON parsed once. The container's
    // JSON when it was read; nullopt with the failed step otherwise, and no field changed.
    std::optional<std::string> loadSavedForm(std::string_view stored, encoding::SavedFormError& error);

    // Reads the device copy into the container (loadSavedForm) and gives its JSON. An unreadable
    // copy (empty, or failing Base64, LZF or JSON) changes no field; it is kept under
    // kUnreadableUserDataKey and logged with the reason before anything else happens.
    struct DeviceCopy {
        enum class Status { Missing, Read, Unreadable } status = Status::Missing;
        std::string json;    // when Read
        std::string reason;  // when Unreadable
        // When Unreadable: nothing of the player's can be lost by a new game, because the copy
        // was empty or is kept under kUnreadableUserDataKey.
        bool safeToReplace = false;
    };
    DeviceCopy readDeviceCopy();

    // ---- Loading ----
    // Called once by the sign-in's first answer: the backend copy when signed in and it holds more
    // play time than the device, the device copy otherwise.
    void loadData();
    // Before a cloud take-over's loadData: the container, the record, the towers and the commanders
    // go back to a new game's values, so nothing of the running game survives in fields the other
    // account's container lacks.
    void resetToNewGame();
    // The device copy (or a developer switch's text). A missing copy starts a new player; an
    // unreadable one stops the loading, so no save can replace it with a new game.
    void loadLocalData();
    // Applies the container to the record, the commanders and the towers, repairs old values and
    // refreshes the screen; a container of a newer version stops here with nothing applied.
    void loadScene();
    // After the server-time step: the one-time upgrades of an old record, or a new player's start;
    // then the recalculation, the loaded state and the first wave.
    void finishLoadingScene();

    // The pure rules of the one-time upgrades.
    // hasV5: the base DPS of a tower of that rarity.
    static double baseDpsForRarity(int rarity);
    // hasV2: the card milestone a tower with that many cards stands at.
    struct CardMilestone {
        int level = 1;
        int lastAmt = 0;
        int nextReq = 5;
    };
    static CardMilestone cardMilestoneFor(int cards);
    // hasV1: the evolution experience rebased onto the newer, steeper evolution costs.
    struct EvolutionExp {
        double currExp = 0.0;
        double nextExp = 0.0;
    };
    static EvolutionExp rebasedEvolutionExp(int rarity, int evolveLvl, double evolveCurrExp);
    // ---- end of loading ----

    // ---- Backend profile: how other players see this one on the leaderboards ----
    // The display name, sent as "NewPlayer" when it is a banned word or only blanks; the
    // record's playerName is not changed. Not signed in: nothing is sent, now or later.
    void updateBackendDisplayName(std::string _name);
    // "icon,title" of the record's chosen leaderboard icon and title as the avatar text.
    void updateBackendAvatarUrl();
    // The name updateBackendDisplayName sends for `name`.
    static std::string filteredDisplayName(const std::string& name);
    // ---- end of backend profile ----

private:
    friend struct DataManagerProbe;  // tests set the timers

    // Whether the copy reached the disk.
    bool writeDeviceCopy(const std::string& encoded, int timePlayed);
    void writeBackendCopy(const std::string& encoded, int timePlayed, float secondsSinceServerSave);
    bool cloudLoginCoverShown() const;
    bool anyInputHeld() const;

    // ---- Loading ----
    void loadBackendData(const std::string& playerId);
    bool ensureTowerRoster();
    void loadCommandersAndTowers();
    void repairLoadedValues();
    void applyStoredSettings();
    void applyOneTimeUpgrades();
    void grantEarlierLeaderboardTitles();
    void startNewPlayer();
    // The container as a new game has it, kept at the first loading for the take-over's reset.
    void keepNewGameContainer();
    std::string newGameContainer;

    float playerIsIdleTimer = 0.0f;
    float lastServerSave = 0.0f;
    float lastLocalSave = 0.0f;
    bool lastDeviceCopyWritten = false;
    // The backend copy's play time as the loading read it; the backend is written only once the
    // local play time has passed it, so a run that never read the backend never writes it.
    int timePlayedServer = 999999999;
};
