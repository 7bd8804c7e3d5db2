#pragma once
// Safe reads of a services-log record's fields: a line the log got wrong reads as empty, never throws.
#include <string>

#include "platform/json/Json.h"

namespace content {

/// The field as text when it is a string, else empty.
inline std::string lineText(const pl::Json::Value& line, const char* key) {
    return line.is_object() && line.contains(key) && line[key].is_string() ? line[key].get<std::string>()
                                                                           : std::string();
}

/// The line's service-clock time in seconds; 0 when it has none.
inline double lineTime(const pl::Json::Value& line) {
    return line.is_object() && line.contains("t") && line["t"].is_number() ? line["t"].get<double>() : 0.0;
}

}  // namespace content
