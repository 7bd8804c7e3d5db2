#pragma once
// What one session did, read from its part of the services log: the columns of sessions.csv.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/store/JsonValue.h"

namespace content {

inline constexpr std::array<const char*, 2> kLabNetworks = {"max", "admob"};  // the services log's names
inline constexpr std::array<const char*, 5> kLabFormats = {"Banner", "Mrec", "Interstitial", "Rewarded", "AppOpen"};

struct LabSessionMetrics {
    double seconds = 0;  // real seconds of the session, to its last line
    int levelsWon = 0;
    /// Paid impressions and their revenue (USD) by network and format, as kLabNetworks x kLabFormats.
    std::array<std::array<int, kLabFormats.size()>, kLabNetworks.size()> impressions{};
    std::array<std::array<double, kLabFormats.size()>, kLabNetworks.size()> revenue{};
    double adSeconds = 0;                // full-screen ads on screen
    double firstInterstitialSeconds = -1;  // -1: none in the session
    double popupSeconds = 0;             // under the no-internet popup
    int requests = 0;                    // ad loads asked of either network
    int requestsNonPersonalised = 0;
    /// Refused ad requests by reason, from the ads manager's decision lines (none where it writes none).
    std::map<std::string, int> refused;
};

/// The metrics of a session's lines (one launch's, in order).
LabSessionMetrics sessionMetrics(const std::vector<pl::Json::Value>& lines);

/// A whole run's log cut into its launches: a line {"service":"app","name":"launch"} starts the next.
std::vector<std::vector<pl::Json::Value>> splitLaunches(const std::vector<pl::Json::Value>& log);

}  // namespace content
