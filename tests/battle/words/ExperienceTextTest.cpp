// The floating text of kill experience over a tower, and the marker of a gift to a full bar.
#include <string>
#include <vector>

#include "WordsBoard.h"
#include "_scripts/screen/UIManager.h"

namespace {

// The shown elements of a text pool.
std::vector<GoldTextTemplate*> shownIn(const std::vector<GoldTextTemplate*>& pool) {
    std::vector<GoldTextTemplate*> shown;
    for (GoldTextTemplate* element : pool)
        if (element->gameObject().activeSelf()) shown.push_back(element);
    return shown;
}

struct ExpCase {
    double exp;
    bool isBoss, is2x, is10x;
    const char* text;
    engine::Color color;
};

TEST_F(WordsBoard, aGiftOfExperienceReadsItsAmountAndKindInItsPoolsColour) {
    Tower& bee = place("bee");
    bee.evolveNextExp = 1e12;
    const std::vector<ExpCase> cases{
        {25.0, false, false, false, "+25 exp", UIManager::colorExpText},
        {50.0, false, true, false, "+50 exp <i>(2x)</i>", UIManager::colorExp2xText},
        {250.0, true, false, true, "+250 exp <i>(10x)</i>", UIManager::colorExp10xText},
        {99999.0, false, true, true, "+99,999 exp <i>(12x)</i>", UIManager::colorExp10xText},
        {150000.0, true, false, false, "+150.00K exp", UIManager::colorExpText},
    };
    for (const ExpCase& c : cases) {
        SCOPED_TRACE(c.text);
        for (auto pool : {&Pools::textExp, &Pools::textExpBoss})
            for (GoldTextTemplate* t : pools->*pool) t->initObject();
        bee.giveExp(c.exp, 30, c.isBoss, c.is2x, c.is10x);
        const auto shown = shownIn(c.isBoss ? pools->textExpBoss : pools->textExp);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shownIn(c.isBoss ? pools->textExp : pools->textExpBoss).empty());
        EXPECT_EQ(shown.front()->text->text, c.text);
        EXPECT_EQ(shown.front()->text->color, c.color);
        EXPECT_EQ(shown.front()->text->fontSize, 30.0f);
    }
    EXPECT_TRUE(shownIn(pools->readyToEvolve).empty());
}

// The death handling gives 0 to a tower whose bar is full: the marker rises, and no notice comes.
TEST_F(WordsBoard, aGiftOfNothingToAFullBarShowsTheMarkerAndNoNotice) {
    Tower& bee = place("bee");
    bee.evolveCurrExp = bee.evolveNextExp = 100.0;
    bee.giveExp(0.0, 18, false, false, false);
    EXPECT_EQ(shownIn(pools->readyToEvolve).size(), 1u);
    EXPECT_TRUE(shownIn(pools->textExp).empty());
    EXPECT_TRUE(toasts()[0].desc.empty());

    // A positive gift to the full bar shows its text and repeats the notice.
    bee.giveExp(10.0, 18, false, false, false);
    EXPECT_EQ(shownIn(pools->textExp).size(), 1u);
    EXPECT_NE(toasts()[0].desc.find("is ready to"), std::string::npos);
    EXPECT_EQ(bee.evolveCurrExp, 100.0);
}

TEST_F(WordsBoard, withoutTheSettingOrAFreeTextTheExperienceStillCounts) {
    Tower& bee = place("bee");
    bee.evolveNextExp = 1e12;
    gm->settingsTextKillExp = false;
    bee.giveExp(5.0, 18, false, false, false);
    EXPECT_TRUE(shownIn(pools->textExp).empty());

    gm->settingsTextKillExp = true;
    for (int i = 0; i <= kPoolSize; ++i) bee.giveExp(5.0, 18, false, false, false);
    EXPECT_EQ(shownIn(pools->textExp).size(), static_cast<std::size_t>(kPoolSize));
    EXPECT_EQ(bee.evolveCurrExp, 5.0 * (kPoolSize + 2));
    EXPECT_EQ(gm->statCurrRunExp, 5.0 * (kPoolSize + 2));
}

}  // namespace
