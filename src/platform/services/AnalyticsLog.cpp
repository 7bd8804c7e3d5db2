#include "platform/services/AnalyticsLog.h"

#include <cstdio>
#include <mutex>

#include "platform/core/Application.h"
#include "platform/core/Reset.h"

namespace pl {
namespace {
std::mutex gMutex;
std::vector<Json::Value> gRecords;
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

void AnalyticsLog::append(const Json::Value& record) {
    std::string line = record.dump(-1, ' ', false, Json::Value::error_handler_t::replace);
    line += '\n';
    std::lock_guard lock(gMutex);
    gRecords.push_back(record);
    const auto& dir = Application::dataDirectory();
    if (dir.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (std::FILE* f = std::fopen((dir / kFile).c_str(), "a")) {
        std::fwrite(line.data(), 1, line.size(), f);
        std::fclose(f);
    }
}

std::vector<Json::Value> AnalyticsLog::records() {
    std::lock_guard lock(gMutex);
    return gRecords;
}

}  // namespace pl
