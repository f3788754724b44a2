// Pictures of the cloud-login cover's panels and of the offline notice, as the window draws them:
// each panel centred over the dimmed game, its text inside its box and its button under the text.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "_scripts/online/LoginManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/support/BattleHarness.h"

namespace {

// Edges count as inside: the comparisons are inclusive, so a child that fills its box exactly
// passes. There is no tolerance, so a text sticking out by a fraction of a unit fails.
bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The comparisons are strict, so rects that only share an edge do not overlap: with one from y 0
// to 10 and the next starting at y 10, 10 < 10 is false.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(CloudCoverPicture, EachPanelKeepsItsTextAndButtonInsideItsBox) {
    struct Panel {
        const char* name;
        const char* line;
        const char* button;  // "" for none
    };
    BattleHarness h;
    h.startBattle();
    const engine::Canvas& canvas = engine::Canvas::of(h.engine());
    auto rect = [&](const char* name) { return canvas.screenRectOf(h.object(name)); };
    // Set before the loop because nothing in it writes texts. The message has two lines and a long
    // unbroken word, which puts more strain on the box than an empty text would.
    LoginManager::Instance->setCloudLoginCoverFailedErrorCode->text = "<b>Error (link):</b>\nLinkedIdentifierAlreadyClaimed";
    for (Panel p : {Panel{"CloudLoginConnecting", "CloudLoginConnectingLine", ""},
                    Panel{"CloudLoginSuccess", "CloudLoginSuccessLine", "CloudLoginLoadButton"},
                    Panel{"CloudLoginLinked", "CloudLoginLinkedLine", "CloudLoginLinkedOkButton"},
                    Panel{"CloudLoginFailed", "CloudLoginFailedErrorCode", "CloudLoginFailedOkButton"}}) {
        SCOPED_TRACE(p.name);
        h.ui().setCloudLoginCover->setActive(true);
        // Exactly one of the four panels is active on each pass, so a panel from the pass before
        // cannot stay in the picture.
        for (const char* each : {"CloudLoginConnecting", "CloudLoginSuccess", "CloudLoginLinked", "CloudLoginFailed"})
            h.object(each).setActive(std::string(each) == p.name);
        const std::filesystem::path file = std::filesystem::path(VORLANTH_TEST_PICTURES) / (std::string(p.name) + ".png");
        std::filesystem::create_directories(file.parent_path());
        // Written before the checks, so a failing layout still leaves its picture to look at.
        h.writeFramePng(file);
        EXPECT_TRUE(inside(rect(p.line), rect(p.name)));
        // The connecting panel has no button: its "" starts with the terminating zero, which skips
        // both checks.
        if (*p.button) {
            EXPECT_TRUE(inside(rect(p.button), rect(p.name)));
            EXPECT_FALSE(overlap(rect(p.button), rect(p.line)));
        }
    }
}

TEST(CloudCoverPicture, TheOfflineNoticeSitsBelowTheRaisedToasts) {
    BattleHarness h;
    h.startBattle();
    LoginManager::Instance->doDisconnectedChanges(platform::BackendError::of(platform::BackendErrorCode::ServiceUnavailable));
    h.ui().doNotification("A toast over the offline notice", h.ui().infoSprite, "+1");
    h.frame();
    const std::filesystem::path file = std::filesystem::path(VORLANTH_TEST_PICTURES) / "offline-notice.png";
    std::filesystem::create_directories(file.parent_path());
    h.writeFramePng(file);
    const engine::Canvas& canvas = engine::Canvas::of(h.engine());
    // Stops here if the notice is hidden, since the rects of a notice nobody sees would prove
    // nothing.
    ASSERT_TRUE(h.shown("NotifDisconnected"));
    EXPECT_FALSE(overlap(canvas.screenRectOf(h.object("NotifDisconnected")), canvas.screenRectOf(h.object("NotifPanel1"))));
    EXPECT_TRUE(inside(canvas.screenRectOf(h.object("NotifDisconnectedText")), canvas.screenRectOf(h.object("NotifDisconnected"))));
}

}  // namespace
