/*
 * Checks a store that keeps named secrets in one JSON file: values outlive the store object, the
 * file stays readable and writable by its owner alone, and the secret text stays out of the log.
 * The fixture supplies a temporary directory and a log capture. Some tests write the file by hand
 * first, to put the store in front of a wide mode or broken text.
 */
#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/SecureStore.h"
#include "tests/platform/core/CoreTestSupport.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using platform::SecureStore;

constexpr auto kUserOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
const std::string kToken = "eyJhbGciOi.secret-token-value.sig";

// Masks down to the read, write and execute bits, so a set-id or sticky bit cannot upset a
// comparison with kUserOnly.
std::filesystem::perms modeOf(const std::filesystem::path& file) {
    return std::filesystem::status(file).permissions() & std::filesystem::perms::all;
}

class SecureStoreTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return dir / "secure.json"; }
    coretest::TempDirectory dir;
    coretest::LogCapture log;
};

TEST_F(SecureStoreTest, SecretsSurviveARestartInAFileOnlyTheUserReads) {
    mode_t previousMask = ::umask(0);  // even a permissive umask must not widen the file
    {
        SecureStore store(file());
        EXPECT_EQ(store.get("AppleWebToken"), std::nullopt);
        ASSERT_TRUE(store.set("AppleWebToken", kToken));
        ASSERT_TRUE(store.set("other", "x"));
        ASSERT_TRUE(store.remove("other"));
    }
    ::umask(previousMask);
    EXPECT_EQ(modeOf(file()), kUserOnly);
    SecureStore store(file());
    EXPECT_EQ(store.get("AppleWebToken"), kToken);
    EXPECT_EQ(store.get("other"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(dir / "secure.json.bak")) << "no second copy of the secret";
}

TEST_F(SecureStoreTest, AFileReadableByOthersIsNarrowed) {
    coretest::writeFile(file(), "{\"AppleWebToken\":\"" + kToken + "\"}");
    std::filesystem::permissions(file(), kUserOnly | std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    SecureStore store(file());
    EXPECT_EQ(store.get("AppleWebToken"), kToken);
    EXPECT_EQ(modeOf(file()), kUserOnly);
    EXPECT_THAT(log.all(), HasSubstr("readable by the user only"));
}

TEST_F(SecureStoreTest, NoValueEverReachesTheLog) {
    // The last string lacks its closing quote and brace, so the text does not parse, and the
    // complete first entry is not salvaged either.
    coretest::writeFile(file(), "{\"AppleWebToken\":\"" + kToken + "\", \"n\": 5, \"broken\": \"" + kToken);
    {
        SecureStore corrupt(file());  // kept aside, with the secret in it, but not logged
        EXPECT_EQ(corrupt.get("AppleWebToken"), std::nullopt);
    }
    auto aside = coretest::filesStartingWith(dir.path(), "secure.json.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    // Holds when no bit lies outside owner read and write: 0600 and 0400 pass, while 0644 masks to
    // 0600 and differs.
    EXPECT_EQ(modeOf(aside[0]), modeOf(aside[0]) & kUserOnly);

    SecureStore store(file());
    ASSERT_TRUE(store.set("AppleWebToken", kToken));
    EXPECT_FALSE(store.set("AppleWebToken", kToken + "\xff")) << "malformed UTF-8 would come back changed";
    EXPECT_EQ(store.get("AppleWebToken"), kToken);

    // A regular file stands where the path needs a folder, so the write fails whatever rights the
    // test runs with.
    coretest::writeFile(dir / "blocker", "");
    SecureStore unwritable(dir / "blocker" / "secure.json");
    EXPECT_FALSE(unwritable.set("AppleWebToken", kToken));
    EXPECT_EQ(unwritable.get("AppleWebToken"), std::nullopt);

    // An empty log would satisfy the next check without proving a thing.
    EXPECT_FALSE(log.lines().empty());
    EXPECT_THAT(log.all(), Not(HasSubstr("secret-token-value")));
}

}  // namespace
