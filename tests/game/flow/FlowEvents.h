#pragma once
// The custom analytics events sent so far, as "<name> <params>" lines.
#include <string>
#include <vector>

#include "platform/desktop/AnalyticsLog.h"

namespace pltest {

inline std::vector<std::string> customEvents() {
    std::vector<std::string> out;
    for (const auto& r : pl::AnalyticsLog::records())
        if (r.value("kind", "") == "event") out.push_back(r.value("name", "") + " " + r.value("params", ""));
    return out;
}

}  // namespace pltest
