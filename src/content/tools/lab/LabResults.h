#pragma once
// The lab's numbers: every metric per configuration over players (a player's sums over their sessions,
// ratios taken per player), with t-intervals, and the paired per-player differences from the baseline.
#include <map>
#include <string>
#include <vector>

#include "content/tools/lab/LabStats.h"
#include "content/tools/lab/LabTable.h"
#include "platform/store/Json.h"  // values held as members need the whole type

namespace content {

struct LabMetric {
    std::string key;    // summary.json's name
    std::string title;  // the page's
    std::string unit;
    bool headline = false;  // drawn as a distribution on the page
    std::vector<LabInterval> configurations;  // by configuration, in the lab's order
    std::vector<LabInterval> differences;     // configuration minus baseline, paired by player; [0] unused
    std::vector<std::vector<double>> values;  // per configuration: one value per player that has one
};

struct LabResults {
    pl::Json::Value description;  // labDescription()
    std::vector<std::string> configurations;
    int players = 0;
    std::vector<int> sessions;    // rows per configuration
    std::vector<int> incomplete;  // of them, sessions whose bot did not win its levels in time
    std::vector<LabMetric> metrics;
    std::vector<std::map<std::string, int>> refused;  // per configuration: refusals by reason
};

inline constexpr const char* kLabMethod =
    "Each player's value is taken over all their sessions under a configuration (sums of counts and seconds over "
    "the sessions, ratios of those sums). A configuration's mean is the mean over players with a 95% Student's "
    "t-interval (mean +- t(0.975, n-1) * sd / sqrt(n)). A difference is the mean of the per-player differences "
    "from the baseline, each player playing the same draws under both, with the same t-interval on those "
    "differences (a paired t-interval).";

/// The numbers of the rows (any order) of a lab described by `description`.
LabResults labResults(const pl::Json::Value& description, const std::vector<LabRow>& rows);

/// summary.json's content.
pl::Json::Value labSummary(const LabResults& results);

}  // namespace content
