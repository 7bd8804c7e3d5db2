#include "platform/services/FirebaseAnalytics.h"

#include <atomic>

#include "platform/core/Reset.h"
#include "platform/desktop/AnalyticsLog.h"

namespace pl {
namespace {
std::atomic<bool> gCollection{true};
const bool kFirebaseAnalyticsReset = Reset::add([] { gCollection = true; });

const char* nameOf(ConsentType type) {
    static constexpr const char* kNames[] = {"AdStorage", "AnalyticsStorage", "AdUserData", "AdPersonalization"};
    return kNames[static_cast<int>(type)];
}
}  // namespace

void FirebaseAnalytics::setAnalyticsCollectionEnabled(bool enabled) { gCollection = enabled; }
bool FirebaseAnalytics::analyticsCollectionEnabled() { return gCollection; }

void FirebaseAnalytics::setConsent(const std::vector<std::pair<ConsentType, ConsentStatus>>& consent) {
    auto r = AnalyticsLog::record("firebase", "consent");
    auto map = Json::Value::object();
    for (const auto& [type, status] : consent)
        map[nameOf(type)] = status == ConsentStatus::Granted ? "Granted" : "Denied";
    r["consent"] = map;
    AnalyticsLog::append(r);
}

void FirebaseAnalytics::logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    if (!gCollection) return;
    auto r = AnalyticsLog::record("firebase", "event");
    r["name"] = name;
    auto params = Json::Value::object();
    for (const auto& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    r["params"] = params;
    AnalyticsLog::append(r);
}

}  // namespace pl
