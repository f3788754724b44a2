#include <gtest/gtest.h>

#include <algorithm>

#include "app/CheckData.h"
#include "app/GameApp.h"

namespace {

bool anyContains(const std::vector<std::string>& errors, const std::string& part) {
    return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(part) != std::string::npos; });
}

TEST(CheckData, ShippedDataHasNoErrors) {
    auto errors = app::findDataErrors(app::GameApp::shippedDataDir());
    for (const auto& e : errors) ADD_FAILURE() << e;
}

TEST(CheckData, EveryFaultIsReportedWithItsFile) {
    auto errors = app::findDataErrors(VORLANTH_TEST_DATA "/checkdata");
    EXPECT_TRUE(anyContains(errors, "Boot.json: object \"SceneChanger\" asks for the scene \"Nowhere\""));
    EXPECT_TRUE(anyContains(errors, "Broken.json"));
    EXPECT_TRUE(anyContains(errors, "NoSuchComponent"));
    EXPECT_TRUE(anyContains(errors, "looks.json"));   // missing files are errors too
    EXPECT_TRUE(anyContains(errors, "towers.json"));
}

}  // namespace
