#pragma once
// Firebase Analytics as the game uses it: the collection switch, the consent map and events with typed
// parameters. Any thread; desktop: consent and events go to AnalyticsLog.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace pl {

enum class ConsentType { AdStorage, AnalyticsStorage, AdUserData, AdPersonalization };
enum class ConsentStatus { Granted, Denied };

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
};

class FirebaseAnalytics {
public:
    /// On by default, as in the SDK; while off, events are dropped.
    static void setAnalyticsCollectionEnabled(bool enabled);
    static bool analyticsCollectionEnabled();
    static void setConsent(const std::vector<std::pair<ConsentType, ConsentStatus>>& consent);
    static void logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters);
};

}  // namespace pl
