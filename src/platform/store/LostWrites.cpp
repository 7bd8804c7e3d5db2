/*
 * Keeps one process-wide set of the files whose writes failed, guarded by a mutex.
 */
#include "platform/store/LostWrites.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace pl::LostWrites {
namespace {
std::mutex gMutex;
std::set<std::filesystem::path> gLost;
}  // namespace

void report(const std::filesystem::path& file, std::string_view line) {
    std::lock_guard lock(gMutex);
    // insert().second is true only for a new path; the precision bounds a view that may lack a
    // terminating null.
    if (gLost.insert(file).second) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

bool any() {
    std::lock_guard lock(gMutex);
    return !gLost.empty();
}

void clear() {
    std::lock_guard lock(gMutex);
    gLost.clear();
}

}  // namespace pl::LostWrites
