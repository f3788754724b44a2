#pragma once
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "platform/backend/BackendSeedFiles.h"
#include "platform/backend/BackendStore.h"
#include "platform/backend/GameBackend.h"
#include "platform/backend/PlatformCredentials.h"

namespace platform {

// The game backend embedded in the program: accounts, user data, statistics with monthly or
// tournament seasons, leaderboards, title data, profiles and player events in SQLite. Requests are
// served at once; the answer is posted to the main-thread queue (or held, see below), so it
// arrives on a later frame. Its "now" comes from a clock function (the system clock by default).
//
// Test controls drive it the way a real backend misbehaves: a clock of its own, error codes
// injected for the next requests of a kind, answers held back and released later, other players.
class LocalBackend final : public GameBackend {
public:
    // Where the backend's "now" comes from (UTC).
    using Clock = std::function<BackendTime()>;
    // The title data of the tournament day in force, computed from the clock at every read.
    static constexpr const char* tournamentDayKey = "A_TournDate";
    // The latest Sunday or Wednesday on or before the UTC date of `now`, as the game reads it.
    static std::string tournamentDayText(BackendTime now);

    struct Options {
        // Folder for backend.sqlite, or ":memory:" for a database that lives as long as the object.
        std::string directory = ":memory:";
        // Operator files; empty paths mean none. Title data from the file is written at every
        // start, so an edit of the file takes effect at the next start.
        std::filesystem::path titleDataFile;
        std::filesystem::path statisticRulesFile;
        std::vector<StatisticRule> statisticRules;  // ahead of the file's rules
        // When set, every sign-in must name this title.
        std::string titleId;
        // Resolves games-service auth codes and Apple identity tokens; without it those sign-ins fail.
        PlatformCredentials* credentials = nullptr;
        // Empty: the system clock.
        Clock clock;
    };

    // A database that cannot be opened or built does not throw: the backend then answers every
    // request ConnectionError (see unreachableReason), and the log names the folder and why.
    LocalBackend(engine::MainThreadQueue& queue, Options options);

    void signIn(const SignInRequest& request, BackendSuccess<SignInResult> onSuccess,
                BackendErrorHandler onError) override;
    void link(const LinkRequest& request, BackendDone onSuccess, BackendErrorHandler onError) override;
    void getUserData(const std::string& playerId, const std::vector<std::string>& keys,
                     BackendSuccess<UserData> onSuccess, BackendErrorHandler onError) override;
    void updateUserData(const std::map<std::string, std::string>& values, UserDataPermission permission,
                        BackendDone onSuccess, BackendErrorHandler onError) override;
    void updateStatistics(const std::vector<StatisticValue>& statistics, BackendDone onSuccess,
                          BackendErrorHandler onError) override;
    void getLeaderboard(const std::string& statistic, int startPosition, int maxCount,
                        BackendSuccess<LeaderboardResult> onSuccess, BackendErrorHandler onError) override;
    void getLeaderboardAroundPlayer(const std::string& playerId, const std::string& statistic, int maxCount,
                                    BackendSuccess<LeaderboardResult> onSuccess,
                                    BackendErrorHandler onError) override;
    void getTitleData(const std::vector<std::string>& keys, BackendSuccess<TitleData> onSuccess,
                      BackendErrorHandler onError) override;
    void getServerTime(BackendSuccess<BackendTime> onSuccess, BackendErrorHandler onError) override;
    void writePlayerEvent(const std::string& name, const nlohmann::json& body, BackendDone onSuccess,
                          BackendErrorHandler onError) override;
    void updateDisplayName(const std::string& displayName, BackendSuccess<std::string> onSuccess,
                           BackendErrorHandler onError) override;
    void updateAvatarUrl(const std::string& avatarUrl, BackendDone onSuccess, BackendErrorHandler onError) override;
    void getPlayerProfile(const std::string& playerId, BackendSuccess<PlayerProfile> onSuccess,
                          BackendErrorHandler onError) override;

    // The operator's view of one ranking in the backend file of `directory`, read as it stands at
    // `at` under the season `rules`: nothing is signed in, created or written (a season due since
    // the last request shows as due). Nothing when there is no backend file there or it cannot be
    // read; `error` says why.
    static std::optional<LeaderboardResult> readLeaderboard(const std::filesystem::path& directory,
                                                            const std::string& statistic, BackendTime at,
                                                            const std::vector<StatisticRule>& rules,
                                                            std::string& error);

    // --- test controls -------------------------------------------------------------------------
    // A clock that stands at `now` until it is moved.
    void setClock(BackendTime now);
    // A clock that runs (the program's frame clock).
    void setClock(Clock clock);
    // Moves the clock, standing or running, by `by`.
    void advanceClock(std::chrono::system_clock::duration by) { clockOffset_ += by; }
    void useSystemClock() { setClock(Clock{}); }
    BackendTime now() const { return clock_() + clockOffset_; }

    // The next `times` requests of `call` fail with `code` and change nothing.
    void failNext(BackendCall call, int code, int times = 1);

    // While holding, answers wait; release posts the oldest `count` (all by default) in order.
    void holdAnswers(bool hold) { holding_ = hold; }
    int releaseHeldAnswers(int count = -1);
    int heldAnswerCount() const { return static_cast<int>(held_.size()); }

    // Another player with a display name and statistics of the current season; returns its id.
    std::string addPlayer(const std::string& displayName, const std::vector<StatisticValue>& statistics);
    void setTitleData(const std::string& key, const std::string& value) { store_->setTitleData(key, value); }
    // The account's value of every statistic it holds one of in that statistic's current season.
    std::map<std::string, std::int32_t> seasonValues(const std::string& accountId);
    std::vector<PlayerEvent> playerEvents() { return store_->playerEvents(); }
    const std::string& signedInPlayerId() const { return signedIn_; }
    // ---- statistics push ----
    // The statistics of the last update request exactly as it came, also one that then failed.
    const std::vector<StatisticValue>& lastStatisticsUpdate() const { return lastStatisticsUpdate_; }
    int statisticsUpdateCount() const { return statisticsUpdateCount_; }
    // ---- end of statistics push ----
    // Drops the sign-in, as a hosted backend whose session ticket runs out: every request but a
    // sign-in answers NotAuthenticated until the game signs in again.
    void forgetSignIn() { signedIn_.clear(); }
    // Why the database could not be opened; empty when it was. Without it every request answers
    // ConnectionError.
    const std::string& unreachableReason() const { return unreachable_; }

private:
    template <class T, class Work>
    void respond(BackendCall call, Work&& work, BackendSuccess<T> onSuccess, BackendErrorHandler onError);
    template <class Work>
    void respondDone(BackendCall call, Work&& work, BackendDone onSuccess, BackendErrorHandler onError);
    void deliver(std::function<void()> answer);
    std::optional<int> takeInjectedError(BackendCall call);

    void requireSignedIn() const;
    std::string targetAccount(const std::string& playerId);
    std::string resolveCredential(SignInKind kind, const std::string& credential);
    std::string newAccountId();
    int currentSeason(const std::string& statistic);
    StatisticAggregation aggregationOf(const std::string& statistic) const;
    void applyStatistics(const std::string& accountId, const std::vector<StatisticValue>& statistics);

    engine::MainThreadQueue& queue_;
    Options options_;
    std::unique_ptr<BackendStore> store_;
    std::string unreachable_;
    std::string signedIn_;
    Clock clock_;
    std::chrono::system_clock::duration clockOffset_{};
    std::map<BackendCall, std::deque<int>> injected_;
    bool holding_ = false;
    std::deque<std::function<void()>> held_;
    std::vector<StatisticValue> lastStatisticsUpdate_;
    int statisticsUpdateCount_ = 0;
};

}  // namespace platform
