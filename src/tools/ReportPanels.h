#pragma once
// The scenario report's tables below the timeline: the expectations, the consent state, the remote values
// and the whole services log (each line an anchor the marks link to).
#include <string>

#include "tools/ScenarioReport.h"

namespace content {

void appendExpectationsTable(std::string& out, const ScenarioRunRecord& run);
/// Stored results, the IABTCF purposes decoded, and every line each receiver was sent.
void appendConsentPanel(std::string& out, const ScenarioRunRecord& run);
/// The fetch and activation, and each remote key's last value with where it came from.
void appendRemotePanel(std::string& out, const ScenarioRunRecord& run);
void appendLogListing(std::string& out, const ScenarioRunRecord& run);

}  // namespace content
