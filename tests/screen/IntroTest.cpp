// The intro a new player sees first: its 45 s, Skip, Mute and its music, and pictures of the intro,
// the welcome and "place tower 1" with its glow as the window draws them.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerPlacement.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/IntroManager.h"
#include "_scripts/screen/MusicManager.h"
#include "_scripts/screen/SoundManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/world/AudioSource.h"
#include "engine/world/Camera.h"
#include "tests/support/BattleHarness.h"

namespace {

IntroManager& intro(BattleHarness& h) { return h.component<IntroManager>("IntroScene"); }

// Skip jumps to the title card two seconds before the end; from there on it does nothing.
TEST(Intro, SkipEndsItTwoSecondsLaterAndNothingAfterTheTitleCardsLastTwoSeconds) {
    struct Case {
        float skipAt, endsAt;
    };
    for (const Case& c : {Case{10.0f, 12.0f}, Case{44.0f, 45.0f}}) {
        SCOPED_TRACE("skip at " + std::to_string(c.skipAt));
        BattleHarness h(BattleHarness::newPlayer());
        ASSERT_TRUE(h.advanceUntilLoaded());
        h.advanceUntil([&] { return intro(h).timer >= c.skipAt; }, 50.0f);
        const float pressedAt = intro(h).timer;
        h.tap("IntroSkipButton");
        float shownFor = 0.0f;
        while (h.shown("IntroScene") && shownFor < 50.0f) {
            h.frame();
            shownFor += BattleHarness::kFrame;
        }
        EXPECT_NEAR(pressedAt + shownFor, c.endsAt, 0.05f);
        EXPECT_TRUE(h.object("MainCamera").activeSelf());
        EXPECT_TRUE(h.object("Canvas").activeSelf());
        EXPECT_TRUE(h.object("MapForest").activeSelf());
    }
}

// The intro plays the track at index 7 of the shuffle, the welcome after it the one at index 5.
TEST(Intro, ItsTrackThenTheWelcomesTrack) {
    BattleHarness h(BattleHarness::newPlayer());
    ASSERT_TRUE(h.advanceUntilLoaded());
    h.tap("IntroSkipButton");
    h.advance(2.1f);
    // Each repeats after its end (the harness's tracks have no length, so they end at once).
    std::vector<std::string> tracks = h.sounds("MusicManager");
    tracks.erase(std::unique(tracks.begin(), tracks.end()), tracks.end());
    EXPECT_EQ(tracks, (std::vector<std::string>{"track08", "track06"}));
}

// Mute flips music and sounds each on its own; its check shows while the music is off.
TEST(Intro, MuteFlipsMusicAndSoundsEachOnItsOwn) {
    struct Case {
        bool music, sounds;
    };
    for (const Case& c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(std::string("music ") + (c.music ? "on" : "off") + ", sounds " + (c.sounds ? "on" : "off"));
        BattleHarness h(BattleHarness::newPlayer());
        ASSERT_TRUE(h.advanceUntilLoaded());
        h.gm().settingsMusic = c.music;
        h.gm().settingsSounds = c.sounds;
        MusicManager::Instance->audioSource->setEnabled(c.music);
        SoundManager::Instance->audioSource->setEnabled(c.sounds);
        const std::size_t tracksBefore = h.sounds("MusicManager").size();
        h.tap("IntroMuteButton");
        EXPECT_EQ(h.gm().settingsMusic, !c.music);
        EXPECT_EQ(h.gm().settingsSounds, !c.sounds);
        EXPECT_EQ(h.shown("IntroMuteCheck"), c.music);
        EXPECT_EQ(MusicManager::Instance->audioSource->enabled(), !c.music);
        EXPECT_EQ(SoundManager::Instance->audioSource->enabled(), !c.sounds);
        EXPECT_EQ(h.sounds("MusicManager").size(), tracksBefore + (c.music ? 0 : 1)) << "music on starts a track";
    }
}

std::filesystem::path picture(const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(VORLANTH_TEST_PICTURES) / "tutorial" / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    return file;
}

engine::Rect rectOf(BattleHarness& h, const std::string& name) {
    return engine::Canvas::of(h.engine()).screenRectOf(h.object(name));
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The captions fade in turn, a skip lands on the title card; the welcome's panel sits over the
// board; at "place tower 1" the glow lies on slot 3 with the arrow above it and the hint clear.
TEST(IntroPicture, TheIntroTheWelcomeAndTheFirstPlaceWithItsGlow) {
    BattleHarness h(BattleHarness::newPlayer());
    ASSERT_TRUE(h.advanceUntilLoaded());
    h.advanceUntil([&] { return intro(h).timer >= 15.0f; }, 20.0f);
    EXPECT_EQ(h.component<engine::Text>("IntroCaption2").color.a, 1.0f);
    EXPECT_EQ(h.component<engine::Text>("IntroCaption1").color.a, 0.0f);
    h.writeFramePng(picture("01-intro-caption"));
    h.tap("IntroSkipButton");
    EXPECT_EQ(h.component<engine::Text>("IntroTitle").color.a, 1.0f);
    EXPECT_EQ(h.component<engine::Text>("IntroCaption4").color.a, 0.0f);
    h.writeFramePng(picture("02-intro-title"));
    ASSERT_TRUE(h.advanceUntil([&] { return !h.shown("IntroScene"); }, 3.0f));

    h.writeFramePng(picture("03-welcome"));
    EXPECT_TRUE(h.shown("TutWelcomePanel"));
    h.tap("TutWelcomePanel");
    h.advance(1.1f);
    h.tap("TutIntroPanel");
    ASSERT_EQ(h.tutStep(), "place tower 1");
    h.writeFramePng(picture("04-place-tower-1"));
    const engine::Vec2 slot = engine::Camera::main(h.engine())->worldToScreen(h.towers().towerSlot(3)->gameObject().worldPosition());
    const engine::Rect glow = rectOf(h, "TutPlaceTowerGlow1"), arrow = rectOf(h, "TutPlaceTowerArrow1");
    EXPECT_TRUE(glow.contains(slot));
    EXPECT_LT(arrow.y + arrow.h, slot.y) << "the arrow stands above the slot";
    EXPECT_FALSE(overlap(rectOf(h, "TutPlaceTowerPanel1"), glow)) << "the hint keeps clear of its target";
    // In another window shape the glow follows the slot.
    h.engine().screenSize = {1600.0f, 900.0f};
    h.writeFramePng(picture("05-place-tower-1-wide"));
    const engine::Vec2 wideSlot = engine::Camera::main(h.engine())->worldToScreen(h.towers().towerSlot(3)->gameObject().worldPosition());
    EXPECT_NE(wideSlot, slot);
    EXPECT_TRUE(rectOf(h, "TutPlaceTowerGlow1").contains(wideSlot));
    // The glow and the hint take no taps: the slot still does.
    h.tap("ForestSlot3");
    EXPECT_EQ(h.tutStep(), "build tower 1");
}

}  // namespace
