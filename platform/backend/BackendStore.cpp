/*
 * Keeps accounts, credentials, player data, statistics and events in SQLite tables, translating
 * between rows and the backend's record types. The constructor makes sure the tables exist; after
 * that each method prepares its own statement, binds its values and runs it, sharing nothing with
 * the others but the database connection. Lookups of a single item answer nullopt when no row
 * matches. Apart from the constructor, no method opens a transaction itself, so a caller that
 * needs several calls to succeed or fail together wraps them in begin(). Leaderboard order rests
 * on a counter that is written with every statistic value.
 */
#include "platform/backend/BackendStore.h"

namespace platform {
namespace {

// Times are stored as whole milliseconds since the epoch. Anything finer is cut off, so a time
// read back may differ slightly from the one passed in.
std::int64_t toMillis(BackendTime t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

BackendTime fromMillis(std::int64_t ms) { return BackendTime(std::chrono::milliseconds(ms)); }

// This runs at every opening, and IF NOT EXISTS makes it harmless on a file that already has the
// tables. It also means that a column added here does not reach an existing table; that takes a
// separate ALTER TABLE. The key of identities lets a credential belong to one account at a time,
// and the key of statistics keeps one value per account, name and season version.
const char* const schema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
    id TEXT PRIMARY KEY,
    created_ms INTEGER NOT NULL,
    last_login_ms INTEGER NOT NULL,
    display_name TEXT NOT NULL DEFAULT '',
    avatar_url TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS identities (
    kind TEXT NOT NULL,
    external_id TEXT NOT NULL,
    account_id TEXT NOT NULL REFERENCES accounts(id),
    PRIMARY KEY (kind, external_id)
);
CREATE TABLE IF NOT EXISTS user_data (
    account_id TEXT NOT NULL REFERENCES accounts(id),
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    public INTEGER NOT NULL,
    updated_ms INTEGER NOT NULL,
    PRIMARY KEY (account_id, key)
);
CREATE TABLE IF NOT EXISTS seasons (
    statistic TEXT PRIMARY KEY,
    version INTEGER NOT NULL,
    month INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS statistics (
    account_id TEXT NOT NULL REFERENCES accounts(id),
    name TEXT NOT NULL,
    version INTEGER NOT NULL,
    value INTEGER NOT NULL,
    reached INTEGER NOT NULL,
    PRIMARY KEY (account_id, name, version)
);
CREATE INDEX IF NOT EXISTS statistics_board ON statistics (name, version, value DESC, reached);
CREATE TABLE IF NOT EXISTS title_data (
    key TEXT PRIMARY KEY,
    value TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS player_events (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    account_id TEXT NOT NULL REFERENCES accounts(id),
    name TEXT NOT NULL,
    body TEXT NOT NULL,
    time_ms INTEGER NOT NULL
);
)sql";

// A board lists the season's values, highest first; of equal values the one reached first leads.
const char* const boardOrder = " ORDER BY s.value DESC, s.reached ASC, s.account_id ASC";

}  // namespace

// One transaction for the whole schema: on a new file each statement would otherwise be its own
// commit, each synced to disk.
BackendStore::BackendStore(const std::string& path) : db_(path) {
    SqliteTransaction creation(db_);
    db_.execute(schema);
    creation.commit();
}

bool BackendStore::accountExists(const std::string& accountId) {
    auto q = db_.prepare("SELECT 1 FROM accounts WHERE id = ?1");
    q.bindText(1, accountId);
    return q.step();
}

// Both times are bound from ?2, so a new account counts as last signed in at its creation. Name
// and avatar start as the empty texts the schema gives them. An id that is already taken violates
// the primary key, so the insert does not replace the existing account.
void BackendStore::createAccount(const std::string& accountId, BackendTime at) {
    auto q = db_.prepare("INSERT INTO accounts (id, created_ms, last_login_ms) VALUES (?1, ?2, ?2)");
    q.bindText(1, accountId).bindInteger(2, toMillis(at)).run();
}

// An unknown account matches no row, and the update then changes nothing.
void BackendStore::recordLogin(const std::string& accountId, BackendTime at) {
    auto q = db_.prepare("UPDATE accounts SET last_login_ms = ?2 WHERE id = ?1");
    q.bindText(1, accountId).bindInteger(2, toMillis(at)).run();
}

// Kind and external id together are the table's primary key, so at most one row can match. The
// same external id under another kind is a different credential.
std::optional<std::string> BackendStore::accountForIdentity(std::string_view kind, const std::string& externalId) {
    auto q = db_.prepare("SELECT account_id FROM identities WHERE kind = ?1 AND external_id = ?2");
    q.bindText(1, kind).bindText(2, externalId);
    if (!q.step()) return std::nullopt;
    return q.text(0);
}

// The reverse lookup. The table itself would allow an account several credentials of one kind;
// setIdentity keeps it to one by deleting before it inserts.
std::optional<std::string> BackendStore::identityOfAccount(const std::string& accountId, std::string_view kind) {
    auto q = db_.prepare("SELECT external_id FROM identities WHERE account_id = ?1 AND kind = ?2");
    q.bindText(1, accountId).bindText(2, kind);
    if (!q.step()) return std::nullopt;
    return q.text(0);
}

void BackendStore::setIdentity(std::string_view kind, const std::string& externalId, const std::string& accountId) {
    // Two rows may have to give way: the account's old credential of this kind, deleted here, and
    // another account's claim on the new one, replaced by the insert. If A holds "x" and B holds
    // "y", giving "y" to A removes "x", moves "y" over and leaves B without a credential of this
    // kind.
    auto drop = db_.prepare("DELETE FROM identities WHERE account_id = ?1 AND kind = ?2");
    drop.bindText(1, accountId).bindText(2, kind).run();
    auto q = db_.prepare("INSERT OR REPLACE INTO identities (kind, external_id, account_id) VALUES (?1, ?2, ?3)");
    q.bindText(1, kind).bindText(2, externalId).bindText(3, accountId).run();
}

// An empty key list means every key, not none. A requested key that is missing, or private while
// publicOnly is set, is simply absent from the result, and a key asked for twice yields one entry.
UserData BackendStore::userData(const std::string& accountId, const std::vector<std::string>& keys,
                                bool publicOnly) {
    UserData out;
    // Reads columns by index, so the order in the SELECT below must stay key, value, public,
    // updated_ms.
    auto read = [&](SqliteStatement& q) {
        while (q.step()) {
            UserDataValue v;
            v.value = q.text(1);
            v.permission = q.integer(2) ? UserDataPermission::Public : UserDataPermission::Private;
            v.lastUpdated = fromMillis(q.integer(3));
            out[q.text(0)] = std::move(v);
        }
    };
    // The public column holds 0 or 1, so one comparison serves both cases: a bound 1 lets only
    // public rows through, a bound 0 lets all of them through.
    const char* select = "SELECT key, value, public, updated_ms FROM user_data WHERE account_id = ?1 AND public >= ?2";
    if (keys.empty()) {
        auto q = db_.prepare(select);
        q.bindText(1, accountId).bindInteger(2, publicOnly ? 1 : 0);
        read(q);
        return out;
    }
    for (const auto& key : keys) {
        auto q = db_.prepare(std::string(select) + " AND key = ?3");
        q.bindText(1, accountId).bindInteger(2, publicOnly ? 1 : 0).bindText(3, key);
        read(q);
    }
    return out;
}

// The whole row is replaced, permission and time included; nothing of an earlier entry under the
// key carries over, so the caller has to pass the permission it wants kept.
void BackendStore::setUserData(const std::string& accountId, const std::string& key, const std::string& value,
                               UserDataPermission permission, BackendTime at) {
    auto q = db_.prepare(
        "INSERT OR REPLACE INTO user_data (account_id, key, value, public, updated_ms) VALUES (?1, ?2, ?3, ?4, ?5)");
    q.bindText(1, accountId)
        .bindText(2, key)
        .bindText(3, value)
        .bindInteger(4, permission == UserDataPermission::Public ? 1 : 0)
        .bindInteger(5, toMillis(at))
        .run();
}

// No row means that no season was ever recorded for the statistic, which is different from a
// season with version 0.
std::optional<BackendStore::Season> BackendStore::season(const std::string& statistic) {
    auto q = db_.prepare("SELECT version, month FROM seasons WHERE statistic = ?1");
    q.bindText(1, statistic);
    if (!q.step()) return std::nullopt;
    return Season{static_cast<int>(q.integer(0)), static_cast<int>(q.integer(1))};
}

void BackendStore::setSeason(const std::string& statistic, Season season) {
    auto q = db_.prepare("INSERT OR REPLACE INTO seasons (statistic, version, month) VALUES (?1, ?2, ?3)");
    q.bindText(1, statistic).bindInteger(2, season.version).bindInteger(3, season.month).run();
}

std::optional<std::int32_t> BackendStore::statistic(const std::string& accountId, const std::string& name,
                                                    int version) {
    auto q = db_.prepare("SELECT value FROM statistics WHERE account_id = ?1 AND name = ?2 AND version = ?3");
    q.bindText(1, accountId).bindText(2, name).bindInteger(3, version);
    if (!q.step()) return std::nullopt;
    return static_cast<std::int32_t>(q.integer(0));
}

void BackendStore::setStatistic(const std::string& accountId, const std::string& name, int version,
                                std::int32_t value) {
    // The counter is one higher than the highest in the whole table, starting at 1, so a later
    // write always ranks behind earlier ones of equal value. Two players at 50 with counters 7 and
    // 9 are listed in that order. Writing the same value again also takes a new counter and moves
    // the player behind the others tied there, so call this only when the value has changed.
    auto q = db_.prepare(
        "INSERT OR REPLACE INTO statistics (account_id, name, version, value, reached) "
        "VALUES (?1, ?2, ?3, ?4, (SELECT COALESCE(MAX(reached), 0) + 1 FROM statistics))");
    q.bindText(1, accountId).bindText(2, name).bindInteger(3, version).bindInteger(4, value).run();
}

std::vector<LeaderboardEntry> BackendStore::leaderboard(const std::string& name, int version, int start, int count) {
    // Only fixed text is joined into the statement. The shared order ends with the account id,
    // which leaves no two rows equal, so successive pages neither repeat nor skip a row while the
    // data stays unchanged.
    auto q = db_.prepare(std::string("SELECT s.account_id, a.display_name, a.avatar_url, s.value FROM statistics s "
                                     "JOIN accounts a ON a.id = s.account_id WHERE s.name = ?1 AND s.version = ?2") +
                         boardOrder + " LIMIT ?3 OFFSET ?4");
    q.bindText(1, name).bindInteger(2, version).bindInteger(3, count).bindInteger(4, start);
    std::vector<LeaderboardEntry> out;
    while (q.step()) {
        LeaderboardEntry e;
        // The size is taken before the entry is added: with start 10, the third row finds two
        // entries in place and gets position 12.
        e.position = start + static_cast<int>(out.size());
        e.playerId = q.text(0);
        e.displayName = q.text(1);
        e.avatarUrl = q.text(2);
        e.value = static_cast<std::int32_t>(q.integer(3));
        out.push_back(std::move(e));
    }
    return out;
}

// A COUNT query yields exactly one row even when nothing matches, so an empty board gives 0
// without a check of step().
int BackendStore::entryCount(const std::string& name, int version) {
    auto q = db_.prepare("SELECT COUNT(*) FROM statistics WHERE name = ?1 AND version = ?2");
    q.bindText(1, name).bindInteger(2, version);
    q.step();
    return static_cast<int>(q.integer(0));
}

std::optional<int> BackendStore::position(const std::string& accountId, const std::string& name, int version) {
    // Without this check, an account that has no value would match nothing below, and the count of
    // 0 would look like first place.
    if (!statistic(accountId, name, version)) return std::nullopt;
    // Counts the rows that come before the account's own, which is its 0-based position. The
    // conditions repeat boardOrder term by term and must change together with it, or positions
    // here and in leaderboard() disagree. With values 90, 70 (counter 4) and 70 (counter 6), the
    // last one has two rows ahead and gets position 2.
    auto q = db_.prepare(
        "SELECT COUNT(*) FROM statistics s, statistics me "
        "WHERE me.account_id = ?1 AND me.name = ?2 AND me.version = ?3 AND s.name = ?2 AND s.version = ?3 AND "
        "(s.value > me.value OR (s.value = me.value AND (s.reached < me.reached OR "
        "(s.reached = me.reached AND s.account_id < me.account_id))))");
    q.bindText(1, accountId).bindText(2, name).bindInteger(3, version);
    q.step();
    return static_cast<int>(q.integer(0));
}

// Old seasons are included, since rows stay under their version when a new one begins. An account
// without values gives an empty map.
std::map<std::string, std::map<int, std::int32_t>> BackendStore::statisticsOf(const std::string& accountId) {
    auto q = db_.prepare("SELECT name, version, value FROM statistics WHERE account_id = ?1");
    q.bindText(1, accountId);
    std::map<std::string, std::map<int, std::int32_t>> out;
    while (q.step()) out[q.text(0)][static_cast<int>(q.integer(1))] = static_cast<std::int32_t>(q.integer(2));
    return out;
}

// As with userData, an empty list asks for everything and unknown keys are left out of the result.
TitleData BackendStore::titleData(const std::vector<std::string>& keys) {
    TitleData out;
    if (keys.empty()) {
        auto q = db_.prepare("SELECT key, value FROM title_data");
        while (q.step()) out[q.text(0)] = q.text(1);
        return out;
    }
    for (const auto& key : keys) {
        auto q = db_.prepare("SELECT key, value FROM title_data WHERE key = ?1");
        q.bindText(1, key);
        if (q.step()) out[q.text(0)] = q.text(1);
    }
    return out;
}

void BackendStore::setTitleData(const std::string& key, const std::string& value) {
    auto q = db_.prepare("INSERT OR REPLACE INTO title_data (key, value) VALUES (?1, ?2)");
    q.bindText(1, key).bindText(2, value).run();
}

std::optional<PlayerProfile> BackendStore::profile(const std::string& accountId) {
    auto q = db_.prepare("SELECT display_name, avatar_url, created_ms, last_login_ms FROM accounts WHERE id = ?1");
    q.bindText(1, accountId);
    if (!q.step()) return std::nullopt;
    // The fields are filled by position, so the SELECT's columns and the members of PlayerProfile
    // have to keep the same order.
    return PlayerProfile{accountId, q.text(0), q.text(1), fromMillis(q.integer(2)), fromMillis(q.integer(3))};
}

void BackendStore::setDisplayName(const std::string& accountId, const std::string& name) {
    auto q = db_.prepare("UPDATE accounts SET display_name = ?2 WHERE id = ?1");
    q.bindText(1, accountId).bindText(2, name).run();
}

void BackendStore::setAvatarUrl(const std::string& accountId, const std::string& url) {
    auto q = db_.prepare("UPDATE accounts SET avatar_url = ?2 WHERE id = ?1");
    q.bindText(1, accountId).bindText(2, url).run();
}

// The row id is left to SQLite, whose AUTOINCREMENT gives every new event a higher id than any
// before it.
void BackendStore::addPlayerEvent(const PlayerEvent& event) {
    auto q = db_.prepare("INSERT INTO player_events (account_id, name, body, time_ms) VALUES (?1, ?2, ?3, ?4)");
    q.bindText(1, event.playerId).bindText(2, event.name).bindText(3, event.body).bindInteger(4, toMillis(event.time));
    q.run();
}

std::vector<PlayerEvent> BackendStore::playerEvents() {
    // Sorting by id returns events in the order they were added, even where their times are equal
    // or run backwards.
    auto q = db_.prepare("SELECT account_id, name, body, time_ms FROM player_events ORDER BY id");
    std::vector<PlayerEvent> out;
    while (q.step()) out.push_back({q.text(0), q.text(1), q.text(2), fromMillis(q.integer(3))});
    return out;
}

}  // namespace platform
