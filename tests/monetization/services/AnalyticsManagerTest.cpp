/*
 * Checks what AnalyticsManager sends to Firebase, Adjust and AppMetrica by comparing the recorded
 * calls as JSON lines. Custom events go to AppMetrica with a parameter path folded into nested
 * JSON. Ad revenue fans out to the services in a fixed order, Firebase first, then Adjust, then
 * AppMetrica, and the Firebase part depends on FirebaseManager::hasInitialized. Full-line
 * comparisons therefore pin field order and number formatting as well as values.
 */
#include <gtest/gtest.h>

#include "MonetizationFixture.h"
#include "monetization/services/AnalyticsManager.h"
#include "monetization/services/FirebaseManager.h"

namespace {

class AnalyticsManagerTest : public pltest::MonetizationFixture {};

TEST_F(AnalyticsManagerTest, ItemsBecomeANestedPathWhoseLastItemIsTheValue) {
    struct Case {
        std::vector<std::string> items;
        const char* json;
    };
    // Each item but the last becomes a key that wraps the rest: a, b, c gives {"a":{"b":"c"}}. A
    // single item has nothing to wrap it and stays a bare JSON string, and an empty list gives
    // empty text rather than {}.
    const Case cases[] = {
        {{"a", "b", "c"}, R"({"a":{"b":"c"}})"},
        {{"a"}, R"("a")"},
        {{"LVL_12", "Start"}, R"({"LVL_12":"Start"})"},
        {{"Monetization", "PersonalizedAds", "False", "NotRequired"},
         R"({"Monetization":{"PersonalizedAds":{"False":"NotRequired"}}})"},
        {{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(AnalyticsManager::GetJsonFromParams(c.items), c.json);
}

TEST_F(AnalyticsManagerTest, CustomEventsAreAppMetricaEventsWithTheParameterTextAsAString) {
    AnalyticsManager::ReportCustomEvent(AnalyticsType::GameData, {"LVL_" + std::to_string(12), "Start"});
    // An event without items leaves no record, which is why five calls end in four records.
    AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras, {});
    AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras, {"Level_Order", "Default"});
    AnalyticsManager::ReportPlacementEvent(AdNetwork::Admob, AdFormat::Interstitial);
    // The remote text is nested as JSON under RemoteSettings, not as a quoted string. The escaping
    // in the expected line comes from the whole parameter text being sent as one string.
    AnalyticsManager::ReportAdsRemoteConfig(R"({"HeelIndex1":1})");
    EXPECT_EQ(
        analyticsLines(),
        (std::vector<std::string>{
            R"({"service":"appmetrica","kind":"event","name":"GameData","params":"{\"LVL_12\":\"Start\"}"})",
            R"({"service":"appmetrica","kind":"event","name":"Extras","params":"{\"Level_Order\":\"Default\"}"})",
            R"({"service":"appmetrica","kind":"event","name":"Placements","params":"{\"Interstitial\":\"none\"}"})",
            R"({"service":"appmetrica","kind":"event","name":"Monetization","params":"{\"RemoteSettings\":{\"HeelIndex1\":1}}"})",
        }));
    EXPECT_EQ(pl::AnalyticsLog::records().size(), 4u);
}

TEST_F(AnalyticsManagerTest, AdmobRevenueGoesToFirebaseAdjustAndAppMetricaInSinglePrecision) {
    FirebaseManager::hasInitialized = true;
    // Admob amounts are in millionths: 15000 is 0.015. Held in single precision and printed as a
    // double, that becomes 0.014999999664723873, the figure expected in all three records.
    const pl::AdValue euros{15000, "EUR"};
    // No placement name has been set in this test, so the AppMetrica record carries "none".
    AnalyticsManager::ReportRevenue_Admob(&euros, AdFormat::Rewarded, "unit-7");
    EXPECT_EQ(
        analyticsLines(),
        (std::vector<std::string>{
            R"({"service":"firebase","kind":"event","name":"ad_impression","params":{"ad_platform":"Admob",)"
            R"("ad_source":"Admob_Native","ad_unit_name":"Rewarded_unit-7","ad_format":"Admob_Rewarded",)"
            R"("value":0.014999999664723873,"currency":"EUR"}})",
            R"({"service":"adjust","kind":"revenue","source":"admob_sdk","revenue":0.014999999664723873,"currency":"USD"})",
            R"({"service":"appmetrica","kind":"revenue","adRevenue":0.014999999664723873,"currency":"USD",)"
            R"("adType":"Rewarded","adNetwork":"Admob_Native","adUnitId":"unit-7","adPlacementName":"none"})",
        }));
}

TEST_F(AnalyticsManagerTest, PlacementNamesGoLowerCaseOnPlacementFormatsOnly) {
    // Mixed case on purpose: the records must hold "resetbtn".
    AnalyticsManager::PlacementName = "ResetBtn";
    const pl::AdValue usd{2000, "USD"};
    struct Case {
        AdFormat format;
        const char* adType;
        bool placement;
    };
    // The AppMetrica ad type is coarser than the format: RewardedInt is reported as Interstitial
    // and AppOpen as Other. Placement is true for the three formats whose record must have an
    // adPlacementName key; for the others the key must be absent, not empty.
    const Case cases[] = {{AdFormat::Banner, "Banner", false},
                          {AdFormat::MREC, "Mrec", false},
                          {AdFormat::Interstitial, "Interstitial", true},
                          {AdFormat::Rewarded, "Rewarded", true},
                          {AdFormat::RewardedInt, "Interstitial", true},
                          {AdFormat::AppOpen, "Other", false},
                          {AdFormat::NativeAd, "Native", false}};
    for (const auto& c : cases) AnalyticsManager::ReportRevenue_Admob(&usd, c.format, "u");
    const auto records = recordsOf("appmetrica", "revenue");
    // Asserted before the loop, since records and cases are paired by index.
    ASSERT_EQ(records.size(), std::size(cases));
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i]["adType"], cases[i].adType);
        EXPECT_EQ(records[i].contains("adPlacementName"), cases[i].placement) << cases[i].adType;
        if (cases[i].placement) {
            EXPECT_EQ(records[i]["adPlacementName"], "resetbtn");
        }
    }
    EXPECT_TRUE(recordsOf("firebase", "event").empty()) << "Firebase not started: no ad_impression";
    // Adjust gets every one of these revenues although Firebase has not started; the two do not
    // depend on each other.
    EXPECT_EQ(recordsOf("adjust", "revenue").size(), std::size(cases));
}

TEST_F(AnalyticsManagerTest, AppLovinRevenueCarriesTheNetworkAndUnit) {
    FirebaseManager::hasInitialized = true;
    // AppLovin's revenue is already in whole currency units and stays in double precision, so
    // 0.0123 reaches the services unchanged, unlike the Admob amounts.
    const pl::MaxAdInfo info{0.0123, "Mintegral", "max-open"};
    AnalyticsManager::ReportRevenue_Applovin(&info, AdFormat::AppOpen);
    // A null ad info or ad value is dropped without a record, so the three expected lines all come
    // from the first call.
    AnalyticsManager::ReportRevenue_Applovin(nullptr, AdFormat::AppOpen);
    AnalyticsManager::ReportRevenue_Admob(nullptr, AdFormat::Banner, "u");
    // Firebase and Adjust get the format joined to the unit, "AppOpen_max-open", while AppMetrica
    // gets the bare unit. AppOpen is not a placement format, so the last record has no
    // adPlacementName.
    EXPECT_EQ(
        analyticsLines(),
        (std::vector<std::string>{
            R"({"service":"firebase","kind":"event","name":"ad_impression","params":{"ad_platform":"AppLovin",)"
            R"("ad_source":"Mintegral","ad_unit_name":"AppOpen_max-open","ad_format":"Applovin_AppOpen",)"
            R"("value":0.0123,"currency":"USD"}})",
            R"({"service":"adjust","kind":"revenue","source":"applovin_max_sdk","revenue":0.0123,"currency":"USD",)"
            R"("adRevenueNetwork":"Mintegral","adRevenueUnit":"AppOpen_max-open"})",
            R"({"service":"appmetrica","kind":"revenue","adRevenue":0.0123,"currency":"USD","adType":"Other",)"
            R"("adNetwork":"Mintegral","adUnitId":"max-open"})",
        }));
}

}  // namespace
