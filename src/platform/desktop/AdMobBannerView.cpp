/*
 * Runs a simulated AdMob banner from load to refresh to removal. loadAd starts a new generation,
 * load asks the network, and answer stores the result, updates the screen, delivers the events and
 * schedules the next load, so one loadAd keeps the banner refreshing. mutex_ guards the state that
 * show, hide, destroy and the answers share. Pending work holds only weak pointers, so a view must
 * be owned by a shared_ptr and can die while a load is running.
 */
#include "platform/services/AdMobBannerView.h"

#include <atomic>

#include "platform/desktop/AdMobNetwork.h"
#include "platform/desktop/SdkScreen.h"

namespace pl {
namespace {
// Incremented before use, so the first key is "admob:1". Two views of the same unit still have
// separate keys and do not replace each other on screen.
std::atomic<uint64_t> gViews{0};

AdKind bannerKindOf(AdMobAdSize size) {
    return size.width == AdMob::kMediumRectangle.width && size.height == AdMob::kMediumRectangle.height
               ? AdKind::Mrec
               : AdKind::Banner;
}
}  // namespace

std::shared_ptr<AdMobBannerView> AdMobBannerView::create(std::string unit, AdMobAdSize size, int position) {
    auto r = admob::network().record("call", "createBannerView");
    r["unit"] = unit;
    r["width"] = size.width;
    r["height"] = size.height;
    r["position"] = position;
    AnalyticsLog::append(r);
    return std::shared_ptr<AdMobBannerView>(new AdMobBannerView(std::move(unit), size, position, ++gViews));
}

AdMobBannerView::AdMobBannerView(std::string unit, AdMobAdSize size, int position, uint64_t id)
    : unit_(std::move(unit)), size_(size), position_(position), key_("admob:" + std::to_string(id)) {}

AdMobBannerView::~AdMobBannerView() {
    std::lock_guard lock(mutex_);
    // After destroy() the banner is already off the screen, so it is removed here only if that was
    // not called.
    if (!destroyed_) placeBanner(key_, std::nullopt, false);
}

void AdMobBannerView::loadAd(AdMobRequest request) {
    const AdKind kind = bannerKindOf(size_);
    auto r = admob::network().record("call", "loadBanner");
    r["format"] = nameOf(kind);
    r["unit"] = unit_;
    r["extras"] = admob::extrasOf(request);
    AnalyticsLog::append(r);
    uint64_t generation = 0;
    {
        std::lock_guard lock(mutex_);
        if (destroyed_) return;
        request_ = std::move(request);
        // Makes earlier loads stale: after a second loadAd the generation is 2, so an answer
        // carrying 1 is dropped along with its refresh, and only one refresh chain goes on.
        generation = ++generation_;
    }
    load(generation);
}

void AdMobBannerView::load(uint64_t generation) {
    std::weak_ptr<AdMobBannerView> self = weak_from_this();
    admob::network().load(bannerKindOf(size_), [self, generation](AdLoadOutcome outcome, const AdFormatScript& s) {
        auto view = self.lock();
        if (!view) return;
        if (outcome == AdLoadOutcome::Fill) view->answer(generation, std::nullopt, s.revenue, s.network);
        else view->answer(generation, admob::errorOf(outcome), s.revenue, s.network);
    });
}

void AdMobBannerView::answer(uint64_t generation, std::optional<AdMobError> error, double revenue,
                             const std::string& network) {
    const AdKind kind = bannerKindOf(size_);
    bool impression = false;
    {
        std::lock_guard lock(mutex_);
        if (destroyed_ || generation != generation_) return;
        // A failed load leaves loaded_ and network_ alone, so an ad from an earlier fill stays up.
        if (!error) {
            loaded_ = true;
            network_ = network;
            // Decided here under the lock. An ad that arrives while hidden pays nothing, even if
            // show() is called later.
            impression = !hidden_;
        }
        placeOnScreen();
    }
    std::weak_ptr<AdMobBannerView> self = weak_from_this();
    // Delivered after the lock is released, so a handler can call show, hide or destroy on this
    // view.
    admob::deliver([self, kind, error, revenue, impression] {
        auto view = self.lock();
        if (!view) return;
        auto r = admob::network().record("event", error ? "loadFailed" : "loaded");
        r["format"] = nameOf(kind);
        r["unit"] = view->unit_;
        if (error) {
            r["code"] = error->code;
            r["message"] = error->message;
            AnalyticsLog::append(r);
            view->onLoadFailed.emit(*error);
            return;
        }
        AnalyticsLog::append(r);
        view->onLoaded.emit();
        if (!impression) return;
        view->onPaid.emit(admob::paidValue(kind, view->unit_, revenue));
    });
    // Scheduled after a failure as well as a fill. If the view is destroyed meanwhile, the timer
    // may still ask for one more load, but answer drops it and the chain ends.
    admob::network().post(
        [self, generation] {
            if (auto view = self.lock()) view->load(generation);
        },
        admob::network().bannerRefreshInterval());
}

void AdMobBannerView::show() {
    admob::network().log("call", "showBanner", bannerKindOf(size_), unit_);
    std::lock_guard lock(mutex_);
    hidden_ = false;
    placeOnScreen();
}

void AdMobBannerView::hide() {
    admob::network().log("call", "hideBanner", bannerKindOf(size_), unit_);
    std::lock_guard lock(mutex_);
    hidden_ = true;
    placeOnScreen();
}

void AdMobBannerView::destroy() {
    admob::network().log("call", "destroyBanner", bannerKindOf(size_), unit_);
    std::lock_guard lock(mutex_);
    // A second destroy is logged but changes nothing.
    if (destroyed_) return;
    destroyed_ = true;
    placeBanner(key_, std::nullopt, false);
}

bool AdMobBannerView::isLoaded() const {
    std::lock_guard lock(mutex_);
    return loaded_ && !destroyed_;
}

bool AdMobBannerView::isVisible() const {
    std::lock_guard lock(mutex_);
    return loaded_ && !hidden_ && !destroyed_;
}

// The caller must hold mutex_. The destroyed_ check keeps a late show() or hide() from putting a
// removed banner back.
void AdMobBannerView::placeOnScreen() {
    if (destroyed_) return;
    BannerRequest request;
    request.position = admobPosition(position_).value_or(ScreenPosition::BottomCenter);
    request.widthDp = size_.width;
    request.heightDp = size_.height;
    request.network = network_;
    request.adUnitId = unit_;
    placeBanner(key_, request, loaded_ && !hidden_);
}

}  // namespace pl
