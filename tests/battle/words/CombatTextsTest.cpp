// What hits and kills show: the damage number by kind of hit, the critical hit's sound and
// effect, the reward texts by what killedEnemy paid, the farm texts, and the settings and empty
// pools that skip a picture but never the hit or the payout.
#include <string>
#include <vector>

#include "WordsBoard.h"
#include "_scripts/battle/DmgTextTemplate.h"
#include "_scripts/screen/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "platform/Culture.h"
#include "engine/world/AudioSource.h"

namespace {

// Builds pools of hidden texts and effects by hand and checks which of them a hit or a kill
// switches on. A test spawns an enemy through WordsBoard, damages or kills it, then scans the
// pools for active objects and reads their text, colour, size and icon. Nothing here advances
// frames, so a shown text stays shown until hideTexts puts it back. The settings, wave numbers and
// perk timers that decide the outcome are set directly on the shared managers before the hit.
class CombatTexts : public WordsBoard {
protected:
    CombatTexts() {
        engine::GameObject& sound = eng.activeScene().createObject("SoundManager");
        sound.addComponent<engine::AudioSource>();
        sound.addComponent<SoundManager>();
        pools->parentTextDmg = &eng.activeScene().createObject("DamageNumbers");
        for (int i = 0; i < kPoolSize; ++i) {
            engine::GameObject& number = hidden("DamageNumber" + std::to_string(i));
            // The pool stores the Text, while its DmgTextTemplate sits on the same object and is
            // reached through getComponent, as hideTexts does.
            pools->textDmg.push_back(&number.addComponent<engine::Text>());
            number.addComponent<DmgTextTemplate>();
        }
        // Pointers to members let one loop fill six pools with the same kind of element. The
        // counter made runs on across all of them and the effects, so no two objects share a name.
        for (auto pool : {&Pools::textGold, &Pools::textGoldBoss, &Pools::textEnergy, &Pools::textEnergyBoss,
                          &Pools::textGem, &Pools::textTech})
            for (int i = 0; i < kPoolSize; ++i) {
                engine::GameObject& element = hidden("reward" + std::to_string(++made));
                auto& mover = element.addComponent<GoldTextTemplate>();
                mover.text = &element.addComponent<engine::Text>();
                // The icon is a child of the hidden element and is left active itself, so
                // switching the element on is enough to show both.
                engine::GameObject& icon = eng.activeScene().createObject("icon" + std::to_string(made), &element);
                icon.hasRect = true;
                mover.icon = &icon.addComponent<engine::Image>();
                (pools->*pool).push_back(&mover);
            }
        // These pools hold bare game objects without a text, so they are scanned with the shownOf
        // inherited from WordsBoard.
        for (auto pool : {&Pools::enemyCritHit, &Pools::goldDrop})
            for (int i = 0; i < kPoolSize; ++i) (pools->*pool).push_back(&hidden("effect" + std::to_string(++made)));
        // Each sprite field gets a distinct name, so a test can tell from the icon alone which one
        // was chosen.
        ui->goldSprite = "gold", ui->gold2xSprite = "gold2x", ui->gold3xSprite = "gold3x";
        ui->gold10xSprite = "gold10x", ui->gold12xSprite = "gold12x", ui->energySprite = "energy";
    }

    using WordsBoard::shownOf;
    // Starts inactive, because activeSelf is what the tests count as shown.
    engine::GameObject& hidden(const std::string& name) {
        engine::GameObject& object = eng.activeScene().createObject(name);
        object.hasRect = true;
        object.setActive(false);
        return object;
    }
    std::vector<const engine::Text*> shownNumbers() const {
        std::vector<const engine::Text*> shown;
        for (const engine::Text* number : pools->textDmg)
            if (number->gameObject().activeSelf()) shown.push_back(number);
        return shown;
    }
    // An overload for reward texts; without the using declaration above, it would hide the
    // inherited shownOf that takes a pool of effects.
    static std::vector<const GoldTextTemplate*> shownOf(const std::vector<GoldTextTemplate*>& pool) {
        std::vector<const GoldTextTemplate*> shown;
        for (const GoldTextTemplate* text : pool)
            if (text->gameObject().activeSelf()) shown.push_back(text);
        return shown;
    }
    // Needed between cases: a text left over from the last case would break the checks for exactly
    // one shown element. Texts are reset through their own initObject, while effects have none and
    // are just deactivated.
    void hideTexts() {
        for (engine::Text* number : pools->textDmg) number->gameObject().getComponent<DmgTextTemplate>()->initObject();
        for (auto pool : {&Pools::textGold, &Pools::textGoldBoss, &Pools::textEnergy, &Pools::textEnergyBoss,
                          &Pools::textGem, &Pools::textTech})
            for (GoldTextTemplate* text : pools->*pool) text->initObject();
        for (auto pool : {&Pools::enemyCritHit, &Pools::goldDrop})
            for (engine::GameObject* effect : pools->*pool) effect->setActive(false);
    }
    int made = 0;
};

// Size grows by 5 for each of the two flags: 20 plain, 25 with one, 30 with both. Colour is not
// additive: a skill hit is cyan whether or not it is critical.
struct NumberCase {
    const char* what;
    bool crit, fromSkill;
    engine::Color color;
    float size;
};

TEST_F(CombatTexts, aHitShowsItsDamageNumberInTheColourAndSizeOfItsKind) {
    Tower& bee = place("bee");
    const std::vector<NumberCase> cases{
        {"plain", false, false, UIManager::white, 20.0f},
        {"critical", true, false, UIManager::red, 25.0f},
        {"skill", false, true, UIManager::cyan, 25.0f},
        {"critical skill (headshot)", true, true, UIManager::cyan, 30.0f},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.what);
        hideTexts();
        // A fresh enemy with 1e9 health survives the hit of 1234567, so no death adds to what is
        // shown.
        Enemy& e = spawnShown(Enemy::kResHauler, 1e9);
        e.takeDamage(1234567.0, c.crit, &bee, false, c.fromSkill, false, false);
        const auto shown = shownNumbers();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->text, "-1.23M");
        EXPECT_EQ(shown[0]->color, c.color);
        EXPECT_FLOAT_EQ(shown[0]->fontSize, c.size);
        EXPECT_EQ(shown[0]->gameObject().getComponent<DmgTextTemplate>()->anchor(), e.enemyUiFollower)
            << "the number moves with its enemy";
        EXPECT_EQ(shownOf(&Pools::enemyCritHit).size(), c.crit ? 1u : 0u);
    }
    // An execute is a skill hit too.
    hideTexts();
    Tower& deathmage = place("deathmage", 2);
    Enemy& low = spawnShown(Enemy::kNormal, 1000.0);
    // 10 of 1000 health is 1 percent, low enough for the execute. The hit is only 1, yet the
    // number reads -10, the whole health that was left.
    low.currHp = 10.0;
    towerHit(low, deathmage, 1.0);
    ASSERT_EQ(shownNumbers().size(), 1u);
    EXPECT_EQ(shownNumbers()[0]->text, "-10");
    EXPECT_EQ(shownNumbers()[0]->color, UIManager::cyan);
}

TEST_F(CombatTexts, aCriticalHitSoundsAndADeathSoundsOnceEach) {
    Tower& bee = place("bee");
    Enemy& e = spawnShown(Enemy::kNormal, 100.0);
    // Health goes 100, 90, 80 and then below zero. The plain second hit makes no sound, and the
    // last is not critical, so just two sounds are heard.
    e.takeDamage(10.0, true, &bee, false, false, false, false);
    e.takeDamage(10.0, false, &bee, false, false, false, false);
    e.takeDamage(500.0, false, &bee, false, false, false, false);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"hit_crit", "enemy_death"}));
}

TEST_F(CombatTexts, aNumberOfAHundredAndOneDigitsIsWrittenInItsShortForm) {
    Enemy& e = spawnShown(Enemy::kNormal, 1e300);
    spellHit(e, 1e100);
    ASSERT_EQ(shownNumbers().size(), 1u);
    // 1e100 written out is a 1 and a hundred zeros. The expected text is built with the same
    // formatter, so the test pins the way the digits are passed on and the minus sign, not the
    // short form itself.
    EXPECT_EQ(shownNumbers()[0]->text, "-" + UIManager::convertNumberFormat(platform::Culture::format(1e100, "0"), false));
}

TEST_F(CombatTexts, theSettingOrAnEmptyPoolSkipsTheNumberAndItsDrawButNeverTheHit) {
    Enemy& e = spawnShown(Enemy::kNormal, 1000.0);
    gm->settingsTextDamage = false;
    // A copy of the generator's state. If the hit draws nothing, the next value from both is the
    // same; a single extra draw would put them out of step.
    engine::Random before = eng.random;
    spellHit(e, 10.0);
    EXPECT_TRUE(shownNumbers().empty());
    EXPECT_EQ(eng.random.range(0, 1 << 30), before.range(0, 1 << 30)) << "no jitter drawn for a number not shown";
    gm->settingsTextDamage = true;
    // The last two hits find the pool used up.
    for (int i = 0; i < kPoolSize + 2; ++i) spellHit(e, 10.0);
    EXPECT_EQ(shownNumbers().size(), static_cast<std::size_t>(kPoolSize));
    // One hit with the setting off and kPoolSize + 2 with it on make kPoolSize + 3. The enemy must
    // live through them all, so kPoolSize has to stay below 97, where its 1000 health would be
    // gone.
    EXPECT_DOUBLE_EQ(e.currHp, 1000.0 - 10.0 * (kPoolSize + 3));
}

// One way of paying out and the look it must give; bossPool says which gold pool the text is
// expected in.
struct RewardCase {
    const char* what;
    int type;
    int chance2x, chance10x;  // percent
    bool goldLust, safeTank;
    std::string icon;
    engine::Color color;
    float size, iconScale;
    bool bossPool;
};

TEST_F(CombatTexts, aKillShowsItsGoldTextByTheWayItWasPaid) {
    gm->onWaveNum = 5;
    gm->currHighestWave = 10;  // a beaten wave: gold only
    // When both rolls succeed the payout is twelve-fold, not twenty-fold, with its own icon but
    // the ten-fold colour. Gold lust and swarm keep the plain icon and colour and differ only in
    // size.
    const std::vector<RewardCase> cases{
        {"plain", Enemy::kNormal, 0, 0, false, false, "gold", UIManager::colorGoldText, 24.0f, 1.0f, false},
        {"double", Enemy::kNormal, 100, 0, false, false, "gold2x", UIManager::colorGold2xText, 28.0f, 1.2f, false},
        {"ten-fold", Enemy::kNormal, 0, 100, false, false, "gold10x", UIManager::colorGold10xText, 31.0f, 1.35f, false},
        {"twelve-fold", Enemy::kNormal, 100, 100, false, false, "gold12x", UIManager::colorGold10xText, 34.0f, 1.5f, false},
        {"gold lust", Enemy::kNormal, 0, 0, true, false, "gold", UIManager::colorGoldText, 28.0f, 1.2f, false},
        {"swarm", Enemy::kSwarm, 0, 0, false, false, "gold", UIManager::colorGoldText, 28.0f, 1.2f, false},
        {"safe tank", Enemy::kTank, 0, 0, false, true, "gold3x", UIManager::colorGold2xText, 36.0f, 1.2f, true},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.what);
        hideTexts();
        // At 3 % a level, 100 levels make 300 %, which always succeeds, and 0 never does, so no
        // case depends on the random draw.
        gm->artGoldDrop2x = c.chance2x;  // 3 % each
        gm->artGoldDrop10x = c.chance10x;
        // Assigned on every pass and before the spawn, so that no case inherits the value of the
        // one before.
        ui->tankSpawnSafe = c.safeTank;
        Enemy& e = spawnShown(c.type, 100.0);
        if (c.goldLust) e.goldLustAmt = 0.5f;
        e.killedEnemy();
        const auto gold = shownOf(c.bossPool ? pools->textGoldBoss : pools->textGold);
        ASSERT_EQ(gold.size(), 1u);
        EXPECT_EQ(gold[0]->text->text.front(), '+');
        EXPECT_EQ(gold[0]->icon->sprite, c.icon);
        EXPECT_EQ(gold[0]->text->color, c.color);
        EXPECT_FLOAT_EQ(gold[0]->text->fontSize, c.size);
        EXPECT_FLOAT_EQ(gold[0]->icon->gameObject().rect.scale, c.iconScale);
        EXPECT_EQ(shownOf(&Pools::goldDrop).size(), 1u);
    }
}

TEST_F(CombatTexts, aFirstTimeBossShowsBossGoldAndBossEnergyAndSoundsTheChest) {
    gm->onWaveNum = 10;
    // Wave 10 lies above both the highest wave 9 and the highest boss wave 5, which makes this
    // kill the first of its kind.
    gm->currHighestWave = 9;
    gm->highestBossWave = 5;
    Enemy& boss = spawnShown(Enemy::kStageBoss, 100.0);
    boss.killedEnemy();
    const auto gold = shownOf(pools->textGoldBoss);
    ASSERT_EQ(gold.size(), 1u);
    EXPECT_FLOAT_EQ(gold[0]->text->fontSize, 28.0f);
    const auto energy = shownOf(pools->textEnergyBoss);
    ASSERT_EQ(energy.size(), 1u);
    EXPECT_EQ(energy[0]->text->text, "+5");
    EXPECT_EQ(energy[0]->text->color, UIManager::green);
    EXPECT_TRUE(shownOf(pools->textGold).empty());
    EXPECT_EQ(sounds(), std::vector<std::string>{"gen_chest"});

    // The same boss in a beaten wave pays plain gold, shows no energy and sounds the coin of a
    // normal kill only for normal and swarm enemies: still the chest.
    hideTexts();
    // This alone turns wave 10 into a beaten one, so the difference in pool and energy comes from
    // the wave record and not from the boss.
    gm->currHighestWave = 10;
    Enemy& again = spawnShown(Enemy::kStageBoss, 100.0);
    again.killedEnemy();
    EXPECT_EQ(shownOf(pools->textGold).size(), 1u);
    EXPECT_TRUE(shownOf(pools->textEnergyBoss).empty());
    EXPECT_EQ(sounds().back(), "gen_chest");
}

TEST_F(CombatTexts, rewardTextsFollowTheirSettingAndNeverTheHitsOrThePayout) {
    gm->onWaveNum = 5;
    gm->currHighestWave = 10;
    gm->settingsTextGoldDrop = false;
    Enemy& e = spawnShown(Enemy::kNormal, 100.0);
    // Read before the kill, since the payout must raise it even though no text appears; the coin
    // sound does not depend on the setting either.
    const double goldBefore = gm->resGold;
    e.killedEnemy();
    EXPECT_TRUE(shownOf(pools->textGold).empty());
    EXPECT_GT(gm->resGold, goldBefore);
    EXPECT_EQ(sounds(), std::vector<std::string>{"gen_coin"});
}

TEST_F(CombatTexts, farmPerksShowTheirGoldAndEnergyBesideTheEnemy) {
    Tower& bee = place("bee");
    // The health keeps both hits from killing, so the gold text can only come from the perk and
    // not from a kill reward.
    Enemy& e = spawnShown(Enemy::kNormal, 1e9);
    bee.perkGoldFarmTimer = 5.0f;
    towerHit(e, bee, 1.0);
    const auto gold = shownOf(pools->textGold);
    ASSERT_EQ(gold.size(), 1u);
    EXPECT_FLOAT_EQ(gold[0]->text->fontSize, 24.0f);
    EXPECT_EQ(gold[0]->icon->sprite, "gold");
    // Ending the gold perk first leaves the second hit with the energy perk alone. The earlier
    // gold text is still showing, which does no harm because energy is read from its own pool.
    bee.perkGoldFarmTimer = 0.0f;
    bee.perkEnergyFactoryTimer = 5.0f;
    towerHit(e, bee, 1.0);
    const auto energy = shownOf(pools->textEnergy);
    ASSERT_EQ(energy.size(), 1u);
    EXPECT_EQ(energy[0]->text->text, "+2");
    EXPECT_FLOAT_EQ(energy[0]->text->fontSize, 28.0f);
    EXPECT_EQ(energy[0]->text->color, UIManager::green);
}

}  // namespace
