#pragma once
#include <functional>
#include <optional>
#include <string>

namespace platform {

// An error answer of a device or online service other than the game backend.
struct ServiceError {
    int code = 0;
    std::string message;
};

// An answer that carries a value or an error.
template <class T>
struct ServiceResult {
    std::optional<T> value;
    ServiceError error;  // meaningful only without a value
    bool ok() const { return value.has_value(); }
};

using ServiceDone = std::function<void(const std::optional<ServiceError>&)>;  // no error: success

}  // namespace platform
