/*
 * Turns game events and paid ad impressions into calls to the analytics services. Both revenue
 * reports take the same path: a null check, Firebase if it is initialized, Adjust, then a shared
 * AppMetrica helper that adds the placement name where the format calls for one. Custom events are
 * built as nested JSON in a single static buffer. PlacementName is read at the moment of
 * reporting, so it has to be set before the report is made.
 */
#include "monetization/services/AnalyticsManager.h"

#include <cctype>

#include "monetization/services/FirebaseManager.h"
#include "platform/core/Reset.h"
#include "platform/services/Adjust.h"
#include "platform/services/AppMetrica.h"
#include "platform/services/FirebaseAnalytics.h"

namespace {
std::string lowerCase(std::string text) {
    // std::tolower accepts only unsigned char values and EOF, so a negative char must be converted
    // first.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Banner with unit "abc" gives "Banner_abc".
std::string unitName(AdFormat format, std::string_view unit) { return NameOf(format) + ("_" + std::string(unit)); }

void reportToAppMetrica(double amount, AdFormat format, const std::string& network, std::string_view adUnit) {
    pl::AppMetricaAdRevenue revenue;
    revenue.adRevenue = amount;
    revenue.currency = "USD";
    revenue.adType = AnalyticsManager::GetAdType(format);
    revenue.adNetwork = network;
    revenue.adUnitId = std::string(adUnit);
    // PlacementName outlives the ad it was set for, so the other formats leave the field alone;
    // otherwise a banner would carry the placement of an earlier interstitial.
    if (AnalyticsManager::isValidPlacementName(format))
        revenue.adPlacementName = lowerCase(AnalyticsManager::PlacementName);
    pl::AppMetrica::reportAdRevenue(revenue);
}
}  // namespace

// Initialising this constant is what registers ResetToStart; nothing here reads its value.
const bool AnalyticsManager::kResetRegistered = pl::Reset::add(&AnalyticsManager::ResetToStart);

void AnalyticsManager::ResetToStart() {
    stringBuilder.clear();
    PlacementName = "none";
}

void AnalyticsManager::ReportCustomEvent(AnalyticsType type, const std::vector<std::string>& data) {
    // Stops before the event is sent, since an empty list would otherwise produce an event with
    // empty parameters.
    if (IsNullOrEmpty(data)) return;
    pl::AppMetrica::reportEvent(NameOf(type), GetJsonFromParams(data));
}

// Every item but the last opens an object and becomes its key, and the last becomes the quoted
// value. For {"a","b","c"} the loop writes {"a":{"b": and then come "c" and two closing braces.
std::string AnalyticsManager::GetJsonFromParams(const std::vector<std::string>& data) {
    stringBuilder.clear();
    // This must precede the code after the loop: back() on an empty vector is undefined, and
    // size() - 1 would wrap round to a huge brace count.
    if (data.empty()) return stringBuilder;
    for (size_t i = 0; i + 1 < data.size(); ++i) {
        stringBuilder += "{\"";
        stringBuilder += data[i];
        stringBuilder += "\":";
    }
    stringBuilder += '"';
    stringBuilder += data.back();
    stringBuilder += '"';
    // One brace for each object opened by the loop: three items close two, a single item closes
    // none.
    stringBuilder.append(data.size() - 1, '}');
    // The return value is a copy, so the next call can clear the buffer without touching it.
    return stringBuilder;
}

bool AnalyticsManager::IsNullOrEmpty(const std::vector<std::string>& value) { return value.empty(); }

void AnalyticsManager::ReportPlacementEvent(AdNetwork, AdFormat format) {
    // Until a placement has been set, an interstitial gives {"Interstitial":"none"}.
    pl::AppMetrica::reportEvent("Placements", "{\"" + std::string(NameOf(format)) + "\":\"" + PlacementName + "\"}");
}

void AnalyticsManager::ReportAdsRemoteConfig(std::string_view adsJson) {
    // The text becomes the value itself rather than a quoted string, so it has to be valid JSON
    // for the whole to be.
    pl::AppMetrica::reportEvent("Monetization", "{\"RemoteSettings\":" + std::string(adsJson) + "}");
}

void AnalyticsManager::ReportRevenue_Admob(const pl::AdValue* admobAd, AdFormat format, std::string_view adUnit) {
    if (!admobAd) return;
    // Micros are millionths, so 2500000 gives 2.5. A float keeps about seven significant digits,
    // and widening to double afterwards does not bring lost ones back.
    const double amount = static_cast<double>(static_cast<float>(admobAd->valueMicros) / 1000000.0f);
    // Before the dependency check has succeeded only the Firebase event is skipped; Adjust and
    // AppMetrica still receive the impression.
    if (FirebaseManager::hasInitialized) {
        pl::FirebaseAnalytics::logEvent("ad_impression", {{"ad_platform", std::string("Admob")},
                                                          {"ad_source", std::string("Admob_Native")},
                                                          {"ad_unit_name", unitName(format, adUnit)},
                                                          {"ad_format", "Admob_" + std::string(NameOf(format))},
                                                          {"value", amount},
                                                          {"currency", admobAd->currencyCode}});
    }
    pl::AdjustAdRevenue adjust;
    adjust.source = "admob_sdk";
    adjust.revenue = amount;
    adjust.currency = "USD";
    pl::Adjust::trackAdRevenue(adjust);
    reportToAppMetrica(amount, format, "Admob_Native", adUnit);
}

void AnalyticsManager::ReportRevenue_Applovin(const pl::MaxAdInfo* maxAd, AdFormat format) {
    if (!maxAd) return;
    // Firebase and Adjust get this prefixed name, while AppMetrica gets the bare unit identifier.
    const std::string unit = unitName(format, maxAd->adUnitIdentifier);
    if (FirebaseManager::hasInitialized) {
        pl::FirebaseAnalytics::logEvent("ad_impression", {{"ad_platform", std::string("AppLovin")},
                                                          {"ad_source", maxAd->networkName},
                                                          {"ad_unit_name", unit},
                                                          {"ad_format", "Applovin_" + std::string(NameOf(format))},
                                                          {"value", maxAd->revenue},
                                                          {"currency", std::string("USD")}});
    }
    pl::AdjustAdRevenue adjust;
    adjust.source = "applovin_max_sdk";
    adjust.revenue = maxAd->revenue;
    adjust.currency = "USD";
    adjust.adRevenueNetwork = maxAd->networkName;
    adjust.adRevenueUnit = unit;
    pl::Adjust::trackAdRevenue(adjust);
    reportToAppMetrica(maxAd->revenue, format, maxAd->networkName, maxAd->adUnitIdentifier);
}

AdTypeEnum AnalyticsManager::GetAdType(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return AdTypeEnum::Banner;
        case AdFormat::MREC: return AdTypeEnum::Mrec;
        case AdFormat::Interstitial: return AdTypeEnum::Interstitial;
        case AdFormat::Rewarded: return AdTypeEnum::Rewarded;
        case AdFormat::AppOpen: return AdTypeEnum::Other;  // AppMetrica files app-open revenue under Other
        case AdFormat::NativeAd: return AdTypeEnum::Native;
        case AdFormat::RewardedInt: return AdTypeEnum::Interstitial;
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    return AdTypeEnum::Other;
}

bool AnalyticsManager::isValidPlacementName(AdFormat format) {
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded || format == AdFormat::RewardedInt;
}
