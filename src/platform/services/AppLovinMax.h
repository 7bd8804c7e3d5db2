#pragma once
// The AppLovin MAX SDK as the game uses it: settings before init, initialize with the SDK key and the
// ad units, a banner per unit at a MAX position code (0 top-left, 1 top-centre, 2 top-right, 3 centred,
// 4 centre-left, 5 centre-right, 6 bottom-left, 7 bottom-centre, 8 bottom-right) that loads on creation
// and, while auto refresh is on (the default), again every refresh interval; it shows after its show
// call once loaded; and interstitial, rewarded and app-open ads: load, ready check, show. Events arrive on
// the SDK's thread.
// Desktop: answers follow the profile's "ads.max" section; every call (settings included) and event is
// in the services log.
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/services/AdRevenueData.h"
#include "platform/services/ServiceEvent.h"

namespace pl {

struct MaxErrorInfo {
    int code = 0;  ///< 204 no fill, -1009 no network, -5001 the ad failed to load, -4205 it failed to display
    std::string message;
};

/// The events of one ad format (the event says which); each carries the ad-unit id.
struct MaxAdEvents {
    ServiceEvent<std::string, MaxAdInfo> loaded;
    ServiceEvent<std::string, MaxErrorInfo> loadFailed;
    ServiceEvent<std::string, MaxAdInfo> displayed;
    /// A loaded full-screen ad could not be shown: nothing covers the app, no revenue, no hidden event.
    ServiceEvent<std::string, MaxErrorInfo> displayFailed;
    ServiceEvent<std::string, MaxAdInfo> hidden;
    ServiceEvent<std::string, MaxAdInfo> revenuePaid;
    ServiceEvent<std::string, MaxAdInfo> rewardReceived;  ///< rewarded ads only
    void clear() {
        loaded.clear();
        loadFailed.clear();
        displayed.clear();
        displayFailed.clear();
        hidden.clear();
        revenuePaid.clear();
        rewardReceived.clear();
    }
};

class AppLovinMax {
public:
    static void setVerboseLogging(bool enabled);
    static void setIsAgeRestrictedUser(bool restricted);
    static void setTestDeviceAdvertisingIds(const std::vector<std::string>& ids);
    /// Any time, also after init.
    static void setHasUserConsent(bool consent);
    static bool hasUserConsent();
    static void setSdkKey(const std::string& key);
    /// `adUnitIds` in the order given; sdkInitialized() fires on the SDK thread after the init latency.
    static void initialize(const std::vector<std::string>& adUnitIds);
    static bool isInitialized();
    static ServiceEvent<>& sdkInitialized();

    static void createBanner(const std::string& unit, int position);
    static void startBannerAutoRefresh(const std::string& unit);
    static void stopBannerAutoRefresh(const std::string& unit);
    static void setBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value);
    static void setBannerBackgroundColor(const std::string& unit, const glm::vec4& color);
    static void setBannerWidth(const std::string& unit, float widthDp);
    static void showBanner(const std::string& unit);
    static void hideBanner(const std::string& unit);
    static void destroyBanner(const std::string& unit);

    static void loadInterstitial(const std::string& unit);
    static bool isInterstitialReady(const std::string& unit);
    static void showInterstitial(const std::string& unit);
    static void loadRewardedAd(const std::string& unit);
    static bool isRewardedAdReady(const std::string& unit);
    static void showRewardedAd(const std::string& unit);
    static void loadAppOpenAd(const std::string& unit);
    static bool isAppOpenAdReady(const std::string& unit);
    static void showAppOpenAd(const std::string& unit);

    static MaxAdEvents& banner();
    static MaxAdEvents& interstitial();
    static MaxAdEvents& rewarded();
    static MaxAdEvents& appOpen();
};

}  // namespace pl
