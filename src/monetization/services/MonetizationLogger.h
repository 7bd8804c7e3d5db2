#pragma once
// The monetization layer's log channel: every line goes to the maker's helper class as composed by the
// caller, with no prefix, no time stamp, whatever UseLogs says. Any thread.
#include <exception>
#include <string>
#include <string_view>

class MonetizationLogger {
public:
    MonetizationLogger() = delete;
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    /// Two error lines: `message`, then the exception's trace (ExceptionTrace).
    static void LogException(std::string_view message, const std::exception& e);
};

/// What C++ knows of where an exception came from: "<its type>: <its message>".
std::string ExceptionTrace(const std::exception& e);
