// The words and particles a skill shows: one of each, over the enemy it reached, only once the
// effect has taken place; settings and empty pools skip the picture, never the effect.
#include <functional>
#include <string>
#include <vector>

#include "WordsBoard.h"
#include "engine/core/Random.h"

namespace {

using Strings = std::vector<std::string>;

// Applies skill effects to spawned enemies, either directly or through useSkill, and then reads
// which pool elements are active. Words are matched to an enemy through the anchor they hang on,
// particles through the pool they come from and the place where they stand. Because nothing here
// runs the movers, a picture stays up until hideAll clears it, so each count has to start from a
// cleared board. The effect itself is checked through enemy and tower state, such as hit points,
// stun counts and cooldowns, apart from its picture.
struct EffectCase {
    const char* word;
    ObjectPoolManager::ObjectPool particles;
    std::function<void(Enemy&, Tower&)> apply;
};

TEST_F(WordsBoard, eachEffectShowsItsWordAndParticlesOverTheEnemyItReached) {
    Tower& bee = place("bee");
    Tower& deathmage = place("deathmage", 2);
    // Each particle pool is named by a pointer to member, so a row can pick its pool from the
    // fixture's manager. Two rows share skillConfuse, which works because only one effect is shown
    // at a time.
    const std::vector<EffectCase> cases{
        {"Pierced!", &Pools::skillPierceShot, [](Enemy& e, Tower& t) { e.doPierceShot(2.5f, 10.0, false, &t); }},
        {"Berserk!", &Pools::skillBerserk, [](Enemy& e, Tower& t) { e.useSkill(&t, 2, 10.0, false); }},
        {"Explosive!", &Pools::skillExplosiveShot, [](Enemy& e, Tower& t) { e.doExplosiveShot(6.0f, 1.0f, 10.0, false, &t); }},
        {"Slowed!", &Pools::skillSlow, [](Enemy& e, Tower&) { e.applySlowSplash(0.2f, 5.0f, 5.0f); }},
        {"Weakened!", &Pools::skillWeaken, [](Enemy& e, Tower&) { e.applyWeaken(0.2f); }},
        {"Gold Lust!", &Pools::skillGoldLust, [](Enemy& e, Tower& t) { e.applyGoldLust(1.0f, &t); }},
        {"Exp Boost!", &Pools::skillExpBoost, [](Enemy& e, Tower& t) { e.applyExpBoost(1.0f, &t); }},
        {"Headshot!", &Pools::skillHeadshot, [](Enemy& e, Tower& t) { e.doHeadshot(1.25f, &t); }},
        {"Stunned!", &Pools::skillStun, [](Enemy& e, Tower&) { e.applyStun(3.0f); }},
        {"Poisoned!", &Pools::skillPoison, [](Enemy& e, Tower& t) { e.applyPoison(0.03f, &t); }},
        {"Energy Source!", &Pools::skillBlockMaker, [](Enemy& e, Tower& t) { e.applyEnergySource(1, &t); }},
        {"Confused!", &Pools::skillConfuse, [](Enemy& e, Tower&) { e.applyConfuse(2.0f); }},
        {"Assassinated!", &Pools::skillAssassinate, [](Enemy& e, Tower& t) { e.doAssassinate(100.0f, &t); }},
        {"Nuked!", &Pools::skillNuke, [](Enemy& e, Tower& t) { e.doNuke(0.5f, 10.0, false, &t); }},
        {"Drained!", &Pools::skillDrain, [](Enemy& e, Tower& t) { e.doDrain(0.08f, &t); }},
        {"Bleed!", &Pools::skillBleed, [](Enemy& e, Tower& t) { e.applyBleed(0.75f, 5, 10.0, &t); }},
        {"Crippled!", &Pools::skillConfuse, [](Enemy& e, Tower& t) { e.applyCripple(2.0f, &t); }},
        {"Executed!", &Pools::skillExecute, [&deathmage](Enemy& e, Tower&) {
             // Leaves 1e7 of the 1e9 hit points. This row ignores the tower it is handed and hits
             // with the deathmage it captured.
             e.currHp = 0.01 * e.maxHp;  // below the deathmage's share
             towerHit(e, deathmage, 1.0);
         }},
    };
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(c.word);
        // Without this the previous row's word would still be counted, and pools of four would run
        // dry after a few rows.
        hideAll();
        // A hauler: executed like a normal enemy, not killed by an assassination.
        Enemy& e = spawnShown(Enemy::kResHauler, 1e9);
        c.apply(e, bee);
        EXPECT_EQ(wordsOn(e), Strings{c.word});
        EXPECT_EQ(words(), Strings{c.word}) << "one word, on the enemy hit";
        const auto shown = shownOf(c.particles);
        // Has to stop the test on an empty list, since front() is read next.
        ASSERT_EQ(shown.size(), 1u);
        const engine::Vec3 at = shown.front()->worldPosition();
        // Particles stand at half the enemy's height, which is known here because spawnShown runs
        // the enemy's start().
        EXPECT_FLOAT_EQ(at.y, 0.5f * e.enemyHeight);
        EXPECT_FLOAT_EQ(at.x, e.gameObject().worldPosition().x);
    }
}

// A capped, repeated or failed effect is ignored silently: no word, no particles.
TEST_F(WordsBoard, cappedRepeatedAndFailedEffectsShowNothing) {
    Tower& bee = place("bee");
    const std::vector<std::pair<const char*, std::function<void(Enemy&)>>> cases{
        {"a fourth stun", [](Enemy& e) { e.applyStun(1.0f); }},
        {"a fourth confusion", [](Enemy& e) { e.applyConfuse(1.0f); }},
        {"a fourth teleport", [](Enemy& e) { e.doTeleport(); }},
        {"a fourth drain", [&bee](Enemy& e) { e.doDrain(0.01f, &bee); }},
        {"a fourth cripple", [&bee](Enemy& e) { e.applyCripple(1.0f, &bee); }},
        {"a second gold lust of one tower", [&bee](Enemy& e) { e.applyGoldLust(1.0f, &bee); }},
        {"a second exp boost of one tower", [&bee](Enemy& e) { e.applyExpBoost(1.0f, &bee); }},
        {"a second energy source of one tower", [&bee](Enemy& e) { e.applyEnergySource(1, &bee); }},
        {"a second assassination", [&bee](Enemy& e) { e.doAssassinate(100.0f, &bee); }},
    };
    for (const auto& [name, apply] : cases) {
        SCOPED_TRACE(name);
        Enemy& e = spawnShown(Enemy::kMiniBoss, 1e9);
        for (int i = 0; i < 3; ++i) apply(e);  // the tags and the assassination take only the first
        // The first three applications may show pictures of their own. Clearing them leaves only
        // what the fourth one adds, which must be nothing.
        hideAll();
        apply(e);
        EXPECT_EQ(words(), Strings{});
        EXPECT_EQ(shownParticles(), 0);
    }

    hideAll();
    // A fresh enemy is needed, as the one in the last row has already used up its assassination.
    Enemy& e = spawnShown(Enemy::kMiniBoss, 1e9);
    e.doAssassinate(0.0f, &bee);  // a roll that fails
    EXPECT_EQ(words(), Strings{});
    EXPECT_EQ(shownParticles(), 0);
    e.doAssassinate(100.0f, &bee);  // a failed roll may be retried
    EXPECT_EQ(words(), Strings{"Assassinated!"});
}

// Without its setting or a free element a picture is skipped; the effect is not, and a word that is
// not shown takes no draw from the game's random source.
TEST_F(WordsBoard, settingsOffAndEmptyPoolsSkipThePictureNotTheEffect) {
    Tower& bee = place("bee");
    // Replays the seeded random source, skips the given number of jitter draws and compares the
    // next integer. A match means the game has taken exactly that many draws since it was seeded.
    // The comparison itself draws from eng.random, so the source must be seeded again before
    // another count.
    auto nextDrawIsFresh = [this](int skipped) {
        engine::Random reference(kSeed);
        for (int i = 0; i < skipped; ++i) reference.range(-0.1f, 0.1f);
        return eng.random.range(0, 1 << 30) == reference.range(0, 1 << 30);
    };

    gm->settingsTextSkills = false;
    Enemy& quiet = spawnShown(Enemy::kNormal, 1e9);
    quiet.applyStun(1.0f);
    EXPECT_EQ(quiet.stunnedNumTimes, 1);
    EXPECT_EQ(words(), Strings{});
    // The text setting governs the word alone, so the stun's particles still appear.
    EXPECT_EQ(shownOf(&Pools::skillStun).size(), 1u);
    EXPECT_TRUE(nextDrawIsFresh(0));

    gm->settingsTextSkills = true;
    gm->settingsParticleEffects = false;
    hideAll();
    // The check above took a draw of its own. Seeding again makes the count start from zero for
    // the pierce.
    eng.random.setSeed(kSeed);
    Enemy& plain = spawnShown(Enemy::kNormal, 1e9);
    plain.useSkill(&bee, 1, 10.0, false);
    // The damage is rounded to a whole number before it is taken off. With a skill bonus of 1 it
    // would be 2.5 * 10 = 25, leaving 999,999,975.
    EXPECT_EQ(plain.currHp, 1e9 - std::nearbyint(2.5f * bee.getSkillBonusAmt("null") * 10.0));
    EXPECT_EQ(words(), Strings{"Pierced!"});
    EXPECT_EQ(shownParticles(), 0) << "neither the pierce's nor the tower's";
    EXPECT_EQ(sounds(), Strings{"tower_skill"});
    EXPECT_TRUE(nextDrawIsFresh(1)) << "the word's jitter is one draw";

    gm->settingsParticleEffects = true;
    hideAll();
    std::vector<Enemy*> stunned;
    // Runs five times for a pool of four, so the last enemy finds no free word and no free
    // particles. The enemies stand one unit apart, from 0.5 to 4.5.
    for (int i = 0; i <= kPoolSize; ++i) {
        stunned.push_back(&spawnShown(Enemy::kNormal, 1e9, 0.5f + static_cast<float>(i)));
        stunned.back()->applyStun(1.0f);
    }
    EXPECT_EQ(words().size(), static_cast<std::size_t>(kPoolSize)) << "the pool never grows";
    EXPECT_EQ(wordsOn(*stunned.back()), Strings{});
    // The fifth stun still counts although nothing could be shown for it.
    EXPECT_EQ(stunned.back()->stunnedNumTimes, 1);
    EXPECT_EQ(shownOf(&Pools::skillStun).size(), static_cast<std::size_t>(kPoolSize));
}

TEST_F(WordsBoard, aSplashedStunWordsEachEnemyItStuns) {
    Tower& mushroom = place("mushroom");
    placeCommander(&TowerManager::commanderDebuff).row6_col3 = 1;
    Enemy& hit = spawnShown(Enemy::kNormal, 1e9, 0.5f);
    Enemy& near = spawnShown(Enemy::kNormal, 1e9, 2.5f);
    Enemy& capped = spawnShown(Enemy::kNormal, 1e9, 3.5f);
    Enemy& far = spawnShown(Enemy::kNormal, 1e9, 9.0f);
    // Uses up this enemy's three stuns, so that a further one is refused and must stay wordless.
    for (int i = 0; i < 3; ++i) capped.applyStun(1.0f);
    // Clears the pictures of those three stuns, which would otherwise be counted with the splash.
    hideAll();

    hit.useSkill(&mushroom, 1, 10.0, false);
    EXPECT_EQ(wordsOn(hit), Strings{"Stunned!"});
    EXPECT_EQ(wordsOn(near), Strings{"Stunned!"});
    EXPECT_EQ(wordsOn(capped), Strings{});
    EXPECT_EQ(wordsOn(far), Strings{});
    // One for the enemy hit and one for its neighbour at a distance of 2; the enemy 8.5 away gets
    // none.
    EXPECT_EQ(shownOf(&Pools::skillStun).size(), 2u);
}

TEST_F(WordsBoard, aTeleportShowsItsParticlesWhereTheEnemyLeftAndWhereItArrives) {
    engine::GameObject& entry = eng.activeScene().createObject("entry");
    entry.transform.position = {-7.5f, 0.0f, 10.0f};
    engine::GameObject& next = eng.activeScene().createObject("next");
    next.transform.position = {6.0f, 0.0f, 10.0f};
    // The enemy lands on the first point of this list, the entry.
    enemies->pathUseList = {&entry, &next};
    Enemy& e = spawnShown(Enemy::kNormal, 1e9, 3.0f);

    e.doTeleport();
    std::vector<engine::Vec3> at;
    for (const engine::GameObject* effect : shownOf(&Pools::skillTeleport)) at.push_back(effect->worldPosition());
    // The getter serves the first hidden element and shownOf reads in pool order, so the list is
    // also the order in time: departure first, then arrival. Both stand 0.1 above the ground.
    EXPECT_EQ(at, (std::vector<engine::Vec3>{{3.0f, 0.1f, 0.0f}, {-7.5f, 0.1f, 10.0f}}));
    EXPECT_EQ(wordsOn(e), Strings{"Teleported!"});
}

// Every skill, one with no effect on the enemy too, shows the tower's effect and plays its sound.
TEST_F(WordsBoard, everySkillShowsTheTowersEffectAndPlaysItsSound) {
    Tower& bird = place("bird");
    Enemy& e = spawnShown(Enemy::kNormal, 1e9);
    e.useSkill(&bird, 2, 10.0, false);  // the bird's second skill works on its own attacks
    const auto shown = shownOf(&Pools::towerUseSkill);
    ASSERT_EQ(shown.size(), 1u);
    const engine::Vec3 feet = bird.gameObject().worldPosition();
    EXPECT_EQ(shown.front()->worldPosition(), (engine::Vec3{feet.x, feet.y + 0.05f, feet.z}));
    EXPECT_EQ(sounds(), Strings{"tower_skill"});
    EXPECT_EQ(words(), Strings{});
    // The use is counted even though the enemy was not affected.
    EXPECT_EQ(gm->statCurrRunSkills, 1);
}

// A restore words every other tower it reaches, itself and the restore skills left out.
TEST_F(WordsBoard, aRestoreWordsTheTowersItReachesAndSparesRestoreSkills) {
    Tower& windmage = place("windmage", 1);
    Tower& bomb = place("bomb", 2);
    Tower& bee = place("bee", 3);
    Tower& flower = place("flower", 4);
    // These three guard the setup: if the places or the bomb's range changed, the checks below
    // would no longer tell reached towers from unreached ones.
    ASSERT_TRUE(bomb.reaches(windmage.gameObject().worldPosition()));
    ASSERT_TRUE(bomb.reaches(bee.gameObject().worldPosition()));
    ASSERT_FALSE(bomb.reaches(flower.gameObject().worldPosition()));
    // A common starting value above zero lets a restored cooldown, which reads 0, be told from one
    // left alone, which still reads 5.
    for (Tower* t : {&bomb, &windmage, &bee, &flower}) t->skillCooldownTimer1 = 5.0f;
    bomb.skillCooldownTimer3 = 5.0f;
    windmage.skillCooldownTimer4 = 5.0f;  // "Restore II"
    // Kept before the skill fires, because the restore must leave this timer exactly as it was.
    const float windmagePassive = windmage.skillCooldownTimer2;
    Enemy& e = spawnShown(Enemy::kNormal, 1e9);

    e.useSkill(&bomb, 3, 10.0, false);
    EXPECT_EQ(bomb.skillCooldownTimer1, 5.0f) << "its own tower";
    EXPECT_EQ(windmage.skillCooldownTimer1, 0.0f);
    EXPECT_EQ(windmage.skillCooldownTimer2, windmagePassive);
    EXPECT_EQ(windmage.skillCooldownTimer4, 5.0f);
    EXPECT_EQ(bee.skillCooldownTimer1, 0.0f);
    EXPECT_EQ(flower.skillCooldownTimer1, 5.0f) << "out of range";
    // Windmage and bee each get one word, however many of their timers were looked at.
    EXPECT_EQ(words(), (Strings{"Restored!", "Restored!"}));
    EXPECT_EQ(wordsOn(e), Strings{}) << "the words stand over the towers";
    std::vector<engine::Vec3> at;
    for (const engine::GameObject* effect : shownOf(&Pools::skillRestore)) at.push_back(effect->worldPosition());
    const engine::Vec3 w = windmage.gameObject().worldPosition();
    const engine::Vec3 b = bee.gameObject().worldPosition();
    // The effects stand 0.4 above each tower's base, the windmage's first and then the bee's.
    EXPECT_EQ(at, (std::vector<engine::Vec3>{{w.x, w.y + 0.4f, w.z}, {b.x, b.y + 0.4f, b.z}}));
}

}  // namespace
