#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/CallbackErrors.h"
#include "engine/core/Input.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Raycaster.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "VorlanthVersion.h"

namespace engine {

class SoundBank;

// Facts about the running application that the game asks for.
struct AppInfo {
    // The one version of the program (--version, the saved record's highest version played, the
    // backend's version check), from the project version.
    std::string version = kVorlanthVersion;
    std::string platform = "desktop";  // "desktop", "android", "ios": a start-up setting
    bool onPhone() const { return platform == "android" || platform == "ios"; }
    std::string identifier = "com.vorlanth.game";
    int targetFrameRate = 60;
    int qualityLevel = 2;
    std::string clipboard;
};

// Owns the scenes and runs the frame loop. One engine per program (tests make their own); the
// current one is reachable through Engine::current() for code that has no component at hand.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& current();
    static bool hasCurrent();

    // Runs one frame of `realDeltaSeconds` (capped at Time::maxDeltaTime), in this order:
    //   1. input: queued pointer, key and text events are applied
    //   2. the main-thread queue is drained (callbacks of the online services)
    //   3. start for components that have not started, then fixed steps of 0.02 s
    //      (accumulated; at most Time::maxFixedStepsPerFrame, the rest is dropped)
    //   4. pointer events: down, drag, up, tap; then wheel turns
    //   5. start for components enabled since, then update, by executionOrder, then scene order
    //      (a component enabled after these starts begins on the next frame, with its start)
    //   6. delayed calls and timed routines that are due
    //   7. late update
    //   8. render
    //   9. a requested scene change
    void runFrame(float realDeltaSeconds);

    Time time;
    Input input;
    Random random;
    MainThreadQueue mainThread;
    Scheduler scheduler;
    CallbackErrors callbackErrors;
    AppInfo app;

    // Screen size in pixels (the window, or the headless frame).
    Vec2 screenSize{1080.0f, 1920.0f};

    // Scenes. The persistent scene holds the objects that survive a scene change.
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    void setActiveScene(std::unique_ptr<Scene> scene);
    void dontDestroyOnLoad(GameObject& root);
    // Finds an object by name in the active scene, then the persistent one.
    GameObject* find(const std::string& name) const;

    // Scene change by name, at the end of the frame, through the installed scene factory.
    using SceneFactory = std::function<std::unique_ptr<Scene>(Engine&, const std::string&)>;
    void setSceneFactory(SceneFactory factory) { sceneFactory_ = std::move(factory); }
    void loadScene(const std::string& name) { pendingScene_ = name; }
    // Builds and activates a scene now (start-up, tests).
    void loadSceneNow(const std::string& name);

    // Picking: the raycasters are asked in the order they were added (UI first).
    void addRaycaster(std::unique_ptr<Raycaster> raycaster);
    std::optional<RaycastHit> raycast(Vec2 screenPoint);
    bool isPointerOverUi(Vec2 screenPoint);
    GameObject* pressedObject() const { return pressed_; }

    void setRenderer(std::unique_ptr<Renderer> renderer) {
        renderer_ = std::move(renderer);
        rendererDraws_ = renderer_->draws();
    }
    Renderer& renderer() { return *renderer_; }
    // Whether frames are drawn: code that only places things for the eye may skip it when not.
    bool rendererDraws() const { return rendererDraws_; }
    void setAudio(std::unique_ptr<AudioBackend> audio) { audio_ = std::move(audio); }
    AudioBackend& audio() { return *audio_; }
    // The designed sounds (data/sounds.json); empty unless the program sets them. How long a
    // clip plays is asked of them, so the headless run waits exactly as the window does.
    const SoundBank& sounds() const { return *sounds_; }
    void setSounds(std::shared_ptr<const SoundBank> sounds) { sounds_ = std::move(sounds); }
    std::shared_ptr<const SoundBank> soundsShared() const { return sounds_; }

    // Application moments, sent to every active component.
    void sendApplicationPause(bool paused);
    void sendApplicationQuit();
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    friend class Component;
    friend class GameObject;
    // The components of both scenes in update order, one list per hook, holding only those whose
    // type has the hook. A pass keeps its own reference, so a callback that changes the tree (and
    // so makes the next pass build new lists) never pulls the list from under it.
    // One pass's components, and where among them those were that could run when the activation
    // count last had the value `runnableAt` (0: never looked). Until a component is switched on
    // or starts, no other can become runnable, so a pass walks only those; once a callback switches
    // one on, the pass walks the rest of the list in full.
    struct HookList {
        std::vector<Component*> all;
        mutable std::vector<std::uint32_t> runnable;
        mutable std::uint64_t runnableAt = 0;
    };
    struct HookLists {
        std::vector<Component*> starts;  // those with a start or any per-frame hook
        HookList fixedUpdates, updates, lateUpdates, applicationPauses, applicationQuits;
    };
    std::shared_ptr<const HookLists> hookLists();
    template <class Call>
    void runPass(HookList HookLists::*list, bool startedOnly, std::string_view hookName, Call call);
    // `component` became active and enabled: when it is still to start, the next start pass runs.
    void noteActivation(const Component& component) {
        ++activations_;
        if (!component.started_ && (component.hooks_ & hook::perFrame)) startsMayBePending_ = true;
    }
    void runStarts();
    void dispatchPointer();
    void dispatchWheel();

    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::vector<std::unique_ptr<Raycaster>> raycasters_;
    std::unique_ptr<Renderer> renderer_;
    bool rendererDraws_ = false;
    std::unique_ptr<AudioBackend> audio_;
    std::shared_ptr<const SoundBank> sounds_;
    SceneFactory sceneFactory_;
    std::optional<std::string> pendingScene_;
    GameObject* pressed_ = nullptr;
    Vec2 lastPointer_;
    Vec2 pressPosition_;
    Vec2 lastDragPosition_;  // where the previous drag event was, for its delta
    std::shared_ptr<const HookLists> hookLists_;
    // The components of the start list that had not started at the last start pass, in order.
    std::vector<Component*> unstarted_;
    bool startsMayBePending_ = true;
    std::uint64_t activations_ = 1;  // components switched on or started so far, plus one
    std::uint64_t orderVersionA_ = ~0ull, orderVersionB_ = ~0ull;
    bool quitRequested_ = false;
    Engine* previous_ = nullptr;
};

// Records what was played and stopped; the default audio backend.
class RecordingAudio final : public AudioBackend {
public:
    struct Played {
        std::string source;  // the source's object name
        std::string clip;
        float volume;        // source volume × scale
        bool loop;
    };
    void play(const AudioStart& start) override {
        played.push_back({start.owner.name, start.clip, start.sourceVolume * start.scale, start.loop});
    }
    void stop(const AudioOwner& owner) override { stopped.push_back(owner.name); }
    void setSourceVolume(const AudioOwner&, float) override {}
    std::vector<Played> played;
    std::vector<std::string> stopped;  // source names, in order
};

// Plays and keeps nothing: for a headless run, whose sounds nobody hears and whose hours of game
// time would make a recording grow without end.
class SilentAudio final : public AudioBackend {
public:
    void play(const AudioStart&) override {}
    void stop(const AudioOwner&) override {}
    void setSourceVolume(const AudioOwner&, float) override {}
};

}  // namespace engine
