/*
 * Runs the real game headless for tests: it builds an engine, local services over a data folder
 * and the scene, then lets a test act on them and read back texts, flags, sounds and pictures.
 * Input helpers hand an event to the engine and run a frame, which is when the game reacts to it.
 * Game state is reached through the managers' singletons, so a scene has to be loaded first.
 * Backend calls are answered by draining the main thread's queue, without a frame. A test either
 * sets up a battle with loadBattle, or lets the game's own start load a record.
 */
#include "tests/support/BattleHarness.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

#include "_scripts/GameComponents.h"
#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerDefinitions.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/online/LoginManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/ExpandedContainer.h"
#include "_scripts/record/SavedForm.h"
#include "_scripts/screen/TutorialWalker.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/OffscreenScreenshot.h"
#include "engine/scene/SceneFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldComponents.h"
#include "engine/world/WorldRaycaster.h"
#include "platform/LocalServices.h"

namespace {

// The build passes this path in; the services, the scene files and looks.json are all found under
// it.
const std::filesystem::path kShippedData = VORLANTH_SHIPPED_DATA;

// The process id keeps test programs running side by side apart, and the counter keeps the
// harnesses within one program apart.
std::filesystem::path freshDataDir() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("vorlanth-battle-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids are used again, so a folder left by an earlier run may bear the same name; its
    // records must not leak into this test.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

BattleHarness::BattleHarness() : BattleHarness(Options{}) {}

// The later initializers read options_, not the moved-from parameter, so options_ has to be
// declared before them. A folder named by the test is not owned and outlives the harness, which
// lets a second harness start from what the first one saved.
BattleHarness::BattleHarness(Options options)
    : options_(std::move(options)),
      dataDir_(options_.dataDir.empty() ? freshDataDir() : options_.dataDir),
      ownsDataDir_(options_.dataDir.empty()) {
    // Set before anything is built, so that lines logged during the start are kept too. Info lines
    // are dropped unless asked for; all other levels are recorded. The sink captures this harness,
    // so it must be replaced before the harness is gone.
    previousSink_ = engine::Log::setSink([this](engine::LogLevel level, std::string_view line) {
        if (level != engine::LogLevel::Info || options_.infoLog) logLines_.emplace_back(line);
    });
    // The scene factory builds components from this registry, so all three groups must be
    // registered before a scene is loaded.
    engine::registerUiComponents(registry_);
    engine::registerWorldComponents(registry_);
    registerGameComponents(registry_);

    engine_ = std::make_unique<engine::Engine>();
    // Seeded before the scene loads, so that random draws made while it is built repeat from run
    // to run as well.
    engine_->random.setSeed(options_.seed);
    engine_->app.platform = options_.platform;
    std::filesystem::create_directories(dataDir_);
    // Without a backend folder of its own the backend keeps its files beside the device's data.
    // Two harnesses with different data folders and one common backend folder act as two installs
    // on the same backend.
    services_ = std::make_unique<platform::LocalServices>(
        engine_->mainThread, dataDir_, kShippedData, options_.backendDir.empty() ? dataDir_ : options_.backendDir);
    // Installed before the scene is loaded, so that scene code can already reach the services. The
    // former pointer is kept for the destructor to put back.
    previousServices_ = platform::Services::install(&services_->services());
    engine_->addRaycaster(std::make_unique<engine::UiRaycaster>());
    engine_->addRaycaster(std::make_unique<engine::WorldRaycaster>());
    engine::installSceneFactory(*engine_, registry_, kShippedData / "scene");
    if (options_.boot) runBootScene();
    else engine_->loadSceneNow(options_.scene);

    // The roster's objects come from the tower definitions, not from the scene file.
    if (towers().allTowers.empty())
        towers().buildShippedRoster();
    // ---- commanders: made from the game content as the roster is ----
    if (towers().listCommanders.empty()) towers().buildShippedCommanders();
    // ---- end of commanders ----
    // ---- pets: made before the towers that link them, as the commanders are ----
    if (towers().allPets.empty()) towers().buildShippedPets();
    // ---- end of pets ----
    data().preferences = &services_->preferences;
    // These are plain pointers into services_, which is why the destructor takes the engine down
    // before the services.
    data().backend = &services_->backend;
    data().doneTut = options_.doneTut;
    // The record must be stored before the game scene's first frame, since the start-up loading
    // reads it there.
    if (!options_.startRecord.empty()) writeStartRecord();
    // The harness's own start: offline, the device copy loaded on the first frame.
    LoginManager::Instance->signInOnFirstFrame = options_.realStart;
    if (options_.walkTutorial) walker_ = std::make_unique<TutorialWalker>(*engine_);
}

BattleHarness::~BattleHarness() {
    // The order matters: the scene's objects point into the services, so the engine goes first.
    // The global pointer is then turned away from these services before they are destroyed, and
    // the log sink is restored after that, so lines logged during the teardown are still recorded.
    engine_.reset();
    platform::Services::install(previousServices_);
    services_.reset();
    engine::Log::setSink(previousSink_);
    // A destructor must not throw, so a folder that cannot be removed is left behind without a
    // word.
    std::error_code ignored;
    if (ownsDataDir_) std::filesystem::remove_all(dataDir_, ignored);
}

// ---- services ----
// The boot frames end with the frame that builds the game scene; none of its frames has run yet.
void BattleHarness::runBootScene() {
    engine_->loadSceneNow("Boot");
    // At most 660 frames, so a boot that hangs fails the test instead of blocking it.
    for (int frame = 0; frame < 11 * 60 && engine_->activeScene().name() != options_.scene; ++frame) {
        // Waiting here before each frame keeps the number of boot frames from depending on how
        // soon the consent answers arrive.
        services_->consent.waitForAnswers();
        engine_->runFrame(kFrame);
    }
    // The loop ends on success and on running out of frames alike; only the scene's name tells
    // which it was.
    if (engine_->activeScene().name() != options_.scene)
        throw std::runtime_error("the boot scene never loaded \"" + options_.scene + "\"");
}
// ---- end of services ----

GameManager& BattleHarness::gm() { return *GameManager::Instance; }
// These accessors dereference the singleton unchecked, so they need a scene that holds the
// manager. Fetch the reference anew after a scene change instead of keeping it.
DataManager& BattleHarness::data() { return *DataManager::Instance; }
UIManager& BattleHarness::ui() { return *UIManager::Instance; }
TowerManager& BattleHarness::towers() { return *TowerManager::Instance; }
EnemyManager& BattleHarness::enemies() { return *EnemyManager::Instance; }

// The wave is spawned last, when the map's path is set and the totals are calculated.
void BattleHarness::startBattle() {
    loadBattle();
    enemies().spawnNewWave();
}

// Takes the place of the game's own loading: it switches that off, marks the game as loaded and
// prepares map, towers and panels, but spawns no wave.
void BattleHarness::loadBattle() {
    // The harness sets the battle up itself: the start-up loading of the first frame must not run
    // over it.
    if (LoginManager::Instance != nullptr) {
        LoginManager::Instance->setEnabled(false);
        // Offline, the 90 s poll would sign in and load the record over this battle.
        LoginManager::Instance->initialLoad = false;
        // ---- loading: the loading's end closes its cover, which holds the game paused ----
        if (engine::GameObject* cover = LoginManager::Instance->loadingPanel) cover->setActive(false);
    }
    // Set by hand because the loading that would set it is off. The Play press and
    // advanceUntilLoaded both wait for this flag.
    data().gameIsLoaded = true;
    // Towers off the board stand where the loading parks them, out of the camera's sight.
    for (Tower* tower : towers().allTowers)
        if (!tower->isPlaced()) tower->gameObject().setWorldPosition(Tower::parkedPosition);
    // The UI is optional here, so a scene without a UIManager can still hold a battle.
    if (UIManager::Instance != nullptr) ui().showMap(gm().onMapNum);
    gm().setMapPlacementsPath();
    gm().updEverything();
    // Drawn after the full update above, so the panels show the recalculated numbers.
    if (UIManager::Instance != nullptr) {
        ui().updateWavePanel();
        ui().updateResPanel();
    }
    pressPlayOnceLoaded();
}

// Releases an enemy that already exists in the scene under this name; none is created, and the
// returned reference is that same object.
Enemy& BattleHarness::releaseEnemy(const std::string& objectName, float wait) {
    Enemy& enemy = component<Enemy>(objectName);
    enemies().releaseSpecialEnemy(enemy, wait);
    return enemy;
}

// Ids are looked up in rosterOrder and the position found is used in allTowers, so both lists must
// keep the same order.
Tower& BattleHarness::placeTower(std::string_view towerId, int slotNum) {
    const auto& order = TowerDefinitions::rosterOrder;
    auto it = std::find(order.begin(), order.end(), towerId);
    if (it == order.end()) throw std::out_of_range("no roster tower \"" + std::string(towerId) + "\"");
    Tower& tower = *towers().allTowers.at(static_cast<std::size_t>(it - order.begin()));
    // Places the tower by way of its saved data: slot 3 is loaded as {"onPlaceNum":3}, the field a
    // stored record would carry.
    tower.loadData("{\"onPlaceNum\":" + std::to_string(slotNum) + "}");
    // loadData's result is not looked at here; a refused slot is noticed because onPlaceNum
    // differs from the one asked for.
    if (tower.onPlaceNum != slotNum)
        throw std::runtime_error("tower \"" + std::string(towerId) + "\" did not take slot " + std::to_string(slotNum));
    // The full recalculation: the towers already on the map may read the new one.
    gm().updEverything();
    return tower;
}

// Play is pressed after the frame that completes the loading, so the game runs from the next frame
// on. The tutorial walker comes last and sees the state that both have left.
void BattleHarness::frame(float dt) {
    engine_->runFrame(dt);
    pressPlayOnceLoaded();
    if (walker_) walker_->afterFrame();
}

// With 0.25 seconds and a step of 0.1, three frames run and 0.3 seconds pass.
void BattleHarness::advance(float seconds, float step) {
    // Whole frames only: the last one may run a little past `seconds`, never stop short.
    for (float passed = 0.0f; passed < seconds; passed += step) frame(step);
}

// The condition is tested only after a frame, so one frame runs even if it already holds. With a
// timeout of 0 no frame runs and the answer is false.
bool BattleHarness::advanceUntil(const std::function<bool()>& done, float timeoutSeconds, float step) {
    for (float passed = 0.0f; passed < timeoutSeconds; passed += step) {
        frame(step);
        if (done()) return true;
    }
    return false;
}

// Throws with the name instead of returning null, so a misspelt or missing object is named in the
// test's failure.
engine::GameObject& BattleHarness::object(const std::string& name) const {
    engine::GameObject* found = engine_->find(name);
    if (found == nullptr) throw std::out_of_range("no object \"" + name + "\" in the scene");
    return *found;
}

// Returns the text as it was set, with its markup tags; Text::visibleText is the form without
// them.
std::string BattleHarness::text(const std::string& objectName) const {
    return component<engine::Text>(objectName).text;
}

// An object under a hidden parent counts as hidden, even when its own flag is on. Whether it lies
// on the screen or behind another object is not looked at.
bool BattleHarness::shown(const std::string& objectName) const { return object(objectName).activeInHierarchy(); }

// ---- Buttons and graphics ----

bool BattleHarness::interactable(const std::string& buttonObject) const {
    // Reads the button's flag alone; a button that is interactable here may still be hidden or
    // covered.
    return component<engine::Button>(buttonObject).interactable;
}

engine::Color BattleHarness::color(const std::string& graphicObject) const {
    return component<engine::UiGraphic>(graphicObject).color;
}

// ---- end of buttons and graphics ----

void BattleHarness::tap(const std::string& objectName) {
    // A tap is a press at a point, not a call on the object: if something else covers the object's
    // centre, that gets the tap. Down and up are both handed over before the one frame runs.
    const engine::Vec2 point = screenPointOf(objectName);
    engine_->input.pointerDown(point);
    engine_->input.pointerUp(point);
    frame();
}

// ---- The board: the pointer at a point, and drags across frames ----

engine::Vec2 BattleHarness::screenPointOf(const std::string& objectName) const {
    // Objects with a rect are placed by the canvas and give their rect's centre; all others are
    // world objects and go through the main camera. An inactive or off-screen object is not
    // rejected.
    engine::GameObject& target = object(objectName);
    if (target.hasRect) {
        engine::Rect r = engine::Canvas::of(*engine_).screenRectOf(target);
        return {r.x + r.w / 2.0f, r.y + r.h / 2.0f};
    }
    engine::Vec3 p = target.worldPosition();
    p.y += 0.05f;  // just above the feet, inside a tap box or disc
    return screenPointOf(p);
}

engine::Vec2 BattleHarness::screenPointOf(engine::Vec3 worldPoint) const {
    const engine::Camera* camera = engine::Camera::main(*engine_);
    if (camera == nullptr) throw std::logic_error("a world point on screen without a camera");
    return camera->worldToScreen(worldPoint);
}

// Unlike tap, each pointer step gets a frame of its own, so the game sees the press held between
// down and up.
void BattleHarness::pointerDown(engine::Vec2 point) {
    engine_->input.pointerDown(point);
    frame();
}

void BattleHarness::pointerMove(engine::Vec2 point) {
    engine_->input.pointerMove(point);
    frame();
}

void BattleHarness::pointerUp(engine::Vec2 point) {
    engine_->input.pointerUp(point);
    frame();
}

// The moves divide the way evenly and the last lands on the end point: with 4 frames they stand at
// 1/4, 2/4, 3/4 and 4/4. Press and release add a frame each, 6 in all. With 0 frames the pointer
// goes down and up without any move.
void BattleHarness::drag(engine::Vec2 from, engine::Vec2 to, int frames) {
    pointerDown(from);
    for (int i = 1; i <= frames; ++i) pointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
    pointerUp(to);
}

// Both points are fixed before the press, so a target that shifts during the drag is not followed.
void BattleHarness::drag(const std::string& fromObject, const std::string& toObject, int frames) {
    drag(screenPointOf(fromObject), screenPointOf(toObject), frames);
}
// ---- end of the board's block ----

// ---- Scroll views: the mouse wheel, and bringing an object into its view ----

namespace {
bool isAncestorOrSelf(const engine::GameObject& ancestor, const engine::GameObject& object) {
    for (const engine::GameObject* o = &object; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

// A target at x = 99.6 still counts as inside a viewport that begins at 100.
bool holds(engine::Rect outer, engine::Rect inner) {
    constexpr float kSlack = 0.5f;  // a pixel's rounding
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.x + inner.w <= outer.x + outer.w + kSlack &&
           inner.y + inner.h <= outer.y + outer.h + kSlack;
}
}  // namespace

void BattleHarness::wheel(engine::Vec2 point, float notches) {
    engine_->input.wheel(point, {0.0f, notches});
    frame();
}

void BattleHarness::wheel(const std::string& overObject, float notches) { wheel(screenPointOf(overObject), notches); }

// Where no scroll view limits the object there is no area to compare with and the answer is true.
// It therefore means "not cut off by a viewport", not "visible".
bool BattleHarness::inViewport(const std::string& objectName) const {
    engine::GameObject& target = object(objectName);
    const engine::Canvas canvas = engine::Canvas::of(*engine_);
    auto area = engine::ScrollRect::visibleArea(target, canvas);
    return !area || holds(*area, canvas.screenRectOf(target));
}

// Scrolls the way a player would, by dragging the list, so it also proves that the object can be
// reached. It throws when it cannot.
void BattleHarness::scrollIntoView(const std::string& objectName) {
    engine::GameObject& target = object(objectName);
    const engine::ScrollRect* view = nullptr;
    // Takes the nearest enabled scroll view whose content holds the target. Parts of a scroll view
    // outside its content do not move with the list and so do not count.
    for (const engine::GameObject* o = target.parent(); o && !view; o = o->parent())
        if (const auto* s = o->getComponent<engine::ScrollRect>(); s && s->isActiveAndEnabled() && s->content && isAncestorOrSelf(*s->content, target))
            view = s;
    if (view == nullptr) throw std::runtime_error("\"" + objectName + "\" lies in no shown scroll view");
    const engine::GameObject& viewport = view->viewport ? *view->viewport : view->gameObject();
    const engine::Canvas canvas = engine::Canvas::of(*engine_);
    // Both rects are read again for every stroke, because the one before has moved the content.
    // The limit ends a list that keeps moving without ever showing the target.
    for (int stroke = 0; stroke < 100; ++stroke) {
        const engine::Rect v = canvas.screenRectOf(viewport), r = canvas.screenRectOf(target);
        if (holds(v, r)) return;
        // Such a target could never fit, so it fails here at once with the real reason.
        if (r.w > v.w || r.h > v.h) throw std::runtime_error("\"" + objectName + "\" is larger than its scroll view's viewport");
        // Bring the object's centre to the viewport's, by strokes that start and end inside it.
        const engine::Vec2 centre{v.x + v.w / 2.0f, v.y + v.h / 2.0f};
        // An axis the view does not scroll stays at 0. If the viewport's centre is at y = 300 and
        // the target's at 700, the wanted move is -400.
        engine::Vec2 move{view->horizontal ? centre.x - (r.x + r.w / 2.0f) : 0.0f, view->vertical ? centre.y - (r.y + r.h / 2.0f) : 0.0f};
        move.x = std::clamp(move.x, -0.8f * v.w, 0.8f * v.w);
        // In a viewport 400 high the -400 is held to -320. The stroke then runs from 160 beyond
        // the centre to 160 before it, within the 200 on either side; the next stroke covers the
        // rest.
        move.y = std::clamp(move.y, -0.8f * v.h, 0.8f * v.h);
        const engine::Vec2 from = centre - move * 0.5f;
        // Asks first what a press would hit. Under a cover the drag would go to another object and
        // might set something off there, so the error names what is in the way.
        auto hit = engine_->raycast(from);
        if (!hit || !isAncestorOrSelf(view->gameObject(), *hit->object))
            throw std::runtime_error("a press in \"" + view->gameObject().name() + "\" lands on " +
                                     (hit ? "\"" + hit->object->name() + "\"" : std::string("nothing")));
        drag(from, from + move);
        const engine::Rect after = canvas.screenRectOf(target);
        if (after.x == r.x && after.y == r.y) break;  // the list ends first
    }
    // Reached when the list stopped moving or the strokes ran out. A target at the list's end may
    // be in full view without ever reaching the centre, so its visibility decides.
    if (!inViewport(objectName)) throw std::runtime_error("\"" + objectName + "\" cannot be scrolled into its view");
}
// ---- end of scroll views ----

std::string BattleHarness::signInToBackend(const std::string& customId) {
    // "no answer" remains as the reason if neither callback has run by the time of the check.
    std::string playerId, failure = "no answer";
    services_->backend.signIn({platform::SignInKind::CustomId, services_->settings.backendTitleId, customId, true},
                              [&](const platform::SignInResult& result) { playerId = result.playerId; },
                              [&](const platform::BackendError& error) { failure = error.message; });
    // The callbacks write to this function's locals, so they have to run before it returns.
    engine_->mainThread.drain();
    if (playerId.empty()) throw std::runtime_error("the sign-in to the local backend failed: " + failure);
    // This sign-in goes past LoginManager, so the state its own sign-in would leave is set by
    // hand. backendValue relies on the player id stored here.
    LoginManager::Instance->isConnectedBackend = true;
    LoginManager::Instance->backendPlayerId = playerId;
    return playerId;
}

// Needs a signed-in player. A missing key and a failed request both give an empty result, as no
// error callback is passed.
std::optional<std::string> BattleHarness::backendValue(const std::string& key) {
    std::optional<std::string> value;
    services_->backend.getUserData(LoginManager::Instance->backendPlayerId, {key}, [&](const platform::UserData& data) {
        if (auto it = data.find(key); it != data.end()) value = it->second.value;
    }, nullptr);
    engine_->mainThread.drain();
    return value;
}

// ---- sign-in ----

std::string BattleHarness::installCustomId() { return services_->deviceFacts.customId(); }

// After loadBattle the flag is already set, so this returns true after a single frame.
bool BattleHarness::advanceUntilLoaded(float timeoutSeconds) {
    return advanceUntil([this] { return data().gameIsLoaded; }, timeoutSeconds);
}

// The device copy goes in the preferences; the backend copy into the account this install's
// sign-in reaches (the desktop's custom id), signed in here and dropped again before the start.
void BattleHarness::writeStartRecord() {
    std::string error;
    // The test's record is in the expanded form; it is collapsed and then encoded, so that the
    // game's loading finds it as if it had saved it itself.
    const auto container = encoding::collapseContainer(options_.startRecord, error);
    if (!container) throw std::runtime_error("the start record is not a record: " + error);
    const std::string stored = encoding::encodeSavedForm(*container);
    using Copy = Options::RecordCopy;
    // Any choice but Backend writes the device copy, and any but Device goes on to write the
    // backend copy. A third value therefore fills both.
    if (options_.startRecordCopy != Copy::Backend) {
        services_->preferences.setString(DataManager::kUserDataKey, stored);
        services_->preferences.setInt(DataManager::kTimePlayedKey, options_.startTimePlayed);
        services_->preferences.flush();
    }
    if (options_.startRecordCopy == Copy::Device) return;
    // Neither request below has an error callback; a failure of either shows only in this flag
    // staying false.
    bool written = false;
    services_->backend.signIn({platform::SignInKind::CustomId, services_->settings.backendTitleId, installCustomId(), true},
                              nullptr, nullptr);
    services_->backend.updateUserData(
        {{DataManager::kUserDataKey, stored}, {DataManager::kTimePlayedKey, std::to_string(options_.startTimePlayed)}},
        platform::UserDataPermission::Private, [&] { written = true; }, nullptr);
    // The answers must be in before the sign-in is dropped and the flag is read.
    engine_->mainThread.drain();
    services_->backend.forgetSignIn();
    if (!written) throw std::runtime_error("the start record was not written to the backend");
}

// ---- end of sign-in ----

std::vector<Enemy*> BattleHarness::waveEnemies() const {
    std::vector<Enemy*> wave;
    // Relies on the order of the type numbers: every type from kSwarm upwards is left out, so a
    // new wave type has to be numbered below it.
    for (Enemy* e : EnemyManager::Instance->listCurrEnemies)
        if (e->enemyType < Enemy::kSwarm) wave.push_back(e);
    return wave;
}

std::vector<std::string> BattleHarness::sounds(const std::string& source) const {
    std::vector<std::string> clips;
    // Only the recording audio keeps a list. With any other audio the result is empty, which then
    // does not prove silence.
    if (auto* recording = dynamic_cast<engine::RecordingAudio*>(&engine_->audio()))
        for (const auto& played : recording->played)
            if (played.source == source) clips.push_back(played.clip);
    return clips;
}

// ---- Pictures of the frame ----

void BattleHarness::writeFramePng(const std::filesystem::path& file) {
    std::string error;
    // Takes kFrame as its time step, so a picture may move the game on; read exact values before
    // taking one.
    const bool written = engine::OffscreenScreenshot::run(*engine_, shippedLooks(), kFrame, file.string(), error, kFrame);
    // Put back before the result is checked, so that the harness is headless again even when the
    // picture failed.
    engine_->setRenderer(std::make_unique<engine::HeadlessRenderer>());
    if (!written) throw std::runtime_error("the frame's picture was not written: " + error);
}

engine::Looks BattleHarness::shippedLooks() {
    // Problems in the file are gathered here, not thrown; any one of them stops the picture, and
    // the first is reported.
    std::vector<std::string> errors;
    engine::Looks looks = engine::Looks::load((kShippedData / "looks.json").string(), errors);
    if (!errors.empty()) throw std::runtime_error("looks.json: " + errors.front());
    return looks;
}

// ---- end of pictures of the frame ----

// ---- tower details: sliders ----

void BattleHarness::dragSlider(const std::string& sliderObject, float fraction) {
    const auto& slider = component<engine::Slider>(sliderObject);
    const engine::Rect r = engine::Canvas::of(*engine_).screenRectOf(slider.gameObject());
    const float y = r.y + r.h / 2.0f;
    // Presses where the handle stands now and releases at the wanted share of the width. For a
    // slider from x = 100, 200 wide and at 0.25, a fraction of 0.75 drags from 150 to 250. Only x
    // changes, so this suits horizontal sliders.
    drag(engine::Vec2{r.x + slider.normalizedValue() * r.w, y}, engine::Vec2{r.x + fraction * r.w, y});
}

// ---- end of tower details ----

// ---- main screen: keys, toasts and the Play press ----

void BattleHarness::pressKey(engine::Key key) {
    engine_->input.pressKey(key);
    frame();
}

void BattleHarness::typeText(const std::string& utf8) {
    engine_->input.typeText(utf8);
    frame();
}

std::array<Toast, 3> BattleHarness::toasts() const { return toastsOf(*UIManager::Instance); }

// As a player would, only while Play is shown: a new player's tutorial hides it.
void BattleHarness::pressPlayOnceLoaded() {
    // Called after every frame, even when the scene has no managers yet. The null check on
    // DataManager must come before data(), which dereferences it.
    if (!options_.pressPlay || playPressed_ || DataManager::Instance == nullptr || !data().gameIsLoaded ||
        UIManager::Instance == nullptr)
        return;
    // Set before looking whether Play is shown, so there is one chance only: if the button is
    // hidden at this moment, it is not pressed later either.
    playPressed_ = true;
    if (UIManager::isShown(ui().playHudButton)) ui().clickedPlayPauseButton(true);
}

// ---- tutorial ----

// ---- stored records ----

BattleHarness::Options BattleHarness::startingFrom(const std::filesystem::path& recordFile) {
    // The file is taken as it is; whether it holds a valid record comes out only when the harness
    // is built and collapses it.
    std::ifstream in(recordFile);
    if (!in) throw std::runtime_error("cannot read " + recordFile.string());
    Options options;
    options.startRecord.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return options;
}

// ---- end of stored records ----

BattleHarness::Options BattleHarness::newPlayer(bool walkTutorial) {
    Options options;
    options.doneTut = false;
    // Keeps the game's own sign-in on the first frame, which the harness otherwise switches off.
    options.realStart = true;
    options.infoLog = true;
    options.walkTutorial = walkTutorial;
    return options;
}

std::string BattleHarness::tutStep() { return ui().tutStep; }

std::vector<std::string> BattleHarness::shownTutorialObjects() {
    std::vector<std::string> shown;
    const engine::GameObject* root = ui().tutParent;
    if (root == nullptr || !root->activeInHierarchy()) return shown;
    // Lists direct children only. Their own flag is enough, since the parent was found active in
    // the hierarchy above.
    for (const engine::GameObject* child : root->children())
        if (child->activeSelf()) shown.push_back(child->name());
    return shown;
}

bool BattleHarness::gamePaused() { return gm().gameIsPaused; }
// The tutorial's own pause flag, separate from the game's general one, so a test can tell which of
// them is set.
bool BattleHarness::tutorialPaused() { return ui().tutorialPauseSet; }

// ---- end of tutorial ----
