#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/backend/BackendError.h"
#include "platform/backend/BackendTypes.h"

namespace platform {

template <class T>
using BackendSuccess = std::function<void(const T&)>;
using BackendDone = std::function<void()>;
using BackendErrorHandler = std::function<void(const BackendError&)>;

// The online game backend as the game sees it. Every request answers exactly once, through the
// engine's main-thread queue on a later frame, never inside the call: either its success callback
// or its error callback (either may be empty). Requests other than sign-in act for the account of
// the last successful sign-in and fail with NotAuthenticated before one.
class GameBackend {
public:
    virtual ~GameBackend() = default;

    virtual void signIn(const SignInRequest& request, BackendSuccess<SignInResult> onSuccess,
                        BackendErrorHandler onError) = 0;
    virtual void link(const LinkRequest& request, BackendDone onSuccess, BackendErrorHandler onError) = 0;

    // `playerId` empty means the signed-in player; another player's data shows only its public keys.
    // `keys` empty means all keys.
    virtual void getUserData(const std::string& playerId, const std::vector<std::string>& keys,
                             BackendSuccess<UserData> onSuccess, BackendErrorHandler onError) = 0;
    virtual void updateUserData(const std::map<std::string, std::string>& values, UserDataPermission permission,
                                BackendDone onSuccess, BackendErrorHandler onError) = 0;

    virtual void updateStatistics(const std::vector<StatisticValue>& statistics, BackendDone onSuccess,
                                  BackendErrorHandler onError) = 0;
    // Entries of the statistic's current season from `startPosition` (0-based), at most `maxCount`.
    virtual void getLeaderboard(const std::string& statistic, int startPosition, int maxCount,
                                BackendSuccess<LeaderboardResult> onSuccess, BackendErrorHandler onError) = 0;
    // At most `maxCount` entries with the player in the middle where the board allows; a player
    // without a value yet stands last with 0.
    virtual void getLeaderboardAroundPlayer(const std::string& playerId, const std::string& statistic,
                                            int maxCount, BackendSuccess<LeaderboardResult> onSuccess,
                                            BackendErrorHandler onError) = 0;

    // `keys` empty means all keys.
    virtual void getTitleData(const std::vector<std::string>& keys, BackendSuccess<TitleData> onSuccess,
                              BackendErrorHandler onError) = 0;
    virtual void getServerTime(BackendSuccess<BackendTime> onSuccess, BackendErrorHandler onError) = 0;

    // `body` must be a JSON object (null counts as an empty one).
    virtual void writePlayerEvent(const std::string& name, const nlohmann::json& body, BackendDone onSuccess,
                                  BackendErrorHandler onError) = 0;
    // Answers the name as stored.
    virtual void updateDisplayName(const std::string& displayName, BackendSuccess<std::string> onSuccess,
                                   BackendErrorHandler onError) = 0;
    virtual void updateAvatarUrl(const std::string& avatarUrl, BackendDone onSuccess,
                                 BackendErrorHandler onError) = 0;
    // `playerId` empty means the signed-in player.
    virtual void getPlayerProfile(const std::string& playerId, BackendSuccess<PlayerProfile> onSuccess,
                                  BackendErrorHandler onError) = 0;
};

}  // namespace platform
