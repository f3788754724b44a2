// The daily missions: requirements by slot and highest wave, rewards, progress and its notice,
// the badges, and the daily draw.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "_scripts/battle/Commander.h"
#include "_scripts/record/MissionSlot.h"
#include "tests/record/rules/RulesFixture.h"

namespace {

// Fixture for the mission tests. Its helpers write straight into the record that RulesFixture
// holds, so a test sets up slots, towers and an exotic commander, then calls the manager and reads
// the slots, toasts and badges back.
class Missions : public RulesFixture {
protected:
    // All three badges start inactive, so a badge found lit later was lit by the call under test.
    // The pointers to pointers let one loop fill three separate ui fields, and the counter keeps
    // the object names apart.
    Missions() {
        for (engine::GameObject** badge : {&ui->chalNotifIcon, &ui->chalAchNotifIcon, &ui->chalMisNotifIcon}) {
            *badge = &eng.activeScene().createObject("badge" + std::to_string(badgeCount++));
            (*badge)->setActive(false);
        }
    }
    // Writes through the member pointers of slot k. The result of of(k) is dereferenced unchecked,
    // so k must be an existing slot, 1 to kMissionSlots. The completed and claimed flags are left
    // as they were; a test that depends on them sets them itself.
    void setSlot(int k, std::string_view id, int value, int required) {
        const MissionSlot& slot = *MissionSlot::of(k);
        gm->*slot.title = std::string(id);
        gm->*slot.value = value;
        gm->*slot.reqValue = required;
    }
    // Each call adds a new commander and points towers->commanderExotic at it, so the latest one
    // counts. The type and the place number are fixed, and the caller chooses just the level that
    // the reward depends on.
    Commander& placeExotic(int row3col2) {
        Commander& c = add<Commander>("commanderExotic");
        c.towerInfo.towerType = 5;
        c.onPlaceNum = 15;
        c.row3_col2 = row3col2;
        towers->commanderExotic = &c;
        return c;
    }
    // The list holds plain pointers to towers that belong to the scene. Clearing allTowers
    // therefore takes a tower out of the count without destroying it, and names may repeat after a
    // clear.
    Tower& rosterTower(int towerType, int evolveLvl) {
        Tower& t = add<Tower>("tower" + std::to_string(towers->allTowers.size()));
        t.towerInfo.towerType = towerType;
        t.evolveLvl = evolveLvl;
        towers->allTowers.push_back(&t);
        return t;
    }
    bool badge(engine::GameObject* b) const { return b->activeSelf(); }
    int badgeCount = 0;
};

// A plain TEST without the fixture, since the three-argument function is static and needs no
// record. Most rows stand in pairs on both sides of a band edge: totalWaves in slot 1 goes from
// 125 at wave 249 to 187 at wave 250, which is 125 x 1.5 = 187.5 without its fraction. A slot
// outside 1 to 9 gives 0, while an unknown id gives 999999.
TEST(MissionTargets, FollowTheSlotAndTheHighestWave) {
    struct Case {
        std::string_view id;
        int slot, wave, target;
    };
    for (const Case& c : {
             Case{"totalWaves", 9, 100, 3750},
             Case{"critHits", 1, 500, 675},  // 750 x 0.9f in single precision; widened it gives 674
             Case{"critHits", 1, 999, 675},
             Case{"swarmKills", 9, 5000, 12000},
             Case{"towerLevels", 1, 249, 40},
             Case{"totalWaves", 1, 249, 125}, Case{"totalWaves", 1, 250, 187}, Case{"totalWaves", 1, 500, 250},
             Case{"totalWaves", 1, 1000, 312}, Case{"totalWaves", 1, 2000, 375},
             Case{"towerCards", 9, 1999, 525}, Case{"towerCards", 9, 2000, 700},
             Case{"resHaulerKills", 1, 499, 11}, Case{"resHaulerKills", 1, 500, 15},
             Case{"swarmKills", 1, 999, 100}, Case{"swarmKills", 1, 1000, 200}, Case{"swarmKills", 1, 4999, 600},
             Case{"critHits", 9, 1000, 43750}, Case{"critHits", 9, 2000, 52500},
             Case{"petPerks", 1, 599, 25}, Case{"petPerks", 1, 600, 50}, Case{"petPerks", 9, 2000, 5000},
             Case{"techKills", 8, 0, 8}, Case{"techKills", 9, 20000, 10},
             Case{"timePlayed", 9, 20000, 28800},
             Case{"enemyKills", 0, 100, 0}, Case{"enemyKills", 10, 100, 0},
             Case{"noSuchMission", 1, 100, 999999}, Case{"", 5, 100, 999999},
         })
        EXPECT_EQ(GameManager::getMissionNeededValues(c.id, c.slot, c.wave), c.target)
            << c.id << " slot " << c.slot << " wave " << c.wave;
}

// Slot 9 pays 25, doubled to 50 by event 6, and each commander level adds 5%: 50 x 1.1 = 55 and 50
// x 1.2 = 60. Without the event, level 2 gives 25 x 1.1 = 27.5, expected as 28, so the fraction is
// not simply cut off.
TEST_F(Missions, TheRewardIsTheSameForTheNoticeAndTheCell) {
    struct Case {
        int slot;
        bool event6;
        int row3col2;  // -1: no exotic commander placed
        int reward;
    };
    for (const Case& c : {Case{1, false, -1, 2}, Case{7, false, -1, 15}, Case{9, false, -1, 25}, Case{9, true, -1, 50},
                          Case{9, true, 2, 55}, Case{9, true, 4, 60}, Case{9, false, 4, 30}, Case{9, false, 2, 28},
                          Case{3, true, 1, 13}, Case{0, true, 2, 0}, Case{10, false, -1, 0}}) {
        gm->eventActive = c.event6;
        gm->eventType = c.event6 ? 6 : 0;
        // Cleared before each row, or a row with -1 would still earn the bonus of the commander
        // placed by an earlier row.
        towers->commanderExotic = nullptr;
        if (c.row3col2 >= 0) placeExotic(c.row3col2);
        EXPECT_EQ(gm->getMissionReward(c.slot), c.reward) << "slot " << c.slot << " cell " << c.row3col2;
    }
    // The notice of a completion announces that amount.
    gm->eventActive = true;
    gm->eventType = 6;
    placeExotic(2);
    // A requirement of 1 makes the single step below complete the mission: 25 x 2 x 1.1 = 55 in
    // its notice.
    setSlot(9, "swarmKills", 0, 1);
    gm->addValToMission("swarmKills", 1);
    EXPECT_EQ(toasts()[0].desc, "<b><color=cyan>Completed</color></b> the <b><color=yellow>Peasant Mob Kills</color></b> daily mission!");
    EXPECT_EQ(toasts()[0].bonusText, "+55");
}

TEST_F(Missions, ProgressGoesToTheFirstSlotAndIsAnnouncedOnce) {
    // A record upgraded from eight missions may hold an id twice.
    setSlot(2, "enemyKills", 0, 3);
    setSlot(9, "enemyKills", 0, 3);
    // Both slots match the id, but the search stops at the lower one. Slot 2 stands at 2 of 3 and
    // slot 9 stays at 0, so one kill is never counted twice.
    gm->addValToMission("enemyKills", 2);
    EXPECT_EQ(gm->misValue2, 2);
    EXPECT_EQ(gm->misValue9, 0);
    EXPECT_FALSE(badge(ui->chalMisNotifIcon));
    gm->addValToMission("enemyKills", 1);
    EXPECT_TRUE(gm->misCompleted2);
    EXPECT_TRUE(badge(ui->chalMisNotifIcon));
    EXPECT_TRUE(badge(ui->chalNotifIcon));
    EXPECT_EQ(toasts()[0].bonusText, "+4");
    // Counting goes on after completion, without another notice.
    gm->addValToMission("enemyKills", 5);
    EXPECT_EQ(gm->misValue2, 8);
    // The newest toast comes first, so a second notice would have pushed the first one to index 1.
    // An empty text there shows that going from 3 to 8 announced nothing.
    EXPECT_EQ(toasts()[1].desc, "");
    // An id not drawn still refreshes the badges, and a claimed slot is not ready.
    gm->misClaimed2 = true;
    // The claimed flag was written directly, so the badges still show the old state until this
    // call works them out again.
    gm->addValToMission("bossKills", 1);
    EXPECT_FALSE(badge(ui->chalMisNotifIcon));
    EXPECT_FALSE(badge(ui->chalNotifIcon));
}

TEST_F(Missions, NothingOrLessAndSaturationAndDamagedSlots) {
    setSlot(1, "critHits", INT32_MAX - 1, 1000);
    gm->addValToMission("critHits", 0);
    gm->addValToMission("critHits", -3);
    EXPECT_EQ(gm->misValue1, INT32_MAX - 1);
    // The sum would be 999 past INT32_MAX. Signed overflow is undefined in C++, so the limit has
    // to be tested before the addition is stored.
    gm->addValToMission("critHits", 1000);
    EXPECT_EQ(gm->misValue1, INT32_MAX) << "saturates instead of wrapping";
    // A damaged slot (no id, or a requirement below 1) never completes nor lights the badge.
    gm->misClaimed1 = true;
    setSlot(2, "", 0, 0);
    setSlot(3, "bossKills", 0, 0);
    // Slot 1 is claimed, which leaves the two damaged slots as what could light the badge. A bare
    // value >= requirement test would pass for both, with 0 >= 0 in slot 2 and 1 >= 0 in slot 3,
    // so the id and the requirement need their own check.
    gm->addValToMission("bossKills", 1);
    EXPECT_FALSE(gm->misCompleted3);
    EXPECT_FALSE(gm->isMissionReady(2));
    EXPECT_FALSE(gm->isMissionReady(3));
    EXPECT_FALSE(badge(ui->chalMisNotifIcon));
}

// Both checks write the shared chalNotifIcon. With a ready mission and no ready ladder, a ladder
// check that runs last finds nothing of its own, yet must leave the shared icon lit. The badges
// are not reset between rows, so the checks must also switch them off.
TEST_F(Missions, TheBadgesFollowBothChecksWhicheverRunsLast) {
    struct Case {
        bool missionReady, ladderReady;
    };
    for (const Case& c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        for (bool missionsLast : {false, true}) {
            setSlot(1, "bossKills", c.missionReady ? 5 : 4, 5);
            gm->misClaimed1 = false;
            gm->achBossKillsLevel = 0;
            // 25 kills reach the first ladder step and 24 fall one short, just as 5 and 4 do for
            // the mission's requirement of 5.
            gm->achBossKillsValue = c.ladderReady ? 25 : 24;
            if (missionsLast) {
                gm->checkAchievementsCompleted();
                gm->checkMissionsCompleted();
            } else {
                gm->checkMissionsCompleted();
                gm->checkAchievementsCompleted();
            }
            EXPECT_EQ(badge(ui->chalMisNotifIcon), c.missionReady);
            EXPECT_EQ(badge(ui->chalAchNotifIcon), c.ladderReady);
            EXPECT_EQ(badge(ui->chalNotifIcon), c.missionReady || c.ladderReady)
                << c.missionReady << c.ladderReady << missionsLast;
        }
    }
}

// Each of the types 1 to 4 gives one pet per five full evolution levels of its highest tower:
// level 9 gives 1 and level 10 gives 2, so the total is four times the figure in the row.
TEST_F(Missions, PetsUnlockedByEachTypesHighestEvolution) {
    struct Case {
        int evolveLvl, pets;
    };
    for (const Case& c : {Case{4, 0}, Case{5, 1}, Case{9, 1}, Case{10, 2}, Case{30, 6}, Case{31, 6}}) {
        towers->allTowers.clear();
        for (int type = 1; type <= 4; ++type) {
            rosterTower(type, c.evolveLvl);
            // Added after the higher tower, so a scan that let the last tower of a type win would
            // count 0 pets.
            rosterTower(type, 0);  // a type counts its highest tower only
        }
        rosterTower(5, 30);  // no pets for other types
        EXPECT_EQ(gm->getPetsUnlockedAmt(), 4 * c.pets) << c.evolveLvl;
    }
}

TEST_F(Missions, TheDrawGivesNineDistinctMissionsAtMostOnePerGroup) {
    const std::set<std::string> shots{"pierceShot", "explosiveShot", "headshot"};
    const std::set<std::string> boosts{"goldLust", "expBoost", "energySource"};
    const std::set<std::string> controls{"stun", "weaken", "confuse", "teleport"};
    for (int wave : {100, 399, 400}) {
        // Used as an evolution level, not a number of pets: 0 unlocks none, and 5 unlocks the
        // first pet of type 1.
        for (int pets : {0, 5}) {
            towers->allTowers.clear();
            rosterTower(1, pets);
            gm->achHighestWaveValue = wave;
            for (std::uint64_t seed = 1; seed <= 60; ++seed) {
                eng.random.setSeed(seed);
                // Leftovers from the day before. Without them the checks for a zero value and a
                // cleared claim could pass on a draw that resets nothing.
                gm->misValue4 = 7;
                gm->misClaimed4 = true;
                gm->resetDailyMissions();
                // A set drops repeats, so nine entries after nine inserts prove that all ids
                // differ.
                std::set<std::string> ids;
                int inShots = 0, inBoosts = 0, inControls = 0;
                for (int k = 1; k <= kMissionSlots; ++k) {
                    const MissionSlot& slot = *MissionSlot::of(k);
                    const std::string& id = gm->*slot.title;
                    ids.insert(id);
                    inShots += shots.count(id);
                    inBoosts += boosts.count(id);
                    inControls += controls.count(id);
                    EXPECT_EQ(gm->*slot.reqValue, gm->getMissionNeededValues(id, k));
                    EXPECT_GE(gm->*slot.reqValue, 1);
                    EXPECT_EQ(gm->*slot.value, 0);
                    EXPECT_FALSE(gm->*slot.claimed);
                }
                EXPECT_EQ(ids.size(), 9u) << seed;
                EXPECT_LE(inShots, 1);
                EXPECT_LE(inBoosts, 1);
                EXPECT_LE(inControls, 1);
                // Just the absence is certain. A mission that is open for the draw may still be
                // missing from the nine, so its presence is not asserted.
                if (pets == 0) {
                    EXPECT_EQ(ids.count("petPerks"), 0u);
                }
                if (wave < 400) {
                    EXPECT_EQ(ids.count("techKills"), 0u);
                }
            }
        }
    }
}

// Fixes the order in which random numbers are used. An extra, missing or moved draw shifts all
// later picks, even where the nine missions would still be valid.
TEST_F(Missions, TheDrawTakesTheGroupPicksFirstThenOneDrawPerSlot) {
    gm->achHighestWaveValue = 450;  // "techKills" joins; no pets
    for (std::uint64_t seed : {3u, 11u, 2027u}) {
        eng.random.setSeed(seed);
        gm->resetDailyMissions();
        // The same draws from a source of the same seed, in the written order.
        engine::Random replay(seed);
        // Picks are made by index, so the order of this list matters as much as its content. At
        // wave 450 it has 14 entries with techKills last, and the three group picks bring it to
        // 17.
        std::vector<std::string> candidates{"timePlayed", "totalWaves", "prestiges",  "enemyKills", "resHaulerKills",
                                            "bossKills",  "swarmKills", "towerCards", "towerLevels", "critHits",
                                            "skillsUsed", "spellsUsed", "tankKills",  "techKills"};
        const std::vector<std::string> shots{"pierceShot", "explosiveShot", "headshot"};
        const std::vector<std::string> boosts{"goldLust", "expBoost", "energySource"};
        const std::vector<std::string> controls{"stun", "weaken", "confuse", "teleport"};
        // The upper bound is exclusive: range(0, 3) gives an index from 0 to 2, which fits the
        // three entries.
        candidates.push_back(shots[static_cast<std::size_t>(replay.range(0, 3))]);
        candidates.push_back(boosts[static_cast<std::size_t>(replay.range(0, 3))]);
        candidates.push_back(controls[static_cast<std::size_t>(replay.range(0, 4))]);
        for (int k = 1; k <= kMissionSlots; ++k) {
            const auto pick = static_cast<std::ptrdiff_t>(replay.range(0, static_cast<int>(candidates.size())));
            EXPECT_EQ(gm->*MissionSlot::of(k)->title, candidates[static_cast<std::size_t>(pick)]) << "seed " << seed << " slot " << k;
            // Erasing keeps the order of the remaining ids, on which later indexes depend; moving
            // the last id into the gap would change them. The bound falls from 17 for slot 1 to 9
            // for slot 9.
            candidates.erase(candidates.begin() + pick);
        }
    }
}

}  // namespace
