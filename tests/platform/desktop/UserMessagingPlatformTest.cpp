/*
 * Drives the consent flow against a simulated service whose region, delays, answers and failures
 * come from a script. A test scripts the service, requests an update, lets engine time pass so the
 * callback can arrive, and then shows a form if one is needed. Callbacks append short names to the
 * fixture's log, so the tests check both the stored consent and the exact sequence of answers. The
 * update comes first because the status reads Unknown until one has succeeded.
 */
#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "platform/desktop/SimScreen.h"
#include "platform/services/UserMessagingPlatform.h"

namespace {

using pl::UmpConsentStatus;
using Ump = pl::UserMessagingPlatform;

class UserMessagingPlatformTest : public pltest::SdkFixture {
protected:
    // The region is scripted only after the base set-up, and each test then starts as an EEA user;
    // tests about other regions override this.
    void SetUp() override {
        SdkFixture::SetUp();
        inEea();
    }
    // The two delays set the waits used below: 0.1 s for an update and 0.5 s on the form.
    void inEea(const std::string& purposes = "11111101111") {
        script([&](pl::ServiceScripts& s) {
            s.consent.region = pl::ConsentRegion::Eea;
            s.consent.updateLatency = 0.1;
            s.consent.timeOnForm = 0.5;
            s.consent.purposeConsents = purposes;
        });
    }
    void update(pl::UmpRequestParameters parameters = {}) {
        Ump::requestConsentInfoUpdate(std::move(parameters), [this](std::optional<pl::UmpError> e) {
            saw(e ? "update error: " + e->message : "updated");
        });
        // 0.12 s outlasts the scripted 0.1 s, so an answering or failing update has reported
        // before this returns.
        runFor(0.12f);
    }
    // The default 0.6 s outlasts the 0.5 s spent on the form. Tests that pass 0.05 s expect the
    // callback without that wait.
    void showFormIfRequired(float seconds = 0.6f) {
        Ump::loadAndShowConsentFormIfRequired(
            [this](std::optional<pl::UmpError> e) { saw(e ? "dismissed with: " + e->message : "dismissed"); });
        runFor(seconds);
    }
};

TEST_F(UserMessagingPlatformTest, OutsideTheEeaAdsMayBeRequestedWithoutAForm) {
    script([](pl::ServiceScripts& s) { s.consent.region = pl::ConsentRegion::Other; });
    EXPECT_EQ(Ump::consentStatus(), UmpConsentStatus::Unknown) << "a fresh data dir is unanswered";
    update();
    EXPECT_EQ(Ump::consentStatus(), UmpConsentStatus::NotRequired);
    EXPECT_TRUE(Ump::canRequestAds());
    EXPECT_FALSE(Ump::privacyOptionsRequired());
    showFormIfRequired(0.05f);
    EXPECT_EQ(seenNames(), (std::vector<std::string>{"updated", "dismissed"}));
    EXPECT_FALSE(Ump::purposeConsents());
}

TEST_F(UserMessagingPlatformTest, TheFormWritesTheScriptedIabValuesAndTheNextLaunchIsNotAsked) {
    update();
    EXPECT_EQ(Ump::consentStatus(), UmpConsentStatus::Required);
    EXPECT_FALSE(Ump::canRequestAds());
    EXPECT_TRUE(Ump::privacyOptionsRequired());
    Ump::loadAndShowConsentFormIfRequired([this](std::optional<pl::UmpError>) { saw("dismissed"); });
    // Two frames bring the dialog up but end well before the form is answered, so it can be
    // observed while open.
    runFrames(2);
    EXPECT_TRUE(pl::SimScreen::hasDialog());
    EXPECT_FALSE(pl::SimScreen::covered()) << "a form is a dialog: the game goes on";
    runFor(0.6f);
    EXPECT_EQ(Ump::purposeConsents(), "11111101111");
    EXPECT_EQ(Ump::gdprApplies(), 1);
    EXPECT_EQ(Ump::consentStatus(), UmpConsentStatus::Obtained);
    ASSERT_EQ(seen().size(), 2u);
    EXPECT_FALSE(seen()[1].onMainThread);
    EXPECT_EQ(records("ump", "formDismissed")[0]["error"].dump(), "null");

    // The service script is set again after the restart, while the consent has to come from the
    // saved data.
    startEngine();  // the next launch on the same data
    inEea();
    clearSeen();
    update();
    EXPECT_EQ(Ump::consentStatus(), UmpConsentStatus::Obtained);
    EXPECT_TRUE(Ump::canRequestAds());
    showFormIfRequired(0.05f);
    EXPECT_FALSE(pl::SimScreen::hasDialog());
    EXPECT_EQ(seenNames(), (std::vector<std::string>{"updated", "dismissed"}));
}

TEST_F(UserMessagingPlatformTest, DebugGeographyCountsOnlyWhenTheDeviceHashIsATestDevice) {
    struct Case {
        std::vector<std::string> hashes;
        UmpConsentStatus status;
    };
    const Case cases[] = {{{"TEST-DEVICE-HASH"}, UmpConsentStatus::Required},
                          {{"another-device"}, UmpConsentStatus::NotRequired}};
    // The real region needs no consent, so Required can only come from the debug geography.
    script([](pl::ServiceScripts& s) { s.consent.region = pl::ConsentRegion::Other; });
    for (const auto& c : cases) {
        update({false, pl::UmpDebugSettings{true, c.hashes}});
        EXPECT_EQ(Ump::consentStatus(), c.status) << c.hashes[0];
    }
}

TEST_F(UserMessagingPlatformTest, UpdateAndFormErrorsAreReportedAndSilenceNeverAnswers) {
    script([](pl::ServiceScripts& s) {
        s.consent.update = pl::ConsentUpdate::Error;
        s.consent.updateError = "Request timed out";
    });
    update();
    EXPECT_EQ(Ump::consentStatus(), UmpConsentStatus::Unknown);
    script([](pl::ServiceScripts& s) { s.consent.update = pl::ConsentUpdate::Silent; });
    update();
    // With the earlier update this makes over 5 s of silence, and the log checked at the end holds
    // no entry for it.
    runFor(5);
    script([](pl::ServiceScripts& s) {
        s.consent.update = pl::ConsentUpdate::Answer;
        s.consent.formError = "Form unavailable";
    });
    update();
    showFormIfRequired(0.05f);
    EXPECT_EQ(seenNames(), (std::vector<std::string>{"update error: Request timed out", "updated",
                                                     "dismissed with: Form unavailable"}));
    EXPECT_FALSE(Ump::purposeConsents());
}

TEST_F(UserMessagingPlatformTest, ThePrivacyOptionsFormWritesTheNewChoices) {
    update();
    showFormIfRequired();
    // This changes only what the next form will answer; the seventh digit goes from 0 to 1.
    inEea("11111111111");
    Ump::showPrivacyOptionsForm([this](std::optional<pl::UmpError> e) { saw(e ? "error" : "options dismissed"); });
    runFor(0.6f);
    EXPECT_EQ(seenNames().back(), "options dismissed");
    EXPECT_EQ(Ump::purposeConsents(), "11111111111");
}

}  // namespace
