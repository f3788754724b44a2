/*
 * Checks the gate that decides which addresses may be opened, the desktop opener that hands them
 * to an external program, and the page settings that are held to similar rules at load time. An
 * address first passes or fails the gate; after that, the windowless opener just records it, while
 * the desktop one starts a program and logs a warning if that goes wrong. The tests share a small
 * data folder on disk and read the results from return values, the log and thrown faults.
 */
#include "platform/services/LinkOpener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ServiceSettings.h"
#include "platform/services/XdgLinkOpener.h"
#include "tests/platform/core/CoreTestSupport.h"
#include "tests/platform/services/TempDir.h"

namespace {

using platform::NoWindowLinkOpener;

// A data folder with one shipped page, a file beside the pages and a link out of them.
struct ShippedData {
    // The order of the members matters: dir has to exist before the others use it, and writing
    // terms puts the pages folder in place before the constructor body creates the link inside it.
    TempDir dir;
    std::filesystem::path pages = dir.path / "pages";
    std::filesystem::path terms = dir.write("pages/terms.html", "<p>terms</p>");
    std::filesystem::path outside = dir.write("secret.txt", "not a page");
    ShippedData() { std::filesystem::create_symlink(outside, pages / "link.html"); }
};

TEST(LinkOpener, OnlyWebAddressesAndShippedPagesGetThrough) {
    ShippedData data;
    struct Case {
        std::string address;
        bool opens;
    };
    const std::vector<Case> cases{
        {"https://example.org/invite?x=1", true},
        {"http://example.org", true},
        {"HTTPS://example.org", true},
        {"https://" + std::string(2048 - 8, 'a'), true},
        {"https://" + std::string(2049 - 8, 'a'), false},
        {data.terms.string(), true},
        {(data.pages / ".." / "pages" / "terms.html").string(), true},
        {"", false},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"-h", false},
        {"--help https://example.org", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\na", false},
        {"https://example.org/\x7f", false},
        {"https://example.org/\xc2\xa0", false},
        {"/etc/passwd", false},
        {data.outside.string(), false},
        {(data.pages / ".." / "secret.txt").string(), false},
        {(data.pages / "link.html").string(), false},
        {(data.pages / "missing.html").string(), false},
        {data.pages.string(), false},
        {"pages/terms.html", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // A new opener and a new capture per case let the checks below expect exactly one log line
        // and at most one opened address.
        NoWindowLinkOpener opener(data.pages);
        coretest::LogCapture log;
        EXPECT_EQ(opener.open(c.address, "the test's link"), c.opens);
        // The address is recorded as it was given, so the accepted path with ".." in it comes back
        // unresolved.
        EXPECT_EQ(opener.opened(), c.opens ? std::vector<std::string>{c.address} : std::vector<std::string>{});
        ASSERT_EQ(log.lines().size(), 1u);
        if (c.opens) {
            EXPECT_EQ(log.lines()[0], "info: not opened (no window): " + c.address);
        } else {
            EXPECT_TRUE(log.lines()[0].starts_with("warning: not opened: the test's link: ")) << log.lines()[0];
            if (!c.address.empty()) {
                EXPECT_EQ(log.lines()[0].find(c.address), std::string::npos) << "the refused address stays out";
            }
        }
    }
}

TEST(LinkOpener, TheDesktopOpenerWarnsWithTheAddressWhenItsProgramCannotStartOrFails) {
    ShippedData data;
    {
        platform::XdgLinkOpener opener(data.pages, "vorlanth-no-such-program");
        coretest::LogCapture log;
        // True means that the address passed the gate, not that a browser appeared; the failed
        // start is told by the log alone, and is already there when open returns.
        EXPECT_TRUE(opener.open("https://example.org/page", "the test's link"));
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.lines()[0].starts_with("warning: could not open https://example.org/page: ")) << log.lines()[0];
    }
    {
        // The program starts but ends in failure (no browser found, say): its reaper warns.
        platform::XdgLinkOpener opener(data.pages, "false");
        coretest::LogCapture log;
        EXPECT_TRUE(opener.open("https://example.org/page", "the test's link"));
        // The exit status is known after the program has ended, some time after open returned, so
        // the test waits for the line instead of reading the log at once.
        EXPECT_EQ(log.waitFor("warning:", std::chrono::seconds(30)),
                  "warning: could not open https://example.org/page: the browser's opener ended with status 1");
    }
    platform::XdgLinkOpener opener(data.pages, "true");
    coretest::LogCapture log;
    EXPECT_TRUE(opener.open(data.terms.string(), "the test's link"));
    EXPECT_EQ(log.all(), "info: opening " + data.terms.string() + " in the browser\n");
    EXPECT_FALSE(opener.open("-h", "the test's link")) << "the gate stands before the system";
}

TEST(PageSettings, EachPageIsEmptyAWebAddressOrAShippedFileAndAFaultNamesTheSetting) {
    ShippedData data;
    struct Case {
        const char* key;
        std::string value;  // as written in the file, JSON
        std::string read;   // the setting after loading; "!" for a fault
    };
    // A relative page name is resolved to the path of the shipped file, which is the form the
    // opener accepts. Names that are missing, lead out of pages or have another scheme are
    // refused, and so is a value that is not text.
    const std::vector<Case> cases{
        {"guide", R"("")", ""},
        {"wiki", R"("https://wiki.example.org/")", "https://wiki.example.org/"},
        {"storeDesktop", R"("http://store.example.org/game")", "http://store.example.org/game"},
        {"terms", R"("pages/terms.html")", data.terms.string()},
        {"privacy", R"("pages/privacy.html")", "!"},
        {"storeAndroid", R"("pages/../secret.txt")", "!"},
        {"storeIos", R"("pages/link.html")", "!"},
        {"guide", R"("file:///etc/passwd")", "!"},
        {"wiki", R"("-h")", "!"},
        {"terms", R"("/etc/passwd")", "!"},
        {"privacy", R"("https://a b")", "!"},
        {"storeDesktop", "5", "!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        // Gives for example {"backendTitleId": "7C3A1", "wiki": "-h"}. The title id must be valid,
        // or the fault would be about it and not about the page.
        const auto file = data.dir.write("services.json", std::string(R"({"backendTitleId": "7C3A1", ")") + c.key +
                                                              "\": " + c.value + "}");
        if (c.read != "!") {
            platform::ServiceSettings settings = platform::ServiceSettings::load(file);
            EXPECT_EQ(*settings.pages.find(c.key), c.read);
            continue;
        }
        try {
            platform::ServiceSettings::load(file);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + c.key + "\""), std::string::npos) << e.what();
        }
    }
}

}  // namespace
