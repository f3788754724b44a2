#pragma once
#include <map>
#include <optional>
#include <string>

namespace platform {

// What stands between the local platform sign-in services and the local backend: the platform
// hands the game an opaque credential, and the backend asks the platform whose it is. A games
// service server auth code can be redeemed once; an identity token stays valid until the player
// revokes the app's access.
class PlatformCredentials {
public:
    std::string issueServerAuthCode(const std::string& gamesUserId);
    std::string issueIdentityToken(const std::string& appleUserId);

    // The games-service user the code was issued to; the code is used up.
    std::optional<std::string> redeemServerAuthCode(const std::string& code);
    std::optional<std::string> identityTokenUser(const std::string& token) const;
    void revokeIdentityTokens(const std::string& appleUserId);

private:
    std::map<std::string, std::string> authCodes_;       // code -> games-service user id
    std::map<std::string, std::string> identityTokens_;  // token -> Apple user id
};

}  // namespace platform
