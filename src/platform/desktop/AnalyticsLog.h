#pragma once
// Where the desktop analytics back ends put what they would send: each record is appended as one JSON
// line to <data dir>/analytics.jsonl and the newest are kept in memory for tests and the developer overlay.
// Every record starts with "service" (appmetrica, firebase, adjust, remote-config, max, admob, ump, review,
// wifi, connectivity, browser; app for the player's own steps such as accepting the policy; device for what a
// scenario does to the phone, such as going offline) and "kind" (event, revenue,
// error, consent, sharing; call for a call into a simulated SDK) and ends with "t" (service-clock seconds, 3 decimals)
// and "frame", so the file is the timeline of a run. Safe from any thread.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"

namespace pl {

class AnalyticsLog {
public:
    /// A record with its service and kind set, ready for the service's own fields.
    static Json::Value record(std::string_view service, std::string_view kind);
    /// The same with its "name" set: `kind` "call" for a call into a service, "event" for a callback.
    static Json::Value record(std::string_view service, std::string_view kind, std::string_view name);
    /// Appends the record with "t" and "frame" added.
    static void append(const Json::Value& record);
    /// What was appended since start (the newest few thousand), oldest first.
    static std::vector<Json::Value> records();
    /// How many records were appended since start; it goes on counting past what memory holds.
    static std::uint64_t appendedCount();
    /// The records appended after the first `count` that memory still holds, oldest first.
    static std::vector<Json::Value> recordsSince(std::uint64_t count);

    static constexpr const char* kFile = "analytics.jsonl";
};

}  // namespace pl
