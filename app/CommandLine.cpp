#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

namespace app {

ParseResult parseCommandLine(int argc, const char* const* argv) {
    CLI::App cli{"Vorlanth, an incremental tower-defence game.\n"
                 "Without options the game opens in a window."};
    cli.set_version_flag("--version", std::string("Vorlanth 0.1.0"));
    Options o;
    bool headless = false, checkData = false;
    std::uint64_t seed = 0;
    cli.add_flag("--headless", headless, "Run without a window, as fast as the machine allows; prints a summary");
    auto* seconds = cli.add_option("--seconds", o.seconds, "Seconds of game time to run (headless or screenshot)")
                        ->check(CLI::PositiveNumber);
    auto* shot = cli.add_option("--screenshot", o.screenshotPath, "Render the frame after --seconds to this PNG file, no display needed");
    cli.add_flag("--check-data", checkData, "Load every data file and scene, print each error, exit non-zero on any");
    cli.add_option("--data-dir", o.dataDir, "Directory for the saved record, settings and logs (default $XDG_DATA_HOME/vorlanth)");
    auto* seedOpt = cli.add_option("--seed", seed, "Seed of the game's random source");
    auto* record = cli.add_subcommand("record", "The saved record as JSON and back");
    record->add_subcommand("decode", "Print a stored record as JSON (default: the one in the data directory)")
        ->add_option("file", o.recordArgs, "A file holding the stored (Base64) form");
    record->add_subcommand("encode", "Read the JSON of a record on standard input, print the stored form");
    record->add_subcommand("new", "Print the decoded record of a new game");
    record->require_subcommand(1);
    // --data-dir and --seed may also come after the subcommand words.
    record->fallthrough();
    for (auto* sub : record->get_subcommands({})) sub->fallthrough();
    cli.get_formatter()->column_width(34);

    ParseResult result;
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.output = cli.help();
        return result;
    } catch (const CLI::CallForVersion&) {
        result.output = "Vorlanth 0.1.0\n";
        return result;
    } catch (const CLI::ParseError& e) {
        result.output = std::string("vorlanth: ") + e.what() + "\n\n" + cli.help();
        result.exitCode = 2;
        return result;
    }
    auto usageError = [&](const std::string& what) {
        result.output = "vorlanth: " + what + "\n\n" + cli.help();
        result.exitCode = 2;
        return result;
    };

    if (*record) {
        o.mode = Options::Mode::Record;
        auto* sub = record->get_subcommands().front();
        o.recordArgs.insert(o.recordArgs.begin(), sub->get_name());
    } else if (checkData) {
        o.mode = Options::Mode::CheckData;
    } else if (*shot) {
        if (headless) return usageError("--screenshot and --headless are separate modes");
        if (!*seconds) return usageError("--screenshot needs --seconds N");
        o.mode = Options::Mode::Screenshot;
    } else if (headless) {
        if (!*seconds) return usageError("--headless needs --seconds N");
        o.mode = Options::Mode::Headless;
    } else {
        o.mode = Options::Mode::Window;
    }
    if (*seedOpt) o.seed = seed;
    result.options = o;
    return result;
}

}  // namespace app
