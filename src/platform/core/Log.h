#pragma once
// The engine's log: plain lines, no prefix or time stamp, switchable. Thread-safe.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pl {

class Log {
public:
    /// Writes one line to stderr when output is enabled. Lines are always kept for the overlay and tests.
    static void line(std::string_view text);
    static void setEnabled(bool on);
    static bool enabled();
    /// The most recent lines (at most kKept), oldest first.
    static std::vector<std::string> recent();
    static void clearRecent();
    static constexpr size_t kKept = 200;
};

}  // namespace pl
