/*
 * Forwards each message unchanged to the platform helper at its severity, and turns an exception
 * into two error lines.
 */
#include "monetization/services/MonetizationLogger.h"

#include <typeinfo>

#include "platform/core/ClassName.h"
#include "platform/services/MonetizationHelper.h"

void MonetizationLogger::Log(std::string_view message) { pl::MonetizationHelper::logMessage(message); }
void MonetizationLogger::LogWarning(std::string_view message) { pl::MonetizationHelper::logWarning(message); }
void MonetizationLogger::LogError(std::string_view message) { pl::MonetizationHelper::logError(message); }

void MonetizationLogger::LogException(std::string_view message, const std::exception& e) {
    LogError(message);
    LogError(ExceptionTrace(e));
}

// typeid looks through the reference to the object's dynamic type, so a std::runtime_error is
// named as itself, not as std::exception.
std::string ExceptionTrace(const std::exception& e) { return pl::className(typeid(e)) + ": " + e.what(); }
