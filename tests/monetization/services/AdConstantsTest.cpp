/*
 * Tests the small helpers the monetization code shares: stored switches, the connectivity query,
 * toasts and the logger. Each is called directly, and its effect is read from the preferences, the
 * toast history or the helper log. Whether a toast appears depends on the headless setting, which
 * the toast tests turn off where they expect one.
 */
#include <gtest/gtest.h>

#include "MonetizationFixture.h"
#include "monetization/services/AdConstants.h"
#include "monetization/services/MobileToast.h"
#include "monetization/services/MonetizationLogger.h"
#include "platform/core/Application.h"
#include "platform/desktop/ToastRecords.h"
#include "platform/services/Toast.h"

namespace {

class AdConstantsTest : public pltest::MonetizationFixture {};

TEST_F(AdConstantsTest, UseLogsIsTheStoredOneOrTheDevelopmentEnvironment) {
    struct Case {
        int stored;  // -1: absent
        bool dev;
        bool expected;
    };
    // Only a stored 1 turns logs on by itself; 2 does not count. In the development environment
    // they are on even with a stored 0.
    const Case cases[] = {{-1, false, false}, {1, false, true}, {0, false, false},
                          {2, false, false},  {-1, true, true}, {0, true, true}};
    for (const auto& c : cases) {
        // Clears the value of the row before, so that -1 really tests an absent key.
        pl::Prefs::deleteKey("UseLogs");
        if (c.stored >= 0) pl::Prefs::setInt("UseLogs", c.stored);
        pl::Application::setDev(c.dev);
        EXPECT_EQ(AdConstants::UseLogs(), c.expected) << c.stored << " dev " << c.dev;
    }
}

TEST_F(AdConstantsTest, EnableLogsAndAcceptPolicyAreStoredAndOnDiskAtOnce) {
    pl::Application::setHeadless(false);  // an activity is current, so the toast shows
    EXPECT_FALSE(AdConstants::PolicyAccepted());
    AdConstants::EnableLogs();
    AdConstants::AcceptPolicy();
    // One toast after two calls: enabling logs announces itself, accepting the policy does not.
    ASSERT_EQ(pl::ToastRecords::history().size(), 1u);
    EXPECT_EQ(pl::ToastRecords::history()[0].message, "Logs Enabled");
    EXPECT_EQ(pl::ToastRecords::history()[0].length, pl::ToastLength::Short);
    EXPECT_TRUE(AdConstants::UseLogs());
    EXPECT_TRUE(AdConstants::PolicyAccepted());

    pl::Prefs::close();  // drops memory: what reopens was on disk
    ASSERT_TRUE(pl::Prefs::open(dataDir()));
    EXPECT_EQ(pl::Prefs::getInt("UseLogs"), 1);
    EXPECT_EQ(pl::Prefs::getInt("PrivacyPolicy"), 1);
}

TEST_F(AdConstantsTest, InternetAvailableAsksTheDeviceAtEveryCall) {
    useProfile([](pl::DeviceProfile& p) {
        p.online = false;
        // The device is offline, online from 0.5 and offline again from 1.0. The calls fall at 0,
        // 0.6 and 1.1, one in each stretch, so a remembered answer would fail.
        p.schedule = {{0.5, true}, {1.0, false}};
    });
    EXPECT_FALSE(AdConstants::InternetAvailable());
    runFor(0.6f);
    EXPECT_TRUE(AdConstants::InternetAvailable());
    runFor(0.5f);
    EXPECT_FALSE(AdConstants::InternetAvailable());
}

TEST_F(AdConstantsTest, AToastWithoutACurrentActivityShowsNothingAndRaisesNothing) {
    // The second argument asks for the long duration, as the record further down confirms.
    MobileToast::Show("Sorry, No Internet Connection!", true);
    EXPECT_TRUE(pl::ToastRecords::history().empty());
    pl::Application::setHeadless(false);
    MobileToast::Show("Sorry, No Internet Connection!", true);
    // A single entry shows that the earlier toast was dropped and not held back until an activity
    // came.
    ASSERT_EQ(pl::ToastRecords::history().size(), 1u);
    EXPECT_EQ(pl::ToastRecords::history()[0].length, pl::ToastLength::Long);
}

TEST_F(AdConstantsTest, TheLoggerPassesMessagesAsComposedWhateverUseLogsSays) {
    MonetizationLogger::Log("Applying Consent Settings.");
    MonetizationLogger::LogWarning("warn");
    // An exception gives two error lines: the message as passed, then the exception's type and its
    // own text.
    MonetizationLogger::LogException("Dispatcher : Message = bad", std::invalid_argument("bad"));
    EXPECT_EQ(helperLines(),
              (std::vector<std::string>{"I/QMMonetization: Applying Consent Settings.", "W/QMMonetization: warn",
                                        "E/QMMonetization: Dispatcher : Message = bad",
                                        "E/QMMonetization: std::invalid_argument: bad"}));
}

}  // namespace
