// The four HUD spell slots in the real scene: each spell cast through its slot's button, the slot's
// looks while a spell runs, the auto-cast toggle, the refused second cast, stored slot numbers that
// name no spell, and a picture of a spell running.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/SpellButton.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/SpellFields.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/Picture.h"

namespace {

std::string slotName(int slot) { return "SpellSlot" + std::to_string(slot); }

class SpellScene : public ::testing::Test {
protected:
    SpellScene() {
        h.loadBattle();
        bee = &h.placeTower("bee", 3);
    }

    // Spell n in slot 1, at that level, ready.
    void equip(int n, int level = 1, int slot = 1) {
        const SpellFields& spell = *SpellFields::of(n);
        h.gm().*spell.level = level;
        (slot == 1 ? h.gm().spellActive1 : slot == 2 ? h.gm().spellActive2 : slot == 3 ? h.gm().spellActive3
                                                                                        : h.gm().spellActive4) = n;
        h.ui().updateSpellsPanel();
    }
    float& active(int n) { return h.gm().*SpellFields::of(n)->activeTime; }
    float& cooldown(int n) { return h.gm().*SpellFields::of(n)->cooldownTime; }

    // A frame drawn as the window draws it (the fill and the seconds are drawn only then), kept as
    // a picture beside the build's others.
    void drawnFrame(const std::string& picture) {
        const std::filesystem::path file = std::filesystem::path(VORLANTH_TEST_PICTURES) / picture;
        std::filesystem::create_directories(file.parent_path());
        h.writeFramePng(file);
    }

    // A walking enemy of the scene inside the game area, with that much health.
    Enemy& enemyInArea(const std::string& name, double hp) {
        Enemy& e = h.releaseEnemy(name);
        EXPECT_TRUE(h.advanceUntil([&] { return e.isInGameArea; }, 5.0f)) << name;
        e.currHp = e.maxHp = e.savedHp = hp;
        return e;
    }

    BattleHarness h;
    Tower* bee = nullptr;
};

TEST_F(SpellScene, TheDamageSpellsHitEveryEnemyInTheAreaAndNoneOutsideIt) {
    Enemy& normal = enemyInArea("Enemy1_1", 1e9);
    Enemy& boss = enemyInArea("MiniBoss1", 1e9);
    Enemy& waiting = h.releaseEnemy("Enemy1_2", 100.0f);  // in the registry, not yet in the area
    waiting.currHp = waiting.maxHp = 1e9;

    equip(1, 4);
    const double d = SpellButton::mapDamage();
    EXPECT_GT(d, 0.0);
    h.tap(slotName(1));
    EXPECT_DOUBLE_EQ(normal.currHp, 1e9 - d);
    EXPECT_DOUBLE_EQ(boss.currHp, 1e9 - d);
    EXPECT_DOUBLE_EQ(waiting.currHp, 1e9);
    EXPECT_FLOAT_EQ(cooldown(1), 180.0f);

    // Spell 2: a share of the health left, half of it on a boss.
    equip(2, 2);
    const double normalBefore = normal.currHp, bossBefore = boss.currHp;
    h.tap(slotName(1));
    EXPECT_DOUBLE_EQ(normal.currHp, normalBefore - std::nearbyint(normalBefore * 0.1f));
    EXPECT_DOUBLE_EQ(boss.currHp, bossBefore - std::nearbyint(bossBefore * 0.05f));
    EXPECT_DOUBLE_EQ(waiting.currHp, 1e9);
    EXPECT_EQ(h.gm().statCurrRunSpells, 2);
}

TEST_F(SpellScene, SpellOneWithNoTowerDealsNothingAndStillCoolsDown) {
    h.towers().selectedTower = bee;
    h.towers().showSelectedTowerPanel();
    h.tap("SelectedTowerRemoveButton");
    ASSERT_FALSE(bee->isPlaced());
    Enemy& e = enemyInArea("Enemy1_1", 500.0);
    equip(1, 10);
    h.tap(slotName(1));
    EXPECT_DOUBLE_EQ(e.currHp, 500.0);
    // The tap's frame runs the timers on after the cast.
    EXPECT_NEAR(active(1), 1.0f, 0.05f);
    EXPECT_FLOAT_EQ(cooldown(1), 180.0f);
}

TEST_F(SpellScene, FreezeHoldsOnlyTheEnemiesInTheAreaAtTheCast) {
    Enemy& inArea = enemyInArea("Enemy1_1", 1e9);
    Enemy& later = h.releaseEnemy("Enemy1_2", 0.5f);
    equip(9, 5);  // 5 s at level 5
    h.tap(slotName(1));
    EXPECT_NEAR(inArea.freezeTimer, 5.0f, 0.05f);
    EXPECT_FLOAT_EQ(later.freezeTimer, 0.0f);
    ASSERT_TRUE(h.advanceUntil([&] { return later.isInGameArea; }, 5.0f));
    EXPECT_FLOAT_EQ(later.freezeTimer, 0.0f);
}

// Spells 3 to 6 refresh the tower stats at their cast and at their end.
TEST_F(SpellScene, TheTowerSpellsRaiseTheirStatWhileActiveOnly) {
    struct Row {
        int spell;
        const char* stat;
        double (*read)(const Tower&);
    };
    const std::vector<Row> rows{
        {3, "damage", [](const Tower& t) { return t.useDmg; }},
        {4, "attack speed", [](const Tower& t) { return static_cast<double>(t.useAttSpeed); }},
        {5, "critical damage", [](const Tower& t) { return t.useCritDmg; }},
        {6, "critical chance", [](const Tower& t) { return static_cast<double>(t.useCritChance); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stat);
        const double before = row.read(*bee);
        equip(row.spell, 3);
        h.tap(slotName(1));
        ASSERT_GT(active(row.spell), 0.0f);
        EXPECT_NE(row.read(*bee), before);
        // Attack speed is an interval: the spell shortens it.
        if (row.spell == 4) EXPECT_LT(row.read(*bee), before);
        else EXPECT_GT(row.read(*bee), before);
        active(row.spell) = 0.001f;
        h.frame();
        EXPECT_DOUBLE_EQ(row.read(*bee), before);
    }
}

// Spells 7, 8 and 10 change what a kill pays while they run.
TEST_F(SpellScene, TheRewardSpellsRaiseAKillsPayWhileActive) {
    const double gold = h.gm().calcKillGold(Enemy::kNormal, false), exp = h.gm().calcKillExp(Enemy::kNormal, false);
    equip(7, 2);
    h.tap(slotName(1));
    EXPECT_GT(h.gm().calcKillGold(Enemy::kNormal, false), gold);
    equip(10, 2);
    h.tap(slotName(1));
    EXPECT_GT(h.gm().calcKillExp(Enemy::kNormal, false), exp);

    // At level 30 the energy chance is 150 %: every kill pays 2 more.
    equip(8, 30);
    h.tap(slotName(1));
    Enemy& e = enemyInArea("Enemy1_1", 10.0);
    const int energy = h.gm().resEnergy;
    e.takeDamage(1e6, false, bee, false, false, false, false);
    h.advance(1.0f);
    EXPECT_EQ(h.gm().resEnergy, energy + 2);
}

TEST_F(SpellScene, GameSpeedAndWeakenTakeHoldAtTheCast) {
    Enemy& e = enemyInArea("Enemy1_1", 1e9);
    const float speed = h.gm().gameSpeed, walk = e.useMoveSpeed;
    equip(11, 5);
    h.tap(slotName(1));
    EXPECT_GT(h.gm().gameSpeed, speed);
    auto taken = [&] {
        const double before = e.currHp;
        e.takeDamage(100.0, false, nullptr, false, true, false, false);
        return before - e.currHp;
    };
    const double plain = taken();
    equip(12, 5);
    h.tap(slotName(1));
    EXPECT_LT(e.useMoveSpeed, walk);
    EXPECT_GT(taken(), plain);
}

// All twelve cast in one wave (by swapping what slot 1 holds) count once for 'Spellcaster', and
// every further cast in that wave counts again; a spell is ready again only once its timers ran out.
TEST_F(SpellScene, TwelveSpellsInOneWaveCountTowardsSpellcaster) {
    h.gm().lbTrackSpellCaster = 23;
    for (int n = 1; n <= 12; ++n) {
        equip(n, 1);
        h.tap(slotName(1));
    }
    EXPECT_EQ(h.gm().statCurrRunSpells, 12);
    EXPECT_EQ(h.gm().lbTrackSpellCaster, 24);
    h.tap(slotName(1));  // spell 12 again: still running, refused
    EXPECT_EQ(h.gm().lbTrackSpellCaster, 24);
    active(12) = cooldown(12) = 0.0f;
    h.frame();  // the button takes taps again from the frame that sees the spell ready
    h.tap(slotName(1));
    EXPECT_EQ(h.gm().lbTrackSpellCaster, 25);
    EXPECT_TRUE(h.gm().lbTitleSpellCaster);
    EXPECT_NE(h.toasts()[0].desc.find("'Spellcaster'"), std::string::npos) << h.toasts()[0].desc;
}

TEST_F(SpellScene, TheSlotShowsTheRunningSpellItsFillAndItsSeconds) {
    equip(3, 1);
    const UIManager& ui = h.ui();
    auto& frame = h.component<engine::Image>("SpellSlot1Frame");
    auto& fill = h.component<engine::Image>("SpellSlot1Fill");
    EXPECT_EQ(frame.sprite, ui.spellFrameCream);
    EXPECT_TRUE(h.interactable(slotName(1)));
    EXPECT_FALSE(h.shown("SpellSlot1Fill"));
    EXPECT_EQ(h.component<engine::Image>("SpellSlot1Icon").sprite, ui.listSpellSprites[3]);

    h.tap(slotName(1));
    const float full = UIManager::getSpellActiveTime(3);
    active(3) = full / 2.0f;
    drawnFrame("spell-slot-active.png");
    EXPECT_EQ(frame.sprite, ui.spellFrameGreen);
    EXPECT_FALSE(h.interactable(slotName(1)));
    EXPECT_NEAR(fill.fillAmount(), 0.5f, 0.01f);
    EXPECT_EQ(h.color("SpellSlot1Fill"), UIManager::colorSkillActive);
    EXPECT_EQ(h.text("SpellSlot1TimeText"), "7");  // 7.5 s less a frame
    EXPECT_EQ(h.color("SpellSlot1TimeText"), UIManager::white);

    active(3) = 0.0f;
    cooldown(3) = 10.0f * UIManager::getSpellCooldownTime(3);  // stored longer than the full one
    drawnFrame("spell-slot-cooling.png");
    EXPECT_EQ(frame.sprite, ui.spellFrameBlack);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 1.0f);
    EXPECT_EQ(h.color("SpellSlot1Fill"), UIManager::colorSkillCooldown);
    EXPECT_EQ(h.color("SpellSlot1TimeText"), UIManager::colorGreyLight200f);

    cooldown(3) = 0.0f;
    h.frame();
    EXPECT_EQ(frame.sprite, ui.spellFrameCream);
    EXPECT_TRUE(h.interactable(slotName(1)));
    EXPECT_FALSE(h.shown("SpellSlot1TimeText"));
}

TEST_F(SpellScene, TheToggleCyclesOffBossAutoAndHidesWithoutAutoCast) {
    equip(7, 1);
    EXPECT_FALSE(h.shown("SpellSlot1AutoButton"));
    h.gm().spellGoldDropAutoUnlocked = true;
    h.ui().updateSpellsPanel();
    ASSERT_TRUE(h.shown("SpellSlot1AutoButton"));
    EXPECT_EQ(h.text("SpellSlot1AutoText"), "Off");
    struct Step {
        const char* text;
        bool every, bosses;
        std::string UIManager::*look;
    };
    for (const Step& step : {Step{"Boss", false, true, &UIManager::buttonBlue}, Step{"Auto", true, false, &UIManager::buttonGreen},
                             Step{"Off", false, false, &UIManager::buttonRed}}) {
        h.tap("SpellSlot1AutoButton");
        EXPECT_EQ(h.text("SpellSlot1AutoText"), step.text);
        EXPECT_EQ(h.gm().spellGoldDropAutoActive, step.every) << step.text;
        EXPECT_EQ(h.gm().spellGoldDropAutoBosses, step.bosses) << step.text;
        EXPECT_EQ(h.component<engine::Image>("SpellSlot1AutoButton").sprite, h.ui().*step.look);
    }
    EXPECT_EQ(h.gm().statCurrRunSpells, 0) << "the toggle casts nothing";
}

// The button's state is written after a frame's taps: right after an auto-cast a tap must not cast
// the spell a second time.
TEST_F(SpellScene, AReadyLookingButtonRefusesASpellStillRunning) {
    Enemy& e = enemyInArea("Enemy1_1", 1e12);
    equip(1, 5);
    h.gm().spellMapDmgAutoUnlocked = h.gm().spellMapDmgAutoActive = true;
    ASSERT_TRUE(h.advanceUntil([&] { return h.gm().statCurrRunSpells == 1; }, 1.0f));
    const double hpAfterCast = e.currHp;
    const float cooldownAfterCast = cooldown(1);
    h.component<engine::Button>(slotName(1)).interactable = true;  // as the frame of the auto-cast left it
    h.tap(slotName(1));
    EXPECT_EQ(h.gm().statCurrRunSpells, 1);
    EXPECT_DOUBLE_EQ(e.currHp, hpAfterCast);
    EXPECT_LE(cooldown(1), cooldownAfterCast);
}

TEST_F(SpellScene, AStoredSlotNumberOfNoSpellIsAnEmptySlotWithOneWarning) {
    enemyInArea("Enemy1_1", 1e12);
    for (int stored : {13, -1, 1000}) {
        SCOPED_TRACE(stored);
        h.gm().spellActive2 = stored;
        h.ui().updateSpellsPanel();
        h.frame();
        EXPECT_TRUE(h.shown("SpellSlot2EquipText"));
        EXPECT_FALSE(h.shown("SpellSlot2TimeText"));
        EXPECT_EQ(h.component<engine::Image>("SpellSlot2Icon").sprite, h.ui().listSpellSprites[0]);
        int warnings = 0;
        for (const std::string& line : h.logLines()) warnings += line.find("spell slot 2 holds " + std::to_string(stored)) != std::string::npos;
        EXPECT_EQ(warnings, 1);
        // Its tap opens the spells menu instead of casting.
        h.tap(slotName(2));
        EXPECT_TRUE(h.shown("UpgSpellsPanel"));
        EXPECT_EQ(h.gm().statCurrRunSpells, 0);
        h.ui().exitMainMenu();
    }
}

TEST_F(SpellScene, AnEmptySlotOpensTheUpgradesMenuOnItsSpellsTab) {
    h.ui().updateSpellsPanel();
    EXPECT_TRUE(h.shown("SpellSlot4EquipText"));
    EXPECT_EQ(h.text("SpellSlot4EquipText"), "Equip");
    h.tap(slotName(4));
    EXPECT_TRUE(h.shown("UpgradesMainMenu"));
    EXPECT_TRUE(h.shown("UpgSpellsPanel"));
}

// Spells 3 to 6 show an effect over every tower on the board; with particles off nothing shows.
TEST_F(SpellScene, TheEffectsBurstOverTheFieldAndEachTowerUnlessParticlesAreOff) {
    h.placeTower("bird", 4);
    const ObjectPoolManager& pools = *ObjectPoolManager::Instance;
    auto shownIn = [](const std::vector<engine::GameObject*>& pool) {
        int n = 0;
        for (const engine::GameObject* e : pool) n += e->activeSelf();
        return n;
    };
    h.gm().settingsParticleEffects = false;
    equip(3, 1);
    h.tap(slotName(1));
    EXPECT_EQ(shownIn(pools.spellDpsCover) + shownIn(pools.spellDps), 0);

    h.gm().settingsParticleEffects = true;
    equip(4, 1);
    h.tap(slotName(1));
    EXPECT_EQ(shownIn(pools.spellAttSpeedCover), 1);
    EXPECT_EQ(shownIn(pools.spellAttSpeed), 2);
    EXPECT_EQ(h.sounds().back(), "spell_battleFrenzy");
    // Bursts are short: each hands itself back within its second.
    h.advance(1.1f);
    EXPECT_EQ(shownIn(pools.spellAttSpeedCover) + shownIn(pools.spellAttSpeed), 0);
}

TEST_F(SpellScene, PictureOfASpellRunningInTheHud) {
    enemyInArea("Enemy1_1", 1e12);
    equip(3, 2, 1);
    equip(1, 2, 2);
    equip(9, 2, 3);
    h.gm().spellFreezeAutoUnlocked = h.gm().spellFreezeAutoBosses = true;
    h.ui().updateSpellsPanel();
    h.tap(slotName(1));
    h.tap(slotName(2));
    h.advance(0.3f);
    h.ui().doNotification("A toast beside the spells", h.ui().infoSprite, "+1");

    drawnFrame("spell-running.png");
    const Picture picture = Picture::readPng(std::filesystem::path(VORLANTH_TEST_PICTURES) / "spell-running.png");
    const engine::Looks looks = BattleHarness::shippedLooks();
    const engine::Canvas& canvas = engine::Canvas::of(h.engine());
    const engine::Rect slot1 = canvas.screenRectOf(h.object(slotName(1)));
    EXPECT_GT(picture.count({slot1.x, slot1.y, slot1.w, 8.0f}, *looks.find(h.ui().spellFrameGreen).outline, 40), 100)
        << "the running spell's green frame";
    // Each slot lies on the screen and clear of the toasts and the HUD's buttons.
    const engine::Vec2 screen = h.engine().screenSize;
    for (int n = 1; n <= 4; ++n) {
        const engine::Rect r = canvas.screenRectOf(h.object(slotName(n)));
        EXPECT_TRUE(r.x >= 0.0f && r.y >= 0.0f && r.x + r.w <= screen.x && r.y + r.h <= screen.y) << n;
        for (const char* other : {"NotifPanel1", "NotifPanel2", "NotifPanel3", "PlayHudButton", "PauseHudButton",
                                  "PrestigeHudButton", "BossRushHudButton", "TopBar", "BottomBar"}) {
            const engine::Rect o = canvas.screenRectOf(h.object(other));
            const bool overlap = r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h;
            EXPECT_FALSE(overlap) << slotName(n) << " and " << other;
        }
    }
}

// The late-game record (tests/data/records/late-game.json) as the loading applies it: its four
// spells in their slots with their toggles, cast by the auto-cast once the wave's enemies come.
TEST(LateGameRecord, LoadsItsSpellsIntoTheSlotsAndCastsThemByItself) {
    std::ifstream in(std::string(VORLANTH_TEST_DATA) + "/records/late-game.json");
    BattleHarness::Options o;
    o.startRecord.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    BattleHarness h(o);
    ASSERT_TRUE(h.advanceUntilLoaded());
    EXPECT_EQ(h.gm().onWaveNum, 3601);
    const std::vector<std::pair<int, std::string>> slots{{1, "Auto"}, {3, "Auto"}, {7, "Auto"}, {9, "Boss"}};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::string slot = slotName(static_cast<int>(i) + 1);
        EXPECT_EQ(h.component<engine::Image>(slot + "Icon").sprite, h.ui().listSpellSprites[static_cast<std::size_t>(slots[i].first)]);
        EXPECT_FALSE(h.shown(slot + "EquipText")) << slot;
        EXPECT_EQ(h.text(slot + "AutoText"), slots[i].second) << slot;
    }
    ASSERT_TRUE(h.advanceUntil([&] { return h.gm().statCurrRunSpells >= 3; }, 30.0f));
    EXPECT_GT(h.gm().spellDpsCooldownTime, 0.0f);
    for (const std::string& line : h.logLines()) EXPECT_EQ(line.find("spell slot"), std::string::npos) << line;
}

}  // namespace
