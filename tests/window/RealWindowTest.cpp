// The game in a real window on an X server of its own (ctest runs it under xvfb-run): the window
// loop on SDL's x11 driver, the mouse and keys driven through the server, and pictures of what the
// server shows written to the build folder, one a step (window-test/<test>/NN-step.png).
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <SDL.h>

#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerPlacement.h"
#include "_scripts/menus/TowerDetailsPanel.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/SettingsPanel.h"
#include "_scripts/screen/TutorialTarget.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/SdlWindowLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/world/Camera.h"
#include "platform/PreferenceStore.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/Picture.h"
#include "tests/support/TutorialChain.h"
#include "tests/window/XDisplay.h"

namespace {

using engine::Vec2;

const std::filesystem::path kPictures = VORLANTH_WINDOW_PICTURES;

// The device's stored record of a returning player: `bee` on slot 3 and `rabbit`, owned, on slot 4.
std::string storedRecord() {
    BattleHarness maker({.seed = 1});
    maker.frame();
    maker.placeTower("bee", 3);
    maker.placeTower("rabbit", 4).cards = 1;
    maker.advance(1.0f);  // the device copy is written at most once a second
    maker.data().saveData(true);
    return maker.data().preferences->getString(DataManager::kUserDataKey);
}

engine::Rect around(Vec2 p, float half) { return {p.x - half, p.y - half, 2.0f * half, 2.0f * half}; }

class RealWindow : public ::testing::Test {
protected:
    // One step of the player's: what the player does (through the X server), what the game must
    // then show (checked after each frame until it holds), and what must be seen in the picture the
    // server gives of the window afterwards.
    struct Step {
        std::string name;
        std::function<void()> act;
        std::function<bool()> done;
        std::function<void(const Picture&)> look = nullptr;
    };

    RealWindow() {
        h.data().preferences->setString(DataManager::kUserDataKey, stored);
        loop.emplace(h.engine(), BattleHarness::shippedLooks(), engine::SdlWindowLoop::Options{});
        x.emplace(loop->window());
        std::filesystem::remove_all(pictures);
        std::filesystem::create_directories(pictures);
    }

    // Runs the steps in order; each writes its picture, and the first that does not come true ends
    // the run.
    void run(const std::vector<Step>& steps) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const Step& step = steps[i];
            SCOPED_TRACE("step " + step.name);
            step.act();
            const bool happened = frameUntil(step.done);
            const Picture picture = x->capture();
            const std::string number = (i < 9 ? "0" : "") + std::to_string(i + 1);
            picture.writePng(pictures / (number + "-" + step.name + ".png"));
            ASSERT_TRUE(happened) << "the game did not show it; its log:\n" << log();
            if (step.look) step.look(picture);
            if (HasFailure()) return;
        }
    }

    // ---- Where things are in the window ----
    TowerPlacement& slot(int slotNum) { return *h.towers().placementsUseList.at(static_cast<std::size_t>(slotNum - 1)); }
    Vec2 slotPixel(int slotNum) { return worldPixel(slot(slotNum).gameObject().worldPosition()); }
    Vec2 worldPixel(engine::Vec3 world) { return engine::Camera::main(h.engine())->worldToScreen(world); }
    // The centre of a UI object as drawn.
    Vec2 uiPixel(const std::string& objectName) {
        engine::Rect r = engine::Canvas::of(h.engine()).screenRectOf(h.object(objectName));
        return {r.x + r.w / 2.0f, r.y + r.h / 2.0f};
    }
    // A look's fill colour, or with `rim` its outline's.
    static engine::Color lookColour(const std::string& sprite, bool rim = false) {
        const engine::Look look = BattleHarness::shippedLooks().find(sprite);
        return rim ? look.outline.value_or(look.color) : look.color;
    }

    // ---- The player's hand, through the X server; each returns once the game has seen it ----
    void press(Vec2 p) {
        x->moveMouse(p);
        x->pressButton();
        expectSeen([&] { return input().pointerHeld(); }, "the press");
    }
    void moveTo(Vec2 p) {
        x->moveMouse(p);
        if (input().pointerHeld()) expectSeen([&] { return input().pointerPosition() == rounded(p); }, "the move");
    }
    void release(Vec2 p) {
        moveTo(p);
        x->releaseButton();
        expectSeen([&] { return !input().pointerHeld(); }, "the release");
    }
    void click(Vec2 p) {
        press(p);
        release(p);
    }
    // A drag in even steps, a frame or more each, as a hand moves.
    void drag(Vec2 from, Vec2 to, int moves = 12) {
        press(from);
        for (int i = 1; i <= moves; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(moves);
            moveTo(from + (to - from) * t);
        }
        release(to);
    }
    // A key is seen in a single frame: the step's condition waits for what it does.
    void key(std::string_view name) { x->tapKey(name); }

    // ---- Frames of the window loop ----
    // Frames until `done` holds. The server hands events on at its own pace, so the bound is real
    // time, not frames.
    bool frameUntil(const std::function<bool()>& done, double seconds = 10.0) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        do {
            loop->step(BattleHarness::kFrame);
            if (done()) return true;
        } while (std::chrono::steady_clock::now() < until);
        return false;
    }
    void expectSeen(const std::function<bool()>& done, const char* what) {
        if (!frameUntil(done)) ADD_FAILURE() << "the game never saw " << what;
    }

    engine::Input& input() { return h.engine().input; }
    Tower& bee() { return *h.towers().bee; }
    Tower& rabbit() { return *h.towers().rabbit; }
    static Vec2 rounded(Vec2 p) { return {std::round(p.x), std::round(p.y)}; }
    std::string log() const {
        std::string all;
        for (const auto& line : h.logLines()) all += line + "\n";
        return all;
    }

    // Each test's pictures in a folder of its own, emptied as it starts.
    const std::filesystem::path pictures = kPictures / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Made first: one game at a time.
    const std::string stored = storedRecord();
    BattleHarness h{{.seed = 1, .doneTut = false, .infoLog = true, .pressPlay = false}};
    std::optional<engine::SdlWindowLoop> loop;
    std::optional<XDisplay> x;
};

TEST_F(RealWindow, TheBoardInTheWindowTakesTheMouse) {
    // A point on the ground beside slot 4, nearer it than any other slot, where no slot or tower is.
    auto besideSlot4 = [&] { return slotPixel(4) + Vec2{-30.0f, 0.0f}; };
    // Each slot's tower stands on it by number.
    auto slotsAgree = [&] {
        for (const TowerPlacement* s : h.towers().placementsUseList)
            if (s->thisTower != nullptr && s->thisTower->onPlaceNum != s->placeNum) return false;
        return true;
    };
    auto standsOn = [&](Tower& tower, int slotNum) {
        return tower.onPlaceNum == slotNum && slot(slotNum).thisTower == &tower &&
               tower.gameObject().worldPosition() == slot(slotNum).gameObject().worldPosition() && !tower.isDragAndDropping;
    };

    // The selected tower wears the selection's faint yellow fill over its own colour.
    constexpr int kTinted = 48;

    ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
    run({
        {"window-opens-paused-with-the-stored-towers",
         [&] { x->focusWindow(); },
         [&] {
             return h.data().gameIsLoaded && SDL_GetKeyboardFocus() == loop->window() && h.gm().gameIsPaused &&
                    h.shown("PlayHudButton") && standsOn(bee(), 3) && standsOn(rabbit(), 4);
         },
         [&](const Picture& p) {
             EXPECT_GT(p.count(around(slotPixel(3), 20.0f), lookColour("tower_bee_1")), 100);
             EXPECT_GT(p.count(around(slotPixel(4), 20.0f), lookColour("tower_rabbit_1")), 100);
             EXPECT_EQ(p.count(around(slotPixel(1), 20.0f), lookColour("tower_bee_1")), 0);
         }},
        {"play-unpauses", [&] { click(uiPixel("PlayHudButton")); },
         [&] { return !h.gm().gameIsPaused && h.shown("PauseHudButton") && !h.shown("PlayHudButton"); }},
        {"drag-bee-to-empty-slot-1", [&] { drag(slotPixel(3), slotPixel(1)); },
         [&] { return standsOn(bee(), 1) && slot(3).thisTower == nullptr && slotsAgree(); },
         [&](const Picture& p) {
             EXPECT_GT(p.count(around(slotPixel(1), 20.0f), lookColour("tower_bee_1"), kTinted), 100);
             EXPECT_EQ(p.count(around(slotPixel(3), 20.0f), lookColour("tower_bee_1"), kTinted), 0);
         }},
        {"drag-bee-onto-slot-4-swaps", [&] { drag(slotPixel(1), slotPixel(4)); },
         [&] {
             return standsOn(bee(), 4) && standsOn(rabbit(), 1) && slotsAgree() && h.towers().selectedTower == &bee() &&
                    h.shown("SelectedTowerPanel");
         },
         [&](const Picture& p) {
             EXPECT_GT(p.count(around(slotPixel(4), 20.0f), lookColour("tower_bee_1"), kTinted), 100);
             EXPECT_GT(p.count(around(slotPixel(1), 20.0f), lookColour("tower_rabbit_1"), kTinted), 100);
         }},
        // Another program takes the keyboard while the mouse is held mid-drag: the press ends there
        // and the drag as a drop, nearest the tower's own slot, so back exactly onto it.
        {"focus-lost-mid-drag-drops-the-tower",
         [&] {
             press(slotPixel(4));
             moveTo(besideSlot4());
             x->focusRoot();
         },
         [&] { return !input().pointerHeld() && h.engine().pressedObject() == nullptr && standsOn(bee(), 4); }},
        {"focus-comes-back",
         [&] {
             x->releaseButton();
             x->focusWindow();
         },
         [&] { return SDL_GetKeyboardFocus() == loop->window() && !input().pointerHeld() && standsOn(bee(), 4); }},
        {"escape-closes-the-panel", [&] { key("Escape"); },
         [&] { return !h.shown("SelectedTowerPanel") && h.towers().selectedTower == nullptr; }},
        {"press-reaches-slot-4", [&] { press(slotPixel(4)); },
         [&] { return h.engine().pressedObject() == &slot(4).gameObject(); }},
        {"release-on-slot-4-selects-bee", [&] { release(slotPixel(4)); },
         [&] {
             return h.engine().pressedObject() == nullptr && h.towers().selectedPlacement == &slot(4) &&
                    h.towers().selectedTower == &bee() && h.shown("SelectedRangeCircle") && h.shown("SelectedTowerPanel");
         },
         [&](const Picture& p) {
             // The circle's rim, one range from the tower on the ground, drawn in its own colour.
             const float radius = (worldPixel(slot(4).gameObject().worldPosition() + engine::Vec3{bee().useRange, 0.0f, 0.0f}) -
                                   slotPixel(4)).x;
             ASSERT_GT(radius, 20.0f);
             EXPECT_GT(p.count(around(slotPixel(4), radius + 10.0f), lookColour("rangeCircle", true), 40), 100);
         }},
        // A double click on the selected tower opens its details; the player makes it target the
        // strongest enemy and leaves with Escape, which closes the details and keeps the selection.
        {"double-click-opens-the-details",
         [&] {
             click(slotPixel(4));
             click(slotPixel(4));
         },
         [&] { return h.shown("TowerDetailsPanel") && h.component<TowerDetailsPanel>("TowerDetailsPanel").selectedTower == &bee(); }},
        {"targeting-tab", [&] { click(uiPixel("TowerDetailsTabTargeting")); }, [&] { return h.shown("TowerDetailsTargetingTab"); }},
        {"priority-strongest", [&] { click(uiPixel("TowerDetailsCheckBoxStrongest")); },
         [&] { return bee().targetPriority == 2 && h.shown("TowerDetailsCheckStrongest") && !h.shown("TowerDetailsCheckFurthest"); },
         [&](const Picture& p) {
             const engine::Color tick = engine::Color::fromRgba8(124, 240, 124, 255);  // check_mark's glyph
             EXPECT_GT(p.count(around(uiPixel("TowerDetailsCheckStrongest"), 16.0f), tick, 40), 10);
             EXPECT_EQ(p.count(around(uiPixel("TowerDetailsCheckFurthest"), 16.0f), tick, 40), 0);
         }},
        {"escape-closes-the-details", [&] { key("Escape"); },
         [&] { return !h.shown("TowerDetailsPanel") && h.shown("SelectedTowerPanel") && bee().targetPriority == 2; }},
        {"escape-closes-the-selection", [&] { key("Escape"); }, [&] { return !h.shown("SelectedTowerPanel"); }},
        // An hour of play: the player opens the challenges, claims the first Time Played level and
        // leaves with Escape.
        {"challenges-menu-opens",
         [&] {
             h.gm().achTimePlayedValue = 3600;
             click(uiPixel("ChallengesTab"));
         },
         [&] { return h.shown("ChallengesMainMenu"); }},
        {"achievements-tab", [&] { click(uiPixel("ChalAchTab")); },
         [&] { return h.shown("AchCell_timePlayedClaim") && h.component<engine::Button>("AchCell_timePlayedClaim").interactable; }},
        {"claim-a-level", [&] { click(uiPixel("AchCell_timePlayedClaim")); },
         [&] { return h.gm().achTimePlayedLevel == 1; }},
        {"escape-closes-the-challenges", [&] { key("Escape"); }, [&] { return !h.shown("ChallengesMainMenu"); }},
        // Tech points from play: the player opens the tech sub-tab and buys the first damage level.
        {"upgrades-menu-opens",
         [&] {
             h.gm().resTechPts = 12;
             click(uiPixel("UpgradesTab"));
         },
         [&] { return h.shown("UpgradesMainMenu"); }},
        {"tech-sub-tab", [&] { click(uiPixel("UpgTechTab")); }, [&] { return h.shown("TechTreePanel"); }},
        {"select-damage", [&] { click(uiPixel("techCell_dps")); },
         [&] { return h.shown("techCell_dpsSelected") && h.component<engine::Button>("techSelBuy").interactable; }},
        {"buy-damage", [&] { click(uiPixel("techSelBuy")); },
         [&] { return h.gm().techDps == 1 && h.gm().resTechPts == 7 && !h.shown("techCell_goldDropLock"); }},
        {"escape-closes-the-upgrades", [&] { key("Escape"); }, [&] { return !h.shown("UpgradesMainMenu"); }},
        {"second-escape-asks-to-quit", [&] { key("Escape"); }, [&] { return h.shown("QuitPanel"); }},
    });
}

// ---- leaderboards ----
// The leaderboards tab with the mouse and the keys: a statistic tab, a name typed into the field,
// an icon bought and ticked in the flair panel, and the rankings back after "Back".
TEST_F(RealWindow, TheLeaderboardsTabTakesTheMouseAndTheKeys) {
    ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
    run({
        {"window-opens", [&] { x->focusWindow(); },
         [&] { return h.data().gameIsLoaded && SDL_GetKeyboardFocus() == loop->window(); }},
        {"rankings-show-the-own-row",
         [&] {
             h.signInToBackend();
             h.gm().resGold = 30000;
             click(uiPixel("LeaderboardsTab"));
         },
         [&] { return h.shown("LbMainPanel") && h.text("LbRow1Place") == "1" && h.shown("LbRow1Highlight"); }},
        {"a-statistic-tab", [&] { click(uiPixel("LbTabTotalWaves")); },
         [&] { return h.shown("LbMainPanel") && h.text("LbHeaderText") == "Total Waves"; }},
        {"change-name-focuses-the-field", [&] { click(uiPixel("LbChangeName")); }, [&] { return h.shown("LbNameInputBg"); }},
        {"typing-a-name",
         [&] {
             // One key at a time, a few frames each, as a hand types.
             auto typed = [&](const char* name) {
                 key(name);
                 frameUntil([] { return false; }, 0.15);
             };
             for (std::size_t i = h.component<engine::InputField>("LbNameInput").text().size(); i > 0; --i) typed("BackSpace");
             for (const char* letter : {"z", "e", "d"}) typed(letter);
             key("Return");
         },
         [&] { return h.gm().playerName == "zed" && !h.shown("LbNameInputBg"); }},
        {"the-icons-panel", [&] { click(uiPixel("LbIconsTab")); }, [&] { return h.shown("LbIconCell1Buy"); }},
        {"buy-the-first-icon", [&] { click(uiPixel("LbIconCell1Buy")); },
         [&] { return h.gm().lbIconDps1 && h.shown("LbIconCell1Checkbox"); }},
        {"tick-it", [&] { click(uiPixel("LbIconCell1Checkbox")); },
         [&] { return h.gm().lbIconNum == 1 && h.shown("LbIconCell1Check"); }},
        {"back-to-the-rankings", [&] { click(uiPixel("LbIconsPanelBack")); },
         [&] { return h.shown("LbMainPanel") && h.shown("LbRow1Highlight"); }},
    });
}
// ---- end of leaderboards ----

// ---- loadouts ----
// The loadouts with the real mouse: the board saved as loadout 2, two towers swapped by a drag, and
// loadout 2 loaded back: both towers on the slots it saved.
TEST_F(RealWindow, ALoadoutBringsBackTheBoardItSaved) {
    auto standsOn = [&](Tower& tower, int slotNum) {
        return tower.onPlaceNum == slotNum && slot(slotNum).thisTower == &tower &&
               tower.gameObject().worldPosition() == slot(slotNum).gameObject().worldPosition() && !tower.isDragAndDropping;
    };
    ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
    run({
        {"window-opens", [&] { x->focusWindow(); },
         [&] { return h.data().gameIsLoaded && SDL_GetKeyboardFocus() == loop->window() && h.shown("LoadoutsHudButton"); }},
        {"the-loadouts-open", [&] { click(uiPixel("LoadoutsHudButton")); }, [&] { return h.shown("LoadoutsPanel"); }},
        {"save-loadout-2", [&] { click(uiPixel("LoadoutSave2")); },
         [&] { return h.gm().map0Layout2 == ",,bee,rabbit,,,,,,,,,"; }},
        {"close-the-loadouts", [&] { click(uiPixel("LoadoutsCloseButton")); }, [&] { return !h.shown("LoadoutsPanel"); }},
        {"drag-bee-onto-rabbit", [&] { drag(slotPixel(3), slotPixel(4)); },
         [&] { return standsOn(bee(), 4) && standsOn(rabbit(), 3); }},
        {"escape-closes-the-selection", [&] { key("Escape"); }, [&] { return !h.shown("SelectedTowerPanel"); }},
        {"the-loadouts-open-again", [&] { click(uiPixel("LoadoutsHudButton")); }, [&] { return h.shown("LoadoutsPanel"); }},
        {"load-loadout-2", [&] { click(uiPixel("LoadoutLoad2")); },
         [&] { return !h.shown("LoadoutsPanel") && standsOn(bee(), 3) && standsOn(rabbit(), 4); },
         [&](const Picture& p) {
             EXPECT_GT(p.count(around(slotPixel(3), 20.0f), lookColour("tower_bee_1")), 100);
             EXPECT_GT(p.count(around(slotPixel(4), 20.0f), lookColour("tower_rabbit_1")), 100);
         }},
    });
}
// ---- end of loadouts ----
// ---- settings and the battery saver ----
// The settings tab with the mouse: a check toggled, the volume dragged, the player id copied to the
// system clipboard, the list scrolled by a drag to the battery saver, which Escape ends without
// asking to quit.
TEST_F(RealWindow, TheSettingsTabAndTheBatterySaverTakeTheMouseAndTheKeys) {
    ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
    const engine::Color tick = BattleHarness::shippedLooks().find("check_mark").glyphColor;
    run({
        {"window-opens", [&] { x->focusWindow(); },
         [&] { return h.data().gameIsLoaded && SDL_GetKeyboardFocus() == loop->window(); }},
        {"settings-tab", [&] { click(uiPixel("SettingsTab")); }, [&] { return h.shown("SettingsTabContent"); }},
        {"music-off", [&] { click(uiPixel("SettingsMusicRow")); },
         [&] { return !h.gm().settingsMusic && !h.shown("SettingsMusicCheck"); },
         [&](const Picture& p) {
             EXPECT_EQ(p.count(around(uiPixel("SettingsMusicCheck"), 14.0f), tick, 40), 0);
             EXPECT_GT(p.count(around(uiPixel("SettingsSoundCheck"), 14.0f), tick, 40), 10);
         }},
        {"volume-to-a-quarter",
         [&] {
             const engine::Rect r = engine::Canvas::of(h.engine()).screenRectOf(h.object("SettingsVolumeSlider"));
             const float y = r.y + r.h / 2.0f;
             drag({r.x + r.w - 2.0f, y}, {r.x + r.w * 0.25f, y});
         },
         [&] {
             return std::abs(h.gm().settingsVolume - 0.25f) < 0.02f && h.text("SettingsVolumeText") == "Master Volume (25%)";
         }},
        {"player-id-to-the-clipboard",
         [&] {
             h.gm().playerId = "5A1B2C3D4E5F";
             h.component<SettingsPanel>("SettingsTabContent").copyPlayerIdText();
         },
         [&] {
             char* text = SDL_GetClipboardText();
             const bool copied = text != nullptr && std::string(text) == "5A1B2C3D4E5F";
             SDL_free(text);
             return copied;
         }},
        {"scroll-to-the-saver",
         [&] {
             const Vec2 from = uiPixel("SettingsCombatTextsHeading");
             drag(from, {from.x, from.y - 420.0f});
         },
         [&] { return h.inViewport("SettingsBatterySaverButton"); }},
        {"saver-starts", [&] { click(uiPixel("SettingsBatterySaverButton")); },
         [&] { return h.shown("BatterySaverCover") && !h.shown("SafeArea"); },
         [&](const Picture& p) {
             EXPECT_GT(p.count(around(uiPixel("BatterySaverCover"), 100.0f), engine::Color{0.0f, 0.0f, 0.0f, 1.0f}, 4), 30000);
         }},
        {"escape-ends-it", [&] { key("Escape"); },
         [&] { return !h.shown("BatterySaverCover") && h.shown("SafeArea") && !h.gm().settingsMusic; }},
        {"and-asks-nothing", [&] { frameUntil([] { return false; }, 0.2); }, [&] { return !h.shown("QuitPanel"); }},
    });
}
// ---- end of settings and the battery saver ----

// A new player on a fresh data directory: the intro's Skip, the first two panels, slot 3 and Bee's
// Build, each with the real mouse, bring the tutorial to "spawn enemies".
class RealWindowNewPlayer : public RealWindow {
protected:
    RealWindowNewPlayer() { h.data().preferences->deleteKey(DataManager::kUserDataKey); }
};

TEST_F(RealWindowNewPlayer, ANewPlayerFollowsTheFirstStepsWithTheMouse) {
    // Each text panel takes taps a second after it shows.
    auto clickWhenItTakesTaps = [&](const char* panel) {
        return [this, panel] {
            frameUntil([&] { return h.component<engine::Button>(panel).interactable; });
            click(uiPixel(panel));
        };
    };
    run({
        {"new-player-sees-the-intro", [&] { x->focusWindow(); },
         [&] { return h.data().gameIsLoaded && h.shown("IntroScene") && h.ui().tutStep == "welcome"; }},
        {"skip-ends-the-intro", [&] { click(uiPixel("IntroSkipButton")); },
         [&] { return !h.shown("IntroScene") && h.shown("TutWelcomePanel"); }},
        {"welcome-next", clickWhenItTakesTaps("TutWelcomePanel"), [&] { return h.ui().tutStep == "intro"; }},
        {"intro-next", clickWhenItTakesTaps("TutIntroPanel"),
         [&] { return h.ui().tutStep == "place tower 1" && h.shown("TutPlaceTowerGlow1"); },
         [&](const Picture& p) { EXPECT_GT(p.count(around(slotPixel(3), 40.0f), lookColour("tut_glow")), 100); }},
        {"slot-3-opens-the-picker", [&] { click(slotPixel(3)); },
         [&] { return h.ui().tutStep == "build tower 1" && h.shown("TowersMainMenu"); }},
    });
    if (HasFailure()) return;
    const TutorialTarget beeBuild = TutorialTarget::build("bee");
    ASSERT_NE(beeBuild.find(h.engine()), nullptr) << "Bee's Build button in the picker";
    run({
        {"bees-build-spawns-the-enemies", [&] { click(*beeBuild.screenPoint(h.engine())); },
         [&] { return h.ui().tutStep == "spawn enemies" && bee().onPlaceNum == 3 && h.shown("TutSpawnEnemiesPanel"); }},
        // The panel stands over the board; once it is closed the Bee shows on its slot.
        {"start-lets-the-enemies-come", clickWhenItTakesTaps("TutSpawnEnemiesPanel"),
         [&] { return h.ui().tutStep == "spawn enemies close" && !h.shown("TutSpawnEnemiesPanel"); },
         [&](const Picture& p) { EXPECT_GT(p.count(around(slotPixel(3), 20.0f), lookColour("tower_bee_1")), 100); }},
    });
}

}  // namespace
