#include "platform/ServiceSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

TEST(ServiceSettings, TheTitleIdIsFiveUpperCaseHexDigitsAndNeverRepeatedInTheFault) {
    const auto file = std::filesystem::temp_directory_path() / ("vorlanth-services-" + std::to_string(::getpid()) + ".json");
    struct Case {
        const char* text;
        bool valid;
    };
    for (Case c : {Case{R"({"backendTitleId": "7C3A1"})", true}, Case{R"({"backendTitleId": "7c3a1"})", false},
                   Case{R"({"backendTitleId": "7C3A"})", false}, Case{R"({"backendTitleId": "7C3A1F"})", false},
                   Case{R"({"backendTitleId": "7G3A1"})", false}, Case{R"({"backendTitleId": 71331})", false},
                   Case{R"({})", false}, Case{R"({"backendTitleId": "7C3A1", "other": 1})", false}, Case{"[", false}}) {
        SCOPED_TRACE(c.text);
        std::ofstream(file) << c.text;
        if (c.valid) {
            EXPECT_EQ(platform::ServiceSettings::load(file).backendTitleId, "7C3A1");
            continue;
        }
        try {
            platform::ServiceSettings::load(file);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(file.filename().string()), std::string::npos) << what;
            EXPECT_EQ(what.find("7c3a1"), std::string::npos) << what;
        }
    }
    std::filesystem::remove(file);
}

}  // namespace
