/*
 * Pins how UIManager turns rarity and tower type numbers into text, colour and sprite, how it
 * lights and dims buttons, how strictly it reads scene properties, and which object its static
 * Instance points to. The looks tests share a fixture that configures a sprite for each frame and
 * type they look up; texts and colours come from static calls, so only the sprite checks depend on
 * that setup. The remaining tests build their own UIManager and start from unset sprite fields.
 */
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "_scripts/screen/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/screen/ThrowingSceneBinding.h"

namespace {

class UIManagerLooks : public ::testing::Test {
protected:
    void SetUp() override {
        ThrowingSceneBinding binding;
        // Each field gets a different short name, so a lookup that reads the wrong field returns a
        // visibly wrong value.
        ui.configure({{"frameCommon", "f1"}, {"frameUncommon", "f2"}, {"frameRare", "f3"}, {"frameEpic", "f4"},
                      {"frameLegendary", "f5"}, {"frameMythic", "f6"}, {"frameImmortal", "f7"}, {"frameGodly", "f8"},
                      {"typeDamageSprite", "t1"}, {"typeSupportSprite", "t2"}, {"typeDebuffSprite", "t3"},
                      {"typeSpecialSprite", "t4"}, {"typeExoticSprite", "t5"}},
                     binding);
    }
    UIManager ui;
};

// Numbers outside 1 to 8 still get a text and a colour, the same as rarity 8, but no frame: 9
// gives "Divine" and white with an empty optional, while 8 gives "f8" from frameGodly.
TEST_F(UIManagerLooks, RarityTextColourAndFrame) {
    struct Case {
        int rarity;
        std::string text;
        engine::Color color;
        std::optional<std::string> frame;
    };
    for (const Case& c : {Case{1, "Common", UIManager::colorCommon, "f1"},
                          Case{2, "Uncommon", UIManager::colorUncommon, "f2"},
                          Case{3, "Rare", UIManager::cyan, "f3"},
                          Case{4, "Epic", UIManager::colorEpic, "f4"},
                          Case{5, "Legendary", UIManager::colorLegendary, "f5"},
                          Case{6, "Mythic", UIManager::colorMythic, "f6"},
                          Case{7, "Immortal", UIManager::colorRedDark, "f7"},
                          Case{8, "Divine", UIManager::white, "f8"},
                          Case{0, "Divine", UIManager::white, std::nullopt},
                          Case{9, "Divine", UIManager::white, std::nullopt},
                          Case{-1, "Divine", UIManager::white, std::nullopt}}) {
        EXPECT_EQ(UIManager::getRarityText(c.rarity), c.text) << c.rarity;
        EXPECT_EQ(UIManager::getRarityColor(c.rarity), c.color) << c.rarity;
        EXPECT_EQ(ui.getRarityFrame(c.rarity), c.frame) << c.rarity;
    }
}

// Unlike a rarity, an unknown type still gets a sprite: 0 and 6 return the damage icon "t1", with
// an empty text and white.
TEST_F(UIManagerLooks, TowerTypeTextIconAndColour) {
    struct Case {
        int type;
        std::string text, icon;
        engine::Color color;
    };
    for (const Case& c : {Case{1, "Damage", "t1", UIManager::colorRedDark}, Case{2, "Support", "t2", UIManager::cyan},
                          Case{3, "Debuff", "t3", UIManager::green}, Case{4, "Special", "t4", UIManager::yellow},
                          Case{5, "Exotic", "t5", UIManager::blue}, Case{0, "", "t1", UIManager::white},
                          Case{6, "", "t1", UIManager::white}}) {
        EXPECT_EQ(UIManager::getTowerTypeText(c.type), c.text) << c.type;
        EXPECT_EQ(ui.getTowerTypeIcon(c.type), c.icon) << c.type;
        EXPECT_EQ(UIManager::getTowerTypeColor(c.type), c.color) << c.type;
    }
}

// Bright and dimmed buttons; the graphics left out are untouched.
TEST(UIManagerButtons, EnableAndDisableSetTheButtonAndTheGivenGraphics) {
    UIManager ui;
    engine::Button button;
    engine::Image icon;
    engine::Text label, untouched;
    untouched.color = UIManager::colorRedDark;
    ui.disableButton(&button, &icon, &label);
    EXPECT_FALSE(button.interactable);
    EXPECT_EQ(icon.color, UIManager::colorWhite125a);
    EXPECT_EQ(label.color, UIManager::colorWhite125a);
    // A null graphic is skipped without ending the list: the label, left out here, stays dimmed,
    // while the graphic after the null turns white.
    ui.enableButton(&button, &icon, nullptr, &untouched);
    EXPECT_TRUE(button.interactable);
    EXPECT_EQ(icon.color, UIManager::white);
    EXPECT_EQ(label.color, UIManager::colorWhite125a);
    EXPECT_EQ(untouched.color, UIManager::white);
    ui.disableButton(nullptr, nullptr, nullptr, &untouched);  // no button: only the graphics
    EXPECT_EQ(untouched.color, UIManager::colorWhite125a);
    // Still true from the enableButton call, as the last call had no button to change.
    EXPECT_TRUE(button.interactable);
}

TEST(UIManagerScene, RejectsUnknownFieldsAndNonTextSprites) {
    UIManager ui;
    ThrowingSceneBinding binding;
    EXPECT_THROW(ui.configure({{"noSuchSprite", "x"}}, binding), std::runtime_error);
    EXPECT_THROW(ui.configure({{"frameRare", 3}}, binding), std::runtime_error);
    // The refused number leaves the field at its empty default.
    EXPECT_EQ(ui.frameRare, "");
}

// Instance does not fall back to an earlier object: when the second goes out of scope it becomes
// null although the first is still alive, and destroying the first then leaves it null.
TEST(UIManagerInstance, LastCreatedIsPublishedAndClearedWhenItGoes) {
    auto first = std::make_unique<UIManager>();
    first->awake();
    EXPECT_EQ(UIManager::Instance, first.get());
    {
        UIManager second;
        second.awake();
        EXPECT_EQ(UIManager::Instance, &second);
    }
    EXPECT_EQ(UIManager::Instance, nullptr);
    first.reset();
    EXPECT_EQ(UIManager::Instance, nullptr);
}

}  // namespace
