#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/BackendTypes.h"
#include "platform/backend/SqliteDatabase.h"
#include "platform/backend/SqliteTransaction.h"

namespace platform {

// The local backend's tables in SQLite. It stores and reads; the rules (who may do what, seasons,
// aggregation) are LocalBackend's. Every statement is prepared with bound values.
class BackendStore {
public:
    struct Season {
        int version = 0;
        int month = 0;  // months since year 0 of the month the version belongs to
    };

    explicit BackendStore(const std::string& path);  // a file path or ":memory:"

    SqliteTransaction begin() { return SqliteTransaction(db_); }

    // Accounts and the credentials tied to them; `kind` names the credential kind.
    bool accountExists(const std::string& accountId);
    void createAccount(const std::string& accountId, BackendTime at);
    void recordLogin(const std::string& accountId, BackendTime at);
    std::optional<std::string> accountForIdentity(std::string_view kind, const std::string& externalId);
    std::optional<std::string> identityOfAccount(const std::string& accountId, std::string_view kind);
    // Ties the credential to the account, taking it from any other, and drops the account's other
    // credential of that kind.
    void setIdentity(std::string_view kind, const std::string& externalId, const std::string& accountId);

    UserData userData(const std::string& accountId, const std::vector<std::string>& keys, bool publicOnly);
    void setUserData(const std::string& accountId, const std::string& key, const std::string& value,
                     UserDataPermission permission, BackendTime at);

    std::optional<Season> season(const std::string& statistic);
    void setSeason(const std::string& statistic, Season season);
    std::optional<std::int32_t> statistic(const std::string& accountId, const std::string& name, int version);
    // Stores a changed value; it counts as reached now for the order of ties.
    void setStatistic(const std::string& accountId, const std::string& name, int version, std::int32_t value);
    std::vector<LeaderboardEntry> leaderboard(const std::string& name, int version, int start, int count);
    int entryCount(const std::string& name, int version);
    std::optional<int> position(const std::string& accountId, const std::string& name, int version);
    // Every statistic the account holds a value of, in every season: name -> version -> value.
    std::map<std::string, std::map<int, std::int32_t>> statisticsOf(const std::string& accountId);

    TitleData titleData(const std::vector<std::string>& keys);
    void setTitleData(const std::string& key, const std::string& value);

    std::optional<PlayerProfile> profile(const std::string& accountId);
    void setDisplayName(const std::string& accountId, const std::string& name);
    void setAvatarUrl(const std::string& accountId, const std::string& url);

    void addPlayerEvent(const PlayerEvent& event);
    std::vector<PlayerEvent> playerEvents();

private:
    SqliteDatabase db_;
};

}  // namespace platform
