// What the battle counts for the daily missions and the achievement ladders: each kind of kill,
// a critical hit, the skills and their effects, each through the real hit and skill paths.
#include <string>
#include <string_view>

#include "DamageBoard.h"
#include "_scripts/record/MissionSlot.h"

namespace {

class ChallengeCounts : public DamageBoard {
protected:
    // Slot k counts `id` towards a requirement of `required`.
    void draw(int k, std::string_view id, int required = 1000) {
        gm->*MissionSlot::of(k)->title = std::string(id);
        gm->*MissionSlot::of(k)->reqValue = required;
    }
    static std::string notice(const char* article, const char* word) {
        return std::string("<b><color=cyan>Completed</color></b> ") + article + " <b><color=yellow>" + word +
               "</color></b> achievement!";
    }
};

TEST_F(ChallengeCounts, EachKindOfKillCountsItsLadderItsMissionAndItsNotice) {
    struct Case {
        int type;
        int GameManager::*counter;
        int firstRequirement;
        const char* mission;  // "" for the kinds whose missions count their calls
        const char* article;
        const char* word;
    };
    for (const Case& c : {
             Case{Enemy::kNormal, &GameManager::achEnemyKillsValue, 1000, "enemyKills", "an", "Enemy Kills"},
             Case{Enemy::kMiniBoss, &GameManager::achBossKillsValue, 25, "bossKills", "a", "Boss Kills"},
             Case{Enemy::kStageBoss, &GameManager::achBossKillsValue, 25, "bossKills", "a", "Boss Kills"},
             Case{Enemy::kResHauler, &GameManager::achResHaulerKillsValue, 25, "resHaulerKills", "a", "Res Hauler Kills"},
             Case{Enemy::kSwarm, &GameManager::achSwarmKillsValue, 50, "swarmKills", "a", "Peasant Mob Kills"},
             Case{Enemy::kTank, &GameManager::achTankKillsValue, 1, "", "a", "Tank Swordsman Kills"},
             Case{Enemy::kNecromancer, &GameManager::achTechKillsValue, 1, "", "a", "Necromancer Kills"},
         }) {
        SCOPED_TRACE(c.word);
        gm->*c.counter = c.firstRequirement - 1;
        draw(1, c.mission[0] ? c.mission : "tankKills");
        gm->misValue1 = 0;
        Enemy& e = spawn(c.type, 10.0);
        spellHit(e, 100.0);
        EXPECT_EQ(gm->*c.counter, c.firstRequirement);
        EXPECT_EQ(gm->misValue1, c.mission[0] ? 1 : 0);
        EXPECT_EQ(toasts()[0].desc, notice(c.article, c.word));
        EXPECT_EQ(toasts()[0].bonusText, "+3");
        // One past the requirement: no second notice (the three slots stay as they are).
        const auto before = toasts();
        spellHit(spawn(c.type, 10.0), 100.0);
        for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(toasts()[i].desc, before[i].desc) << i;
    }
}

TEST_F(ChallengeCounts, ACriticalHitCountsAndAnnouncesOnEquality) {
    Tower& bee = place("bee");
    draw(2, "critHits");
    gm->achCritHitsValue = 99;
    Enemy& e = spawn(Enemy::kNormal, 1e9);
    e.takeDamage(1.0, true, &bee, false, false, false, false);
    EXPECT_EQ(gm->achCritHitsValue, 100);
    EXPECT_EQ(gm->misValue2, 1);
    EXPECT_EQ(toasts()[0].desc, notice("a", "Critical Hits"));
    e.takeDamage(1.0, false, &bee, false, false, false, false);
    EXPECT_EQ(gm->misValue2, 1) << "a plain hit counts nothing";
}

TEST_F(ChallengeCounts, SkillsCountAfterTheirEffectAndCappedRepeatsCountNothing) {
    Tower& bee = place("bee");
    draw(1, "skillsUsed");
    draw(2, "pierceShot");
    draw(3, "stun");
    draw(4, "goldLust");
    gm->achSkillsUsedValue = 99;
    Enemy& e = spawn(Enemy::kNormal, 1e9);
    e.useSkill(&bee, 1, 100.0, false);  // the bee's pierce shot
    EXPECT_EQ(gm->achSkillsUsedValue, 100);
    EXPECT_EQ(gm->misValue1, 1);
    EXPECT_EQ(gm->misValue2, 1);
    EXPECT_EQ(toasts()[0].desc, notice("a", "Tower Skills Used"));

    for (int i = 0; i < 4; ++i) e.applyStun(1.0f);
    EXPECT_EQ(gm->misValue3, 3) << "the fourth stun of a life is capped";
    Tower& sunflower = place("sunflower", 2);
    e.applyGoldLust(1.0f, &sunflower);
    e.applyGoldLust(1.0f, &sunflower);
    EXPECT_EQ(gm->misValue4, 1) << "once per tower";

    // The splash stun counts each enemy it stuns; weaken once per call.
    draw(5, "weaken");
    Enemy& other = spawn(Enemy::kNormal, 1e9, 1.0f);
    Enemy& third = spawn(Enemy::kNormal, 1e9, 1.5f);
    third.applyStunSplash(1.0f);
    EXPECT_EQ(gm->misValue3, 3 + 2) << "the first enemy is at its cap";
    other.applyWeaken(0.5f);
    EXPECT_EQ(gm->misValue5, 1);
}

}  // namespace
