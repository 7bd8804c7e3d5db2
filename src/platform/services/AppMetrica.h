#pragma once
// The AppMetrica SDK as the game uses it: custom events with JSON parameters, ad-revenue records and
// error reports. Any thread; desktop: records in AnalyticsLog.
#include <optional>
#include <string>
#include <string_view>

namespace pl {

enum class AppMetricaAdType { Native, Banner, Rewarded, Interstitial, Mrec, AppOpen, Other };
const char* nameOf(AppMetricaAdType type);

struct AppMetricaAdRevenue {
    double adRevenue = 0;
    std::string currency;
    std::optional<AppMetricaAdType> adType;
    std::optional<std::string> adNetwork;
    std::optional<std::string> adUnitId;
    std::optional<std::string> adPlacementName;
};

class AppMetrica {
public:
    /// `paramsJson` is sent as the event's parameter text, exactly as given.
    static void reportEvent(std::string_view name, std::string_view paramsJson);
    static void reportAdRevenue(const AppMetricaAdRevenue& revenue);
    /// `condition` groups reports; `message` says what failed.
    static void reportError(std::string_view condition, std::string_view message);
};

}  // namespace pl
