#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/services/Toast.h"
#include "support/EngineFixture.h"

namespace {

class ToastTest : public pltest::EngineFixture {};

TEST_F(ToastTest, HeadlessThereIsNoActivityAndNothingIsShown) {
    pl::Toast::show("Logs Enabled", pl::ToastLength::Short);
    EXPECT_TRUE(pl::Toast::history().empty());
    EXPECT_EQ(pl::Toast::onScreen(), nullptr);
}

TEST_F(ToastTest, ShortLastsTwoSecondsLongThreeAndAHalfAndTheyQueue) {
    pl::Application::setHeadless(false);
    pl::Toast::show("short", pl::ToastLength::Short);
    pl::Toast::show("long", pl::ToastLength::Long);
    pl::Application::setHeadless(true);
    ASSERT_EQ(pl::Toast::history().size(), 2u);
    EXPECT_EQ(pl::Toast::history()[1].shownAt - pl::Toast::history()[0].shownAt, 2.0);

    ASSERT_NE(pl::Toast::onScreen(), nullptr);
    EXPECT_EQ(pl::Toast::onScreen()->message, "short");
    runFor(1.98f);
    EXPECT_EQ(pl::Toast::onScreen()->message, "short");
    runFor(0.04f);
    EXPECT_EQ(pl::Toast::onScreen()->message, "long");
    runFor(3.4f);
    EXPECT_EQ(pl::Toast::onScreen()->message, "long");
    runFor(0.1f);
    EXPECT_EQ(pl::Toast::onScreen(), nullptr);
}

}  // namespace
