/*
 * Issues random credentials and remembers in two in-memory maps which user each one belongs to, so
 * a later lookup can name that user. A code leaves its map when it is redeemed, a token when its
 * user is revoked.
 */
#include "platform/backend/PlatformCredentials.h"


#include "platform/services/RandomId.h"

namespace platform {

std::string PlatformCredentials::issueServerAuthCode(const std::string& gamesUserId) {
    std::string code = "4/" + randomHexId(32, HexCase::Lower);
    authCodes_[code] = gamesUserId;
    return code;
}

std::string PlatformCredentials::issueIdentityToken(const std::string& appleUserId) {
    std::string token = "id." + randomHexId(48, HexCase::Lower);
    identityTokens_[token] = appleUserId;
    return token;
}

std::optional<std::string> PlatformCredentials::redeemServerAuthCode(const std::string& code) {
    auto it = authCodes_.find(code);
    if (it == authCodes_.end()) return std::nullopt;
    // Copied out before the erase, which invalidates the iterator. A second redemption of the same
    // code finds no entry and gets nullopt.
    std::string user = it->second;
    authCodes_.erase(it);
    return user;
}

std::optional<std::string> PlatformCredentials::identityTokenUser(const std::string& token) const {
    auto it = identityTokens_.find(token);
    if (it == identityTokens_.end()) return std::nullopt;
    return it->second;
}

void PlatformCredentials::revokeIdentityTokens(const std::string& appleUserId) {
    // The map is keyed by token, so a user's tokens are found by walking all entries.
    std::erase_if(identityTokens_, [&](const auto& entry) { return entry.second == appleUserId; });
}

}  // namespace platform
