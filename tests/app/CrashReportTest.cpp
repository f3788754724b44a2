// The last-resort catch's crash report and the push channel, as the tuning start-up sets them up.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "platform/LocalServices.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/BattleHarness.h"

namespace {

bool anyLineHas(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// The program's last-resort catch, reached by an exception out of GameApp::run: here the one it
// throws for a mode it does not run, while the harness's game is the running one.
TEST(CrashReport, AnExceptionThatEndsTheProgramIsACrashLineOnceTheStartUpMadeItFatal) {
    BattleHarness h;
    const auto events = h.dataDir() / "events.jsonl";
    app::Options notRunByTheGame;
    notRunByTheGame.mode = app::Options::Mode::CheckData;
    EXPECT_EQ(app::GameApp(notRunByTheGame).run(), 1);
    EXPECT_EQ(readFile(events).find("\"crash\""), std::string::npos) << "crash reporting is not on yet";

    h.advance(0.1f);  // the tuning chain: dependencies, then crash reporting and the push handlers
    ASSERT_TRUE(h.services().analytics.crashReportingFatal());
    EXPECT_EQ(app::GameApp(notRunByTheGame).run(), 1);
    EXPECT_NE(readFile(events).find(R"("service":"analytics","event":"crash","params":{"fatal":true,)"
                                    R"("exception":"GameApp::run called for a mode it does not run"})"),
              std::string::npos)
        << readFile(events);
}

TEST(CrashReport, WithoutTheAnalyticsDependenciesNothingIsSwitchedOn) {
    BattleHarness h;
    h.services().analytics.setDependenciesAvailable(false);
    h.advance(0.1f);
    EXPECT_FALSE(h.services().analytics.crashReportingFatal());
}

// The desktop has no push channel; the stand-in's control delivers as one would.
TEST(PushMessages, TheHandlersLogTheSenderAndNeverTheToken) {
    BattleHarness::Options options;
    options.infoLog = true;
    BattleHarness h(options);
    h.advance(0.1f);
    h.services().analytics.deliverPushToken("tok-3f9a2c71e0");
    h.services().analytics.deliverPushMessage("news-sender");
    h.advance(0.05f);
    EXPECT_TRUE(anyLineHas(h.logLines(), "Received Registration Token: "));
    EXPECT_TRUE(anyLineHas(h.logLines(), "Received a new message from: news-sender"));
    EXPECT_FALSE(anyLineHas(h.logLines(), "tok-3f9a2c71e0"));
}

}  // namespace
