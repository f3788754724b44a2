#pragma once
#include <filesystem>
#include <map>
#include <optional>

#include "platform/services/DeviceFacts.h"
#include "platform/services/KeyValueAccess.h"

namespace platform {

// The desktop's facts: the battery from the kernel's power-supply folder, the region from the
// locale (LC_ALL, then LANG, when none is given) named through the system's ISO 3166 list, and
// the install ids from the key-value store ("DeviceId", "CustomId").
class DesktopDeviceFacts final : public DeviceFacts {
public:
    struct Options {
        std::filesystem::path powerSupplyDir = "/sys/class/power_supply";
        std::string locale;  // e.g. "de_AT.UTF-8"; empty: from the environment
        std::filesystem::path regionNamesFile = "/usr/share/iso-codes/json/iso_3166-1.json";
    };

    static constexpr const char* deviceIdKey = "DeviceId";
    static constexpr const char* customIdKey = "CustomId";

    DesktopDeviceFacts(KeyValueAccess store, Options options) : store_(std::move(store)), options_(std::move(options)) {}

    BatteryState battery() const override;
    std::string regionDisplayName() const override;
    std::string deviceId() override;
    std::string customId() override;

    // The region code of a locale name ("de_AT.UTF-8" -> "AT"); the game's own culture, en-US,
    // for a locale without one ("C", "POSIX", "").
    static std::string regionCode(const std::string& locale);

private:
    std::string installId(const char* key, bool upperCase);

    KeyValueAccess store_;
    Options options_;
};

}  // namespace platform
