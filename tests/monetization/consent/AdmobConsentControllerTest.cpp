/*
 * Tests how the consent controller gathers an answer from a scripted consent SDK, what it stores
 * in the preferences, and what Adjust, Firebase and MAX are then told. Most cases set a region and
 * an SDK behaviour, run the start-up's consent step until it is done, and compare stored values,
 * helper-log lines and sharing records. The outcomes covered are no consent needed, an answer in
 * time, an answer after the time limit, a silent SDK, and errors. The purpose check, request
 * parameters and privacy options form are also called directly.
 */
#include <gtest/gtest.h>

#include "ConsentFixture.h"
#include "monetization/consent/ConsentApplier.h"
#include "monetization/services/FirebaseManager.h"
#include "platform/desktop/DeviceStore.h"
#include "platform/desktop/SimScreen.h"
#include "platform/services/AppLovinMax.h"
#include "platform/services/UserMessagingPlatform.h"
#include "platform/store/Prefs.h"

namespace {

using Controller = AdmobConsentController;

class AdmobConsentControllerTest : public pltest::ConsentFixture {
protected:
    // Reads -1 for a key that was not written, which keeps "not stored" apart from a stored 0,
    // meaning refused or outside the area.
    static int stored(const char* key) { return pl::Prefs::getInt(key, -1); }
};

TEST_F(AdmobConsentControllerTest, ThePurposeCheckNeedsPurposes1To4And7And9And10) {
    struct Case {
        // An empty optional leaves the device key unwritten. That works only in the first row,
        // because later rows write the key and nothing removes it in between.
        std::optional<std::string> purposes;
        int gdprApplies;
        bool personalized;
        bool eurArea;
    };
    // Character n of the string answers purpose n. In "11110010110" positions 1 to 4, 7, 9 and 10
    // are all 1, so ads are personalized despite the zeros at 5, 6, 8 and 11. A nine-character
    // string has no position 10 and counts as refused. The area result follows gdprApplies alone,
    // as that same row shows: personalized, yet not in the area.
    const Case cases[] = {
        {std::nullopt, 0, false, false},  // nothing left by a form yet
        {"11111111111", 1, true, true},
        {"11111101111", 1, false, true},  // purpose 7 refused
        {"11110010110", 0, true, false},  // 5, 6, 8 and 11 refused change nothing
        {"0111111111", 1, false, true},
        {"1111111110", 1, false, true},  // purposes 1 and 10
        {"111111111", 1, false, true},   // nine characters
        {"", 1, false, true},
    };
    for (const Case& c : cases) {
        if (c.purposes) pl::DeviceStore::setString(pl::UserMessagingPlatform::kPurposeConsentsKey, *c.purposes);
        pl::DeviceStore::setInt(pl::UserMessagingPlatform::kGdprAppliesKey, c.gdprApplies);
        Controller::CheckPurposeConsent();
        const std::string shown = c.purposes.value_or("(none)");
        EXPECT_EQ(Controller::isPersonalized(), c.personalized) << shown;
        EXPECT_EQ(Controller::isEurArea(), c.eurArea) << shown;
    }
    // The log keeps the lines of all rows, so index 1 belongs to the second row.
    EXPECT_EQ(linesStartingWith("PurposeConsents")[1], "I/PurposeConsents = 11111111111, gdprApplies = 1");
}

TEST_F(AdmobConsentControllerTest, CompareStringWithCharsWantsTheSameLengthAndCharacters) {
    EXPECT_TRUE(Controller::CompareStringWithChars("1111111", "1111111"));
    EXPECT_FALSE(Controller::CompareStringWithChars("1111111", "1111110"));
    // Tried with the shorter string on either side, so a comparison that stops at the end of one
    // of them would be caught.
    EXPECT_FALSE(Controller::CompareStringWithChars("1111111", "111111"));
    EXPECT_FALSE(Controller::CompareStringWithChars("111111", "1111111"));
    EXPECT_TRUE(Controller::CompareStringWithChars("", ""));
}

TEST_F(AdmobConsentControllerTest, RequestParametersCarryTheUnderAgeTagAndDebugSettingsOnlyForTestAds) {
    // The first argument asks for test ads and the second sets the under-age tag. The two calls
    // use opposite values, so swapped arguments would fail both.
    const auto plain = consent->GetRequestParameters(false, true);
    EXPECT_TRUE(plain.tagForUnderAgeOfConsent);
    EXPECT_FALSE(plain.debugSettings);
    consent->TestDeviceID = "0123456789ABCDEF0123456789ABCDEF_";
    const auto debug = consent->GetRequestParameters(true, false);
    EXPECT_FALSE(debug.tagForUnderAgeOfConsent);
    ASSERT_TRUE(debug.debugSettings);
    EXPECT_TRUE(debug.debugSettings->geographyEea);
    EXPECT_EQ(debug.debugSettings->testDeviceHashedIds, std::vector<std::string>{consent->TestDeviceID});
}

TEST_F(AdmobConsentControllerTest, OutsideTheAreaAdsMayBeRequestedAtOnceAndEveryReceiverGetsGranted) {
    // The tests that read Firebase consent records set this before the consent step runs.
    FirebaseManager::hasInitialized = true;
    auto& step = startConsentStep();
    ASSERT_TRUE(runUntil([&] { return step.done; }));
    // The step can be done before its log line is written, hence one more frame before the log is
    // read.
    runFrames(1);  // the log line is written on the main thread
    EXPECT_EQ(stored(Controller::kInitializeAdsKey), 1);
    // -1 means the key was not touched. Outside the area the controller stores no refusal, and the
    // receivers below still get a grant.
    EXPECT_EQ(stored(Controller::kPersonalizedKey), -1) << "no purpose check";
    EXPECT_EQ(stored(Controller::kEurAreaKey), -1);
    EXPECT_FALSE(consent->isLoading);
    EXPECT_EQ(linesStartingWith("Consent"),
              std::vector<std::string>{"I/Consent is gathered with status : NotRequired"});
    // The order is eea, ad personalization, ad user data: not in the area, both uses granted.
    EXPECT_EQ(adjustSent(), std::vector<std::string>{"0 1 1"});
    const auto firebase = recordsOf("firebase", "consent");
    ASSERT_EQ(firebase.size(), 1u);
    EXPECT_EQ(
        firebase[0]["consent"].dump(),
        R"({"AdStorage":"Granted","AnalyticsStorage":"Granted","AdUserData":"Granted","AdPersonalization":"Granted"})");
    EXPECT_TRUE(pl::AppLovinMax::hasUserConsent());
    EXPECT_EQ(linesStartingWith("Applying").size(), 1u);
}

TEST_F(AdmobConsentControllerTest, InTheAreaTheFormIsShownAfterTheAppOpenSwitchIsOffAndItsAnswerIsChecked) {
    inEea("11111101111");
    FirebaseManager::hasInitialized = true;
    pl::Prefs::setInt(AdsManager::kFirstLaunchKey, 1);  // not the first launch: the switch is not skipped
    ads->Applovin->ShowAppOpenOnLoad = true;
    auto& step = startConsentStep();
    // Stops while the form is on screen, so the next checks see the state before any answer
    // exists.
    ASSERT_TRUE(runUntil([&] { return pl::SimScreen::hasDialog(); }));
    EXPECT_FALSE(ads->Applovin->ShowAppOpenOnLoad) << "switched off before the form shows";
    // The limit is longer once a form shows: the timeout messages in the tests below name 5
    // seconds without a form and 10 with one.
    EXPECT_DOUBLE_EQ(consent->duration, Controller::kFormSeconds);
    EXPECT_FALSE(step.done);
    ASSERT_TRUE(runUntil([&] { return step.done; }));
    runFrames(1);
    // Purpose 7 is refused in "11111101111", so personalization is stored as 0 while the area is
    // stored as 1.
    EXPECT_EQ(stored(Controller::kPersonalizedKey), 0);
    EXPECT_EQ(stored(Controller::kEurAreaKey), 1);
    EXPECT_EQ(linesStartingWith("Consent"), std::vector<std::string>{"I/Consent is gathered with status : Obtained"});
    EXPECT_EQ(adjustSent(), std::vector<std::string>{"1 0 0"});
    EXPECT_EQ(recordsOf("firebase", "consent")[0]["consent"]["AdStorage"], "Denied");
    EXPECT_FALSE(pl::AppLovinMax::hasUserConsent());
}

TEST_F(AdmobConsentControllerTest, ASilentSdkTimesOutAfterFiveRealSecondsAndStartUpGoesOn) {
    useProfile([](pl::DeviceProfile& p) {
        p.services.consent.region = pl::ConsentRegion::Eea;
        // The SDK reports neither success nor an error, so only the controller's own time limit
        // can end the wait.
        p.services.consent.update = pl::ConsentUpdate::Silent;
    });
    auto& step = startConsentStep();
    // 4.9 s and then 0.2 s more bracket the five-second limit.
    runFor(4.9f);
    EXPECT_FALSE(step.done);
    runFor(0.2f);
    EXPECT_TRUE(step.done);
    runFrames(1);
    EXPECT_EQ(linesStartingWith("Consent"),
              std::vector<std::string>{"E/Consent Timeout : Failed to get consent info within 5 seconds."});
    // Unlike the case outside the area, which leaves these keys absent, a timeout writes explicit
    // zeros.
    EXPECT_EQ(stored(Controller::kPersonalizedKey), 0);
    EXPECT_EQ(stored(Controller::kEurAreaKey), 0);
    EXPECT_EQ(stored(Controller::kInitializeAdsKey), 1);
    EXPECT_FALSE(consent->isLoading);
    // The area is sent as 0 although the device is in the EEA, because no answer arrived to say
    // so.
    EXPECT_EQ(adjustSent(), std::vector<std::string>{"0 0 0"});
}

TEST_F(AdmobConsentControllerTest, ALateFormAnswerReachesTheReceiversWhenTheFormCloses) {
    // The form stays up for 12 s, longer than the 10 s limit, so start-up goes on with a denial
    // before the user has answered.
    inEea("11111111111", 12);
    auto& step = startConsentStep();
    ASSERT_TRUE(runUntil([&] { return step.done; }, 15));
    runFrames(1);
    EXPECT_EQ(linesStartingWith("Consent"),
              std::vector<std::string>{"E/Consent Timeout : Failed to get consent info within 10 seconds."});
    EXPECT_EQ(stored(Controller::kPersonalizedKey), 0);
    EXPECT_TRUE(ConsentApplier::AnswerPending()) << "the form is still up";
    runFor(2.5f);  // the form goes
    EXPECT_EQ(stored(Controller::kPersonalizedKey), 1);
    EXPECT_EQ(stored(Controller::kEurAreaKey), 1);
    EXPECT_EQ(linesStartingWith("Consent").back(), "I/Consent is gathered with status : Obtained");
    // Two sharing records are expected: the denial at the time limit, then the real answer once
    // the form closes.
    EXPECT_EQ(adjustSent(), (std::vector<std::string>{"0 0 0", "1 1 1"})) << "the answer applied once, at the close";
    EXPECT_FALSE(ConsentApplier::AnswerPending());

    relaunch();
    inEea("11111111111", 12);
    makeAdsManager();
    auto& next = startConsentStep();
    // Two frames are far shorter than the 12 s form, so a finished step proves that nothing was
    // waited for.
    runFrames(2);
    EXPECT_TRUE(next.done) << "a gathering finished before: no waiting";
    // The answer stored before the relaunch is applied again without a new form.
    EXPECT_EQ(adjustSent().back(), "1 1 1");
}

TEST_F(AdmobConsentControllerTest, AnAnswerTheStartUpWaitedForIsAppliedOnce) {
    inEea("11111111111", 1);
    auto& step = startConsentStep();
    ASSERT_TRUE(runUntil([&] { return step.done; }, 5));
    // Leaves time for a second application, which would add an entry to the exact list checked
    // next.
    runFor(0.5f);
    EXPECT_EQ(adjustSent(), std::vector<std::string>{"1 1 1"});
    EXPECT_FALSE(ConsentApplier::AnswerPending());
}

// Consent that could not be gathered is not consent: a failure stores what the time limit stores,
// unless the SDK holds an answer from before (then the results stored with it stay).
TEST_F(AdmobConsentControllerTest, UpdateAndFormErrorsAreLoggedAndStoreDeniedUnlessAnEarlierAnswerStands) {
    struct Case {
        bool updateFails;
        bool answeredBefore;
        const char* line;
        int personalized;
    };
    // The first two rows fail at different stages, the update and the form, and both store a
    // denial. The third repeats the update failure with an earlier answer on the device and keeps
    // the stored 1s.
    for (const Case c : {Case{true, false, "E/Consent UpdateError : Network error", 0},
                         Case{false, false, "E/Consent ShowError : Form unavailable", 0},
                         Case{true, true, "E/Consent UpdateError : Network error", 1}}) {
        inEea("11111111111");
        useProfile([&](pl::DeviceProfile& p) {
            p.services.consent.update = c.updateFails ? pl::ConsentUpdate::Error : pl::ConsentUpdate::Answer;
            // The form error is set only when the update succeeds, so each row fails at a single
            // stage.
            p.services.consent.formError = c.updateFails ? "" : "Form unavailable";
        });
        pl::DeviceStore::setInt(pl::UserMessagingPlatform::kStatusKey,
                                static_cast<int>(c.answeredBefore ? pl::UmpConsentStatus::Obtained
                                                                  : pl::UmpConsentStatus::Unknown));
        // Both results start at 1, so a denial is visible as a change to 0 and a kept answer as no
        // change.
        pl::Prefs::setInt(Controller::kPersonalizedKey, 1);
        pl::Prefs::setInt(Controller::kEurAreaKey, 1);
        auto& step = startConsentStep();
        ASSERT_TRUE(runUntil([&] { return step.done; }));
        runFrames(1);
        // Lines and sharing records pile up over the rows, so the last one is the current row's.
        EXPECT_EQ(linesStartingWith("Consent").back(), c.line);
        EXPECT_EQ(stored(Controller::kPersonalizedKey), c.personalized) << c.line;
        EXPECT_EQ(stored(Controller::kEurAreaKey), c.personalized) << c.line;
        EXPECT_EQ(adjustSent().back(), c.personalized ? "1 1 1" : "0 0 0") << c.line;
        EXPECT_EQ(stored(Controller::kInitializeAdsKey), 1);
        // Removed so that each row starts without a finished gathering. Otherwise the check above
        // could pass on the value left by the row before.
        pl::Prefs::deleteKey(Controller::kInitializeAdsKey);
    }
}

TEST_F(AdmobConsentControllerTest, ThePrivacyOptionsFormChecksPurposesOrHandsBackTheBareError) {
    inEea("11111101111", 0.5);
    // The outer optional tells whether the callback ran, the inner one whether it brought an
    // error. Success is therefore an engaged outer value holding an empty inner one.
    std::optional<std::optional<std::string>> result;
    consent->ShowPrivacyOptionsForm([&](std::optional<std::string> error) { result = error; });
    ASSERT_TRUE(runUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(*result);
    EXPECT_EQ(stored(Controller::kPersonalizedKey), 0);

    useProfile([](pl::DeviceProfile& p) { p.services.consent.formError = "No form"; });
    // Without the reset the wait below would end at once on the first call's result.
    result.reset();
    consent->ShowPrivacyOptionsForm([&](std::optional<std::string> error) { result = error; });
    ASSERT_TRUE(runUntil([&] { return result.has_value(); }));
    // The caller gets the SDK's text as it is, without the "Consent ShowError" wording the
    // start-up path logs.
    EXPECT_EQ(*result, "No form");
}

}  // namespace
