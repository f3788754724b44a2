#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/StoreFile.h"

namespace platform {

// Secrets by key (the platform sign-in token), in one file that only the user can read: it is
// created with mode 0600 and every write replaces it atomically. A file found with wider
// permissions is narrowed at load. No value is ever logged; log lines name the key at most.
class SecureStore {
public:
    explicit SecureStore(std::filesystem::path file);

    std::optional<std::string> get(const std::string& key) const;
    // Both write the file at once; false (logged, the store unchanged) when that failed.
    bool set(const std::string& key, const std::string& value);
    bool remove(const std::string& key);

    const std::filesystem::path& file() const { return store_.path(); }

private:
    using Secrets = std::map<std::string, std::string>;
    bool write(Secrets secrets);

    StoreFile store_;
    Secrets secrets_;
};

}  // namespace platform
