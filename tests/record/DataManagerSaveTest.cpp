// When the container is written to the device and to the backend, and what guards both.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "_scripts/battle/TowerManager.h"
#include "_scripts/online/LoginManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/Base64.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/SavedForm.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/LocalServices.h"
#include "platform/backend/LocalBackend.h"
#include "tests/record/RecordValues.h"
#include "tests/support/BattleHarness.h"

// Places the save and idle timers right at a limit or just short of it, so a test can check a save
// decision without running minutes of frames.
struct DataManagerProbe {
    // Sets all three timers together. A call that leaves out idleTimer also puts the idle count
    // back to zero, which matters when a test has raised it before.
    static void setTimers(DataManager& d, float sinceLocalSave, float sinceServerSave, float idleTimer = 0.0f) {
        d.lastLocalSave = sinceLocalSave;
        d.lastServerSave = sinceServerSave;
        d.playerIsIdleTimer = idleTimer;
    }
    static float sinceLocalSave(const DataManager& d) { return d.lastLocalSave; }
    static float sinceServerSave(const DataManager& d) { return d.lastServerSave; }
    static void setTimePlayedServer(DataManager& d, int seconds) { d.timePlayedServer = seconds; }
};

namespace recordtest {
namespace {

namespace fs = std::filesystem;

class DataManagerSaveTest : public ::testing::Test {
protected:
    // The process id and the test name in the folder name keep test processes that run side by
    // side out of each other's files. The initialisers only build the path and the backend; the
    // preference store has to wait until the folder exists.
    DataManagerSaveTest()
        : dir(fs::temp_directory_path() / ("vorlanth-record-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          backend(eng.mainThread, {}) {
        // Clears what a run that ended before its destructor may have left under the same name, so
        // no old preferences file is loaded.
        fs::remove_all(dir);
        fs::create_directories(dir);
        preferences.emplace(dir / "preferences.json");
        // Keeps each log line as "level: text", the form the tests search for, such as "error: ".
        // The sink captures this, so the destructor must put the previous one back before logged
        // is destroyed.
        previousSink = engine::Log::setSink([this](engine::LogLevel level, std::string_view text) {
            logged.push_back(std::string(engine::Log::levelName(level)) + ": " + std::string(text));
        });

        auto& scene = eng.activeScene();
        record = &scene.createObject("GameManager").addComponent<GameManager>();
        towers = &scene.createObject("TowerManager").addComponent<TowerManager>();
        // Each tower gets its own card count, so a saved value shows which tower it came from:
        // tower 7 holds 100 + 7 = 107.
        for (int i = 0; i < 40; ++i) {
            Tower& t = scene.createObject("tower" + std::to_string(i)).addComponent<Tower>();
            t.cards = 100 + i;
            towers->allTowers.push_back(&t);
        }
        // The slot order fixes the levels 1 to 5. The special commander is fourth and gets level
        // 4, which the container test expects, so reordering this list breaks that test.
        Commander** slots[] = {&towers->commanderDps, &towers->commanderSupport, &towers->commanderDebuff,
                               &towers->commanderSpecial, &towers->commanderExotic};
        int level = 1;
        for (Commander** slot : slots) {
            *slot = &scene.createObject("commander" + std::to_string(level)).addComponent<Commander>();
            (*slot)->level = level++;
        }
        login = &scene.createObject("LoginManager").addComponent<LoginManager>();
        cover = &scene.createObject("setCloudLoginCover");
        cover->setActive(false);
        scene.createObject("UIManager").addComponent<UIManager>().setCloudLoginCover = cover;
        data = &scene.createObject("DataManager").addComponent<DataManager>();
        data->preferences = &*preferences;
        data->backend = &backend;

        // A finished tutorial, a loaded game, signed in, local play time past the backend copy's.
        data->doneTut = true;
        data->gameIsLoaded = true;
        // With 5000 here and 4000 set for the backend below, the play-time condition lets backend
        // writes through unless a test changes it.
        record->achTimePlayedValue = 5000;
        signIn();
        // After the first frame, whose loading starts every run unable to write the backend.
        DataManagerProbe::setTimePlayedServer(*data, 4000);
        // Drops the lines logged during setup, so a test counts only what its own steps cause.
        logged.clear();
    }
    ~DataManagerSaveTest() override {
        engine::Log::setSink(previousSink);
        fs::remove_all(dir);
    }

    // Sign-in is answered through the main thread, so one frame has to run; its length of zero
    // leaves the timers where they are. No callbacks are passed, so the login flag is set by hand
    // afterwards.
    void signIn() {
        backend.signIn({platform::SignInKind::CustomId, "vorlanth-test", "record-test-player", true}, nullptr, nullptr);
        eng.runFrame(0.0f);
        login->isConnectedBackend = true;
    }

    // What one save wrote: the device copy (present since the last clear) and the backend log line.
    struct Written {
        bool device = false;
        bool backend = false;
    };
    // Deletes the device key first, so finding it afterwards proves that this call wrote it. The
    // backend write is read from the log line, which appears when the save is sent, so it says
    // nothing about the answer. The log is left as it is for the caller to search further.
    Written saveAndSee(bool force) {
        preferences->deleteKey(DataManager::kUserDataKey);
        logged.clear();
        data->saveData(force);
        // Exactly one line is required: a save that was sent twice would count as not written and
        // fail the test.
        return {preferences->hasKey(DataManager::kUserDataKey), countLogged("saved data to server") == 1};
    }
    // Counts matching lines rather than matches, so a line that contains the text twice still adds
    // one.
    int countLogged(const std::string& part) const {
        int n = 0;
        for (const auto& line : logged) n += line.find(part) != std::string::npos;
        return n;
    }
    // Fetches one key and returns nothing when the backend does not hold it. The callback writes
    // to a local variable by reference, so the frame that delivers the answer must run before this
    // method returns.
    std::optional<std::string> backendValue(const std::string& key) {
        std::optional<std::string> value;
        backend.getUserData("", {key}, [&](const platform::UserData& d) {
            if (auto it = d.find(key); it != d.end()) value = it->second.value;
        }, nullptr);
        eng.runFrame(0.0f);
        return value;
    }

    // Members are built in this order and destroyed in reverse. The engine comes first because the
    // backend is constructed with its mainThread and must not outlive it.
    engine::Engine eng;
    fs::path dir;
    // Optional because the store is opened in the constructor body, after its folder has been
    // created.
    std::optional<platform::PreferenceStore> preferences;
    platform::LocalBackend backend;
    engine::Log::Sink previousSink;
    std::vector<std::string> logged;
    // These point to objects created in the engine's scene and are not deleted here, so they are
    // valid only as long as eng is.
    GameManager* record = nullptr;
    TowerManager* towers = nullptr;
    LoginManager* login = nullptr;
    engine::GameObject* cover = nullptr;
    DataManager* data = nullptr;
};

TEST_F(DataManagerSaveTest, SaveTimingTable) {
    struct Case {
        const char* what;
        bool force, idle;
        float sinceLocal, sinceServer;
        bool device, server;
    };
    // The rows sit on both sides of each limit: 10 s for a forced backend save, 600 s for an
    // autosave and 1200 s for an idle one. The two rows at 0.5 s show that the device copy's
    // one-second limit is separate, since a forced save then still reaches the backend.
    const Case cases[] = {
        {"forced, backend written 5 s ago", true, false, 5.0f, 5.0f, true, false},
        {"forced, 10 s", true, false, 5.0f, 10.0f, true, true},
        {"autosave, 599 s", false, false, 90.0f, 599.0f, true, false},
        {"autosave, 600 s", false, false, 90.0f, 600.0f, true, true},
        {"idle autosave, 1199 s", false, true, 180.0f, 1199.0f, true, false},
        {"idle autosave, 1200 s", false, true, 180.0f, 1200.0f, true, true},
        {"idle forced, 10 s", true, true, 5.0f, 10.0f, true, true},
        {"second save within a second, forced", true, false, 0.5f, 20.0f, false, true},
        {"second save within a second, not due", false, false, 0.5f, 100.0f, false, false},
    };
    for (const auto& c : cases) {
        data->playerIsIdle = c.idle;
        DataManagerProbe::setTimers(*data, c.sinceLocal, c.sinceServer);
        Written w = saveAndSee(c.force);
        EXPECT_EQ(w.device, c.device) << c.what;
        EXPECT_EQ(w.backend, c.server) << c.what;
        // Exact comparison works because no frame runs in between: a timer is either reset to zero
        // by the write or still holds the value set above. Each timer restarts only when its own
        // copy was written.
        EXPECT_EQ(DataManagerProbe::sinceLocalSave(*data), c.device ? 0.0f : c.sinceLocal) << c.what;
        EXPECT_EQ(DataManagerProbe::sinceServerSave(*data), c.server ? 0.0f : c.sinceServer) << c.what;
    }
}

TEST_F(DataManagerSaveTest, BothCopiesHoldTheSameEncodedContainerAndPlayTime) {
    // 30 s passes the 10 s limit for forced saves and is also the age that the log line has to
    // report.
    DataManagerProbe::setTimers(*data, 5.0f, 30.0f);
    ASSERT_TRUE(saveAndSee(true).backend);
    EXPECT_EQ(countLogged("info: saved data to server (last server save was 30s ago)"), 1);
    std::string stored = preferences->getString(DataManager::kUserDataKey);
    EXPECT_EQ(preferences->getInt(DataManager::kTimePlayedKey), 5000);
    EXPECT_EQ(backendValue("UserData"), stored);
    EXPECT_EQ(backendValue("TimePlayed"), "5000");

    encoding::SavedFormError error;
    auto json = encoding::decodeSavedForm(stored, error);
    ASSERT_TRUE(json) << error.message();
    // The container stores each record as JSON text inside a string, so a value takes two parses:
    // first the container, then the string under its key.
    auto container = nlohmann::json::parse(*json);
    EXPECT_EQ(nlohmann::json::parse(container["Tower7Data"].get<std::string>())["cards"], 107);
    EXPECT_EQ(nlohmann::json::parse(container["CommanderSpecialData"].get<std::string>())["level"], 4);
    EXPECT_EQ(nlohmann::json::parse(container["GameManagerData"].get<std::string>())["achTimePlayedValue"], 5000);
}

TEST_F(DataManagerSaveTest, GuardsStopEveryWrite) {
    struct Case {
        const char* what;
        bool doneTut, loaded, coverShown;
    };
    // Each row breaks one condition and leaves the other two met, so a failing row points at the
    // guard that let the save through.
    const Case cases[] = {{"tutorial not done", false, true, false},
                          {"not loaded", true, false, false},
                          {"cloud-login cover shown", true, true, true}};
    for (const auto& c : cases) {
        data->doneTut = c.doneTut;
        data->gameIsLoaded = c.loaded;
        cover->setActive(c.coverShown);
        // Both timers are far past their limits and the save is forced, so timing cannot be what
        // stops the write.
        DataManagerProbe::setTimers(*data, 100.0f, 2000.0f);
        Written w = saveAndSee(true);
        EXPECT_FALSE(w.device) << c.what;
        EXPECT_FALSE(w.backend) << c.what;
        // A refused save must not restart the timer, or the next permitted one would have to wait
        // out the interval again.
        EXPECT_EQ(DataManagerProbe::sinceServerSave(*data), 2000.0f) << c.what;
    }
}

TEST_F(DataManagerSaveTest, BackendOnlyOnceLocalPlayTimePassedTheBackendCopysAndWhenSignedIn) {
    struct Case {
        const char* what;
        int timePlayedServer;
        bool signedIn, server;
    };
    // Local play time is 5000 and has to be strictly greater than the backend's: 5000 against 5000
    // is refused, 4999 goes through. The last row uses 10, so only the missing sign-in can stop
    // it.
    const Case cases[] = {{"backend never read", 999999999, true, false},
                          {"same play time", 5000, true, false},
                          {"less play time on the backend", 4999, true, true},
                          {"not signed in", 10, false, false}};
    for (const auto& c : cases) {
        DataManagerProbe::setTimePlayedServer(*data, c.timePlayedServer);
        login->isConnectedBackend = c.signedIn;
        // 700 s is past the 600 s autosave limit, so an unforced save is due and the play time or
        // the sign-in decides.
        DataManagerProbe::setTimers(*data, 5.0f, 700.0f);
        Written w = saveAndSee(false);
        EXPECT_TRUE(w.device) << c.what;
        EXPECT_EQ(w.backend, c.server) << c.what;
        // Holding back the backend copy is a normal outcome and must not be logged as a failure.
        EXPECT_EQ(countLogged("failed"), 0) << c.what;
    }
}

TEST_F(DataManagerSaveTest, BackendFailureIsLoggedAndPutsTheGameOfflineOnASessionError) {
    // Only the answer fails. The save is still sent and logged as saved, which is why the
    // assertion on the backend flag below holds.
    backend.failNext(platform::BackendCall::UpdateUserData, platform::BackendErrorCode::InvalidSessionTicket);
    DataManagerProbe::setTimers(*data, 5.0f, 700.0f);
    ASSERT_TRUE(saveAndSee(true).backend);
    EXPECT_EQ(DataManagerProbe::sinceServerSave(*data), 0.0f) << "reset when sent, not when answered";
    // Delivers the failure. Until this frame runs, neither the warning nor the offline switch can
    // be expected.
    eng.runFrame(0.0f);
    EXPECT_EQ(countLogged("warning: failed save to server // code = InvalidSessionTicket // "), 1);
    EXPECT_EQ(countLogged("error: "), 1);
    EXPECT_FALSE(login->isConnectedBackend);
    EXPECT_TRUE(preferences->hasKey(DataManager::kUserDataKey)) << "the device copy is already written";
}

TEST_F(DataManagerSaveTest, IdleAfter1800SecondsWithoutInputStretchesTheAutosave) {
    // Idling begins strictly after 1800 s: a frame of length zero leaves the timer on the limit,
    // and the next one takes it to 1800.125.
    DataManagerProbe::setTimers(*data, 0.0f, 0.0f, 1800.0f);
    eng.runFrame(0.0f);
    EXPECT_FALSE(data->playerIsIdle) << "1800 s exactly is not idle yet";
    eng.runFrame(0.125f);
    EXPECT_TRUE(data->playerIsIdle);

    // Two frames of 0.25 s take the device timer from 179.5 to 179.75 and then to 180, so the
    // write must come with the second. These fractions are exact in binary, so no rounding moves
    // the limit. An idle time of 1900 keeps the player idle throughout.
    DataManagerProbe::setTimers(*data, 179.5f, 0.0f, 1900.0f);
    preferences->deleteKey(DataManager::kUserDataKey);
    eng.runFrame(0.25f);
    EXPECT_FALSE(preferences->hasKey(DataManager::kUserDataKey)) << "idle autosave waits for 180 s";
    eng.runFrame(0.25f);
    EXPECT_TRUE(preferences->hasKey(DataManager::kUserDataKey));

    // The key is not released again, so the frames below also run with input present.
    eng.input.keyDown(engine::Key::Space);
    eng.runFrame(0.25f);
    EXPECT_FALSE(data->playerIsIdle) << "a held key ends idling";
    // One frame of 0.25 s brings 89.75 to exactly 90, far below the 180 s that idling would
    // require.
    DataManagerProbe::setTimers(*data, 89.75f, 0.0f);
    preferences->deleteKey(DataManager::kUserDataKey);
    eng.runFrame(0.25f);
    EXPECT_TRUE(preferences->hasKey(DataManager::kUserDataKey)) << "the autosave is back to 90 s";
}

TEST_F(DataManagerSaveTest, NothingMovesBeforeTheGameIsLoaded) {
    data->gameIsLoaded = false;
    DataManagerProbe::setTimers(*data, 89.0f, 0.0f, 1799.0f);
    // If the timer ran, it would read about 89.3 after this frame. Finding exactly 89 shows that
    // time spent before loading does not count towards a save.
    eng.runFrame(0.3f);
    EXPECT_EQ(DataManagerProbe::sinceLocalSave(*data), 89.0f);
    EXPECT_FALSE(data->playerIsIdle);
}

TEST_F(DataManagerSaveTest, BackgroundQuitAndDisableForceASaveAndResumingDoesNot) {
    struct Case {
        const char* what;
        std::function<void()> event;
        bool saves;
    };
    const Case cases[] = {
        {"to the background", [&] { eng.sendApplicationPause(true); }, true},
        {"back from the background", [&] { eng.sendApplicationPause(false); }, false},
        {"quit", [&] { eng.sendApplicationQuit(); }, true},
        {"disabled", [&] { data->setEnabled(false); }, true},
    };
    for (const auto& c : cases) {
        data->setEnabled(true);
        // 15 s lies between the forced limit of 10 s and the autosave limit of 600 s, so a backend
        // write proves that the event forced the save. 5 s is enough for the device copy.
        DataManagerProbe::setTimers(*data, 5.0f, 15.0f);
        preferences->deleteKey(DataManager::kUserDataKey);
        logged.clear();
        c.event();
        EXPECT_EQ(preferences->hasKey(DataManager::kUserDataKey), c.saves) << c.what;
        EXPECT_EQ(countLogged("saved data to server"), c.saves ? 1 : 0) << c.what << " (forced: 15 s is enough)";
    }
}

TEST_F(DataManagerSaveTest, FullContainerRoundTripKeepsEveryValueAndNonAsciiNames) {
    // Fills the record before the name and play time are set, because the filler overwrites every
    // saved field, those two included.
    fillDistinct(*record);
    record->playerName = "Zo\xc3\xab";
    record->achTimePlayedValue = 6000;
    for (Tower* t : towers->allTowers) fillDistinct(*t);
    fillDistinct(*towers->commanderExotic);
    data->hasV3 = true;
    data->highestVersionPlayed = 1.0203;
    // The backend timer at zero keeps this unforced save on the device, the only copy the test
    // reads back.
    DataManagerProbe::setTimers(*data, 5.0f, 0.0f);
    ASSERT_TRUE(saveAndSee(false).device);

    DataManager::DeviceCopy copy = data->readDeviceCopy();
    ASSERT_EQ(copy.status, DataManager::DeviceCopy::Status::Read) << copy.reason;
    // Loads into a second container, so a value that was never written cannot pass by still being
    // there from the save.
    auto& other = eng.activeScene().createObject("other").addComponent<DataManager>();
    ASSERT_TRUE(other.loadContainer(copy.json));
    EXPECT_TRUE(other.hasV3);
    EXPECT_EQ(other.highestVersionPlayed, 1.0203);

    // The record, tower and commander are read into new objects and compared as whole lists of
    // saved values, so a field lost on the way shows up without being named here.
    GameManager readRecord;
    ASSERT_TRUE(readRecord.loadData(other.GameManagerData));
    EXPECT_EQ(readRecord.playerName, "Zo\xc3\xab") << "non-ASCII survives as \\u escapes";
    EXPECT_EQ(savedValues(readRecord), savedValues(*record));
    Tower readTower;
    ASSERT_TRUE(readTower.readSaved(other.Tower39Data));
    EXPECT_EQ(savedValues(readTower), savedValues(*towers->allTowers[39]));
    Commander readCommander;
    ASSERT_TRUE(readCommander.readSaved(other.CommanderExoticData));
    EXPECT_EQ(savedValues(readCommander), savedValues(*towers->commanderExotic));
}

TEST_F(DataManagerSaveTest, AnUnreadableDeviceCopyIsKeptAsideAndLogged) {
    struct Case {
        std::string stored;
        const char* step;
    };
    // Each row gets one decoding step further than the one before: text that is not Base64, Base64
    // whose bytes do not decompress, and a properly encoded container whose JSON breaks off.
    const Case cases[] = {{"@@not base64@@", "Base64"},
                          {encoding::base64Encode("\x20\x05"), "LZF"},
                          {encoding::encodeSavedForm("{\"doneTut\":"), "JSON"}};
    for (const auto& c : cases) {
        preferences->setString(DataManager::kUserDataKey, c.stored);
        logged.clear();
        DataManager::DeviceCopy copy = data->readDeviceCopy();
        EXPECT_EQ(copy.status, DataManager::DeviceCopy::Status::Unreadable) << c.step;
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // reason begins with the name of the failed step.
        EXPECT_EQ(copy.reason.rfind(c.step, 0), 0u) << copy.reason;
        EXPECT_EQ(preferences->getString(DataManager::kUnreadableUserDataKey), c.stored) << c.step;
        EXPECT_EQ(countLogged("error: the saved record on this device cannot be read (" + std::string(c.step)), 1);

        // A later save writes a new device copy but leaves the kept one alone.
        DataManagerProbe::setTimers(*data, 5.0f, 0.0f);
        data->saveData(false);
        // Opens the file in a new store, so the comparison is with what reached the disk and not
        // with values held in memory.
        EXPECT_EQ(platform::PreferenceStore(preferences->file()).getString(DataManager::kUnreadableUserDataKey),
                  c.stored);
    }

    // The backup still holds the last row's text at this point. An empty stored value counts as
    // unreadable but must not replace it, whereas a deleted key counts as missing.
    preferences->setString(DataManager::kUserDataKey, "");
    EXPECT_EQ(data->readDeviceCopy().status, DataManager::DeviceCopy::Status::Unreadable);
    EXPECT_FALSE(preferences->getString(DataManager::kUnreadableUserDataKey).empty()) << "an empty copy keeps no backup";
    preferences->deleteKey(DataManager::kUserDataKey);
    EXPECT_EQ(data->readDeviceCopy().status, DataManager::DeviceCopy::Status::Missing);
}

// The timers as frames move them, in a signed-in run whose loading read the backend copy: the
// autosave writes the device copy every 90 s, flushed to the file; the backend copy waits for
// its own 600 s; and the device copy may be written again one second after the last one.
TEST(SaveTimers, FramesDriveTheDeviceAndBackendCopies) {
    constexpr float kStep = 0.25f;  // exact in binary, so the timers reach their limits exactly
    BattleHarness h;
    h.signInToBackend();
    // The record is dumped to text before it goes into the container, because the container holds
    // records as strings.
    const nlohmann::ordered_json record{{"achTimePlayedValue", 5000}};
    const std::string stored = encoding::encodeSavedForm(
        nlohmann::ordered_json{{"doneTut", true}, {"GameManagerData", record.dump()}}.dump());
    platform::PreferenceStore& device = h.services().preferences;
    device.setString(DataManager::kUserDataKey, stored);
    device.setInt(DataManager::kTimePlayedKey, 5000);
    // The backend gets the same container with less play time, 4000 against 5000, so loading
    // prefers the device copy. The value "4000" then serves as a marker: while it stays, no save
    // has reached the backend.
    h.services().backend.updateUserData({{DataManager::kUserDataKey, stored}, {DataManager::kTimePlayedKey, "4000"}},
                                        platform::UserDataPermission::Public, {}, {});
    ASSERT_TRUE(h.advanceUntil([&] { return h.data().gameIsLoaded; }, 1.0f, kStep));
    ASSERT_EQ(h.gm().achTimePlayedValue, 5000) << "the device copy, with more play time than the backend's";

    // Frames until the device copy changes; the real seconds they took.
    auto untilDeviceWrite = [&](float timeout) {
        // A write is noticed by the stored text changing. If none comes, the loop ends at the
        // timeout and the returned time fails the caller's comparison.
        const std::string before = device.getString(DataManager::kUserDataKey);
        float waited = 0.0f;
        while (waited < timeout && device.getString(DataManager::kUserDataKey) == before) {
            h.frame(kStep);
            waited += kStep;
        }
        return waited;
    };
    // The backend's answer is handled before the frame's updates, so the frame that finished the
    // loading already counts.
    float sinceLoaded = kStep + untilDeviceWrite(100.0f);
    EXPECT_EQ(sinceLoaded, 90.0f);
    EXPECT_EQ(platform::PreferenceStore(device.file()).getString(DataManager::kUserDataKey),
              device.getString(DataManager::kUserDataKey))
        << "the autosave's device copy is on disk";
    EXPECT_EQ(h.backendValue(DataManager::kTimePlayedKey), "4000") << "an autosave is no forced save";

    // One second after the last device copy, a save writes the next one; a moment sooner it does not.
    h.advance(0.75f, kStep);
    device.deleteKey(DataManager::kUserDataKey);
    h.data().saveData(false);
    EXPECT_FALSE(device.hasKey(DataManager::kUserDataKey));
    h.frame(kStep);
    h.data().saveData(false);
    EXPECT_TRUE(device.hasKey(DataManager::kUserDataKey));
    // The manual save restarted the device timer at 91 s, so the later autosaves are counted from
    // there.
    sinceLoaded += 1.0f;

    // Every autosave writes the device copy; the backend's turn comes with the first one at 600 s.
    while (sinceLoaded < 600.0f) {
        sinceLoaded += untilDeviceWrite(100.0f);
        const bool due = sinceLoaded >= 600.0f;
        EXPECT_EQ(h.backendValue(DataManager::kTimePlayedKey) != "4000", due) << "autosave at " << sinceLoaded << " s";
    }
    EXPECT_EQ(sinceLoaded, 631.0f);
    EXPECT_EQ(h.backendValue(DataManager::kTimePlayedKey), std::to_string(h.gm().achTimePlayedValue));
    EXPECT_EQ(h.backendValue(DataManager::kUserDataKey), device.getString(DataManager::kUserDataKey));
}

TEST(DataManagerInstance, TheFirstContainerStays) {
    engine::Engine eng;
    auto& first = eng.activeScene().createObject("data1").addComponent<DataManager>();
    // Adding a second container must leave Instance on the first, the opposite of GameManager,
    // where the newest one takes over.
    eng.activeScene().createObject("data2").addComponent<DataManager>();
    EXPECT_EQ(DataManager::Instance, &first);
}

}  // namespace
}  // namespace recordtest
