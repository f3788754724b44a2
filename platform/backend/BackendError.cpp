/*
 * Gives each numeric backend error code its name and builds the error record that carries code,
 * name and message together.
 */
#include "platform/backend/BackendError.h"

#include <utility>

namespace platform {

// The view points at a string literal, so it stays valid for the whole run and needs no owner.
std::string_view backendErrorName(int code) {
    namespace C = BackendErrorCode;
    switch (code) {
        case C::ConnectionError: return "ConnectionError";
        case C::InvalidParams: return "InvalidParams";
        case C::AccountNotFound: return "AccountNotFound";
        case C::AccountAlreadyLinked: return "AccountAlreadyLinked";
        case C::LinkedIdentifierAlreadyClaimed: return "LinkedIdentifierAlreadyClaimed";
        case C::InvalidTitleId: return "InvalidTitleId";
        case C::InvalidServerAuthCode: return "InvalidServerAuthCode";
        case C::InvalidIdentityToken: return "InvalidIdentityToken";
        case C::NotAuthenticated: return "NotAuthenticated";
        case C::InvalidAccount: return "InvalidAccount";
        case C::InvalidSessionTicket: return "InvalidSessionTicket";
        case C::InternalServerError: return "InternalServerError";
        case C::ServiceUnavailable: return "ServiceUnavailable";
        case C::ExpiredToken: return "ExpiredToken";
        // A code without a case above ends here, so a new constant also needs its own case; 1002,
        // for example, yields "Unknown".
        default: return "Unknown";
    }
}

// Deriving the name here keeps it in step with the code: of(1001) carries "AccountNotFound" and an
// empty message.
BackendError BackendError::of(int code, std::string message) {
    return BackendError{code, std::string(backendErrorName(code)), std::move(message)};
}

}  // namespace platform
