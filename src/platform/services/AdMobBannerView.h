#pragma once
// An AdMob banner or MREC view at an AdMob position code (0 top, 1 bottom, 2 top-left, 3 top-right,
// 4 bottom-left, 5 bottom-right, 6 centre). Visible once loaded unless hidden; it loads again with the
// same request every refresh interval of the profile until destroyed. Events arrive as the SDK raises them.
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/services/AdMob.h"
#include "platform/services/AdRevenueData.h"
#include "platform/services/ServiceEvent.h"

namespace pl {

class AdMobBannerView : public std::enable_shared_from_this<AdMobBannerView> {
public:
    static std::shared_ptr<AdMobBannerView> create(std::string unit, AdMobAdSize size, int position);
    ~AdMobBannerView();

    void loadAd(AdMobRequest request);
    void show();
    void hide();
    /// Takes it off the screen for good; later calls do nothing.
    void destroy();

    bool isLoaded() const;
    bool isVisible() const;
    AdMobAdSize size() const { return size_; }
    int position() const { return position_; }
    const std::string& adUnitId() const { return unit_; }

    ServiceEvent<> onLoaded;
    ServiceEvent<AdMobError> onLoadFailed;
    ServiceEvent<AdValue> onPaid;

private:
    AdMobBannerView(std::string unit, AdMobAdSize size, int position, uint64_t id);
    void load(uint64_t generation);
    void answer(uint64_t generation, std::optional<AdMobError> error, double revenue, const std::string& network);
    void placeOnScreen();  // with mutex_ held

    const std::string unit_;
    const AdMobAdSize size_;
    const int position_;
    const std::string key_;
    mutable std::mutex mutex_;
    AdMobRequest request_;
    uint64_t generation_ = 0;  // each loadAd starts a new refresh chain
    std::string network_;
    bool loaded_ = false, hidden_ = false, destroyed_ = false;
};

}  // namespace pl
