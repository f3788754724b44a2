/*
 * Turns the running game into one encoded text, writes it to the device and the backend, and reads
 * the device's text back. A save first gathers the live objects' texts into this object's fields
 * and then serialises the object itself, so those fields are the state that saving and loading
 * share. The frame update advances the timers behind the autosave, while pausing, quitting and
 * disabling ask for a forced save. Every route ends in the same save method, which refuses until
 * the tutorial is done and the game is loaded.
 */
#include "_scripts/record/DataManager.h"

#include <array>
#include <map>

#include "_scripts/battle/TowerManager.h"
#include "_scripts/online/LoginManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/SavedForm.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/Culture.h"
#include "platform/JsonRecord.h"

DataManager* DataManager::Instance = nullptr;

DataManager::~DataManager() {
    // A later duplicate never became Instance, so destroying it must leave the first one's pointer
    // alone.
    if (Instance == this) Instance = nullptr;
}

void DataManager::awake() {
    if (!Instance) Instance = this;
}

void DataManager::update() {
    if (!gameIsLoaded) return;
    float dt = engine().time.deltaTime;
    playerIsIdleTimer += dt;
    if (playerIsIdleTimer > kIdleAfterSeconds) playerIsIdle = true;
    // Checked after the idle limit, so input on the very frame that crosses it still leaves the
    // player active.
    if (anyInputHeld()) {
        playerIsIdleTimer = 0.0f;
        playerIsIdle = false;
    }
    lastLocalSave += dt;
    lastServerSave += dt;
    // A successful start of a device write zeroes lastLocalSave. When saveData refuses early the
    // timer keeps running, so the save is tried again on the next frame.
    if (lastLocalSave >= (playerIsIdle ? kIdleAutosaveSeconds : kAutosaveSeconds)) saveData(false);
}

void DataManager::onApplicationPause(bool paused) {
    if (paused) saveData(true);
}

void DataManager::onApplicationQuit() { saveData(true); }

void DataManager::onDisable() { saveData(true); }

// Device copy at most once a second; backend copy when due (600 s since the last one, 1200 s while
// idle, or 10 s for a forced save), signed in, and only once the local play time has passed the
// backend copy's, so a run that started offline never overwrites a better cloud copy.
bool DataManager::saveData(bool forceServerSave) {
    if (!doneTut || !gameIsLoaded || cloudLoginCoverShown()) return false;
    if (!GameManager::Instance) {
        engine::Log::error("save skipped: there is no game record");
        return false;
    }
    // The timers are read once here because the two writers reset them; both decisions and the
    // logged interval use the values from before this save.
    const bool idle = playerIsIdle;
    const float sinceServerSave = lastServerSave;
    const float sinceLocalSave = lastLocalSave;

    collectRecords();
    const bool serverDue = sinceServerSave >= (idle ? kIdleServerSaveSeconds : kServerSaveSeconds) ||
                           (forceServerSave && sinceServerSave >= kForcedServerSaveSeconds);
    const std::string encoded = encodedContainer();
    const int timePlayed = GameManager::Instance->achTimePlayedValue;

    // Without a new write the flag keeps the previous result: a quit 0.3 s after a pause returns
    // what the pause's write reported.
    if (sinceLocalSave >= kLocalSaveSeconds) lastDeviceCopyWritten = writeDeviceCopy(encoded, timePlayed);
    const bool signedIn = LoginManager::Instance && LoginManager::Instance->isConnectedBackend && backend;
    // The comparison is strict, so equal play time is not sent. Until a loading has read the
    // backend's figure, timePlayedServer is 999999999 and holds this back.
    if (serverDue && signedIn && timePlayedServer < timePlayed) writeBackendCopy(encoded, timePlayed, sinceServerSave);
    return lastDeviceCopyWritten;
}

std::string DataManager::containerJson() { return platform::writeRecord(*this); }

// The writer makes the container pure ASCII, so it goes to the saved form without conversion.
std::string DataManager::encodedContainer() { return encoding::encodeAsciiSavedForm(containerJson()); }

bool DataManager::loadContainer(std::string_view json, std::string* error) {
    return platform::readRecord(json, *this, error);
}

// Decoding fills in the error itself; a text that decodes but does not parse is reported as a
// failure of the Json step.
std::optional<std::string> DataManager::loadSavedForm(std::string_view stored, encoding::SavedFormError& error) {
    auto json = encoding::decodeSavedText(stored, error);
    if (!json) return std::nullopt;
    std::string reason;
    if (platform::readRecord(*json, *this, &reason, json->capacity() - json->size())) return json;
    error = {encoding::SavedFormStep::Json, reason};
    return std::nullopt;
}

DataManager::DeviceCopy DataManager::readDeviceCopy() {
    DeviceCopy copy;
    // With no store or no key the status stays Missing, which loadLocalData treats as a new player
    // and not as a damaged record.
    if (!preferences || !preferences->hasKey(kUserDataKey)) return copy;
    const std::string stored = preferences->getString(kUserDataKey);
    encoding::SavedFormError error;
    if (auto json = loadSavedForm(stored, error)) {
        copy.status = DeviceCopy::Status::Read;
        copy.json = std::move(*json);
        return copy;
    }
    copy.status = DeviceCopy::Status::Unreadable;
    copy.reason = error.message();
    // An empty copy holds nothing worth keeping, and must not replace an earlier kept copy.
    if (stored.empty()) {
        engine::Log::error("the saved record on this device is empty (" + copy.reason + ")");
        copy.safeToReplace = true;
        return copy;
    }
    preferences->setString(kUnreadableUserDataKey, stored);
    bool kept = preferences->flush();
    // Only a confirmed flush counts as kept. On false, loadLocalData stops the loading, so the
    // unreadable text under the normal key is not overwritten.
    copy.safeToReplace = kept;
    engine::Log::error("the saved record on this device cannot be read (" + copy.reason + "); " +
                       (kept ? std::string("it is kept under \"") + kUnreadableUserDataKey + "\""
                             : std::string("keeping a copy of it failed")));
    return copy;
}

// The pointers lead into this object, so writing through them changes the container. Position k
// belongs to allTowers[k] in both saving and loading; reordering the list would hand towers each
// other's records.
std::array<std::string*, 40> DataManager::towerData() {
    return {&Tower0Data,  &Tower1Data,  &Tower2Data,  &Tower3Data,  &Tower4Data,  &Tower5Data,  &Tower6Data,
            &Tower7Data,  &Tower8Data,  &Tower9Data,  &Tower10Data, &Tower11Data, &Tower12Data, &Tower13Data,
            &Tower14Data, &Tower15Data, &Tower16Data, &Tower17Data, &Tower18Data, &Tower19Data, &Tower20Data,
            &Tower21Data, &Tower22Data, &Tower23Data, &Tower24Data, &Tower25Data, &Tower26Data, &Tower27Data,
            &Tower28Data, &Tower29Data, &Tower30Data, &Tower31Data, &Tower32Data, &Tower33Data, &Tower34Data,
            &Tower35Data, &Tower36Data, &Tower37Data, &Tower38Data, &Tower39Data};
}

// The order must match the commander arrays in collectRecords and loadCommandersAndTowers, which
// pair the entries by index alone.
std::array<std::string*, 5> DataManager::commanderData() {
    return {&CommanderDpsData, &CommanderSupportData, &CommanderDebuffData, &CommanderSpecialData,
            &CommanderExoticData};
}

// Slots whose object is missing keep the text they had, so nothing loaded is lost.
void DataManager::collectRecords() {
    // GameManager::Instance is used unchecked; saveData tests it beforehand, and any other caller
    // has to do the same.
    GameManagerData = GameManager::Instance->saveData();
    TowerManager* towers = TowerManager::Instance;
    if (!towers) return;
    const std::array<Commander*, 5> commanders{towers->commanderDps, towers->commanderSupport, towers->commanderDebuff,
                                               towers->commanderSpecial, towers->commanderExotic};
    auto commanderTexts = commanderData();
    for (std::size_t i = 0; i < commanders.size(); ++i)
        if (commanders[i]) *commanderTexts[i] = commanders[i]->saveData();
    auto towerTexts = towerData();
    // Bounded by both sizes: with 38 towers in the roster, slots 38 and 39 keep their texts.
    for (std::size_t i = 0; i < towerTexts.size() && i < towers->allTowers.size(); ++i)
        if (towers->allTowers[i]) *towerTexts[i] = towers->allTowers[i]->saveData();
}

bool DataManager::writeDeviceCopy(const std::string& encoded, int timePlayed) {
    // Reset before the outcome is known, so a missing store or failed flush waits for the next
    // interval instead of retrying every frame.
    lastLocalSave = 0.0f;
    if (!preferences) return false;
    preferences->setString(kUserDataKey, encoded);
    // Stored beside the record so that loadBackendData can compare play times without decoding the
    // device copy.
    preferences->setInt(kTimePlayedKey, timePlayed);
    return preferences->flush();
}

void DataManager::writeBackendCopy(const std::string& encoded, int timePlayed, float secondsSinceServerSave) {
    engine::Log::info("saved data to server (last server save was " +
                      platform::Culture::enUS().formatNumber(secondsSinceServerSave, "f0") + "s ago)");
    // Reset when the request is sent, not when it is answered: after a failed upload the next try
    // waits until a backend save is due again.
    lastServerSave = 0.0f;
    std::map<std::string, std::string> values{{kUserDataKey, encoded}, {kTimePlayedKey, std::to_string(timePlayed)}};
    // The callback captures nothing and finds LoginManager through its Instance, so a late answer
    // does not depend on this object still existing.
    backend->updateUserData(values, platform::UserDataPermission::Public, {}, [](const platform::BackendError& error) {
        engine::Log::warning("failed save to server // code = " + error.name + " // " + error.message);
        engine::Log::error("backend error " + std::to_string(error.code) + " (" + error.name + "): " + error.message);
        if (LoginManager::Instance) LoginManager::Instance->checkForConnectionError(error);
    });
}

// The main screen's cloud-login cover: while it shows, nothing is saved.
bool DataManager::cloudLoginCoverShown() const {
    // Without a UIManager no cover counts as shown, and saving goes ahead.
    return UIManager::Instance != nullptr && UIManager::isShown(UIManager::Instance->setCloudLoginCover);
}

bool DataManager::anyInputHeld() const {
    const engine::Input& input = engine().input;
    if (input.pointerHeld() || input.anyInputThisFrame()) return true;
    // Keys still held down count too, so holding one keeps restarting the idle timer.
    for (engine::Key key : {engine::Key::Escape, engine::Key::Back, engine::Key::Enter, engine::Key::Space,
                            engine::Key::Backspace, engine::Key::Tab, engine::Key::Left, engine::Key::Right,
                            engine::Key::Up, engine::Key::Down, engine::Key::Other})
        if (input.keyHeld(key)) return true;
    return false;
}
