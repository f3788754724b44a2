#include <cstdio>

#include "app/CheckData.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"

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
            std::fputs("vorlanth: record commands come with the saved record\n", stderr);
            return 1;
        default: return app::GameApp(options).run();
    }
}
