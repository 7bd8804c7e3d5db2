/*
 * Feeds hand-written service log lines to the metrics code and checks the figures that come out,
 * so each expected number can be worked out from the times and values in the text. One test covers
 * the sums for a single session, the other the cutting of a whole run's log into launches, whose
 * parts are then fit to be passed to the same session function.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/tools/lab/LabMetrics.h"
#include "platform/store/Json.h"

namespace {

// Turns each text into a JSON value and reports the text itself if it does not parse, so a typing
// mistake in a sample line is not taken for a wrong metric.
std::vector<pl::Json::Value> lines(const std::vector<std::string>& texts) {
    std::vector<pl::Json::Value> out;
    for (const std::string& t : texts) {
        pl::Json::Value v;
        EXPECT_TRUE(pl::Json::parse(t, v)) << t;
        out.push_back(v);
    }
    return out;
}

// A session of the shapes the services log has: MAX and AdMob loads, shows and payments, the popup, the
// game's level reports, the ads manager's decision lines.
TEST(LabMetricsTest, ASessionsLinesGiveItsImpressionsRevenueAdTimePopupRequestsAndRefusals) {
    const auto m = content::sessionMetrics(lines({
        R"({"service":"max","kind":"call","name":"setHasUserConsent","value":false,"t":1.0})",
        R"({"service":"max","kind":"call","name":"loadInterstitial","format":"Interstitial","t":2.0})",
        R"({"service":"admob","kind":"call","name":"loadInterstitial","extras":{"npa":"0"},"t":2.0})",
        R"({"service":"admob","kind":"call","name":"loadBanner","extras":{"npa":"1","collapsible":"bottom"},"t":2.0})",
        R"({"service":"appmetrica","kind":"event","name":"GameData","params":"{\"LVL_0\":\"Complete\"}","t":9.0})",
        R"({"service":"max","kind":"event","name":"displayed","format":"Interstitial","t":10.0})",
        R"({"service":"max","kind":"event","name":"revenuePaid","format":"Interstitial","revenue":0.012,"t":10.0})",
        R"({"service":"max","kind":"event","name":"hidden","format":"Interstitial","t":15.5})",
        R"({"service":"ads","kind":"decision","name":"Interstitial","allowed":false,"reason":"gate closed","t":16.0})",
        R"({"service":"ads","kind":"decision","name":"Interstitial","allowed":true,"t":17.0})",
        R"({"service":"ads","kind":"decision","name":"AppOpen","outcome":"refused","t":17.5})",
        R"({"service":"appmetrica","kind":"event","name":"Extras","params":"{\"Monetization\":{\"InternetPopup\":\"Show\"}}","t":20.0})",
        R"({"service":"appmetrica","kind":"event","name":"Extras","params":"{\"Monetization\":{\"InternetPopup\":\"Hide\"}}","t":26.0})",
        R"({"service":"admob","kind":"event","name":"impressionRecorded","format":"AppOpen","t":30.0})",
        R"({"service":"admob","kind":"event","name":"paid","format":"AppOpen","valueMicros":8000,"t":30.0})",
        R"({"service":"appmetrica","kind":"event","name":"GameData","params":"{\"LVL_1\":\"Complete\"}","t":40.0})",
    }));
    // The length is the time of the last line, 40.0.
    EXPECT_EQ(m.seconds, 40.0);
    // The reports for LVL_0 and LVL_1 each carry "Complete".
    EXPECT_EQ(m.levelsWon, 2);
    EXPECT_EQ(m.impressions[0][2], 1);  // max Interstitial
    EXPECT_DOUBLE_EQ(m.revenue[0][2], 0.012);
    EXPECT_EQ(m.impressions[1][4], 1);  // admob AppOpen
    // The payment is given in millionths: 8000 / 1,000,000 = 0.008.
    EXPECT_DOUBLE_EQ(m.revenue[1][4], 0.008);
    // The interstitial is on screen from 10.0 to 15.5, which is 5.5 s. The app-open is recorded at
    // 30.0 and never hidden, so it adds 40.0 - 30.0 = 10 s.
    EXPECT_DOUBLE_EQ(m.adSeconds, 5.5 + 10.0) << "the app-open still on screen counts to the session's end";
    // Counted from the display at 10.0, not from the load requests at 2.0.
    EXPECT_DOUBLE_EQ(m.firstInterstitialSeconds, 10.0);
    // From the popup's Show at 20.0 to its Hide at 26.0.
    EXPECT_DOUBLE_EQ(m.popupSeconds, 6.0);
    // Three load calls: one from MAX and two from AdMob. The consent call is no request.
    EXPECT_EQ(m.requests, 3);
    EXPECT_EQ(m.requestsNonPersonalised, 2) << "MAX after consent was refused, AdMob's npa 1";
    // A refusal counts under its reason, or under its outcome when it has none, as for the
    // app-open line. The allowed decision at 17.0 adds nothing.
    EXPECT_EQ(m.refused, (std::map<std::string, int>{{"gate closed", 1}, {"refused", 1}}));
}

TEST(LabMetricsTest, ARunsLogIsCutIntoItsLaunchesAtEachLaunchLine) {
    const auto launches = content::splitLaunches(lines({
        R"({"service":"app","kind":"event","name":"policyAccepted","t":1.3})",
        R"({"service":"app","kind":"event","name":"launch","launch":2,"t":0.0})",
        R"({"service":"max","kind":"event","name":"displayed","format":"AppOpen","t":3.0})",
        R"({"service":"app","kind":"event","name":"launch","launch":3,"t":0.0})",
    }));
    // Lines before the first launch line form a launch of their own, so two launch lines give
    // three parts.
    ASSERT_EQ(launches.size(), 3u);
    EXPECT_EQ(launches[0].size(), 1u);
    // The launch line belongs to the part it opens: here it stands with the displayed line.
    EXPECT_EQ(launches[1].size(), 2u);
    // The last part holds nothing but its launch line; -1 means that no interstitial was shown,
    // which keeps it apart from one shown at time 0.
    EXPECT_EQ(content::sessionMetrics(launches[2]).firstInterstitialSeconds, -1);
}

}  // namespace
