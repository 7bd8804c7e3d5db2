/*
 * Checks static helpers of the application layer and the random generator without creating an
 * engine. The URL filter, the locale lookup and the device facts are asked directly, and two
 * device values are overridden and then put back. The overrides and the random sequence are
 * reached through static calls, so what one case sets can outlast it.
 */
#include "platform/core/Application.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

namespace {

TEST(ApplicationTest, OpenUrlAcceptsOnlyWebUrls) {
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://example.com/privacy", true},
        {"HTTP://example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"ftp://example.com", false},
        {"https://a.com/ x", false},
        {"https://a.com/\n--flag", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(pl::Application::isOpenableURL(c.url), c.ok) << c.url;
    // The opener itself is tried only with addresses the filter refuses, so running the tests does
    // not launch a browser.
    EXPECT_FALSE(pl::Application::openURL("file:///etc/passwd"));
    EXPECT_FALSE(pl::Application::openURL("javascript:alert(1)"));
}

TEST(ApplicationTest, LanguageNamesFromLocaleCodes) {
    EXPECT_EQ(pl::Application::languageName("de_DE.UTF-8"), "German");
    EXPECT_EQ(pl::Application::languageName("en"), "English");
    EXPECT_EQ(pl::Application::languageName("pt_BR"), "Portuguese");
    EXPECT_EQ(pl::Application::languageName("xx"), "Unknown");
}

TEST(ApplicationTest, DeviceFacts) {
    EXPECT_GT(pl::Application::systemMemoryMB(), 0);
    EXPECT_FALSE(pl::Application::version().empty());
}

TEST(ApplicationTest, TheDeviceProfilesLanguageAndMemoryWinOverTheMachines) {
    pl::Application::setDeviceLanguage("fr");
    pl::Application::setDeviceMemoryMB(2048);
    EXPECT_EQ(pl::Application::systemLanguage(), "French");
    EXPECT_EQ(pl::Application::systemMemoryMB(), 2048);
    pl::Application::setDeviceLanguage("");
    // Zero withdraws the memory override, as the check below shows; otherwise 2048 would stay in
    // force for later cases.
    pl::Application::setDeviceMemoryMB(0);
    EXPECT_NE(pl::Application::systemMemoryMB(), 2048);
}

TEST(RandomTest, RangesAndSeeding) {
    pl::Random::seed(7);
    std::vector<int> first;
    for (int i = 0; i < 200; ++i) {
        const int v = pl::Random::range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3) << "the maximum is exclusive";
        first.push_back(v);
        const float f = pl::Random::range(-1.f, 1.f);
        ASSERT_GE(f, -1.f);
        ASSERT_LE(f, 1.f);
    }
    pl::Random::seed(7);
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(pl::Random::range(0, 3), first[i]);
        // The result is dropped, but the draw must be made: integers and floats come from one
        // sequence, so leaving it out would shift the integers that follow.
        pl::Random::range(-1.f, 1.f);
    }
    EXPECT_EQ(pl::Random::range(5, 5), 5);
}

}  // namespace
