/*
 * Runs one full consent step for an EEA user and checks the text page that ConsentReport writes.
 * The page is read once before the step, when nothing has been sent, and once after it, so the
 * same lines show the change from empty to decoded values.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ConsentFixture.h"
#include "monetization/consent/ConsentReport.h"
#include "monetization/services/FirebaseManager.h"

namespace {

class ConsentReportTest : public pltest::ConsentFixture {
protected:
    static std::vector<std::string> described() {
        pl::OverlayLines lines;
        ConsentReport::Describe(lines);
        return {lines.begin(), lines.end()};
    }
    static bool has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(ConsentReportTest, TheOverlayPageShowsTheDecodedPurposesAndWhatEachReceiverWasSent) {
    auto before = described();
    EXPECT_TRUE(has(before, "IABTCF_PurposeConsents (none)"));
    EXPECT_TRUE(has(before, "Adjust: not sent"));

    inEea("11111101111", 0.5);
    FirebaseManager::hasInitialized = true;
    ads->IsForFamily = true;
    auto& step = startConsentStep();
    // Asserted, because the lines below hold only after the step has finished.
    ASSERT_TRUE(runUntil([&] { return step.done; }));
    const auto lines = described();
    // The purpose string is read by position from 1: in 11111101111 the sixth digit is 1 ("yes")
    // and the seventh is 0 ("no").
    for (const char* line :
         {"UMP_initializeAds 1, UMP_isPersonalized 0, UMP_isEurArea 1", "IABTCF_PurposeConsents 11111101111",
          "   6 yes  Use profiles to select personalised content", "   7 no   Measure advertising performance",
          "IABTCF_gdprApplies 1", "Consent status Obtained", "Consent SDK: under age true",
          "Adjust: google_dma eea 1, ad_personalization 0, ad_user_data 0", "Firebase Analytics: all four denied",
          "AppLovin MAX: user consent false"})
        EXPECT_TRUE(has(lines, line)) << line;
}

}  // namespace
