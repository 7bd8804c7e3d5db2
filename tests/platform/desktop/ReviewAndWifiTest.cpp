/*
 * Scripts the simulated review service and Wi-Fi picker, then steps the engine's clock to see when
 * they cover the app's screen. The callbacks record names through the fixture, and the tests
 * compare those names in order.
 */
#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "platform/desktop/SimScreen.h"
#include "platform/services/ReviewService.h"
#include "platform/services/WifiPicker.h"

namespace {

using pl::ReviewService;

class ReviewAndWifiTest : public pltest::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        script([](pl::ServiceScripts& s) {
            s.review.latency = 0.1;
            s.review.coverTime = 1;
            s.wifiPicker.coverTime = 1;
        });
    }
    // Runs the clock until the answer has come, then returns the handle, or nothing if the request
    // failed. The callback fills a local variable, so it has to fire before this returns.
    std::optional<pl::ReviewFlowHandle> request() {
        std::optional<pl::ReviewFlowHandle> handle;
        ReviewService::requestReviewFlow([&](auto flow, auto error) {
            saw(flow ? "flow" : "request error: " + *error);
            handle = flow;
        });
        // Just past the scripted latency of 0.1 s.
        runFor(0.12f);
        return handle;
    }
    void launch(std::optional<pl::ReviewFlowHandle> flow) {
        ReviewService::launchReviewFlow(flow, [this](auto error) { saw(error ? "launch error" : "launched"); });
    }
};

TEST_F(ReviewAndWifiTest, AReviewFlowCoversTheAppOnceThenItsHandleIsSpent) {
    const auto flow = request();
    ASSERT_TRUE(flow);
    launch(flow);
    runFrames(2);
    EXPECT_TRUE(pl::SimScreen::covered());
    // Outlasts the cover time of 1 s set in SetUp.
    runFor(1.1f);
    EXPECT_FALSE(pl::SimScreen::covered());
    // The same handle a second time: the launch must report an error.
    launch(flow);
    runFrames(2);
    EXPECT_EQ(seenNames(), (std::vector<std::string>{"flow", "launched", "launch error"}));
    for (const auto& s : seen()) EXPECT_FALSE(s.onMainThread) << s.name;
}

TEST_F(ReviewAndWifiTest, TheReviewServiceFailsAsScripted) {
    script([](pl::ServiceScripts& s) { s.review.request = pl::FlowOutcome::Error; });
    EXPECT_FALSE(request());
    // Edits build on the fixture's profile, so the request outcome set to Error above has to be
    // put back.
    script([](pl::ServiceScripts& s) {
        s.review.request = pl::FlowOutcome::Success;
        s.review.launch = pl::FlowOutcome::Error;
    });
    launch(request());
    runFor(0.12f);
    EXPECT_FALSE(pl::SimScreen::covered());
    EXPECT_EQ(seenNames(),
              (std::vector<std::string>{"request error: The review service is unavailable.", "flow", "launch error"}));
}

TEST_F(ReviewAndWifiTest, TheWifiPickerCoversTheAppOrFailsAtOnce) {
    // The result is an error flag: false when the picker opens, true when it cannot.
    EXPECT_FALSE(pl::WifiPicker::open());
    runFrames(2);
    EXPECT_TRUE(pl::SimScreen::covered());
    runFor(1.1f);
    EXPECT_FALSE(pl::SimScreen::covered());
    EXPECT_EQ(logged("wifi"), (std::vector<std::string>{"call openPicker", "event pickerClosed"}));

    script([](pl::ServiceScripts& s) { s.wifiPicker.outcome = pl::FlowOutcome::Error; });
    EXPECT_TRUE(pl::WifiPicker::open());
    runFrames(2);
    EXPECT_FALSE(pl::SimScreen::covered());
}

}  // namespace
