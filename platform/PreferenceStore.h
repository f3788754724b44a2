#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/StoreFile.h"

namespace platform {

// The device's key-value store: text and integer values by key, in one file in the data
// directory. Every flush is atomic (temporary file, sync, rename) and keeps the previous file as a
// backup. A file that cannot be read is never overwritten: it is moved aside, the backup is tried,
// and the log says what happened. Values keep their kind: reading a text as an integer, or an
// integer as a text, gives the fallback. A key whose value is of any other kind is not read, but
// kept as it was: every write puts it back, until the game sets or deletes that key. The file is
// readable by the user only, since it holds the install's sign-in id.
class PreferenceStore {
public:
    explicit PreferenceStore(std::filesystem::path file);

    bool hasKey(const std::string& key) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    int getInt(const std::string& key, int fallback = 0) const;
    void setString(const std::string& key, const std::string& value);
    void setInt(const std::string& key, int value);
    void deleteKey(const std::string& key);
    void deleteAll();
    // Writes the store to its file now; false (and a logged reason) when the write failed, in
    // which case the file on disk is the previous one, whole.
    bool flush();

    const std::filesystem::path& file() const { return store_.path(); }

    // The text under `key` in the store file `file`, read without changing anything on disk (no
    // leftover removed, nothing set aside, no backup tried), for tools that look while the game
    // may be running. nullopt with the reason in `error` when there is none.
    static std::optional<std::string> peekString(const std::filesystem::path& file, const std::string& key,
                                                 std::string& error);

private:
    struct Value {
        bool isInt = false;
        int i = 0;
        std::string s;
    };
    using Values = std::map<std::string, Value>;
    using Kept = std::map<std::string, nlohmann::json>;
    // Fills `into` and `kept` from the file's text; the reason when the text is not a store file.
    static std::optional<std::string> readValues(const std::string& text, Values& into, Kept& kept);
    std::string text() const;

    StoreFile store_;
    Values values_;
    Kept kept_;  // the values of other kinds, by key
};

}  // namespace platform
