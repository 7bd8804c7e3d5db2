#pragma once
// Where each services-log line goes on the scenario report's timeline: its lane (from its service, kind,
// name and, for ads, its format), a short label for its mark and the tone it is drawn in.
#include <compare>
#include <string>
#include <vector>

#include "platform/json/JsonValue.h"

namespace content {

/// Lanes are drawn in group order, then by title; the groups the log has no lines for are the page's own.
enum class LaneGroup {
    Expectations,
    Launch,
    Connectivity,
    Consent,
    RemoteConfig,
    Ads,
    Gates,
    Analytics,
    Revenue,
    Other
};

struct LaneKey {
    LaneGroup group = LaneGroup::Other;
    int rank = 0;  // order inside the group (an ad network's formats)
    std::string title;
    auto operator<=>(const LaneKey&) const = default;
};

enum class Tone { Call, Event, Failure, Retry, Revenue };

struct PlacedLine {
    LaneKey lane;
    std::string label;
    Tone tone = Tone::Call;
};

/// One entry per log line, in order. A load call after a failed load on the same lane is a retry.
std::vector<PlacedLine> placeLines(const std::vector<pl::Json::Value>& log);

/// "max" -> "MAX", "appmetrica" -> "AppMetrica"; other names as they are.
std::string serviceTitle(const std::string& service);

}  // namespace content
