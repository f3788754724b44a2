#pragma once
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace platform {

// The request and answer records of the game backend (GameBackend.h).

using BackendTime = std::chrono::system_clock::time_point;  // always UTC

enum class SignInKind {
    AndroidDeviceId,     // the device's Android id
    ServerAuthCode,      // a one-time code of the Android games service
    AppleIdentityToken,  // the identity token of Sign in with Apple
    CustomId,            // any text the game chooses (the desktop player's install id)
};

struct SignInRequest {
    SignInKind kind = SignInKind::CustomId;
    std::string titleId;
    std::string credential;
    bool createAccount = false;  // make an account when none is tied to the credential
};

struct SignInResult {
    std::string playerId;
    bool newlyCreated = false;
};

// Ties one more credential to the signed-in account.
struct LinkRequest {
    SignInKind kind = SignInKind::CustomId;
    std::string credential;
    bool forceLink = false;  // take the credential over from another account / replace our own
};

enum class UserDataPermission { Private, Public };

struct UserDataValue {
    std::string value;
    UserDataPermission permission = UserDataPermission::Private;
    BackendTime lastUpdated;
};
using UserData = std::map<std::string, UserDataValue>;

struct StatisticValue {
    std::string name;
    std::int32_t value = 0;
};

struct LeaderboardEntry {
    int position = 0;  // 0-based, unique: ties are ordered by who reached the value first
    std::string playerId;
    std::string displayName;  // empty when the player never set one
    std::string avatarUrl;
    std::int32_t value = 0;
};

struct LeaderboardResult {
    std::vector<LeaderboardEntry> entries;
    int version = 0;  // the statistic's season; it changes with every calendar month
};

using TitleData = std::map<std::string, std::string>;  // listed in key order

struct PlayerProfile {
    std::string playerId;
    std::string displayName;
    std::string avatarUrl;
    BackendTime created;
    BackendTime lastLogin;
};

struct PlayerEvent {
    std::string playerId;
    std::string name;
    std::string body;  // JSON object text
    BackendTime time;
};

// The kinds of request, for the stand-in's test controls.
enum class BackendCall {
    SignIn,
    Link,
    GetUserData,
    UpdateUserData,
    UpdateStatistics,
    GetLeaderboard,
    GetLeaderboardAroundPlayer,
    GetTitleData,
    GetServerTime,
    WritePlayerEvent,
    UpdateDisplayName,
    UpdateAvatarUrl,
    GetPlayerProfile,
};

}  // namespace platform
