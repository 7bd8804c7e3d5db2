/*
 * Checks that a toast requested while the application is headless leaves no trace, and that toasts
 * requested otherwise play one after another as the fixture advances engine time.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/desktop/ToastRecords.h"
#include "platform/services/Toast.h"
#include "support/EngineFixture.h"

namespace {

class ToastTest : public pltest::EngineFixture {};

TEST_F(ToastTest, HeadlessThereIsNoActivityAndNothingIsShown) {
    pl::Toast::show("Logs Enabled", pl::ToastLength::Short);
    EXPECT_TRUE(pl::ToastRecords::history().empty());
    EXPECT_EQ(pl::ToastRecords::onScreen(), nullptr);
}

TEST_F(ToastTest, ShortLastsTwoSecondsLongThreeAndAHalfAndTheyQueue) {
    pl::Application::setHeadless(false);
    pl::Toast::show("short", pl::ToastLength::Short);
    pl::Toast::show("long", pl::ToastLength::Long);
    pl::Application::setHeadless(true);
    ASSERT_EQ(pl::ToastRecords::history().size(), 2u);
    EXPECT_EQ(pl::ToastRecords::history()[1].shownAt - pl::ToastRecords::history()[0].shownAt, 2.0);

    ASSERT_NE(pl::ToastRecords::onScreen(), nullptr);
    EXPECT_EQ(pl::ToastRecords::onScreen()->message, "short");
    // The first toast runs from 0 to 2.0 s, so 1.98 s is still inside it and 2.02 s is past it.
    // The second runs to 5.5 s: 5.42 s is inside, 5.52 s is past.
    runFor(1.98f);
    EXPECT_EQ(pl::ToastRecords::onScreen()->message, "short");
    runFor(0.04f);
    EXPECT_EQ(pl::ToastRecords::onScreen()->message, "long");
    runFor(3.4f);
    EXPECT_EQ(pl::ToastRecords::onScreen()->message, "long");
    runFor(0.1f);
    EXPECT_EQ(pl::ToastRecords::onScreen(), nullptr);
}

}  // namespace
