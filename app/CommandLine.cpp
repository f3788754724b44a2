/*
 * Turns the command line into Options, or into a text to print and an exit code. CLI11 handles the
 * syntax and fills local variables; the code after the parse checks which options go together and
 * picks the one mode to run. The options are put into the result at the very end, so help, version
 * and usage errors leave them empty, and that is how a caller can tell that there is nothing to
 * run. Usage errors give exit code 2.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <CLI/CLI.hpp>

#include "VorlanthVersion.h"
#include "platform/Culture.h"

namespace app {

namespace {
// A finite number of seconds, 0 or more, written in full ("abc", "-5", "inf", "nan" are not).
std::optional<double> readSeconds(const std::string& text) {
    double value = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reads "inf" and "nan" as valid doubles, so they need the isfinite test. The end
    // test refuses "5s", where reading stops at the "s"; "1e3" is taken as 1000.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0.0)
        return std::nullopt;
    return value;
}

bool endsWithPng(std::string name) {
    // tolower is undefined for negative values, which a plain char can have for bytes outside
    // ASCII; hence the unsigned char.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    // More than four characters, so ".png" alone is refused while "a.PNG" passes.
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
}
}  // namespace

ParseResult parseCommandLine(int argc, const char* const* argv) {
    CLI::App cli{"Vorlanth, an incremental tower-defence game.\n"
                 "Without options the game opens in a window."};
    const std::string version = std::string("Vorlanth ") + engine::kVorlanthVersion;
    cli.set_version_flag("--version", version);
    Options o;
    bool headless = false, checkData = false;
    std::uint64_t seed = 0;
    // Taken as text, so that readSeconds decides what counts as a number and the error can quote
    // what was typed.
    std::string secondsText;
    cli.add_flag("--headless", headless, "Run without a window, as fast as the machine allows; prints a summary");
    auto* seconds = cli.add_option("--seconds", secondsText, "Seconds to run (headless or screenshot), 0 or more");
    auto* shot = cli.add_option("--screenshot", o.screenshotPath, "Render the frame after --seconds to this PNG file, no display needed");
    cli.add_flag("--check-data", checkData, "Load every data file and scene, print each error, exit non-zero on any");
    cli.add_option("--data-dir", o.dataDir, "Directory for the saved record, settings and logs (default $XDG_DATA_HOME/vorlanth)");
    cli.add_option("--backend-dir", o.backendDir,
                   "Directory of the embedded game backend's backend.sqlite (default: the data directory); "
                   "installs with their own --data-dir on one --backend-dir are players of one server, also at the same time");
    auto* seedOpt = cli.add_option("--seed", seed, "Seed of the game's random source");
    std::string backendClockText;
    auto* backendClock = cli.add_option("--backend-clock", backendClockText,
                                        "For developers: the embedded game backend's clock starts at this UTC time, en-US "
                                        "(\"3/2/2025 11:58:00 PM\"), and runs with the game's frames (headless: the simulated "
                                        "time); also the moment `backend leaderboard` reads at");
    auto* record = cli.add_subcommand("record", "The saved record as JSON and back");
    record->add_subcommand("decode", "Print a stored record as JSON (default: the one in the data directory; - reads standard input)")
        ->add_option("file", o.recordArgs, "A file holding the stored (Base64) form");
    record->add_subcommand("encode", "Read the JSON of a record on standard input, print the stored form");
    record->add_subcommand("new", "Print the record a new game starts with, as JSON");
    record->add_subcommand("store", "Make a record (its JSON, or the stored form; - reads standard input) the data directory's saved record, unless it holds one")
        ->add_option("file", o.recordArgs, "The record to store")
        ->required();
    record->require_subcommand(1);
    // --data-dir and --seed may also come after the subcommand words.
    record->fallthrough();
    // The empty filter returns all subcommands that are defined; without an argument
    // get_subcommands returns those that were parsed, as used further down.
    for (auto* sub : record->get_subcommands({})) sub->fallthrough();
    auto* backend = cli.add_subcommand("backend", "An operator's view of the embedded game backend (reads only)");
    backend->add_subcommand("leaderboard", "Print a ranking's season and every place: place, name, value, player id")
        ->add_option("name", o.leaderboardName, "The statistic, e.g. \"Highest Wave\"")
        ->required();
    backend->require_subcommand(1);
    backend->fallthrough();
    for (auto* sub : backend->get_subcommands({})) sub->fallthrough();
    cli.get_formatter()->column_width(34);

    ParseResult result;
    try {
        // Help and version requests arrive as exceptions too. Both types derive from ParseError,
        // so their handlers must stand before its own, or asking for help would end as a usage
        // error.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.output = cli.help();
        return result;
    } catch (const CLI::CallForVersion&) {
        result.output = version + "\n";
        return result;
    } catch (const CLI::ParseError& e) {
        result.output = std::string("vorlanth: ") + e.what() + "\n\n" + cli.help();
        result.exitCode = 2;
        return result;
    }
    // Fills the shared result and returns a copy, so a failed check can leave the function in one
    // statement.
    auto usageError = [&](const std::string& what) {
        result.output = "vorlanth: " + what + "\n\n" + cli.help();
        result.exitCode = 2;
        return result;
    };

    // An option converts to true when it was given, so "--seconds 0" counts as given. This check
    // comes before the mode is chosen and so applies to the subcommands as well.
    if (*seconds) {
        auto value = readSeconds(secondsText);
        if (!value) return usageError("--seconds takes a finite number of seconds, 0 or more, not \"" + secondsText + "\"");
        if (!headless && !*shot) return usageError("--seconds goes with --headless or --screenshot");
        o.seconds = *value;
    }
    if (*backendClock) {
        o.backendClock = platform::Culture::parseDate(backendClockText);
        if (!o.backendClock)
            return usageError("--backend-clock takes an en-US date and time (UTC) such as \"3/2/2025 11:58:00 PM\", not \"" +
                              backendClockText + "\"");
    }
    // The first match decides the mode: a subcommand comes before --check-data, which comes before
    // --screenshot and --headless. With --check-data and --headless together the data is checked
    // and no --seconds is asked for.
    if (*record) {
        o.mode = Options::Mode::Record;
        auto* sub = record->get_subcommands().front();
        // The word of the subcommand goes in front of its file: "record decode a.txt" gives
        // "decode", "a.txt", and without a file "decode" stands alone.
        o.recordArgs.insert(o.recordArgs.begin(), sub->get_name());
    } else if (*backend) {
        o.mode = Options::Mode::Backend;
    } else if (checkData) {
        o.mode = Options::Mode::CheckData;
    } else if (*shot) {
        if (headless) return usageError("--screenshot and --headless are separate modes");
        if (!*seconds) return usageError("--screenshot needs --seconds N");
        if (!endsWithPng(o.screenshotPath))
            return usageError("--screenshot writes a PNG file: the name must end in .png, not \"" + o.screenshotPath + "\"");
        o.mode = Options::Mode::Screenshot;
    } else if (headless) {
        if (!*seconds) return usageError("--headless needs --seconds N");
        o.mode = Options::Mode::Headless;
    } else {
        o.mode = Options::Mode::Window;
    }
    // Copied only when given, so a caller can tell "--seed 0" from no seed.
    if (*seedOpt) o.seed = seed;
    result.options = o;
    return result;
}

}  // namespace app
