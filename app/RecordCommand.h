#pragma once
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

struct RecordCommandIo {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    bool stdinIsTerminal = true;
};

// `vorlanth record ...`, after the word "record":
//   decode [FILE]  the stored record as JSON with every ...Data entry expanded. FILE holds the
//                  stored text ("-" is standard input); without FILE it is read from standard input
//                  when that is a pipe or file, else the device copy in `preferencesFile`.
//   encode         that JSON on standard input -> the stored text.
//   new            the decoded record of a new game.
// Returns the exit status: 0, 1 for bad input (the message names the step: Base64, LZF, JSON),
// 2 for a usage error.
int runRecordCommand(const std::vector<std::string>& args, const std::filesystem::path& preferencesFile,
                     RecordCommandIo io);

}  // namespace app
