/*
 * Writes lines to stderr and keeps the latest in a queue, both under one mutex so that lines from
 * several threads stay whole and in the same order.
 */
#include "platform/core/Log.h"

#include <atomic>
#include <cstdio>
#include <deque>
#include <mutex>

#include "platform/core/Reset.h"

namespace pl {
namespace {
// Atomic because the switch is set and read without the mutex.
std::atomic<bool> gEnabled{true};
std::mutex gMutex;
std::deque<std::string> gRecent;

const bool kLogReset = Reset::add([] {
    gEnabled = true;
    Log::clearRecent();
});
}  // namespace

void Log::line(std::string_view text) {
    std::lock_guard lock(gMutex);
    if (gEnabled.load()) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
    }
    gRecent.emplace_back(text);
    // Each call adds one line, so one removal holds the limit.
    if (gRecent.size() > kKept) gRecent.pop_front();
}

void Log::setEnabled(bool on) { gEnabled = on; }
bool Log::enabled() { return gEnabled; }

std::vector<std::string> Log::recent() {
    std::lock_guard lock(gMutex);
    return {gRecent.begin(), gRecent.end()};
}

void Log::clearRecent() {
    std::lock_guard lock(gMutex);
    gRecent.clear();
}

}  // namespace pl
