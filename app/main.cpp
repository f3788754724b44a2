#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "app/CheckData.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/RecordCommand.h"
#include "platform/DataDirectory.h"
#include "platform/LocalServices.h"

int main(int argc, char** argv) {
    auto parsed = app::parseCommandLine(argc, argv);
    if (!parsed.options) {
        std::fputs(parsed.output.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    const app::Options& options = *parsed.options;
    switch (options.mode) {
        case app::Options::Mode::CheckData: return app::checkData(app::GameApp::shippedDataDir());
        case app::Options::Mode::Record:
            return app::runRecordCommand(
                options.recordArgs, platform::DataDirectory::locate(options.dataDir) / platform::LocalServices::preferencesFileName,
                {std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) != 0});
        default: return app::GameApp(options).run();
    }
}
