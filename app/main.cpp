/*
 * Turns the parsed command line into one run and that run's result into the process's exit status.
 * Help and usage errors print their text and leave before anything is started.
 */
#include <cstdio>
#include <iostream>

#include "app/BackendCommand.h"
#include "app/CheckData.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/RecordCommand.h"
#include "platform/DataDirectory.h"

int main(int argc, char** argv) {
    auto parsed = app::parseCommandLine(argc, argv);
    if (!parsed.options) {
        std::fputs(parsed.output.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    const app::Options& options = *parsed.options;
    switch (options.mode) {
        case app::Options::Mode::CheckData: return app::checkData(platform::DataDirectory::shipped());
        case app::Options::Mode::Record:
            return app::runRecordCommand(options.recordArgs, options.dataDir, options.seed, {std::cin, std::cout, std::cerr});
        case app::Options::Mode::Backend:
            return app::runLeaderboardCommand(options.leaderboardName, options.backendDir, options.dataDir,
                                              options.backendClock, std::cout, std::cerr);
        // Window, Headless and Screenshot all come here, and GameApp::run tells them apart. The
        // GameApp is a temporary, destroyed once its status is taken and before main returns.
        default: return app::GameApp(options).run();
    }
}
