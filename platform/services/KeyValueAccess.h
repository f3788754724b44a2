#pragma once
#include <functional>
#include <string>

namespace platform {

// Reading and writing texts in the device's key-value store, without tying a service to the
// store's class: the owner passes two functions (read answers empty for a missing key; write
// stores and flushes).
struct KeyValueAccess {
    std::function<std::string(const std::string& key)> read;
    std::function<void(const std::string& key, const std::string& value)> write;
};

}  // namespace platform
