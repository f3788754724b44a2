/*
 * Runs the music manager on a recording audio backend and checks which tracks it starts, when, and
 * when it stops the source. playMusic starts a track and a wait as long as the clip; the wait's
 * end calls playMusic again, so the music continues by itself while time is run in small frames.
 * The tests read the recorded plays and stops, the list of songs still unplayed in this round, and
 * the handle of the running wait. Clip lengths come from the shipped sound table, so every timing
 * is computed from the track that was picked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/MusicManager.h"
#include "_scripts/screen/SoundManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Scene.h"
#include "engine/world/AudioSource.h"
#include "platform/DataDirectory.h"
#include "tests/support/ManagerBoard.h"

namespace {

class MusicManagerTest : public ManagerBoard {
protected:
    MusicManagerTest() : ManagerBoard(11) {
        std::vector<std::string> errors;
        eng.setSounds(std::make_shared<const engine::SoundBank>(
            engine::SoundBank::load(platform::DataDirectory::shipped() / "sounds.json", errors)));
        engine::GameObject& object = eng.activeScene().createObject("MusicManager");
        object.addComponent<engine::AudioSource>();
        music = &object.addComponent<MusicManager>();
        // Pads one-digit numbers with a zero, giving track01 to track09 and then track10, so that
        // the names match clips whose length can be looked up.
        for (int i = 1; i <= 10; ++i) music->listAllSongs.push_back("track" + std::string(i < 10 ? "0" : "") + std::to_string(i));
        music->listSongsNotPlayedYet = music->listAllSongs;
        data->doneTut = true;
    }
    engine::RecordingAudio& audio() { return static_cast<engine::RecordingAudio&>(eng.audio()); }
    // Filters by the name of the source object, so a sound played by anything else is not counted
    // as a track.
    std::vector<std::string> tracks() {
        std::vector<std::string> played;
        for (const auto& p : audio().played)
            if (p.source == "MusicManager") played.push_back(p.clip);
        return played;
    }
    // Runs real time in frames of 50 ms. A wait's first step runs in the next frame, so a track's
    // wait ends up to a frame after its length.
    void runFor(float seconds) {
        // Repeated subtraction leaves a tiny float remainder; the threshold keeps it from becoming
        // an extra frame. 0.12 s, for example, runs as 0.05, 0.05 and 0.02.
        while (seconds > 1e-4f) {
            float step = std::min(seconds, 0.05f);
            eng.runFrame(step);
            seconds -= step;
        }
    }
    float lengthOf(const std::string& track) { return eng.sounds().clipLength(track); }

    MusicManager* music = nullptr;
};

TEST_F(MusicManagerTest, EachTrackEndStartsTheNextAndARoundPlaysEveryTrackOnce) {
    music->playMusic();
    for (int i = 1; i < 10; ++i) {
        const std::string current = tracks().back();
        // The last track began up to a quarter second before this point.
        runFor(lengthOf(current) - 0.3f);
        ASSERT_EQ(tracks().size(), static_cast<std::size_t>(i)) << "no new track before the wait ends";
        // 0.3 s short of the end plus 0.4 s is 0.1 s past the clip's length, which covers the
        // extra frame a wait may need.
        runFor(0.4f);
        ASSERT_EQ(tracks().size(), static_cast<std::size_t>(i + 1));
    }
    const std::vector<std::string> round = tracks();
    // Ten plays that give ten distinct names mean no track came twice within the round.
    EXPECT_EQ(std::set<std::string>(round.begin(), round.end()).size(), 10u);
    EXPECT_EQ(music->listSongsNotPlayedYet.size(), 10u) << "refilled for the next round";
    EXPECT_FLOAT_EQ(audio().played.back().volume, 0.75f) << "a track plays at three quarters of the source";
}

TEST_F(MusicManagerTest, WelcomeAndIntroRepeatTheirFixedTrackWithoutChangingTheList) {
    data->doneTut = false;
    ui->tutStep = "welcome";
    music->playMusic();
    runFor(lengthOf(tracks().back()) + 0.15f);
    EXPECT_EQ(tracks(), (std::vector<std::string>{"track06", "track06"}));
    engine::GameObject& intro = eng.activeScene().createObject("IntroScene");
    // tutStep still says welcome here, so the switch to track08 shows that the intro takes
    // precedence over it.
    ui->introScene = &intro;
    music->playMusic();
    EXPECT_EQ(tracks().back(), "track08");
    EXPECT_EQ(music->listSongsNotPlayedYet.size(), 10u);
}

TEST_F(MusicManagerTest, ANewTrackCancelsTheOldWaitAndMusicOffLeavesTheWaitThatThenStops) {
    music->playMusic();
    const std::string first = tracks().back();
    runFor(1.0f);
    music->playMusic();  // as switching music on again would
    // Each playMusic call stops the source before it starts a track, so two calls leave two stops.
    EXPECT_EQ(audio().stopped.size(), 2u);
    const std::string second = tracks().back();
    // From here the first track's wait would end first, or the second's does.
    const float firstEnds = lengthOf(first) - 1.0f, secondEnds = lengthOf(second);
    // Goes just past the first track's end but never past the second's. With lengths of 61 s and
    // 90 s it runs 60.15 s; with 61 s and 40 s it runs 39.9 s.
    const float checked = std::min(firstEnds + 0.15f, secondEnds - 0.1f);
    runFor(checked);
    EXPECT_EQ(tracks().size(), 2u) << "the first track's wait was replaced";
    runFor(secondEnds + 0.15f - checked);
    EXPECT_EQ(tracks().size(), 3u) << "one AudioFinished: the second track's";

    gm->settingsMusic = false;
    music->playMusic();
    EXPECT_EQ(tracks().size(), 3u);
    EXPECT_NE(music->co, 0) << "music off leaves the running wait";
}

TEST_F(MusicManagerTest, MusicOffStopsTheSourceButTheRunningWaitStillEndsAtStepOne) {
    music->playMusic();
    const std::size_t stopsBefore = audio().stopped.size();
    gm->settingsMusic = false;
    if (music->audioSource) music->audioSource->stop();
    runFor(lengthOf(tracks().back()) + 0.15f);
    EXPECT_EQ(tracks().size(), 1u) << "the wait ran into playMusic, which stopped at step 1";
    // One stop is the direct call above, the other comes from playMusic when the wait ends.
    EXPECT_EQ(audio().stopped.size(), stopsBefore + 2u);
    EXPECT_EQ(music->co, 0);
}

}  // namespace
