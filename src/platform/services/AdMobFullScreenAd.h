#pragma once
// An AdMob interstitial or rewarded ad. load() answers with the ad or an error; the ad can be shown once.
// A destroyed ad stays safe to use: it cannot be shown and show does nothing.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/services/AdMob.h"
#include "platform/services/AdRevenueData.h"
#include "platform/services/ServiceEvent.h"

namespace pl {

struct AdMobReward {
    std::string type = "coins";
    double amount = 1;
};

class AdMobFullScreenAd : public std::enable_shared_from_this<AdMobFullScreenAd> {
public:
    enum class Kind { Interstitial, Rewarded };
    using Loaded = std::function<void(std::shared_ptr<AdMobFullScreenAd> ad, std::optional<AdMobError> error)>;

    /// `done` gets the ad, or null and the error, as the SDK raises events.
    static void load(Kind kind, std::string unit, AdMobRequest request, Loaded done);

    bool canShowAd() const;
    /// Covers the app for the user's time on it; a rewarded ad watched to the end calls `earned` first.
    /// As the profile's showFail says, the ad may instead fail to show: onFullScreenFailed is its only
    /// event. Either way it is used up. The ad stays alive until its last event has been raised.
    void show(std::function<void(AdMobReward)> earned = {});
    void destroy();
    Kind kind() const { return kind_; }
    const std::string& adUnitId() const { return unit_; }

    ServiceEvent<AdValue> onPaid;
    ServiceEvent<> onImpressionRecorded;
    ServiceEvent<> onFullScreenClosed;
    ServiceEvent<AdMobError> onFullScreenFailed;

    AdMobFullScreenAd(Kind kind, std::string unit, double revenue, std::string network);

private:
    const Kind kind_;
    const std::string unit_;
    const double revenue_;
    const std::string network_;
    mutable std::mutex mutex_;
    bool shown_ = false, destroyed_ = false;
};

}  // namespace pl
