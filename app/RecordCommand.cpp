/*
 * Converts a save between its stored text, the container JSON whose ...Data entries are texts, and
 * the expanded JSON meant for reading. The entry point passes the words to a dispatcher, which
 * picks one handler, and the handler's return value is the exit status; an exception from a
 * handler becomes a 1. Results go to the output stream and messages to the error stream, so the
 * output can be piped on. Storing takes the data directory's lock before it looks at the
 * preferences file and keeps it until the write is done.
 */
#include "app/RecordCommand.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "_scripts/record/DataManager.h"
#include "_scripts/record/ExpandedContainer.h"
#include "_scripts/record/SavedForm.h"
#include "app/GameApp.h"
#include "app/RecordKeys.h"
#include "platform/DataDirectory.h"
#include "platform/LocalServices.h"
#include "platform/PreferenceStore.h"

namespace app {

namespace {
constexpr const char* kUsage =
    "usage: vorlanth record decode [FILE]   print a stored record as JSON (no FILE: the data directory's; -: standard input)\n"
    "       vorlanth record encode          read that JSON on standard input, print the stored record\n"
    "       vorlanth record new             print the record a new game starts with, as JSON\n"
    "       vorlanth record store FILE      make FILE (that JSON, or the stored form; -: standard input) the data\n"
    "                                       directory's saved record; refused when it already holds one\n";

// Takes the bytes as they are, blanks and newlines included, where formatted extraction would skip
// them. An empty stream gives an empty string.
std::string readAll(std::istream& in) { return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}; }

std::string trimmed(std::string text) {
    const char* blanks = " \t\r\n";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    // A non-blank character exists by now, so the backward search finds one too. For " ab\n" the
    // first is at 1 and the last at 2, and the length is 2 - 1 + 1 = 2.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Returns the failure status itself, so a handler can report and leave in one statement.
int fail(RecordCommandIo& io, const std::string& message) {
    io.err << "vorlanth record: " << message << "\n";
    return 1;
}

// The text of FILE; a FIFO or device will do (a process substitution), a directory will not.
std::optional<std::string> readFile(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    // The error_code overload does not throw for a path that is missing; the answer is then false
    // and the open below gives the reason. Directories are ruled out first because opening one for
    // reading can succeed on POSIX systems.
    if (std::filesystem::is_directory(file, ec)) {
        error = "it is a directory";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    std::string text = readAll(in);
    if (in.bad()) {
        error = "the read failed";
        return std::nullopt;
    }
    return text;
}

// Prints the container JSON with its ...Data entries expanded.
int printExpanded(RecordCommandIo& io, const std::string& containerJson) {
    std::string error;
    auto expanded = encoding::expandContainer(containerJson, error);
    if (!expanded) return fail(io, "JSON: " + error);
    io.out << *expanded << "\n";
    return 0;
}

int decode(const std::vector<std::string>& args, const std::string& dataDir, RecordCommandIo& io) {
    // args[0] is the word "decode" itself, so one element means no FILE was given and a third is
    // one too many.
    if (args.size() > 2) {
        io.err << kUsage;
        return 2;
    }
    std::string source, error;
    std::optional<std::string> stored;
    if (args.size() == 1) {
        const auto preferencesFile = platform::DataDirectory::locate(dataDir) / platform::LocalServices::preferencesFileName;
        source = preferencesFile.string();
        // Reads the one key without opening a PreferenceStore on the file, so that looking at a
        // save does not set an unreadable file aside.
        stored = platform::PreferenceStore::peekString(preferencesFile, DataManager::kUserDataKey, error);
        if (!stored) return fail(io, "no saved record to read: " + error);
    } else if (args[1] == "-") {
        source = "standard input";
        stored = readAll(io.in);
    } else {
        source = args[1];
        stored = readFile(args[1], error);
        if (!stored) return fail(io, "cannot read " + args[1] + ": " + error);
    }
    encoding::SavedFormError formError;
    // A file or pipe often ends in a newline that is no part of the stored form; encode below
    // prints one itself.
    auto json = encoding::decodeSavedForm(trimmed(std::move(*stored)), formError);
    if (!json) return fail(io, formError.message() + " (" + source + ")");
    return printExpanded(io, *json);
}

// Names on `err` the keys of the container the game would pass over.
void nameUnreadKeys(RecordCommandIo& io, const std::string& container) {
    auto unread = unreadRecordKeys(container);
    if (unread.empty()) return;
    io.err << "vorlanth record: " << unread.size() << (unread.size() == 1 ? " key" : " keys")
           << " the game will not read:";
    // `key` refers into the vector, so comparing addresses finds the last element even if two
    // texts were equal. Two keys come out as " a, b" with no comma at the end.
    for (const auto& key : unread) io.err << " " << key << (&key == &unread.back() ? "" : ",");
    io.err << "\n";
}

int encode(RecordCommandIo& io) {
    std::string error;
    auto container = encoding::collapseContainer(readAll(io.in), error);
    if (!container) return fail(io, "JSON: " + error);
    // Kept in the stored form all the same: the game passes over them as it would.
    nameUnreadKeys(io, *container);
    io.out << encoding::encodeSavedForm(*container) << "\n";
    return 0;
}

// The record's own play time, which the loading compares with the backend copy's.
int timePlayedOf(const std::string& container) {
    // With exceptions off, malformed text parses to a discarded value. That is not an object, so
    // it ends in 0 instead of a throw.
    const auto json = nlohmann::json::parse(container, nullptr, false);
    if (!json.is_object() || !json.contains("GameManagerData")) return 0;
    // The entry is JSON inside a string and needs a second parse. An entry that is not a string is
    // replaced by empty text, which parses to a discarded value and so gives 0 as well.
    const auto record = nlohmann::json::parse(json["GameManagerData"].is_string() ? json["GameManagerData"].get<std::string>() : "",
                                              nullptr, false);
    const auto value = record.is_object() ? record.find("achTimePlayedValue") : record.end();
    // {"GameManagerData": "{\"achTimePlayedValue\": 90}"} gives 90; a missing key or a fraction
    // such as 12.5 gives 0.
    return record.is_object() && value != record.end() && value->is_number_integer() ? value->get<int>() : 0;
}

// Writes a record as the device copy of the data directory, and never over one: a player's save is
// never replaced by a tool.
int store(const std::vector<std::string>& args, const std::string& dataDir, RecordCommandIo& io) {
    std::string error;
    // The dispatcher calls this only with exactly two words, so args[1] exists.
    std::optional<std::string> given = args[1] == "-" ? std::optional<std::string>(readAll(io.in)) : readFile(args[1], error);
    if (!given) return fail(io, "cannot read " + args[1] + ": " + error);
    const std::string text = trimmed(std::move(*given));
    std::string container;
    // The first character after trimming tells the two accepted forms apart: a brace means JSON,
    // anything else, empty input included, is tried as the stored form. Both branches leave the
    // container with its ...Data entries as texts, which is what the steps below expect.
    if (text.starts_with('{')) {
        auto collapsed = encoding::collapseContainer(text, error);
        if (!collapsed) return fail(io, "JSON: " + error);
        container = std::move(*collapsed);
    } else {
        encoding::SavedFormError formError;
        auto decoded = encoding::decodeSavedForm(text, formError);
        if (!decoded) return fail(io, formError.message() + " (" + args[1] + ")");
        container = std::move(*decoded);
    }
    nameUnreadKeys(io, container);

    const auto directory = platform::DataDirectory::locate(dataDir);
    if (!platform::DataDirectory::create(directory, error)) return fail(io, "cannot make " + directory.string() + ": " + error);
    // A game running on the directory would write its own record over this one.
    const auto lock = platform::DataDirectoryLock::acquire(directory, error);
    // The lock is held by a local until the function returns, so it covers both the check for an
    // existing record and the write. Releasing it between them would let a game start and save in
    // the gap.
    if (!lock) return fail(io, error);
    const auto file = directory / platform::LocalServices::preferencesFileName;
    // Looked at before the store opens it: the store sets an unreadable file aside, and that file
    // may hold the player's save.
    if (std::filesystem::exists(file)) {
        // A file that cannot be read becomes empty text and a damaged one a discarded value;
        // neither is an object, so both stop here with the file left as it was. An object without
        // the record's key goes on to the write.
        const auto held = nlohmann::json::parse(readFile(file, error).value_or(""), nullptr, false);
        if (!held.is_object()) return fail(io, file.string() + " cannot be read; nothing was written");
        if (held.contains(DataManager::kUserDataKey))
            return fail(io, directory.string() + " already holds a saved record; nothing was written");
    }
    platform::PreferenceStore preferences(file);
    preferences.setString(DataManager::kUserDataKey, encoding::encodeSavedForm(container));
    preferences.setInt(DataManager::kTimePlayedKey, timePlayedOf(container));
    // The flush decides the exit status: 0 is returned only when the store reports success.
    if (!preferences.flush()) return fail(io, "the record could not be written to " + preferences.file().string());
    return 0;
}

int newRecord(std::optional<std::uint64_t> seed, RecordCommandIo& io) {
    // Throws when the new game does not finish loading; the entry point turns that into one line
    // on `err` and a 1.
    return printExpanded(io, GameApp::newGameContainer(seed));
}

int dispatch(const std::vector<std::string>& args, const std::string& dataDir, std::optional<std::uint64_t> seed,
             RecordCommandIo& io) {
    const std::string what = args.empty() ? "" : args[0];
    // decode counts its own words because its FILE is optional. The others are matched together
    // with their exact count, so "encode x" matches nothing and ends in the usage text and a 2, as
    // does having no word at all.
    if (what == "decode") return decode(args, dataDir, io);
    if (what == "encode" && args.size() == 1) return encode(io);
    if (what == "new" && args.size() == 1) return newRecord(seed, io);
    if (what == "store" && args.size() == 2) return store(args, dataDir, io);
    io.err << kUsage;
    return 2;
}
}  // namespace

int runRecordCommand(const std::vector<std::string>& args, const std::string& dataDir,
                     std::optional<std::uint64_t> seed, RecordCommandIo io) {
    try {
        return dispatch(args, dataDir, seed, io);
    } catch (const std::exception& e) {
        return fail(io, e.what());
    }
}

}  // namespace app
