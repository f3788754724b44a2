// The main screen's frame step and the pause it derives from what the screen shows.
//
// The steps run in this order every frame, on real time; a "stop" skips the rest of the frame:
//   1. stop until the game is loaded (the start positions of the moving HUD rects are taken on
//      the first frame after that);
//   2. the tutorial text panels' click lock counts down;
//   3. the defeat countdown; its end starts the stage over and stops;
//   4. the prestige white-out; its end runs the prestige and stops;
//   5. the back key, on every platform but iOS;
//   6. stop while a tutorial step's own pause holds;
//   7. the leaderboard timers;
//   8. the pause derivation; stop while paused;
//   9. stop while the tutorial runs;
//  10. the video-ad boost timers;
//  11. the bonus button's cooldown; its end shows the button's dot;
//  12. the bonus button's redraw.
// The pause is derived after the countdown, so it lags the panels by a frame.
#include "_scripts/battle/TowerManager.h"
#include "_scripts/online/LoginManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

bool UIManager::isShown(const engine::GameObject* object) { return object != nullptr && object->activeSelf(); }

bool UIManager::tutorialRunning() const { return DataManager::Instance != nullptr && !DataManager::Instance->doneTut; }

void UIManager::update() {
    const DataManager* data = DataManager::Instance;
    if (data == nullptr || GameManager::Instance == nullptr || !data->gameIsLoaded) return;
    if (!initPositionsCaptured) captureInitPositions();
    const float dt = engine().time.deltaTime;

    runTutorialClickLock(dt);
    if (runDefeatCountdown(dt)) return;
    if (runPrestigeWhiteOut(dt)) return;

    const engine::Input& input = engine().input;
    if (engine().app.platform != "ios" &&
        (input.keyPressedThisFrame(engine::Key::Escape) || input.keyPressedThisFrame(engine::Key::Back)))
        doBackButton();

    // Only a tutorial step's own pause holds here: a pause the defeat countdown left behind must be
    // lifted by the derivation below, or a new player's first defeat would freeze the game.
    if (tutorialRunning() && tutorialPauseSet) return;

    updateLeaderboardTimer += dt;
    updateTournLeaderboardTimer += dt;

    derivePause();
    if (GameManager::Instance->gameIsPaused) return;
    if (tutorialRunning()) return;
    runBoostTimers(dt);
    runVideoAdCooldown(dt);
}

// True when the countdown ran out this frame (the rest of the frame is skipped).
bool UIManager::runDefeatCountdown(float dt) {
    if (!isShown(defeatPanel)) return false;
    defeatTimer -= dt;
    if (defeatTimeText != nullptr) defeatTimeText->text = platform::Culture::format(defeatTimer, "f0");
    if (defeatTimer > 0.0f) return false;
    defeatPanel->setActive(false);
    defeatTimer = kDefeatSeconds;
    GameManager::Instance->doDefeat();
    return true;
}

// True when the white-out ran its time this frame and the prestige ran (the rest of the frame is
// skipped). It counts real time, so it runs while the game is paused, as it always is then.
bool UIManager::runPrestigeWhiteOut(float dt) {
    if (!isPrestiging) return false;
    prestigeTimer += dt;
    if (prestigeTimer < kPrestigeWhiteOutSeconds) return false;
    prestigeTimer = 0.0f;
    isPrestiging = false;
    GameManager::Instance->doPrestige();
    return true;
}

// The game is paused while the play button shows (the player pressed pause, or has not pressed
// play yet), during the defeat countdown and the prestige white-out, and while the cloud-login
// cover or the loading cover shows.
void UIManager::derivePause() {
    const engine::GameObject* loadingPanel = LoginManager::Instance != nullptr ? LoginManager::Instance->loadingPanel : nullptr;
    GameManager::Instance->gameIsPaused = isShown(playHudButton) || isShown(defeatPanel) ||
                                          isShown(prestigeWhiteBg) || isShown(setCloudLoginCover) ||
                                          isShown(loadingPanel);
}

// Each boost ends once: the damage boost's end refreshes the tower stats and the speed boost's the
// game speed, on the frame its timer reaches 0 and never again until it is given anew.
void UIManager::runBoostTimers(float dt) {
    auto countDown = [dt](float& timer) {
        if (timer <= 0.0f) return false;
        timer -= dt;
        return timer <= 0.0f;
    };
    const bool damageEnded = countDown(videoAdDmgBoostTimer);
    countDown(videoAdGoldBoostTimer);
    countDown(videoAdExpBoostTimer);
    const bool speedEnded = countDown(videoAdSpeedBoostTimer);
    if (damageEnded && TowerManager::Instance != nullptr) TowerManager::Instance->updAllTowerStats();
    if (speedEnded) GameManager::Instance->setGameSpeed();
}

void UIManager::setTutorialPause(bool paused) {
    tutorialPauseSet = paused;
    if (GameManager::Instance != nullptr) GameManager::Instance->gameIsPaused = paused;
}
