#pragma once
// The Google Mobile Ads (AdMob) SDK as the game uses it: initialize with a completion, the request
// configuration (under-age tag), whether ad events are raised on the main thread, app-state notifications
// and banner sizes. Banner views, interstitial and rewarded ads are AdMobBannerView and AdMobFullScreenAd.
// Desktop: answers follow the profile's "ads.admob" section; every call and event is in the services log.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/ServiceEvent.h"

namespace pl {

struct AdMobError {
    int code = 0;  ///< 0 internal error, 2 network error, 3 no fill
    std::string message;
};

/// What a load asks for; the extras ("npa", "collapsible") are recorded with the load.
struct AdMobRequest {
    std::vector<std::pair<std::string, std::string>> extras;
};

struct AdMobAdSize {
    float width = 0;   ///< dp
    float height = 0;  ///< dp
};

enum class AdMobAppState { Foreground, Background };

class AdMob {
public:
    /// `done` runs on the SDK thread after the init latency.
    static void initialize(std::function<void()> done);
    static bool isInitialized();
    static void setTagForUnderAgeOfConsent(bool tagged);
    static bool tagForUnderAgeOfConsent();
    /// On: ad events are handed to the main thread (next frame); off (the game's choice): the SDK thread.
    static void setRaiseAdEventsOnMainThread(bool onMain);
    /// Foreground/background changes of the app, on the main thread.
    static ServiceEvent<AdMobAppState>& appStateChanged();
    /// The app went to the background or came back (the window's minimise and restore).
    static void raiseAppState(AdMobAppState state);

    /// The screen's full width in dp.
    static float fullWidth();
    /// Anchored adaptive size for `widthDp`: width × 50/320 high, at least 50 dp, at most the smaller of
    /// 90 dp and 15% of the screen's height.
    static AdMobAdSize anchoredAdaptiveBannerSize(float widthDp);
    static constexpr AdMobAdSize kMediumRectangle{300, 250};
};

}  // namespace pl
