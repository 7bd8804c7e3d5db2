/*
 * Builds JSON records, stamps them with service time and frame, and keeps them twice: in a bounded
 * queue in memory and as lines of a file. One mutex covers both the queue and the file write, so
 * the lines follow the queue's order.
 */
#include "platform/services/AnalyticsLog.h"

#include <cmath>
#include <cstdio>
#include <deque>
#include <mutex>

#include "platform/core/Application.h"
#include "platform/core/Reset.h"
#include "platform/core/ServiceClock.h"

namespace pl {
namespace {
std::mutex gMutex;
std::deque<Json::Value> gRecords;  // the newest kMemoryLimit
constexpr size_t kMemoryLimit = 4096;
const bool kRegistered = Reset::add([] {
    std::lock_guard lock(gMutex);
    gRecords.clear();
});
}  // namespace

Json::Value AnalyticsLog::record(std::string_view service, std::string_view kind) {
    Json::Value r = Json::Value::object();
    r["service"] = service;
    r["kind"] = kind;
    return r;
}

Json::Value AnalyticsLog::record(std::string_view service, std::string_view kind, std::string_view name) {
    Json::Value r = record(service, kind);
    r["name"] = name;
    return r;
}

void AnalyticsLog::append(const Json::Value& fields) {
    Json::Value record = fields;
    // Rounds to milliseconds: 1.23456 becomes 1235 / 1000 = 1.235.
    record["t"] = std::round(ServiceClock::now() * 1000) / 1000;
    record["frame"] = ServiceClock::frame();
    // Invalid UTF-8 is replaced here, where the default handler would throw.
    std::string line = record.dump(-1, ' ', false, Json::Value::error_handler_t::replace);
    line += '\n';
    std::lock_guard lock(gMutex);
    gRecords.push_back(std::move(record));
    if (gRecords.size() > kMemoryLimit) gRecords.pop_front();
    const auto& dir = Application::dataDirectory();
    // Without a data directory the record stays in memory only.
    if (dir.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (std::FILE* f = std::fopen((dir / kFile).c_str(), "a")) {
        std::fwrite(line.data(), 1, line.size(), f);
        std::fclose(f);
    }
}

// A copy of at most 4096 records, so callers read it without the lock.
std::vector<Json::Value> AnalyticsLog::records() {
    std::lock_guard lock(gMutex);
    return {gRecords.begin(), gRecords.end()};
}

}  // namespace pl
