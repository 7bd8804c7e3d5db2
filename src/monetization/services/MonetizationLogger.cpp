#include "monetization/services/MonetizationLogger.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

#include "platform/services/MonetizationHelper.h"

void MonetizationLogger::Log(std::string_view message) { pl::MonetizationHelper::logMessage(message); }
void MonetizationLogger::LogWarning(std::string_view message) { pl::MonetizationHelper::logWarning(message); }
void MonetizationLogger::LogError(std::string_view message) { pl::MonetizationHelper::logError(message); }

void MonetizationLogger::LogException(std::string_view message, const std::exception& e) {
    LogError(message);
    LogError(ExceptionTrace(e));
}

std::string ExceptionTrace(const std::exception& e) {
    const char* raw = typeid(e).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    return std::string(status == 0 && demangled ? demangled.get() : raw) + ": " + e.what();
}
