#pragma once
// The Adjust SDK as the game uses it: ad-revenue records and third-party (partner) sharing.
// Any thread; desktop: records in AnalyticsLog.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pl {

struct AdjustAdRevenue {
    std::string source;  ///< e.g. "admob_sdk", "applovin_max_sdk"
    double revenue = 0;
    std::string currency;
    std::optional<std::string> adRevenueNetwork;
    std::optional<std::string> adRevenueUnit;
};

struct AdjustThirdPartySharing {
    /// Unset leaves the overall sharing switch as it was.
    std::optional<bool> enabled;
    struct Option {
        std::string partner;
        std::string key;
        std::string value;
    };
    std::vector<Option> granularOptions;
    void addGranularOption(std::string partner, std::string key, std::string value) {
        granularOptions.push_back({std::move(partner), std::move(key), std::move(value)});
    }
};

class Adjust {
public:
    static void trackAdRevenue(const AdjustAdRevenue& revenue);
    static void trackThirdPartySharing(const AdjustThirdPartySharing& sharing);
};

}  // namespace pl
