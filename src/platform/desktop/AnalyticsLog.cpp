/*
 * Stamps each record with time and frame, then keeps it in memory and appends it to the log file.
 * One mutex covers the memory, the counter and the file write, so lines on disk have the same
 * order as the records in memory.
 */
#include "platform/desktop/AnalyticsLog.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <mutex>

#include "platform/core/Application.h"
#include "platform/core/Reset.h"
#include "platform/core/ServiceClock.h"
#include "platform/store/LostWrites.h"
#include "platform/store/OwnerOnlyFile.h"

namespace pl {
namespace {
std::mutex gLogMutex;
std::deque<Json::Value> gRecords;  // the newest kMemoryLimit
std::uint64_t gAppended = 0;
constexpr size_t kMemoryLimit = 4096;
const bool kAnalyticsLogReset = Reset::add([] {
    std::lock_guard lock(gLogMutex);
    gRecords.clear();
    gAppended = 0;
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
    record["t"] = std::round(ServiceClock::now() * 1000) / 1000;
    record["frame"] = ServiceClock::frame();
    // Invalid UTF-8 in a field is replaced, where the default handler would throw.
    std::string line = record.dump(-1, ' ', false, Json::Value::error_handler_t::replace);
    line += '\n';
    std::lock_guard lock(gLogMutex);
    gRecords.push_back(std::move(record));
    ++gAppended;
    if (gRecords.size() > kMemoryLimit) gRecords.pop_front();
    const auto& dir = Application::dataDirectory();
    // Without a data directory the records live in memory only.
    if (dir.empty()) return;
    std::string error = createOwnerOnlyDirectories(dir);
    if (error.empty()) error = appendWholeLine(dir / kFile, line);
    // Said once, not once per record while the disk stays full.
    if (!error.empty()) LostWrites::report(dir / kFile, "services log not written: " + error);
}

std::vector<Json::Value> AnalyticsLog::records() {
    std::lock_guard lock(gLogMutex);
    return {gRecords.begin(), gRecords.end()};
}

std::uint64_t AnalyticsLog::appendedCount() {
    std::lock_guard lock(gLogMutex);
    return gAppended;
}

std::vector<Json::Value> AnalyticsLog::recordsSince(std::uint64_t count) {
    std::lock_guard lock(gLogMutex);
    // Number of records already dropped from memory. With 5000 appended and 4096 held it is 904:
    // count 1000 skips 96 and returns 4000, count 500 returns all 4096, and count 6000 returns
    // none. Comparing before subtracting avoids unsigned wraparound.
    const std::uint64_t firstHeld = gAppended - gRecords.size();
    const auto skip = static_cast<std::ptrdiff_t>(
        count > firstHeld ? std::min<std::uint64_t>(count - firstHeld, gRecords.size()) : 0);
    return {gRecords.begin() + skip, gRecords.end()};
}

}  // namespace pl
