#pragma once
// sessions.csv: one row per player, configuration and session. Workers, shards and the merge pass rows
// as these lines, and every output is computed from the lines, so a merge equals one run byte for byte.
#include <map>
#include <string>
#include <vector>

#include "content/tools/lab/LabMetrics.h"

namespace content {

/// Where a row stands: rows sort by player, then configuration (in the lab's order), then session.
struct LabRowKey {
    int player = 0;
    int configuration = 0;
    int session = 0;
    auto operator<=>(const LabRowKey&) const = default;
};

/// A row read back: its key, phone, numeric cells by column name, and the refusal reasons.
struct LabRow {
    LabRowKey key;
    std::string configuration;
    std::string phone;
    std::map<std::string, double> values;  // a cell left empty (no interstitial) is absent
    std::map<std::string, int> refused;
};

/// The header line (no line break).
std::string labCsvHeader();
/// One row (no line break). `complete`: the bot won every level and the session ran to its end.
std::string labCsvRow(const LabRowKey& key, const std::string& configuration, const std::string& phone, bool complete,
                      const LabSessionMetrics& m);
/// A row line read back; false when it is not one this program wrote (`configurations` gives the index).
bool parseLabCsvRow(const std::string& line, const std::vector<std::string>& configurations, LabRow& out);

/// The column names with what each holds, for the README's table and the page.
struct LabColumn {
    std::string name;
    std::string meaning;
};
std::vector<LabColumn> labCsvColumns();

}  // namespace content
