#include "platform/services/Browser.h"

#include <string>

#include "platform/core/Application.h"
#include "platform/desktop/AnalyticsLog.h"

namespace pl {

bool Browser::openURL(std::string_view url) {
    const bool headless = Application::isHeadless();
    const bool accepted = headless ? Application::isOpenableURL(url) : Application::openURL(url);
    auto r = AnalyticsLog::record("browser", "call", "openURL");
    r["url"] = std::string(url);
    r["launched"] = accepted && !headless;
    AnalyticsLog::append(r);
    return accepted;
}

}  // namespace pl
