// A stored board loaded through the game's own loading path fights with the stats a fresh
// refresh gives, and a damage spell's boost leaves the towers when the spell ends.
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "_scripts/battle/SpellButton.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/SavedForm.h"
#include "_scripts/record/SpellFields.h"
#include "engine/core/GameObject.h"
#include "platform/PreferenceStore.h"
#include "tests/support/BattleHarness.h"

namespace {

// Everything combat reads from a tower's cache.
struct CachedStats {
    double dps, dmg, critDmg;
    float attSpeed, critChance, range;
    bool operator==(const CachedStats&) const = default;
};

CachedStats cached(const Tower& t) {
    return {t.useDps, t.useDmg, t.useCritDmg, t.useAttSpeed, t.useCritChance, t.useRange};
}

void PrintTo(const CachedStats& s, std::ostream* os) {
    *os << "dps " << s.dps << ", hit " << s.dmg << ", crit " << s.critDmg << ", interval " << s.attSpeed
        << ", chance " << s.critChance << ", range " << s.range;
}

// Every tower on the map keeps exactly what a refresh of its own stats gives now.
void expectCachedStatsFresh(TowerManager& towers) {
    for (Tower* tower : towers.towersOnSlots()) {
        const CachedStats before = cached(*tower);
        tower->updStats();
        EXPECT_EQ(before, cached(*tower)) << tower->towerInfo.towerId;
    }
}

// A veteran's container past every one-time upgrade, with the given record and tower texts by
// save slot, put on the device before the first frame loads it.
void storeBoard(BattleHarness& h, const nlohmann::ordered_json& record, const std::vector<std::pair<int, std::string>>& towerTexts) {
    nlohmann::ordered_json container{{"doneTut", true}};
    for (int v = 1; v <= 8; ++v) container["hasV" + std::to_string(v)] = true;
    container["GameManagerData"] = record.dump();
    for (const auto& [saveSlot, text] : towerTexts) container["Tower" + std::to_string(saveSlot) + "Data"] = text;
    h.data().preferences->setString(DataManager::kUserDataKey, encoding::encodeSavedForm(container.dump()));
}

BattleHarness::Options storedPlayer() { return {.seed = 1, .doneTut = false}; }

// bee (save slot 0) on forest slot 1; rabbit (2) on slot 7, 3.5 away and inside its 4.0 range;
// flower (3) on slot 5, far from both. The bee loads before the rabbit that boosts it.
const std::vector<std::pair<int, std::string>> kAuraBoard{
    {0, R"({"onPlaceNum":1})"}, {2, R"({"onPlaceNum":7})"}, {3, R"({"onPlaceNum":5})"}};

TEST(TowerLoadedStats, AnAuraReachesATowerLoadedBeforeItsSource) {
    BattleHarness h(storedPlayer());
    storeBoard(h, nlohmann::ordered_json::object(), kAuraBoard);
    h.frame();
    ASSERT_TRUE(h.data().gameIsLoaded);
    ASSERT_EQ(h.towers().towersOnSlots().size(), 3u);

    // 30 x (1.0 / 0.7275) x 1.15 with the rabbit's auras; 40 would be the bee alone.
    EXPECT_EQ(h.towers().bee->useDps, 47.0);
    expectCachedStatsFresh(h.towers());
}

// A bonus the loading repairs after the towers have loaded (an old title boost of 3.5 is 5) is in
// their stats too.
TEST(TowerLoadedStats, ABonusRepairedAfterTheTowersLoadedIsInTheirStats) {
    BattleHarness h(storedPlayer());
    storeBoard(h, {{"lbTitleDpsLvl", 4}, {"lbTitleDpsBoost", 3.5f}}, kAuraBoard);
    h.frame();
    ASSERT_TRUE(h.data().gameIsLoaded);
    ASSERT_EQ(h.gm().lbTitleDpsBoost, 5.0f);
    expectCachedStatsFresh(h.towers());
}

struct DamageSpell {
    int spellNum;
    const char* name;
    // Whether the spell's boost shows in the cache: before and while it runs.
    bool (*boosted)(const CachedStats& before, const CachedStats& during);
};

TEST(TowerLoadedStats, ADamageSpellBoostsTheTowersFromItsCastUntilItEnds) {
    const DamageSpell spells[] = {
        {3, "Dps", [](const CachedStats& b, const CachedStats& d) { return d.dps > b.dps && d.dmg > b.dmg; }},
        {4, "AttSpeed", [](const CachedStats& b, const CachedStats& d) { return d.attSpeed < b.attSpeed && d.dps > b.dps; }},
        {5, "CritDmg", [](const CachedStats& b, const CachedStats& d) { return d.critDmg > b.critDmg; }},
        {6, "CritChance", [](const CachedStats& b, const CachedStats& d) { return d.critChance > b.critChance; }},
    };
    for (const DamageSpell& spell : spells) {
        SCOPED_TRACE(spell.name);
        BattleHarness h(storedPlayer());
        storeBoard(h, {{"spellActive1", spell.spellNum}}, kAuraBoard);
        h.frame();
        ASSERT_TRUE(h.data().gameIsLoaded);
        const SpellFields& fields = *SpellFields::of(spell.spellNum);
        h.gm().*fields.level = 5;

        SpellButton& slot = h.engine().activeScene().createObject("spellSlot1").addComponent<SpellButton>();
        slot.spellSlotNum = 1;
        Tower& bee = *h.towers().bee;
        const CachedStats before = cached(bee);
        slot.useSpell();
        ASSERT_GT(h.gm().*fields.activeTime, 0.0f);
        EXPECT_TRUE(spell.boosted(before, cached(bee))) << "the cast refreshes the towers";
        expectCachedStatsFresh(h.towers());

        ASSERT_TRUE(h.advanceUntil([&] { return h.gm().*fields.activeTime <= 0.0f; }, 60.0f));
        EXPECT_EQ(cached(bee), before) << "the boost is gone when the spell ends";
        expectCachedStatsFresh(h.towers());
    }
}

}  // namespace
