/*
 * Plays a timed intro in which one timer drives everything: the alpha of each caption and of the
 * title is computed from it on every frame, and reaching kLength ends the intro. Skipping moves
 * that timer forward rather than ending the intro directly. The end hides the intro scene, shows
 * the game's camera, canvas and first map, and starts the music.
 */
#include "_scripts/screen/IntroManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "_scripts/record/GameManager.h"
#include "_scripts/screen/MusicManager.h"
#include "_scripts/screen/SoundManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "engine/world/AudioSource.h"

namespace {

// 0 before `from`, rising to 1 over a fade, 1 until a fade before `to`, then falling to 0.
float fadeBetween(float t, float from, float to) {
    const float rise = (t - from) / IntroManager::kFadeSeconds;
    const float fall = (to - t) / IntroManager::kFadeSeconds;
    // The smaller of the two ramps wins, which gives a rise, a plateau and a fall. Outside the
    // span one ramp is negative and the clamp makes it 0.
    return std::clamp(std::min(rise, fall), 0.0f, 1.0f);
}

void setAlpha(engine::Text* text, float alpha) {
    if (text != nullptr) text->color.a = alpha;
}

}  // namespace

void IntroManager::awake() {
    animator = gameObject().getComponent<engine::Animator>();
    defineMethod("clickedSkip", &IntroManager::clickedSkip);
    defineMethod("clickedMute", &IntroManager::clickedMute);
}

void IntroManager::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "IntroManager");
    reader.read("muteCheck", muteCheck);
    reader.readComponent("title", title);
    if (const nlohmann::json* list = reader.take("captions")) {
        if (!list->is_array()) reader.fail("captions", "must be a list of object names");
        for (const nlohmann::json& name : *list) {
            if (!name.is_string()) reader.fail("captions", "holds a name that is not a text: " + name.dump());
            // The order of the names is the order in time, since a caption's index sets when it
            // appears.
            captions.push_back(&binding.component<engine::Text>(name.get<std::string>()));
        }
    }
    reader.finish();
}

// Sets the alphas at once, so the texts do not wait for the first update with whatever alpha they
// had.
void IntroManager::onEnable() { showCaptions(); }

void IntroManager::update() {
    timer += engine().time.deltaTime;
    showCaptions();
    if (timer >= kLength) endIntro();
}

void IntroManager::showCaptions() {
    for (std::size_t i = 0; i < captions.size(); ++i) {
        // Each caption starts at the moment the one before it has faded to 0, so two are never
        // visible together.
        const float from = static_cast<float>(i) * kCaptionSeconds;
        setAlpha(captions[i], fadeBetween(timer, from, from + kCaptionSeconds));
    }
    // The title card stays to the end: its fade-out would come after the intro is gone.
    setAlpha(title, fadeBetween(timer, kTitleFrom, kLength + kFadeSeconds));
}

void IntroManager::endIntro() {
    if (UIManager* ui = UIManager::Instance) {
        engine::setShown(ui->introScene, false);
        engine::setShown(ui->mainCamera, true);
        engine::setShown(ui->mainCanvas, true);
        if (!ui->listMaps.empty()) engine::setShown(ui->listMaps.front(), true);
    }
    if (MusicManager::Instance != nullptr) MusicManager::Instance->playMusic();
}

void IntroManager::clickedSkip() {
    // Past this point a click would set the timer back and lengthen the intro, so it is ignored.
    if (timer >= kSkipTo) return;
    if (animator != nullptr) animator->play("skip");
    timer = kSkipTo;
    showCaptions();
}

// Music and sounds each flip on their own.
void IntroManager::clickedMute() {
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr) return;
    gm->settingsMusic = !gm->settingsMusic;
    // The check mark follows the music alone. With music on and sounds off, one click gives music
    // off, sounds on and the mark shown.
    engine::setShown(muteCheck, !gm->settingsMusic);
    MusicManager::applyMusicSetting();
    gm->settingsSounds = !gm->settingsSounds;
    if (engine::AudioSource* effects = SoundManager::source()) effects->setEnabled(gm->settingsSounds);
}
