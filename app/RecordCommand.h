#pragma once
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct RecordCommandIo {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// `vorlanth record ...`, after the word "record":
//   decode [FILE]  the stored record as JSON with every ...Data entry expanded. Without FILE, the
//                  device copy in the data directory (`dataDir` as --data-dir gives it, empty for
//                  the default); FILE "-" is standard input, any other FILE holds the stored text.
//   encode         that JSON on standard input -> the stored text; the keys the game would pass
//                  over (unknown, or of the wrong type) are counted and named on `err`.
//   new            the record a new game starts with, as JSON (the game is started headless in a
//                  throw-away data directory, with `seed` when given).
// Returns the exit status: 0, 1 for bad input or a failed step (one line on `err` saying what is
// wrong), 2 for a usage error. Nothing is thrown.
int runRecordCommand(const std::vector<std::string>& args, const std::string& dataDir,
                     std::optional<std::uint64_t> seed, RecordCommandIo io);

}  // namespace app
