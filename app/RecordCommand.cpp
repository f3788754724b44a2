#include "app/RecordCommand.h"

#include <fstream>
#include <iterator>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/ExpandedContainer.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/SavedForm.h"
#include "platform/PreferenceStore.h"

namespace app {

namespace {
constexpr const char* kUsage =
    "usage: vorlanth record decode [FILE]   print a stored record as JSON\n"
    "       vorlanth record encode          read that JSON on standard input, print the stored record\n"
    "       vorlanth record new             print the record of a new game as JSON\n";

std::string readAll(std::istream& in) { return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}; }

std::string trimmed(std::string text) {
    const char* blanks = " \t\r\n";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

int fail(RecordCommandIo& io, const std::string& message) {
    io.err << "vorlanth record: " << message << "\n";
    return 1;
}

// Prints the container JSON with its ...Data entries expanded.
int printExpanded(RecordCommandIo& io, const std::string& containerJson) {
    std::string error;
    auto expanded = encoding::expandContainer(containerJson, error);
    if (!expanded) return fail(io, "JSON: " + error);
    io.out << *expanded << "\n";
    return 0;
}

int decode(const std::vector<std::string>& args, const std::filesystem::path& preferencesFile, RecordCommandIo& io) {
    std::string stored, source;
    if (args.size() > 2) {
        io.err << kUsage;
        return 2;
    }
    if (args.size() == 2 && args[1] != "-") {
        std::ifstream file(args[1], std::ios::binary);
        if (!file) return fail(io, "cannot read " + args[1]);
        stored = readAll(file);
        source = args[1];
    } else if (args.size() == 2 || !io.stdinIsTerminal) {
        stored = readAll(io.in);
        source = "standard input";
    } else {
        platform::PreferenceStore preferences(preferencesFile);
        if (!preferences.hasKey(DataManager::kUserDataKey))
            return fail(io, "no saved record in " + preferencesFile.string());
        stored = preferences.getString(DataManager::kUserDataKey);
        source = preferencesFile.string();
    }
    encoding::SavedFormError error;
    auto json = encoding::decodeSavedForm(trimmed(std::move(stored)), error);
    if (!json) return fail(io, error.message() + " (" + source + ")");
    return printExpanded(io, *json);
}

int encode(RecordCommandIo& io) {
    std::string error;
    auto container = encoding::collapseContainer(readAll(io.in), error);
    if (!container) return fail(io, "JSON: " + error);
    io.out << encoding::encodeSavedForm(*container) << "\n";
    return 0;
}

int newRecord(RecordCommandIo& io) {
    DataManager container;
    GameManager record;
    container.GameManagerData = record.saveData();
    for (std::string* text : container.towerData()) *text = Tower().saveData();
    for (std::string* text : container.commanderData()) *text = Commander().saveData();
    return printExpanded(io, container.containerJson());
}
}  // namespace

int runRecordCommand(const std::vector<std::string>& args, const std::filesystem::path& preferencesFile,
                     RecordCommandIo io) {
    const std::string what = args.empty() ? "" : args[0];
    if (what == "decode") return decode(args, preferencesFile, io);
    if (what == "encode" && args.size() == 1) return encode(io);
    if (what == "new" && args.size() == 1) return newRecord(io);
    io.err << kUsage;
    return 2;
}

}  // namespace app
