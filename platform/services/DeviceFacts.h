#pragma once
#include <string>

namespace platform {

struct BatteryState {
    float level = -1.0f;  // 0..1; negative when the device reports none
    bool charging = false;
};

// Facts about the device the game asks for.
class DeviceFacts {
public:
    virtual ~DeviceFacts() = default;
    virtual BatteryState battery() const = 0;
    // The display name of the device's region ("United States").
    virtual std::string regionDisplayName() const = 0;
    // Ids made once per install and kept: the device id (16 lower-case hexadecimal digits, as an
    // Android id) and the custom id the desktop player signs in with (16 upper-case ones).
    virtual std::string deviceId() = 0;
    virtual std::string customId() = 0;
};

}  // namespace platform
