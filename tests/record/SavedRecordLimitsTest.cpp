// What the readers of a stored record refuse, and how they say so: nesting deeper than any record
// has (once a crash of the readable form), and container keys that hold another type than their
// field (once decoded, then refused by the encoding).
#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "_scripts/record/DataManager.h"
#include "_scripts/record/ExpandedContainer.h"
#include "_scripts/record/SavedForm.h"
#include "platform/PreferenceStore.h"

namespace recordtest {
namespace {

// 100,000 arrays in one another: the stored text of such a container is about 3 KB.
std::string deeplyNested() { return std::string(100000, '[') + std::string(100000, ']'); }

TEST(SavedRecordLimits, DeepNestingIsRefusedWhenDecodingAndEncoding) {
    encoding::SavedFormError formError;
    const std::string stored = encoding::encodeSavedForm("{\"x\":" + deeplyNested() + "}");
    // Long runs of one character pack so well that the size of a stored text says nothing about
    // its depth: under 4,000 characters here unfold to 200,000 brackets.
    EXPECT_LT(stored.size(), 4000u);
    EXPECT_FALSE(encoding::decodeSavedForm(stored, formError));
    // The prefix names the step that failed. Base64 and LZF have both succeeded by then.
    EXPECT_EQ(formError.message(), "JSON: nested deeper than 64 levels");

    struct Case {
        std::string json;
        bool expand;  // else collapse, as `record encode` does
        std::string error;
    };
    // The second row hides the brackets in a string, so the container itself is shallow and the
    // limit has to be applied again to the part's own text, which is why the message names the
    // key. When collapsing, the parts are real objects within the input, so the last row is
    // refused as the input as a whole.
    const Case cases[] = {
        {"{\"x\":" + deeplyNested() + "}", true, "the container is nested deeper than 64 levels"},
        {"{\"Tower3Data\":\"" + deeplyNested() + "\"}", true, "Tower3Data is nested deeper than 64 levels"},
        {"{\"x\":" + deeplyNested() + "}", false, "the input is nested deeper than 64 levels"},
        {"{\"Tower3Data\":{\"level\":" + deeplyNested() + "}}", false, "the input is nested deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(c.expand ? encoding::expandContainer(c.json, error) : encoding::collapseContainer(c.json, error));
        EXPECT_EQ(error, c.error);
    }
}

// Both directions must refuse the same wrong types, or a container could be expanded and edited
// but not put back.
TEST(SavedRecordLimits, AContainerKeyOfTheWrongTypeIsRefusedByName) {
    struct Case {
        const char* json;
        const char* expandError;
        const char* collapseError;
    };
    // GameManagerData differs between the directions because a stored container holds it as a
    // text, while the readable form holds it as an object and may also keep a text. Plain fields
    // have one rule for both. Nothing is converted: 1 does not count as true, nor "1.2" as a
    // number.
    const Case cases[] = {
        {R"({"GameManagerData":true})", R"(the container's "GameManagerData" must be a text)",
         "GameManagerData must be an object or a text"},
        {R"({"doneTut":"yes"})", R"(the container's "doneTut" must be true or false)",
         R"(the container's "doneTut" must be true or false)"},
        {R"({"hasV3":1,"doneTut":true})", R"(the container's "hasV3" must be true or false)",
         R"(the container's "hasV3" must be true or false)"},
        {R"({"highestVersionPlayed":"1.2"})", R"(the container's "highestVersionPlayed" must be a number)",
         R"(the container's "highestVersionPlayed" must be a number)"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(encoding::expandContainer(c.json, error)) << c.json;
        EXPECT_EQ(error, c.expandError);
        // The error still holds the text of the expansion, so this call has to replace it with its
        // own.
        EXPECT_FALSE(encoding::collapseContainer(c.json, error)) << c.json;
        EXPECT_EQ(error, c.collapseError);
    }
    std::string error;
    // The value is an array of mixed types on purpose: the type rules apply to known keys only.
    EXPECT_TRUE(encoding::expandContainer(R"({"doneTut":true,"notAField":[1,"two"]})", error))
        << "keys the container does not know are kept as they are: " << error;
}

TEST(SavedRecordLimits, ADeviceCopyNestedTooDeepIsUnreadableAndKeptAside) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("vorlanth-record-limits-" + std::to_string(::getpid()));
    // An earlier run that was aborted may have left a directory under the same process id.
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        // The inner block ends the store's life before its directory is removed.
        platform::PreferenceStore preferences(dir / "preferences.json");
        const std::string stored = encoding::encodeSavedForm("{\"doneTut\":true,\"x\":" + deeplyNested() + "}");
        preferences.setString(DataManager::kUserDataKey, stored);
        DataManager data;
        // The manager holds a plain pointer, so the store is declared first and destroyed last.
        data.preferences = &preferences;

        const DataManager::DeviceCopy copy = data.readDeviceCopy();
        EXPECT_EQ(copy.status, DataManager::DeviceCopy::Status::Unreadable);
        EXPECT_EQ(copy.reason, "JSON: nested deeper than 64 levels");
        // The stored copy says true, so a value applied before the refusal would show up here.
        EXPECT_FALSE(data.doneTut) << "nothing of the copy is read";
        // Reading the copy is enough to put it aside, unchanged. No save or load has to follow.
        EXPECT_EQ(preferences.getString(DataManager::kUnreadableUserDataKey), stored);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace recordtest
