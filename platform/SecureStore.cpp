/*
 * Holds secrets in a map that mirrors the file. The constructor narrows the file's permissions and
 * then loads it; set() and remove() each build a changed copy and pass it to write(), which adopts
 * the copy only once StoreFile has replaced the file. No backup is kept, so a replaced secret does
 * not live on in a second file.
 */
#include "platform/SecureStore.h"

#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/UserOnlyFile.h"

namespace platform {

namespace {
// The group and others bits, octal 077: a file of mode 0640 leaves 0040 under this mask and is
// narrowed, while 0600 leaves nothing.
constexpr auto kOthers = std::filesystem::perms::group_all | std::filesystem::perms::others_all;

void narrowPermissions(const std::filesystem::path& file) {
    std::error_code ec;
    auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::is_regular_file(status) || (status.permissions() & kOthers) == std::filesystem::perms::none) return;
    std::filesystem::permissions(file, kUserOnlyFile, ec);
    if (ec) engine::Log::error("secure store " + file.string() + " is readable by others and cannot be narrowed: " + ec.message());
    else engine::Log::warning("secure store " + file.string() + " was readable by others; it is now readable by the user only");
}
}  // namespace

SecureStore::SecureStore(std::filesystem::path file) : store_(std::move(file), "secure store", kUserOnlyFile, StoreFile::Backup::None) {
    store_.removeLeftoverTemp();
    // Must come before load(): an unusable file is renamed aside there, and it keeps its
    // permissions under the new name.
    narrowPermissions(store_.path());
    store_.load(store_.path(), [this](const std::string& text) -> std::optional<std::string> {
        nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
        if (parsed.is_discarded()) return "not valid JSON";
        if (!parsed.is_object()) return "not a JSON object";
        for (const auto& [key, value] : parsed.items()) {
            // Skipped keys are not in secrets_, so the next successful write leaves them out of
            // the file.
            if (value.is_string()) secrets_[key] = value.get<std::string>();
            else engine::Log::warning("secure store: skipped \"" + key + "\", which is not a text");
        }
        return std::nullopt;
    });
}

std::optional<std::string> SecureStore::get(const std::string& key) const {
    auto it = secrets_.find(key);
    if (it == secrets_.end()) return std::nullopt;
    return it->second;
}

bool SecureStore::set(const std::string& key, const std::string& value) {
    Secrets changed = secrets_;
    changed[key] = value;
    return write(std::move(changed));
}

bool SecureStore::remove(const std::string& key) {
    // An absent key is already removed, so this succeeds without touching the disk.
    if (!secrets_.count(key)) return true;
    Secrets changed = secrets_;
    changed.erase(key);
    return write(std::move(changed));
}

bool SecureStore::write(Secrets secrets) {
    nlohmann::json object(secrets);
    std::string text;
    try {
        // Without an error handler, dump() throws type_error on malformed UTF-8, in a key as well
        // as in a value.
        text = object.dump(-1, ' ', true);
    } catch (const nlohmann::json::type_error&) {
        // Storing a replacement character instead would hand back a different secret.
        engine::Log::error("secure store: a value is not valid UTF-8 and is not stored");
        return false;
    }
    if (!store_.replace(text)) return false;
    // Only now, after the file holds the new set; adopting it earlier would let get() return a
    // secret that was not stored.
    secrets_ = std::move(secrets);
    return true;
}

}  // namespace platform
