// What the frame, the waves, the cards and the spells count for the daily missions and the
// achievement ladders, each through its real path.
#include <string>

#include "_scripts/battle/SpellButton.h"
#include "_scripts/record/AchievementLadders.h"
#include "_scripts/record/SpellFields.h"
#include "tests/record/rules/RulesFixture.h"
#include "tests/support/BattleHarness.h"

namespace {

// Performs real actions, such as frame steps, a finished wave, given cards and a cast spell, and
// checks the counters they raise. A mission sits in a numbered slot with a title, a required value
// and a current value, so a test writes the matching title into a slot before acting. Ladder
// counters are preset just short of a requirement where a notice is expected.
class ChallengeCountsRules : public RulesFixture {
protected:
    static std::string notice(const char* word) {
        return std::string("<b><color=cyan>Completed</color></b> a <b><color=yellow>") + word + "</color></b> achievement!";
    }
};

TEST_F(ChallengeCountsRules, AnHourOfPlayCompletesTheFirstTimeLevelAndCountsEachSecond) {
    gm->misTitle1 = "timePlayed";
    gm->misReqValue1 = 1800;
    gm->achHighestWaveValue = 900;  // no tips
    // The steps have to be one second long, because a frame counts at most one second; a single
    // step of 3600 would add just one.
    for (int s = 0; s < 3600; ++s) gm->frameStep(1.0f);
    EXPECT_EQ(gm->achTimePlayedValue, 3600);
    // The mission was complete at 1800, but its value goes on counting.
    EXPECT_EQ(gm->misValue1, 3600);
    EXPECT_TRUE(gm->misCompleted1);
    EXPECT_EQ(toasts()[0].desc, notice("Time Played"));
    EXPECT_EQ(toasts()[1].desc, "<b><color=cyan>Completed</color></b> the <b><color=yellow>Time Played</color></b> daily mission!");
}

TEST_F(ChallengeCountsRules, AWaveCountsForItsMission) {
    gm->misTitle7 = "totalWaves";
    gm->misReqValue7 = 100;
    gm->onWaveNum = 5;
    gm->achHighestWaveValue = 40;
    // The mission counts finished waves, so wave 5 adds 1 and not 5.
    gm->completedWave(true);
    EXPECT_EQ(gm->misValue7, 1);
}

TEST_F(ChallengeCountsRules, CardsCountTheirMissionTheFirstCardAndThePacks) {
    makeRoster();
    gm->misTitle2 = "towerCards";
    gm->misReqValue2 = 100;
    gm->achCardPacksValue = 1;  // the next requirement is 2
    Tower& bird = *towers->allTowers[1];
    bird.cards = 0;
    bird.cardsMilestoneNextReq = 5;
    // One call adds all six cards to the mission but a single pack to the ladder, taking it from 1
    // to the required 2.
    bird.giveCards(6);
    EXPECT_EQ(gm->misValue2, 6);
    EXPECT_EQ(gm->achCardPacksValue, 2);
    EXPECT_EQ(toasts()[0].desc, notice("Card Packs"));
}

TEST_F(ChallengeCountsRules, TheFirstCardOfEveryOtherTowerTakesTheUniqueLadderToItsTop) {
    makeRoster();
    EXPECT_EQ(gm->achUniqueTowersValue, 1) << "a new record counts the bee it starts with";
    // Starts at index 1, because the first tower is already counted; the others each go from no
    // card to one.
    for (std::size_t i = 1; i < towers->allTowers.size(); ++i) {
        towers->allTowers[i]->cards = 0;
        towers->allTowers[i]->giveCards(1);
    }
    EXPECT_EQ(gm->achUniqueTowersValue, 40);
    gm->achUniqueTowersLevel = 9;
    EXPECT_EQ(gm->getAchNeededValues("uniqueTowers"), 40);
    EXPECT_TRUE(AchievementLadder::find("uniqueTowers")->isReady(*gm)) << "the tenth level can be claimed";
}

TEST(ChallengeCountsSpells, ASpellCountsItsLadderAndItsMission) {
    BattleHarness h;
    h.frame();
    ASSERT_TRUE(h.data().gameIsLoaded);
    GameManager& gm = h.gm();
    // Equips spell 1 in slot 1, which the button below refers to by its spellSlotNum. Nine earlier
    // uses are one short of the ladder's requirement of 10.
    gm.spellActive1 = 1;
    gm.*SpellFields::of(1)->level = 5;
    gm.achSpellsUsedValue = 9;
    gm.misTitle3 = "spellsUsed";
    gm.misReqValue3 = 50;
    SpellButton& slot = h.engine().activeScene().createObject("spellSlot1").addComponent<SpellButton>();
    slot.spellSlotNum = 1;
    slot.useSpell();
    EXPECT_EQ(gm.achSpellsUsedValue, 10);
    EXPECT_EQ(gm.misValue3, 1);
    EXPECT_EQ(h.toasts()[0].desc, "<b><color=cyan>Completed</color></b> a <b><color=yellow>Spells Used</color></b> achievement!");
}

}  // namespace
