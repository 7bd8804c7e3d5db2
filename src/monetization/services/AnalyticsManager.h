#pragma once
// The one place that reports to the analytics services: custom events to AppMetrica as nested JSON, and
// the revenue of each paid ad impression to Firebase ("ad_impression"), Adjust and AppMetrica, in that
// order. Main thread (the JSON buffer is shared).
#include <string>
#include <string_view>
#include <vector>

#include "monetization/services/AdTypes.h"
#include "monetization/services/AnalyticsType.h"
#include "platform/services/AdRevenueData.h"

class AnalyticsManager {
public:
    AnalyticsManager() = delete;

    /// The buffer every custom event's JSON is built in.
    static inline std::string stringBuilder;
    /// The placement of the latest request to show an interstitial or rewarded ad (set by the ads manager).
    static inline std::string PlacementName = "none";

    /// AppMetrica event named after `type` with GetJsonFromParams(data) as its parameters; nothing
    /// when `data` is empty. E.g. (GameData, {"LVL_3", "Start"}) sends "GameData" {"LVL_3":"Start"}.
    static void ReportCustomEvent(AnalyticsType type, const std::vector<std::string>& data);
    /// The items as a path whose last item is the value: {"a","b","c"} gives {"a":{"b":"c"}}, {"a"} gives
    /// "a" (quoted, no braces). Items go in unescaped. Empty for no items.
    static std::string GetJsonFromParams(const std::vector<std::string>& data);
    static bool IsNullOrEmpty(const std::vector<std::string>& value);

    /// AppMetrica "Placements" {"<format>":"<PlacementName>"}; `network` does not enter the event.
    static void ReportPlacementEvent(AdNetwork network, AdFormat format);
    /// AppMetrica "Monetization" {"RemoteSettings":<adsJson>}, the text inserted unchanged.
    static void ReportAdsRemoteConfig(std::string_view adsJson);

    /// An AdMob paid event; null reports nothing. The micro-amount is divided in single precision.
    static void ReportRevenue_Admob(const pl::AdValue* admobAd, AdFormat format, std::string_view adUnit);
    /// A MAX revenue-paid event; null reports nothing.
    static void ReportRevenue_Applovin(const pl::MaxAdInfo* maxAd, AdFormat format);

    static AdTypeEnum GetAdType(AdFormat format);
    /// Interstitial, Rewarded and RewardedInt revenue records carry the placement name.
    static bool isValidPlacementName(AdFormat format);

private:
    static void ResetToStart();
    static const bool kResetRegistered;
};
