// A tower in skill-support mode hits for 0: the skills that scale its hit, and its headshots,
// assassinations, bleeds and poison ticks, deal nothing, while its status effects and reward tags
// work as usual.
#include "DamageBoard.h"

TEST_F(DamageBoard, aSupportModeTowersSkillsDealNothingButTheirEffectsHold) {
    Tower& firemage = place("firemage");
    Tower& nexusbot = place("nexusbot", 2);
    Tower& scorpion = place("scorpion", 3);
    Tower& icemage = place("icemage", 4);
    Tower& sunflower = load("sunflower");
    for (Tower* t : {&firemage, &nexusbot, &scorpion, &icemage, &sunflower}) t->targetSkillSupport = true;
    for (float x : {0.5f, 100.0f}) {
        engine::GameObject& waypoint = eng.activeScene().createObject("waypoint");
        waypoint.transform.position = {x, 0.0f, 0.0f};
        enemies->pathUseList.push_back(&waypoint);
    }
    Enemy& e = spawn(Enemy::kNormal, 1000.0);
    Enemy& near = spawn(Enemy::kNormal, 1000.0, 1.5f);

    // The attack of a tower in support mode books a hit of 0, and its skills carry it.
    auto fire = [&](Tower& t, int skillNum) { e.useSkill(&t, skillNum, 0.0, false); };
    fire(nexusbot, 1);   // pierce
    fire(nexusbot, 2);   // headshot
    fire(firemage, 1);   // nuke
    fire(firemage, 2);   // berserk
    fire(firemage, 3);   // bleed
    fire(scorpion, 2);   // poison
    fire(scorpion, 3);   // stun, 6 s: the enemy stands while the poison ticks
    fire(icemage, 2);    // slow
    fire(icemage, 3);    // weaken
    fire(sunflower, 1);  // gold lust
    fire(sunflower, 2);  // exp boost
    e.doAssassinate(100.0f, &scorpion);
    advance(0.0);
    advance(0.35);  // the berserk hits land
    eng.time.deltaTime = 1.0f;
    for (int tick = 0; tick < 3; ++tick) e.update();

    EXPECT_EQ(e.currHp, 1000.0);
    EXPECT_EQ(near.currHp, 1000.0) << "the nuke";
    EXPECT_EQ(e.bleedDmg, 0.0);
    EXPECT_EQ(e.poisonTimes, 0) << "three ticks, each of 0";
    EXPECT_EQ(e.assassinateNumTimes, 1) << "the roll succeeds and hits for 0";
    EXPECT_EQ(e.stunnedNumTimes, 1);
    EXPECT_GT(e.slowAmt, 0.0f);
    EXPECT_GT(e.weakenAmt, 0.0f);
    EXPECT_GT(e.goldLustAmt, 0.0f);
    EXPECT_EQ(e.specialSkillTags, 2);
}
