#pragma once
// The real battlefield scene (data/scene/GameScene.json), built headless for scene tests: the game's
// and the engine's component types, a seeded random source, a manual clock (time moves only when a
// test advances it), the local stand-in services in a throw-away data directory, and helpers to
// start the battle, place towers, advance time, tap objects and read texts and flags.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/render/Looks.h"
#include "tests/support/Toasts.h"

class DataManager;
class Enemy;
class EnemyManager;
class GameManager;
class Tower;
class TowerManager;
class TutorialWalker;
class UIManager;

namespace platform {
class LocalServices;
class Services;
}

class BattleHarness {
public:
    struct Options {
        std::uint64_t seed = 1;
        // A player past the tutorial: the screens take taps and the record saves. With false,
        // the first frame runs the game's own loading of the empty device: a new player's start.
        bool doneTut = true;
        std::string scene = "GameScene";
        // Keep info lines in logLines() too, not only warnings and errors.
        bool infoLog = false;
        // ---- main screen ----
        // The scene starts paused with Play shown; the harness presses Play once the game is
        // loaded, as the headless run does. False keeps it paused for the play-button tests.
        bool pressPlay = true;
        // ---- sign-in ----
        // The program's own start: the sign-in, the loading and the server time, each answer on
        // a later frame. False (the default) loads the device copy offline on the first frame.
        bool realStart = false;
        // An install's own directory (preferences, device copy, logs) and the backend's; empty
        // means a throw-away one (the backend in the data directory). A given one is kept.
        std::filesystem::path dataDir = {};
        std::filesystem::path backendDir = {};
        std::string platform = "desktop";  // "desktop", "android", "ios"
        // A record to start from, as JSON (as `vorlanth record decode` prints it), with its play
        // time, written before the start as the device copy, the backend copy (of the account
        // this install signs in to) or both.
        enum class RecordCopy { Device, Backend, Both };
        std::string startRecord = {};
        int startTimePlayed = 0;
        RecordCopy startRecordCopy = RecordCopy::Device;
        // ---- end of sign-in ----
        // ---- tutorial ----
        // Walk a new player's intro and tutorial with a player's taps, as the runs without a
        // player do (the game's own walker, after each frame). Off: a test takes each step itself.
        bool walkTutorial = false;
        // ---- end of tutorial ----
        // ---- services ----
        // Start at the boot scene, as the program does: its consent gate asks the consent stand-in
        // (answering before each frame) and loads `scene`, which the harness then sets up.
        bool boot = false;
        // ---- end of services ----
    };
    // One frame of a phone at 60 fps; advance() steps by it unless told otherwise.
    static constexpr float kFrame = 1.0f / 60.0f;

    BattleHarness();
    explicit BattleHarness(Options options);
    BattleHarness(const BattleHarness&) = delete;
    BattleHarness& operator=(const BattleHarness&) = delete;
    ~BattleHarness();

    engine::Engine& engine() { return *engine_; }
    GameManager& gm();
    DataManager& data();
    UIManager& ui();
    TowerManager& towers();
    EnemyManager& enemies();

    // What the end of the loading does for a new record: the record counts as loaded, the map's
    // slots and path are picked, the recalculation runs and the first wave is released.
    void startBattle();
    // The same without the first wave, for tests that release their own enemies.
    void loadBattle();
    // Releases the named scene enemy as the swarm trickle does: into the registry, heading for
    // waypoint 1, entering after `wait` game seconds.
    Enemy& releaseEnemy(const std::string& objectName, float wait = 0.01f);
    // Loads the roster tower `towerId` onto slot `slotNum` of the current map (as a stored record
    // that places it would) and refreshes the stats.
    Tower& placeTower(std::string_view towerId, int slotNum);

    // One frame of dt real seconds.
    void frame(float dt = kFrame);
    // Frames of `step` until `seconds` of real time have passed.
    void advance(float seconds, float step = kFrame);
    // Frames of `step` until `done` holds (checked after each frame) or `timeoutSeconds` passed;
    // whether it held.
    bool advanceUntil(const std::function<bool()>& done, float timeoutSeconds, float step = kFrame);

    // The object of that name in the scene; throws std::out_of_range when there is none.
    engine::GameObject& object(const std::string& name) const;
    template <class T>
    T& component(const std::string& objectName) const;
    // The text of the Text on that object.
    std::string text(const std::string& objectName) const;
    // Whether that object is shown (active in the hierarchy).
    bool shown(const std::string& objectName) const;
    // A press and release over the object's screen point (a world object's position or a UI
    // object's centre), delivered on the next frame, which this runs.
    void tap(const std::string& objectName);

    // ---- The board: the pointer at a point, and drags across frames ----
    // The screen point of an object (a world object just above its feet, a UI object's centre),
    // and of a point of the world.
    engine::Vec2 screenPointOf(const std::string& objectName) const;
    engine::Vec2 screenPointOf(engine::Vec3 worldPoint) const;
    // The pointer goes down, moves or comes up at a screen point; each runs the next frame.
    void pointerDown(engine::Vec2 point);
    void pointerMove(engine::Vec2 point);
    void pointerUp(engine::Vec2 point);
    // A press at `from`, then `frames` frames of moves along the straight line to `to`, and the
    // release there: a drag as a player's hand makes it.
    void drag(engine::Vec2 from, engine::Vec2 to, int frames = 8);
    void drag(const std::string& fromObject, const std::string& toObject, int frames = 8);
    // ---- end of the board's block ----

    // ---- Scroll views: the mouse wheel, and bringing an object into its view ----
    // The mouse wheel turned by `notches` with the pointer at a point or over an object (above 0
    // towards the top of a list), delivered on the next frame, which this runs.
    void wheel(engine::Vec2 point, float notches);
    void wheel(const std::string& overObject, float notches);
    // Whether the whole object lies inside the viewports of the scroll views that clip it (true
    // outside any): only then do its taps reach it.
    bool inViewport(const std::string& objectName) const;
    // Drags the innermost scroll view that holds the object, stroke by stroke inside its viewport
    // as a player's finger would, until the object lies wholly inside the viewport. Throws
    // std::runtime_error when it cannot get there (no scroll view, the press lands elsewhere, the
    // list ends first or the object is larger than the viewport).
    void scrollIntoView(const std::string& objectName);
    // ---- end of scroll views ----

    // The run's own data directory (preferences, backend, the remote-value override), and the
    // stand-in services that live there; tests make them misbehave.
    const std::filesystem::path& dataDir() const { return dataDir_; }
    platform::LocalServices& services() { return *services_; }
    // Signs in to the local backend with a custom id and marks the game as signed in, as a sign-in
    // answer would before the loading starts; the backend player id.
    std::string signInToBackend(const std::string& customId = "battle-harness-player");
    // The signed-in player's backend user data under that key, or nothing.
    std::optional<std::string> backendValue(const std::string& key);

    // ---- sign-in ----
    // The custom id this install signs in with (a secret: it never reaches a log).
    std::string installCustomId();
    // Runs frames until the loading is done; whether it finished within `timeoutSeconds`.
    bool advanceUntilLoaded(float timeoutSeconds = 5.0f);
    // ---- end of sign-in ----

    // Every enemy of the registry that has a type below 5 (the running wave).
    std::vector<Enemy*> waveEnemies() const;
    // The clips an audio source (by its object's name) played so far, in order: the effects by
    // default, "MusicManager" for the tracks.
    std::vector<std::string> sounds(const std::string& source = "SoundManager") const;
    // Log lines so far (warnings and errors by default).
    const std::vector<std::string>& logLines() const { return logLines_; }

    // ---- Pictures of the frame ----
    // Runs one more frame (of kFrame) and draws it as `--screenshot` does, with the SDL renderer and
    // no display, then writes it to `file` as PNG (engine.screenSize, 1080 x 1920 unless a test
    // changes it). Only that frame is drawn: the harness goes on with the headless renderer.
    // Throws std::runtime_error with the reason when the picture cannot be written.
    void writeFramePng(const std::filesystem::path& file);
    // The shipped looks (data/looks.json), for tests that look for a look's colour in a picture.
    static engine::Looks shippedLooks();
    // ---- end of pictures of the frame ----

    // ---- Buttons and graphics: what a dimmed or tinted widget shows ----
    // The player drags the Slider on that object from where its value stands to `fraction` of its
    // length (0 the left end, 1 the right), so its onValueChanged fires as for a hand.
    void dragSlider(const std::string& sliderObject, float fraction);
    // Whether the Button on that object takes taps.
    bool interactable(const std::string& buttonObject) const;
    // The colour of the Text or Image (any UI graphic) on that object.
    engine::Color color(const std::string& graphicObject) const;
    // ---- end of buttons and graphics ----

    // ---- main screen: keys and toasts ----
    // A key pressed and released, delivered on the next frame, which this runs.
    void pressKey(engine::Key key);
    // Text typed into the focused input field, delivered on the next frame, which this runs.
    void typeText(const std::string& utf8);
    // The three toast slots, slot 1 (the newest) first.
    std::array<Toast, 3> toasts() const;
    // ---- end of main screen ----

    // ---- stored records ----
    // A start from that record file (as `vorlanth record decode` prints it), the device copy.
    static Options startingFrom(const std::filesystem::path& recordFile);
    // ---- end of stored records ----

    // ---- tutorial ----
    // A new player's start: the program's own start (sign-in, loading, server time) on a fresh
    // data directory, with the tutorial walked by the game's walker or not.
    static Options newPlayer(bool walkTutorial = false);
    // The current step, the tutorial objects shown (names, in the scene's order; none while the
    // tutorial's root is hidden) and both pause flags: the record's and the one a step set.
    std::string tutStep();
    std::vector<std::string> shownTutorialObjects();
    bool gamePaused();
    bool tutorialPaused();
    // The walker, when the options asked for one.
    const TutorialWalker* walker() const { return walker_.get(); }
    // ---- end of tutorial ----

private:
    Options options_;
    std::filesystem::path dataDir_;
    engine::ComponentRegistry registry_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<platform::LocalServices> services_;
    platform::Services* previousServices_ = nullptr;
    engine::Log::Sink previousSink_;
    std::vector<std::string> logLines_;
    // ---- sign-in ----
    void writeStartRecord();
    bool ownsDataDir_ = true;
    // ---- main screen ----
    void pressPlayOnceLoaded();
    bool playPressed_ = false;
    // ---- tutorial ----
    std::unique_ptr<TutorialWalker> walker_;
    // ---- services ----
    void runBootScene();
};

template <class T>
T& BattleHarness::component(const std::string& objectName) const {
    T* c = object(objectName).getComponent<T>();
    if (c == nullptr) throw std::out_of_range("object \"" + objectName + "\" has no component of the type asked for");
    return *c;
}
