#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// The numeric codes of the game backend's errors. The game acts on a few of them by number (a cloud
// sign-in without an account links instead; a dropped sign-in signs in again), so the numbers are
// part of the interface, and every code has one name that the game shows to the player.
namespace BackendErrorCode {
inline constexpr int ConnectionError = 2;  // the request never reached the backend
inline constexpr int InvalidParams = 1000;
inline constexpr int AccountNotFound = 1001;
inline constexpr int AccountAlreadyLinked = 1011;
inline constexpr int LinkedIdentifierAlreadyClaimed = 1012;
inline constexpr int InvalidTitleId = 1040;
inline constexpr int InvalidServerAuthCode = 1050;
inline constexpr int InvalidIdentityToken = 1051;
inline constexpr int NotAuthenticated = 1074;
inline constexpr int InvalidAccount = 1078;
inline constexpr int InvalidSessionTicket = 1100;
inline constexpr int InternalServerError = 1110;
inline constexpr int ServiceUnavailable = 1123;
inline constexpr int ExpiredToken = 1328;
}  // namespace BackendErrorCode

// The name of a code ("AccountNotFound"); "Unknown" for a code the backend does not define.
std::string_view backendErrorName(int code);

struct BackendError {
    int code = 0;
    std::string name;     // backendErrorName(code)
    std::string message;  // for the log; never holds a credential

    static BackendError of(int code, std::string message = {});
};

// Thrown inside the backend stand-in to turn a refused request into its error answer.
class BackendRejection : public std::runtime_error {
public:
    BackendRejection(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

}  // namespace platform
