#pragma once
// Where the desktop analytics back ends put what they would send: each record is appended as one JSON
// line to <data dir>/analytics.jsonl and kept in memory for tests and the developer overlay.
// Every record starts with "service" (appmetrica, firebase, adjust) and "kind" (event, revenue, error,
// consent, sharing). Safe from any thread.
#include <string_view>
#include <vector>

#include "platform/store/Json.h"

namespace pl {

class AnalyticsLog {
public:
    /// A record with its service and kind set, ready for the service's own fields.
    static Json::Value record(std::string_view service, std::string_view kind);
    static void append(const Json::Value& record);
    /// Everything appended since start, oldest first.
    static std::vector<Json::Value> records();

    static constexpr const char* kFile = "analytics.jsonl";
};

}  // namespace pl
