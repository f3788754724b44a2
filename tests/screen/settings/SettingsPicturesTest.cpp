// The settings tab (its top and its foot), the battery saver and the desktop's cloud tab as the
// window draws them; every text fits its rect at a readable size.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/online/LoginManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/TextFit.h"

namespace {

// A single battle is driven through the settings, cloud and battery saver screens, so each picture
// shows the state left by the taps before it. Frames are written as PNG files under
// VORLANTH_TEST_PICTURES and are not compared with anything here; the texts are then measured from
// the objects below a named root.
std::filesystem::path picture(const std::string& name) {
    const std::filesystem::path dir = VORLANTH_TEST_PICTURES;
    std::filesystem::create_directories(dir);
    return dir / (name + ".png");
}

// The callback gives the number of lines a text may take, chosen by the end of its object's name:
// 3 for the listed endings, 1 otherwise. Each unreadable text is its own non-fatal failure, so the
// later screens are still drawn and checked.
void expectReadable(BattleHarness& h, const std::string& root) {
    TextFit fit;
    for (const std::string& unreadable : fit.unreadableTexts(h, h.object(root), [](const std::string& name) {
             return name.ends_with("Desc") || name.ends_with("FpsText") || name.ends_with("PlayerIdText") ? 3 : 1;
         }))
        ADD_FAILURE() << unreadable;
}

TEST(SettingsPictures, SettingsTabSaverAndCloudTabAreReadable) {
    BattleHarness h;
    ASSERT_TRUE(h.advanceUntilLoaded());
    h.placeTower("bee", 3);
    h.gm().playerName = "Ann";
    h.gm().playerId = "5A1B2C3D4E5F6A7B";
    h.advance(2.0f);
    h.tap("SettingsTab");
    h.writeFramePng(picture("settings-tab-top"));
    expectReadable(h, "SettingsTabContent");
    // The low quality level draws the looks without their outlines.
    h.tap("SettingsQualityRow");
    h.writeFramePng(picture("settings-tab-low-quality"));
    h.tap("SettingsQualityRow");
    h.scrollIntoView("SettingsSaveButton");
    h.writeFramePng(picture("settings-tab-foot"));
    expectReadable(h, "SettingsTabContent");

    // The flag is set by hand, so the connected look needs no login.
    LoginManager::Instance->isConnectedBackend = true;
    h.tap("SetCloudTab");
    h.writeFramePng(picture("settings-cloud-desktop"));
    expectReadable(h, "CloudTabContent");
    LoginManager::Instance->isConnectedBackend = false;
    // Leaving the cloud tab and tapping it again opens it anew with the flag now false.
    h.tap("SetSettingsTab");
    h.tap("SetCloudTab");
    h.writeFramePng(picture("settings-cloud-offline"));
    expectReadable(h, "CloudTabContent");

    h.tap("SetSettingsTab");
    h.scrollIntoView("SettingsBatterySaverButton");
    h.tap("SettingsBatterySaverButton");
    h.advance(65.0f);
    h.writeFramePng(picture("battery-saver"));
    expectReadable(h, "BatterySaverCover");
}

}  // namespace
