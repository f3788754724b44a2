/*
 * Serves game backend requests out of a local SQLite store, in the calling thread. A request wraps
 * its checks and store access in a work lambda and hands it to respond, which turns the result, or
 * the exception it threw, into one answer for the main-thread queue. The requests share the
 * signed-in account, which a successful sign-in sets, and a movable clock that also decides which
 * season a statistic is in. Changes of several rows run in a transaction, and input is checked
 * before anything is written. The constructor has to open the store first; if it can't, respond
 * answers with an error before any work touches the null store.
 */
#include "platform/backend/LocalBackend.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <variant>

#include <date/date.h>

#include "engine/core/Log.h"
#include "platform/Culture.h"
#include "platform/DataDirectory.h"
#include "platform/backend/TournamentCalendar.h"
#include "platform/services/RandomId.h"

namespace platform {
namespace {

namespace Code = BackendErrorCode;

// Limits of what one request may carry; a request past them is refused with InvalidParams.
constexpr std::size_t maxCredentialBytes = 4096;
constexpr std::size_t maxKeyBytes = 100;
// 1,048,576 bytes. It bounds one user data value, not the whole update, so ten full values may
// come together; the serialized event body has the same bound.
constexpr std::size_t maxValueBytes = 1 << 20;
constexpr std::size_t maxKeysPerUpdate = 10;
constexpr std::size_t maxNameBytes = 64;
// Counted in UTF-8 code points, unlike the byte limits around it.
constexpr std::size_t maxDisplayNameChars = 25;
constexpr std::size_t maxAvatarUrlBytes = 1000;
// Bounds the two leaderboard requests; readLeaderboard doesn't apply it and reads the whole
// ranking.
constexpr int maxLeaderboardCount = 100;

// Leaves the work lambda by exception, and respond turns it into an answer with this code. Being
// noreturn, it may also end a function that returns a value, as in resolveCredential.
[[noreturn]] void reject(int code, const std::string& message) { throw BackendRejection(code, message); }

// The limit is in bytes and inclusive: a key of exactly 100 bytes passes, one of 101 is refused.
void requireText(const std::string& text, std::size_t maxBytes, const char* what) {
    if (text.empty()) reject(Code::InvalidParams, std::string(what) + " is empty");
    if (text.size() > maxBytes) reject(Code::InvalidParams, std::string(what) + " is too long");
}

// The name a credential's kind is stored under next to the external id. Changing one of these
// strings would leave identities already in a database file unfound, and their players would look
// new at the next sign-in.
std::string_view kindName(SignInKind kind) {
    switch (kind) {
        case SignInKind::AndroidDeviceId: return "android";
        case SignInKind::ServerAuthCode: return "games";
        case SignInKind::AppleIdentityToken: return "apple";
        case SignInKind::CustomId: return "custom";
    }
    // Reached only by a value outside the enumerators. signIn and link call resolveCredential
    // first, which rejects such a value.
    return "custom";
}

// Numbers the months without a gap across years, so that a difference of two indexes is the count
// of months between them: December 2023 gives 2023 * 12 + 11 = 24287 and January 2024 gives 24288.
int monthIndex(BackendTime t) {
    date::year_month_day day{date::floor<date::days>(t)};
    return static_cast<int>(day.year()) * 12 + static_cast<int>(static_cast<unsigned>(day.month())) - 1;
}

// Counts the bytes that don't continue a character. UTF-8 continuation bytes have the form
// 10xxxxxx, so "é" (C3 A9) counts once.
std::size_t utf8Length(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// True for an empty name as well; writePlayerEvent refuses that beforehand with requireText.
bool isEventName(const std::string& name) {
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// The value to store after `sent` arrives. Without a stored value in the season the sent one is
// taken as it is, whatever the rule, so a negative first value stands under Max too.
std::int32_t aggregate(StatisticAggregation how, std::optional<std::int32_t> stored, std::int32_t sent) {
    if (!stored) return sent;
    switch (how) {
        case StatisticAggregation::Sum: {
            // Added in 64 bits, since overflow of a signed 32-bit sum is undefined. A stored
            // 2147483647 plus 5 then stays at 2147483647 instead of wrapping to a negative score.
            std::int64_t sum = std::int64_t{*stored} + sent;
            return static_cast<std::int32_t>(std::clamp<std::int64_t>(
                sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
        }
        case StatisticAggregation::Max: return std::max(*stored, sent);
        case StatisticAggregation::Last: return sent;
    }
    return sent;
}

// The season a statistic stands in during `month`: one new season per calendar month passed since
// the stored one, also for months nobody played in; a clock set back keeps the season it has.
BackendStore::Season seasonIn(std::optional<BackendStore::Season> stored, int month) {
    // A statistic seen for the first time starts at version 1 in the current period, however late
    // that is.
    if (!stored) return {1, month};
    // With version 3 stored for month 24287, a call in month 24290 gives version 3 + 3 = 6.
    // `month` holds whatever seasonPeriod returned, so for tournament statistics it is a
    // tournament day number.
    if (month > stored->month) return {stored->version + month - stored->month, month};
    return *stored;
}

// The first matching rule wins, so the order of the list is its priority: a broad prefix ahead of
// an exact name hides the latter. The pointer goes into `rules` and lasts only as long as that
// vector is unchanged.
const StatisticRule* ruleOf(const std::vector<StatisticRule>& rules, const std::string& statistic) {
    for (const auto& rule : rules)
        if (rule.prefix ? statistic.starts_with(rule.name) : statistic == rule.name) return &rule;
    return nullptr;
}

// The period a statistic's season is counted in at `t`: the calendar month, or the tournament day
// in force. Both only grow with the clock.
int seasonPeriod(const std::vector<StatisticRule>& rules, const std::string& statistic, BackendTime t) {
    // A statistic that no rule matches is counted in calendar months.
    const StatisticRule* rule = ruleOf(rules, statistic);
    if (rule != nullptr && rule->season == StatisticSeason::Tournament)
        return TournamentCalendar::dayNumber(std::chrono::floor<std::chrono::days>(t));
    return monthIndex(t);
}

// Creates the folder when needed. A failure is thrown, and the constructor's try block turns it
// into the unreachable state.
std::string databasePath(const std::string& directory) {
    if (directory == ":memory:") return directory;
    if (std::string error; !DataDirectory::create(directory, error)) throw std::runtime_error(error);
    return (std::filesystem::path(directory) / "backend.sqlite").string();
}

}  // namespace

LocalBackend::LocalBackend(engine::MainThreadQueue& queue, Options options)
    : queue_(queue), options_(std::move(options)) {
    // Set before the early return below, so now() has a clock to call even when the database
    // didn't open.
    setClock(options_.clock);
    try {
        store_ = std::make_unique<BackendStore>(databasePath(options_.directory));
    } catch (const std::exception& e) {
        // A server that cannot be reached: the game starts offline and keeps trying, as it would
        // against a hosted backend that is down.
        unreachable_ = e.what();
        engine::Log::error("the game backend cannot be opened in " + options_.directory + " (" + unreachable_ +
                           "): every request answers ConnectionError");
        // Leaves store_ null and the operator files unread. From here on respond relies on
        // unreachable_ being filled to keep requests off the store.
        return;
    }
    // Both operator files are read outside the try block above, so an exception from reading them
    // leaves the constructor instead of making the backend unreachable.
    if (!options_.statisticRulesFile.empty()) {
        auto fileRules = readStatisticRulesFile(options_.statisticRulesFile);
        // Appended at the end, because ruleOf takes the first match: rules given in the options
        // override those of the file.
        options_.statisticRules.insert(options_.statisticRules.end(), fileRules.begin(), fileRules.end());
    }
    if (!options_.titleDataFile.empty()) {
        auto seed = readTitleDataFile(options_.titleDataFile);
        if (auto day = seed.find(tournamentDayKey); day != seed.end()) {
            engine::Log::warning(options_.titleDataFile.string() + " names \"" + tournamentDayKey + "\" (\"" + day->second +
                                 "\"): the backend computes the tournament day from its clock, the file's value is not served");
            seed.erase(day);
        }
        // One transaction for the whole file, so its values appear together. Keys are only set,
        // not removed: one deleted from the file keeps its old value in an existing database.
        auto tx = store_->begin();
        for (const auto& [key, value] : seed) store_->setTitleData(key, value);
        tx.commit();
    }
}

// The time of day is cut off first, so the result changes at midnight UTC at the earliest.
std::string LocalBackend::tournamentDayText(BackendTime now) {
    return Culture::formatDate(std::chrono::sys_seconds(TournamentCalendar::dayInForce(std::chrono::floor<std::chrono::days>(now))));
}

// --- clock --------------------------------------------------------------------------------------

void LocalBackend::setClock(BackendTime now) {
    // The time is captured by value, so the clock stands still; advanceClock still moves it,
    // through the offset now() adds.
    setClock([now] { return now; });
}

void LocalBackend::setClock(Clock clock) {
    clock_ = clock ? std::move(clock) : Clock([] { return std::chrono::system_clock::now(); });
    // Drops earlier advanceClock calls, otherwise now() would start off the new clock by the old
    // offset.
    clockOffset_ = {};
}

// --- answering ---------------------------------------------------------------------------------

void LocalBackend::deliver(std::function<void()> answer) {
    if (holding_) {
        held_.push_back(std::move(answer));
    } else {
        queue_.post(std::move(answer));
    }
}

// A negative `count` releases everything, 0 nothing. Works whether or not holding is on, and
// returns how many answers were really posted, which may be fewer than asked for.
int LocalBackend::releaseHeldAnswers(int count) {
    int released = 0;
    while (!held_.empty() && (count < 0 || released < count)) {
        queue_.post(std::move(held_.front()));
        held_.pop_front();
        ++released;
    }
    return released;
}

// Codes line up behind those already waiting for the same call: failNext(c, 5, 2) and then
// failNext(c, 7) fail three requests with 5, 5 and 7.
void LocalBackend::failNext(BackendCall call, int code, int times) {
    for (int i = 0; i < times; ++i) injected_[call].push_back(code);
}

// Removes the code it returns, so one injected code fails one request. Other kinds of request
// don't use it up.
std::optional<int> LocalBackend::takeInjectedError(BackendCall call) {
    auto it = injected_.find(call);
    if (it == injected_.end() || it->second.empty()) return std::nullopt;
    int code = it->second.front();
    it->second.pop_front();
    return code;
}

// Runs `work` before returning, which is why the work lambdas may capture the caller's arguments
// by reference; running them later would leave those references dangling. The answer itself
// outlives the call and therefore owns its callback and result.
template <class T, class Work>
void LocalBackend::respond(BackendCall call, Work&& work, BackendSuccess<T> onSuccess, BackendErrorHandler onError) {
    // Moves onError out, so it may be called only once per request; each path below calls it at
    // most once and then ends.
    auto fail = [&](BackendError error) {
        deliver([onError = std::move(onError), error = std::move(error)] {
            if (onError) onError(error);
        });
    };
    // Comes before the unreachable check and the work: an injected failure changes nothing in the
    // store, and its code is used up even when the database isn't open.
    if (auto code = takeInjectedError(call)) {
        fail(BackendError::of(*code, "injected by a test"));
        return;
    }
    if (!unreachable_.empty()) {
        fail(BackendError::of(Code::ConnectionError, "the backend could not be opened"));
        return;
    }
    try {
        T result = work();
        deliver([onSuccess = std::move(onSuccess), result = std::move(result)] {
            if (onSuccess) onSuccess(result);
        });
    } catch (const BackendRejection& rejection) {
        fail(BackendError::of(rejection.code(), rejection.what()));
    } catch (const std::exception& e) {
        // Only unexpected exceptions are logged. A BackendRejection is an ordinary answer to a bad
        // request and is caught above.
        engine::Log::error(std::string("local backend: ") + e.what());
        fail(BackendError::of(Code::InternalServerError, e.what()));
    }
}

// Fits requests without a result onto respond, which needs a value to deliver: the work's end
// becomes a monostate that the success wrapper drops. A plain `return` inside the work, as in
// link, therefore counts as success.
template <class Work>
void LocalBackend::respondDone(BackendCall call, Work&& work, BackendDone onSuccess, BackendErrorHandler onError) {
    respond<std::monostate>(
        call,
        [&] {
            work();
            return std::monostate{};
        },
        [onSuccess = std::move(onSuccess)](const std::monostate&) {
            if (onSuccess) onSuccess();
        },
        std::move(onError));
}

// --- rules shared by the requests ---------------------------------------------------------------

void LocalBackend::requireSignedIn() const {
    if (signedIn_.empty()) reject(Code::NotAuthenticated, "no player is signed in");
}

// The sign-in check comes first, so an empty `playerId` can't turn into an empty account id.
// Callers rely on the existence check too: they dereference the target's profile without testing
// it.
std::string LocalBackend::targetAccount(const std::string& playerId) {
    requireSignedIn();
    std::string target = playerId.empty() ? signedIn_ : playerId;
    if (!store_->accountExists(target)) reject(Code::AccountNotFound, "no such player");
    return target;
}

// Turns a credential into the external id its identity is stored under. Device and custom ids are
// that id themselves, while auth codes and identity tokens have to be exchanged for the user they
// stand for. Without a credentials object the latter two are refused like unknown ones.
std::string LocalBackend::resolveCredential(SignInKind kind, const std::string& credential) {
    requireText(credential, maxCredentialBytes, "the credential");
    switch (kind) {
        case SignInKind::AndroidDeviceId:
        case SignInKind::CustomId: return credential;
        case SignInKind::ServerAuthCode: {
            auto user = options_.credentials ? options_.credentials->redeemServerAuthCode(credential) : std::nullopt;
            if (!user) reject(Code::InvalidServerAuthCode, "the server auth code is unknown or used");
            return *user;
        }
        case SignInKind::AppleIdentityToken: {
            auto user = options_.credentials ? options_.credentials->identityTokenUser(credential) : std::nullopt;
            if (!user) reject(Code::InvalidIdentityToken, "the identity token is unknown or revoked");
            return *user;
        }
    }
    reject(Code::InvalidParams, "unknown credential kind");
}

// Draws again until the id is unused. It reserves nothing, so the caller has to create the account
// before asking for another id.
std::string LocalBackend::newAccountId() {
    std::string id;
    do {
        id = randomHexId(16, HexCase::Upper);
    } while (store_->accountExists(id));
    return id;
}

// Brings the stored season up to the clock and returns its version. It may write: a mere
// leaderboard request starts a season that has come due, and records season 1 for a statistic
// nobody has sent yet.
int LocalBackend::currentSeason(const std::string& statistic) {
    auto stored = store_->season(statistic);
    BackendStore::Season season = seasonIn(stored, seasonPeriod(options_.statisticRules, statistic, now()));
    if (!stored || stored->version != season.version || stored->month != season.month)
        store_->setSeason(statistic, season);
    return season.version;
}

StatisticAggregation LocalBackend::aggregationOf(const std::string& statistic) const {
    const StatisticRule* rule = ruleOf(options_.statisticRules, statistic);
    return rule != nullptr ? rule->aggregation : StatisticAggregation::Last;
}

void LocalBackend::applyStatistics(const std::string& accountId, const std::vector<StatisticValue>& statistics) {
    if (statistics.empty()) reject(Code::InvalidParams, "no statistics");
    // All names are checked before the transaction starts, so one bad name refuses the whole list.
    for (const auto& s : statistics) requireText(s.name, maxNameBytes, "a statistic name");
    auto tx = store_->begin();
    for (const auto& s : statistics) {
        // Inside the transaction, so a season started here is committed together with the values
        // written into it.
        int version = currentSeason(s.name);
        // Read afresh for each entry, so a name that occurs twice is aggregated twice: under Sum,
        // 3 and 4 add 7.
        auto stored = store_->statistic(accountId, s.name, version);
        std::int32_t value = aggregate(aggregationOf(s.name), stored, s.value);
        // An unchanged value isn't written again. A first value is, even 0, because having a value
        // is what ranks a player on the board.
        if (!stored || *stored != value) store_->setStatistic(accountId, s.name, version, value);
    }
    tx.commit();
}

// --- requests -----------------------------------------------------------------------------------

void LocalBackend::signIn(const SignInRequest& request, BackendSuccess<SignInResult> onSuccess,
                          BackendErrorHandler onError) {
    respond<SignInResult>(
        BackendCall::SignIn,
        [&] {
            // The title is checked before the credential is resolved, so a request for the wrong
            // title doesn't redeem an auth code.
            if (request.titleId.empty()) reject(Code::InvalidTitleId, "no title id");
            if (!options_.titleId.empty() && request.titleId != options_.titleId)
                reject(Code::InvalidTitleId, "unknown title id");
            std::string external = resolveCredential(request.kind, request.credential);
            auto tx = store_->begin();
            SignInResult result;
            auto account = store_->accountForIdentity(kindName(request.kind), external);
            if (!account) {
                // Thrown before anything is written, so a refused sign-in leaves no account
                // behind.
                if (!request.createAccount) reject(Code::AccountNotFound, "no account for this credential");
                account = newAccountId();
                store_->createAccount(*account, now());
                store_->setIdentity(kindName(request.kind), external, *account);
                result.newlyCreated = true;
            }
            store_->recordLogin(*account, now());
            tx.commit();
            // Set only after the commit: if a sign-in fails earlier, the previous player stays
            // signed in.
            signedIn_ = *account;
            result.playerId = *account;
            return result;
        },
        std::move(onSuccess), std::move(onError));
}

void LocalBackend::link(const LinkRequest& request, BackendDone onSuccess, BackendErrorHandler onError) {
    respondDone(
        BackendCall::Link,
        [&] {
            requireSignedIn();
            std::string external = resolveCredential(request.kind, request.credential);
            auto kind = kindName(request.kind);
            auto tx = store_->begin();
            auto owner = store_->accountForIdentity(kind, external);
            // Linking a credential the account already has succeeds and writes nothing. An
            // unclaimed credential is an empty optional, which never equals the signed-in id.
            if (owner == signedIn_) return;
            if (owner && !request.forceLink)
                reject(Code::LinkedIdentifierAlreadyClaimed, "the credential belongs to another account");
            // Two separate conflicts: above, the credential belongs to someone else; here, this
            // account already has a different credential of the same kind. forceLink overrides
            // both.
            if (store_->identityOfAccount(signedIn_, kind) && !request.forceLink)
                reject(Code::AccountAlreadyLinked, "the account has another credential of this kind");
            store_->setIdentity(kind, external, signedIn_);
            tx.commit();
        },
        std::move(onSuccess), std::move(onError));
}

void LocalBackend::getUserData(const std::string& playerId, const std::vector<std::string>& keys,
                               BackendSuccess<UserData> onSuccess, BackendErrorHandler onError) {
    respond<UserData>(
        BackendCall::GetUserData,
        [&] {
            std::string target = targetAccount(playerId);
            for (const auto& key : keys) requireText(key, maxKeyBytes, "a key");
            // The last argument limits the answer to public keys. It compares the resolved id, so
            // players who pass their own id explicitly still see their private data.
            return store_->userData(target, keys, target != signedIn_);
        },
        std::move(onSuccess), std::move(onError));
}

void LocalBackend::updateUserData(const std::map<std::string, std::string>& values, UserDataPermission permission,
                                  BackendDone onSuccess, BackendErrorHandler onError) {
    respondDone(
        BackendCall::UpdateUserData,
        [&] {
            requireSignedIn();
            if (values.empty()) reject(Code::InvalidParams, "no values");
            // The whole map is checked before the transaction, so one bad key or value stores none
            // of them. An empty value is accepted; an empty key isn't.
            if (values.size() > maxKeysPerUpdate) reject(Code::InvalidParams, "too many keys in one update");
            for (const auto& [key, value] : values) {
                requireText(key, maxKeyBytes, "a key");
                if (value.size() > maxValueBytes) reject(Code::InvalidParams, "a value is too long");
            }
            auto tx = store_->begin();
            for (const auto& [key, value] : values) store_->setUserData(signedIn_, key, value, permission, now());
            tx.commit();
        },
        std::move(onSuccess), std::move(onError));
}

void LocalBackend::updateStatistics(const std::vector<StatisticValue>& statistics, BackendDone onSuccess,
                                    BackendErrorHandler onError) {
    // Recorded here and not in the work, which doesn't run when an error is injected or the
    // database is unreachable.
    lastStatisticsUpdate_ = statistics;
    ++statisticsUpdateCount_;
    respondDone(
        BackendCall::UpdateStatistics,
        [&] {
            requireSignedIn();
            applyStatistics(signedIn_, statistics);
        },
        std::move(onSuccess), std::move(onError));
}

void LocalBackend::getLeaderboard(const std::string& statistic, int startPosition, int maxCount,
                                  BackendSuccess<LeaderboardResult> onSuccess, BackendErrorHandler onError) {
    respond<LeaderboardResult>(
        BackendCall::GetLeaderboard,
        [&] {
            requireSignedIn();
            requireText(statistic, maxNameBytes, "the statistic name");
            if (startPosition < 0) reject(Code::InvalidParams, "negative start position");
            if (maxCount < 1 || maxCount > maxLeaderboardCount) reject(Code::InvalidParams, "count out of range");
            LeaderboardResult result;
            // Settled before the entries are read, so that right after a period change the board
            // is that of the new season and not the last one.
            result.version = currentSeason(statistic);
            result.entries = store_->leaderboard(statistic, result.version, startPosition, maxCount);
            return result;
        },
        std::move(onSuccess), std::move(onError));
}

void LocalBackend::getLeaderboardAroundPlayer(const std::string& playerId, const std::string& statistic,
                                              int maxCount, BackendSuccess<LeaderboardResult> onSuccess,
                                              BackendErrorHandler onError) {
    respond<LeaderboardResult>(
        BackendCall::GetLeaderboardAroundPlayer,
        [&] {
            std::string target = targetAccount(playerId);
            requireText(statistic, maxNameBytes, "the statistic name");
            if (maxCount < 1 || maxCount > maxLeaderboardCount) reject(Code::InvalidParams, "count out of range");
            LeaderboardResult result;
            result.version = currentSeason(statistic);
            int ranked = store_->entryCount(statistic, result.version);
            // Empty when the player has no value in this season, even with one in an earlier
            // season.
            auto position = store_->position(target, statistic, result.version);
            // A player without a value yet stands behind everyone, with 0.
            int playerPosition = position.value_or(ranked);
            // Counts the row appended below for an unranked player, so that the window leaves room
            // for it.
            int total = ranked + (position ? 0 : 1);
            // Centres the window and then pushes it back inside the board. With 10 ranked and
            // maxCount 5, position 7 gives 7 - 2 = 5, so places 5 to 9. An unranked player stands
            // at 10 of 11: 10 - 2 = 8 is cut to 11 - 5 = 6, which reads places 6 to 9 and leaves
            // the fifth entry for the player.
            int start = std::clamp(playerPosition - (maxCount - 1) / 2, 0, std::max(0, total - maxCount));
            result.entries = store_->leaderboard(statistic, result.version, start, maxCount);
            if (!position) {
                auto profile = store_->profile(target);
                result.entries.push_back({playerPosition, target, profile->displayName, profile->avatarUrl, 0});
            }
            return result;
        },
        std::move(onSuccess), std::move(onError));
}

void LocalBackend::getTitleData(const std::vector<std::string>& keys, BackendSuccess<TitleData> onSuccess,
                                BackendErrorHandler onError) {
    respond<TitleData>(
        BackendCall::GetTitleData,
        [&] {
            requireSignedIn();
            // Holds what the constructor took from the title data file and what setTitleData
            // changed since; the tournament day is laid over it.
            TitleData data = store_->titleData(keys);
            // Also over a value an older title-data file left in the table.
            if (keys.empty() || std::find(keys.begin(), keys.end(), tournamentDayKey) != keys.end())
                data[tournamentDayKey] = tournamentDayText(now());
            return data;
        },
        std::move(onSuccess), std::move(onError));
}

void LocalBackend::getServerTime(BackendSuccess<BackendTime> onSuccess, BackendErrorHandler onError) {
    respond<BackendTime>(
        BackendCall::GetServerTime,
        [&] {
            requireSignedIn();
            // The backend's own clock, including any offset, so the game sees the same time that
            // seasons are counted by.
            return now();
        },
        std::move(onSuccess), std::move(onError));
}

void LocalBackend::writePlayerEvent(const std::string& name, const nlohmann::json& body, BackendDone onSuccess,
                                    BackendErrorHandler onError) {
    respondDone(
        BackendCall::WritePlayerEvent,
        [&] {
            requireSignedIn();
            requireText(name, maxNameBytes, "the event name");
            if (!isEventName(name)) reject(Code::InvalidParams, "the event name may hold only letters, digits and _");
            if (!body.is_null() && !body.is_object()) reject(Code::InvalidParams, "the event body is not an object");
            // A null body is stored as an empty object. dump throws on strings that aren't valid
            // UTF-8, which respond answers as InternalServerError.
            std::string text = body.is_null() ? "{}" : body.dump();
            if (text.size() > maxValueBytes) reject(Code::InvalidParams, "the event body is too long");
            store_->addPlayerEvent({signedIn_, name, text, now()});
        },
        std::move(onSuccess), std::move(onError));
}

void LocalBackend::updateDisplayName(const std::string& displayName, BackendSuccess<std::string> onSuccess,
                                     BackendErrorHandler onError) {
    respond<std::string>(
        BackendCall::UpdateDisplayName,
        [&] {
            requireSignedIn();
            // A cheap bound in bytes first, as a UTF-8 character takes at most four: 25 emoji of
            // four bytes make 100 and pass. 26 plain letters pass here as well and are refused by
            // the character count that follows.
            requireText(displayName, maxDisplayNameChars * 4, "the display name");
            if (utf8Length(displayName) > maxDisplayNameChars) reject(Code::InvalidParams, "the display name is too long");
            // The cast matters where char is signed: bytes of non-ASCII characters would be
            // negative there, fall below 0x20 and be taken for control characters.
            if (std::any_of(displayName.begin(), displayName.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
                reject(Code::InvalidParams, "the display name holds control characters");
            store_->setDisplayName(signedIn_, displayName);
            return displayName;
        },
        std::move(onSuccess), std::move(onError));
}

void LocalBackend::updateAvatarUrl(const std::string& avatarUrl, BackendDone onSuccess, BackendErrorHandler onError) {
    respondDone(
        BackendCall::UpdateAvatarUrl,
        [&] {
            requireSignedIn();
            // No check for empty text, so an empty URL is accepted and stored, unlike an empty
            // display name.
            if (avatarUrl.size() > maxAvatarUrlBytes) reject(Code::InvalidParams, "the avatar URL is too long");
            store_->setAvatarUrl(signedIn_, avatarUrl);
        },
        std::move(onSuccess), std::move(onError));
}

void LocalBackend::getPlayerProfile(const std::string& playerId, BackendSuccess<PlayerProfile> onSuccess,
                                    BackendErrorHandler onError) {
    // The profile can be dereferenced because targetAccount has already refused an account that
    // doesn't exist.
    respond<PlayerProfile>(
        BackendCall::GetPlayerProfile, [&] { return *store_->profile(targetAccount(playerId)); }, std::move(onSuccess),
        std::move(onError));
}

std::optional<LeaderboardResult> LocalBackend::readLeaderboard(const std::filesystem::path& directory,
                                                              const std::string& statistic, BackendTime at,
                                                              const std::vector<StatisticRule>& rules,
                                                              std::string& error) {
    const std::filesystem::path file = directory / "backend.sqlite";
    std::error_code ec;
    // Checked before a store is constructed on the path. With the error code overload a path that
    // can't be examined counts as missing instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "no game backend in " + directory.string() + " (" + file.filename().string() + " is missing)";
        return std::nullopt;
    }
    try {
        BackendStore store(file.string());
        LeaderboardResult result;
        // Calls seasonIn directly and not currentSeason, which would store a season that has come
        // due. A statistic without a stored season is read as version 1.
        result.version = seasonIn(store.season(statistic), seasonPeriod(rules, statistic, at)).version;
        result.entries = store.leaderboard(statistic, result.version, 0, std::numeric_limits<int>::max());
        return result;
    } catch (const std::exception& e) {
        error = "the game backend in " + directory.string() + " cannot be read (" + e.what() + ")";
        return std::nullopt;
    }
}

// --- test controls ------------------------------------------------------------------------------

std::map<std::string, std::int32_t> LocalBackend::seasonValues(const std::string& accountId) {
    std::map<std::string, std::int32_t> out;
    for (const auto& [name, seasons] : store_->statisticsOf(accountId)) {
        // Works out the season without storing it. A statistic whose values all belong to earlier
        // seasons is left out, not reported as 0.
        auto it = seasons.find(seasonIn(store_->season(name), seasonPeriod(options_.statisticRules, name, now())).version);
        if (it != seasons.end()) out[name] = it->second;
    }
    return out;
}

// Doesn't go through respond: it needs no sign-in, applies none of updateDisplayName's checks, and
// lets a rejection reach the caller as an exception.
std::string LocalBackend::addPlayer(const std::string& displayName, const std::vector<StatisticValue>& statistics) {
    std::string id = newAccountId();
    store_->createAccount(id, now());
    store_->setDisplayName(id, displayName);
    // applyStatistics rejects an empty list, so a player without statistics has to skip it.
    if (!statistics.empty()) applyStatistics(id, statistics);
    return id;
}

}  // namespace platform
