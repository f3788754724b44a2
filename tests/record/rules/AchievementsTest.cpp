// The achievement ladders: requirements by level, the badge, the completion notice on equality,
// and the levels a damaged record can hold.
#include <string>

#include "_scripts/record/AchievementLadders.h"
#include "tests/record/rules/RulesFixture.h"

namespace {

// Checks the achievement ladders directly on a record: the value needed at a level, the badges and
// the completion notice. The fixture gives the main screen three hidden badge objects, since the
// badge check switches them and the tests read their state. Each test writes levels and counters
// into the record and then calls the method under test, so no loading or battle is involved.
class Achievements : public RulesFixture {
protected:
    Achievements() {
        int n = 0;
        for (engine::GameObject** badge : {&ui->chalNotifIcon, &ui->chalAchNotifIcon, &ui->chalMisNotifIcon}) {
            *badge = &eng.activeScene().createObject("badge" + std::to_string(n++));
            (*badge)->setActive(false);
        }
    }
};

// Levels count from zero: the time ladder has entries for 0 to 19 and answers 0 for 20, 35 and -1.
// A result of 0 therefore means that there is no requirement, and the level has to be
// range-checked before it is used as an index.
TEST_F(Achievements, TheRequirementIsTheEntryOfTheCurrentLevel) {
    struct Case {
        const char* id;
        int GameManager::*level;
        int at, required;
    };
    for (const Case& c : {Case{"timePlayed", &GameManager::achTimePlayedLevel, 0, 3600},
                          Case{"timePlayed", &GameManager::achTimePlayedLevel, 19, 25920000},
                          Case{"timePlayed", &GameManager::achTimePlayedLevel, 20, 0},
                          Case{"timePlayed", &GameManager::achTimePlayedLevel, 35, 0},
                          Case{"timePlayed", &GameManager::achTimePlayedLevel, -1, 0},
                          Case{"lbIcons", &GameManager::achLbIconsLevel, 9, 36},
                          Case{"lbIcons", &GameManager::achLbIconsLevel, 10, 0},
                          Case{"uniqueTowers", &GameManager::achUniqueTowersLevel, 9, 40},
                          Case{"petsUnlocked", &GameManager::achPetsUnlockedLevel, 9, 20},
                          Case{"petsUnlocked", &GameManager::achPetsUnlockedLevel, 10, 0},
                          Case{"spellsUsed", &GameManager::achSpellsUsedLevel, 12, 1000000}}) {
        // The member pointer picks the level field of the row's ladder, so the id and the field in
        // a row have to belong together.
        gm->*c.level = c.at;
        EXPECT_EQ(gm->getAchNeededValues(c.id), c.required) << c.id << " level " << c.at;
    }
    EXPECT_EQ(gm->getAchNeededValues("noSuchLadder"), 0);
    EXPECT_EQ(AchievementLadder::all().size(), 20u);
}

// These levels have a needed value of 0, so a plain comparison of value and requirement would
// light the badge for 99999. Such ladders have to be skipped, and the check must also switch off
// badges that were lit before.
TEST_F(Achievements, TheBadgeSkipsCompleteAndDamagedLadders) {
    gm->achPrestigesValue = 1;
    gm->checkAchievementsCompleted();
    EXPECT_TRUE(ui->chalAchNotifIcon->activeSelf());
    EXPECT_TRUE(ui->chalNotifIcon->activeSelf());
    for (int level : {20, -3}) {
        gm->achPrestigesLevel = level;  // complete, or a damaged record's negative level
        gm->achPrestigesValue = 99999;
        gm->checkAchievementsCompleted();
        EXPECT_FALSE(ui->chalAchNotifIcon->activeSelf()) << level;
        EXPECT_FALSE(ui->chalNotifIcon->activeSelf()) << level;
    }
}

TEST_F(Achievements, TheNoticeComesOnEqualityOnlyAndNamesTheLadder) {
    // The wave counter lands on 25: notice; a jump past the next requirement: only the badge.
    gm->onWaveNum = 25;
    gm->completedWave(true);
    EXPECT_EQ(gm->achHighestWaveValue, 25);
    EXPECT_EQ(toasts()[0].desc, "<b><color=cyan>Completed</color></b> a <b><color=yellow>Highest Wave</color></b> achievement!");
    EXPECT_EQ(toasts()[0].bonusText, "+3");
    gm->achHighestWaveLevel = 1;
    // The best wave goes from 25 straight to 91 and steps over the next requirement. The notice
    // needs equality and stays away, while the badge accepts a value beyond the requirement.
    gm->onWaveNum = 91;
    const std::string before = toasts()[0].desc;
    gm->completedWave(true);
    EXPECT_EQ(toasts()[0].desc, before);
    EXPECT_TRUE(ui->chalAchNotifIcon->activeSelf());
    // "an" only for the enemy kills; the level decides what the claim will pay.
    gm->achEnemyKillsLevel = 4;
    gm->announceAchievement("enemyKills");
    EXPECT_EQ(toasts()[0].desc, "<b><color=cyan>Completed</color></b> an <b><color=yellow>Enemy Kills</color></b> achievement!");
    EXPECT_EQ(toasts()[0].bonusText, "+15");
    // The shown name can differ from the id: swarmKills is announced as Peasant Mob Kills.
    gm->announceAchievement("swarmKills");
    EXPECT_EQ(toasts()[0].desc,
              "<b><color=cyan>Completed</color></b> a <b><color=yellow>Peasant Mob Kills</color></b> achievement!");
}

}  // namespace
