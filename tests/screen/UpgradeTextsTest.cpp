/*
 * Checks the upgrade text tables from two sides: directly, for row counts, unique keys and the
 * keys each table covers, and through UIManager's lookups for titles, icons and descriptions.
 * Titles and descriptions come from static calls and give an empty string for a key they don't
 * hold. Icons need a configured UIManager, because a row holds only the name of a sprite field,
 * and an unknown key gives an empty optional. The lookups match the whole key, case included.
 */
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "_scripts/screen/UIManager.h"
#include "_scripts/screen/UpgradeTexts.h"
#include "tests/screen/ThrowingSceneBinding.h"

namespace {

// The set drops repeats, so it is as large as the table only when no key occurs twice. It holds
// views, not copies, so the text behind the keys must outlive it.
template <class Rows>
std::set<std::string_view> keysOf(const Rows& rows) {
    std::set<std::string_view> keys;
    for (const auto& row : rows) keys.insert(row.key);
    return keys;
}

// The fixed counts make an added or removed row fail here until the numbers are updated along with
// the table.
TEST(UpgradeTexts, EveryTableHoldsItsKeysOnce) {
    EXPECT_EQ(UpgradeTexts::titles().size(), 94u);
    EXPECT_EQ(keysOf(UpgradeTexts::titles()).size(), 94u);
    EXPECT_EQ(UpgradeTexts::icons().size(), 38u);
    EXPECT_EQ(keysOf(UpgradeTexts::icons()).size(), 38u);
    EXPECT_EQ(UpgradeTexts::descriptions().size(), 96u);

    // Every titled key is described, and two pet keys are described without a title.
    std::set<std::string_view> described = keysOf(UpgradeTexts::descriptions());
    // The 94 title keys and the two pet keys make 96 distinct keys. That equals the row count
    // checked above, so this comparison also shows that no description key is repeated.
    std::set<std::string_view> expected = keysOf(UpgradeTexts::titles());
    expected.insert({"petKills", "petTriggerChance"});
    EXPECT_EQ(described, expected);
}

// A suffix is part of the key, and neither form stands in for the other: "petKills_support" has a
// title while "petKills" has none.
TEST(UpgradeTexts, TitlesByExactKey) {
    struct Case {
        std::string_view key, title;
    };
    for (Case c : {Case{"dps", "Damage"}, Case{"dpsTower", "Damage"}, Case{"killExp2x", "Kill Exp (2x)"},
                   Case{"swarmGold", "Mob Gold"}, Case{"midHeroChance", "Mid-Tier Monsters"},
                   Case{"repeatCards_dps", "Repeat Cards"}, Case{"evoGold_special", "Evolution Gold"},
                   Case{"spellCd_resource", "Res Spell Cooldown"},
                   Case{"petTriggerChance_special", "Perk Trigger Chance"},
                   Case{"petKills_support", "Pet Killcount"}, Case{"range_support", "Range"},
                   Case{"prestigePts_commander", "Prestige Points"}, Case{"moveSpeed", "Enemy Speed"},
                   Case{"weaken", "Weakened Effect"}, Case{"goldWaveBonus", "Gold Bonus Per Wave"},
                   Case{"researchBonus1", "Research Damage/Gold"}, Case{"techBonus2", "Tech Prestige/Exp"},
                   // Unknown keys, a wrong case and the description-only keys have no title.
                   Case{"Dps", ""}, Case{"", ""}, Case{"petKills", ""}, Case{"petTriggerChance", ""}})
        EXPECT_EQ(UIManager::getUpgTitle(c.key), c.title) << c.key;
}

class UpgradeIcons : public ::testing::Test {
protected:
    // Every sprite field gets its own name as its sprite, so a lookup shows which field it read.
    void SetUp() override {
        nlohmann::json props = nlohmann::json::object();
        // Keys may share a field, as "dps" and "dpsTower" do with dpsFlatSprite; the repeat then
        // writes the same value again. Since configure throws on an unknown field, a row that
        // names a field UIManager lacks fails already in this setup.
        for (const auto& icon : UpgradeTexts::icons())
            props[std::string(icon.spriteField)] = "sprite:" + std::string(icon.spriteField);
        ThrowingSceneBinding binding;
        ui.configure(props, binding);
    }
    UIManager ui;
};

// The field names are written out by hand, so this catches a row pointing to the wrong field. The
// check over the whole table cannot, as it takes its expected value from the same row.
TEST_F(UpgradeIcons, KeysNameTheirSpriteFields) {
    struct Case {
        std::string_view key, sprite;
    };
    for (Case c : {Case{"attSpeed", "sprite:attSpeedSprite"}, Case{"killExp2x", "sprite:killExp2xSprite"},
                   Case{"resHaulerEnergy", "sprite:resHaulerEnergySprite"}, Case{"jackpot", "sprite:jackpotSprite"},
                   Case{"dps", "sprite:dpsFlatSprite"}, Case{"dpsTower", "sprite:dpsFlatSprite"},
                   Case{"techPts", "sprite:techSprite"}, Case{"repeatCards", "sprite:cardsSprite"},
                   Case{"gameSpeed", "sprite:gameSpeedFlatSprite"}})
        EXPECT_EQ(ui.getUpgIcon(c.key), std::string(c.sprite)) << c.key;

    // The stem "repeatCards" has an icon, yet the suffixed key gets none: nothing is cut off
    // before the search.
    for (std::string_view key : {"skillPower", "Dps", "", "repeatCards_dps"})
        EXPECT_EQ(ui.getUpgIcon(key), std::nullopt) << key;
}

TEST_F(UpgradeIcons, EveryIconKeyResolvesToAFieldOfItsOwn) {
    for (const auto& icon : UpgradeTexts::icons())
        EXPECT_EQ(ui.getUpgIcon(icon.key), "sprite:" + std::string(icon.spriteField)) << icon.key;
}

TEST(UpgradeDescriptions, PlaceTheAmountBetweenTheTexts) {
    struct Case {
        std::string_view key, amount, text;
    };
    // Sign and unit belong to the row, not to the amount, which goes in as given: "5" for skillCd
    // becomes "-5%" and "1.5" for spellDuration "+1.5s". A key without a description gives an
    // empty text, even "jackpot", which does have an icon.
    for (Case c : {
             Case{"dps", "25", "Increase all towers' damage by <color=yellow><b>+25%</b></color>."},
             Case{"killExp", "3", "Increase exp earned from killing enemies by <color=yellow><b>+3</b></color>."},
             Case{"spellDuration", "1.5",
                  "Increase all spell active duration times by <color=yellow><b>+1.5s</b></color>."},
             Case{"petTriggerChance", "10",
                  "Increase pet perk trigger chance by <color=yellow><b>+10%</b></color> of its <b>base</b> value."},
             Case{"goldWaveBonus", "0.5",
                  "Increase gold dropped from enemies by +(currentWaveNumber <color=yellow><b>x0.5</b></color>)."},
             Case{"skillCd", "5", "Decrease all towers' skill cooldown times by <color=yellow><b>-5%</b></color>."},
             Case{"evoDps_debuff", "8",
                  "Increase the damage bonus from evolution levels by <color=yellow><b>+8%</b></color> "
                  "<i>(Debuff towers only)</i>."},
             Case{"repeatCards_dps", "2",
                  "Increase the damage bonus earned from repeat Tower cards by <color=yellow><b>+2%</b></color> "
                  "<i>(Damage towers only)</i>.."},
             Case{"splashDmg", "15",
                  "All non-splash-skill Damage towers deal <color=yellow><b>15%</b></color> splash damage."},
             Case{"prestigePts_commander", "4",
                  "Increase Prestige Points earned by <color=yellow><b>+4%</b></color> on waves passed with this "
                  "Commander."},
             Case{"midHeroChance", "1",
                  "Increase chance of finding <b>Mid-Tier</b> Monsters in New Tower Card Decks by "
                  "<color=yellow><b>+1%</b></color>."},
             // Rows without an amount ignore it.
             Case{"stunSplash", "9", "Stun skills gain a splash effect."},
             Case{"poisonSplash", "9", "Poison skills gain a splash effect."},
             Case{"jackpot", "5", ""},
             Case{"Dps", "25", ""},
             Case{"unknownKey", "25", ""},
         })
        EXPECT_EQ(UIManager::getUpgDesc(c.key, c.amount), c.text) << c.key;
}

}  // namespace
