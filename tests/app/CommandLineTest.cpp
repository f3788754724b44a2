#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"

namespace {

app::ParseResult parse(std::vector<const char*> args) {
    args.insert(args.begin(), "vorlanth");
    return app::parseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, ModesAndValues) {
    auto window = parse({});
    ASSERT_TRUE(window.options);
    EXPECT_EQ(window.options->mode, app::Options::Mode::Window);

    auto headless = parse({"--headless", "--seconds", "600", "--seed", "7", "--data-dir", "/tmp/x"});
    ASSERT_TRUE(headless.options);
    EXPECT_EQ(headless.options->mode, app::Options::Mode::Headless);
    EXPECT_EQ(headless.options->seconds, 600.0);
    EXPECT_EQ(headless.options->seed, 7u);
    EXPECT_EQ(headless.options->dataDir, "/tmp/x");

    auto shot = parse({"--screenshot", "a.png", "--seconds", "1"});
    ASSERT_TRUE(shot.options);
    EXPECT_EQ(shot.options->mode, app::Options::Mode::Screenshot);
    EXPECT_EQ(shot.options->screenshotPath, "a.png");

    auto decode = parse({"record", "decode", "saved.txt"});
    ASSERT_TRUE(decode.options);
    EXPECT_EQ(decode.options->mode, app::Options::Mode::Record);
    EXPECT_EQ(decode.options->recordArgs, (std::vector<std::string>{"decode", "saved.txt"}));

    auto help = parse({"--help"});
    EXPECT_FALSE(help.options);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--headless"), std::string::npos);
}

TEST(CommandLine, UsageErrorsExitWithTwoAndShowTheUsage) {
    const std::vector<std::vector<const char*>> bad = {
        {"--frobnicate"},
        {"--headless"},                         // needs --seconds
        {"--headless", "--seconds", "ten"},
        {"--headless", "--seconds", "-5"},
        {"--screenshot", "a.png"},              // needs --seconds
        {"--seed", "x"},
        {"record"},                             // needs decode, encode or new
        {"record", "frob"},
    };
    for (const auto& args : bad) {
        auto r = parse(args);
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_EQ(r.exitCode, 2) << args[0];
        EXPECT_NE(r.output.find("Usage"), std::string::npos) << args[0];
    }
}

}  // namespace
