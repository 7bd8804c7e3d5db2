/*
 * Serves banner, MREC, interstitial and rewarded ads through AdMob. Initialize starts the SDK, and
 * its completion step fills in the unit ids before the first requests. Ad and view callbacks queue
 * their work through ThreadDispatcher, so their handlers run on the main thread. A view stays in
 * its field between shows and hides until it is replaced, destroyed or fails; a full-screen ad is
 * followed by a new request when it closes or fails to show. Rewards are paid through AdsManager.
 */
#include "monetization/ads/AdNetworkAdmob.h"

#include "monetization/ads/AdShowFailure.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/consent/AdmobConsentController.h"
#include "monetization/services/AdConstants.h"
#include "monetization/services/AnalyticsManager.h"
#include "monetization/services/MonetizationLogger.h"
#include "monetization/services/ThreadDispatcher.h"
#include "platform/services/AdMobBannerView.h"
#include "platform/services/AdMobFullScreenAd.h"

using pl::AdMob;
using pl::AdMobBannerView;
using pl::AdMobFullScreenAd;

namespace {
using Self = pl::Ref<AdNetworkAdmob>;

// Consent is read anew for each request, so a changed choice applies from the next load on.
// Setting "npa" to 1 asks AdMob for non-personalized ads.
pl::AdMobRequest requestWith(std::vector<std::pair<std::string, std::string>> extras) {
    extras.insert(extras.begin(), {"npa", AdmobConsentController::isPersonalized() ? "0" : "1"});
    return pl::AdMobRequest{std::move(extras)};
}

void onMainThread(Self self, void (AdNetworkAdmob::*step)()) {
    ThreadDispatcher::Enqueue([self, step] {
        if (self) (self.get()->*step)();
    });
}

// An ad that could not be shown ends there: `step` runs with the error's message on the main thread.
void subscribeShowFailed(Self self, pl::AdMobFullScreenAd& ad, void (AdNetworkAdmob::*step)(const std::string&)) {
    ad.onFullScreenFailed.subscribe([self, step](const pl::AdMobError& error) {
        ThreadDispatcher::Enqueue([self, step, message = error.message] {
            if (self) (self.get()->*step)(message);
        });
    });
}

// The paid revenue of `format` with the unit in use for it, reported on the main thread.
void reportPaid(Self self, const pl::AdValue& value, AdFormat format) {
    // The value is copied for the later task; the unit is read inside it, on the thread where
    // AssignIDs writes.
    ThreadDispatcher::Enqueue([self, value, format] {
        if (!self) return;
        const std::string& unit = format == AdFormat::Banner         ? self->bannerAdUnit
                                  : format == AdFormat::MREC         ? self->mrecAdUnit
                                  : format == AdFormat::Interstitial ? self->interAdUnitId
                                                                     : self->rewardAdUnitId;
        AnalyticsManager::ReportRevenue_Admob(&value, format, unit);
    });
}

std::string idFor(AdFormat format, const std::string& own, bool test) {
    if (!test) return own;
    const char* id = AdConstants::GetAdmobTestID(format);
    return id ? id : "";
}
}  // namespace

// Start-up.

void AdNetworkAdmob::Initialize() {
    // Subscribed before the settings check, so app-state changes reach AdsManager even when AdMob
    // itself is not started.
    appState_ = AdMob::appStateChanged().subscribeScoped([](pl::AdMobAppState state) {
        if (AdsManager::Instance) AdsManager::Instance->OnAppStateChanged(state);
    });
    const AdsRemoteSettings& remote = AdsManager::RemoteSettings();
    // Either setting starts the SDK: with only ShowCollapsable on, banners work but interstitials
    // are neither preloaded nor reported ready.
    if (!remote.ShowAdMob && !remote.ShowCollapsable) return;
    MonetizationLogger::Log("Initializing Admob...");
    // The iOS background-pause option and the SDK's main-thread relay object have no desktop counterpart.
    SetConfigurations();
    // Events may now arrive on another thread, which is why the ad callbacks below pass through
    // ThreadDispatcher.
    AdMob::setRaiseAdEventsOnMainThread(false);
    const Self self = this;
    AdMob::initialize([self] { onMainThread(self, &AdNetworkAdmob::OnInitializationComplete); });
}

void AdNetworkAdmob::SetConfigurations() { AdMob::setTagForUnderAgeOfConsent(AdsManager::Instance->IsForFamily); }

void AdNetworkAdmob::OnInitializationComplete() {
    isInitialized = true;
    // The ids come before the requests, which return at once on an empty unit.
    AssignIDs();
    if (AdsManager::RemoteSettings().ShowAdMob) RequestInterstitial();
    // Makes up for a ShowBanner call that came before start-up had finished.
    if (BannerStatus) RequestBanner();
}

void AdNetworkAdmob::AssignIDs() {
    const AdsManager& m = *AdsManager::Instance;
    bannerAdUnit = idFor(AdFormat::Banner, m.BannerID, m.TestAds);
    mrecAdUnit = idFor(AdFormat::MREC, m.MrecID, m.TestAds);
    interAdUnitId = idFor(AdFormat::Interstitial, m.InterstitialID, m.TestAds);
    rewardAdUnitId = idFor(AdFormat::Rewarded, m.RewardedID, m.TestAds);
}

void AdNetworkAdmob::OnDestroy() {
    appState_.reset();
}

pl::AdMobRequest AdNetworkAdmob::CreateBannerAdRequest() { return requestWith({{"collapsible", "bottom"}}); }
pl::AdMobRequest AdNetworkAdmob::CreateAdRequest() { return requestWith({}); }

void AdNetworkAdmob::subscribeView(const View& view, void (AdNetworkAdmob::*loaded)(const View&),
                                   void (AdNetworkAdmob::*failed)(const View&), AdFormat format) {
    const Self self = this;
    // Held weakly: the view owns these callbacks, so a strong pointer to it inside them would keep
    // it alive for good. A replaced view may still lock while something else holds it, so the
    // handlers also compare it with the current field.
    const std::weak_ptr<AdMobBannerView> weak = view;
    // An event of a view replaced or destroyed since is dropped on the main thread.
    auto forward = [self, weak](void (AdNetworkAdmob::*step)(const View&)) {
        ThreadDispatcher::Enqueue([self, weak, step] {
            if (auto v = weak.lock(); self && v) (self.get()->*step)(v);
        });
    };
    view->onLoaded.subscribe([forward, loaded] { forward(loaded); });
    view->onLoadFailed.subscribe([forward, failed](const pl::AdMobError&) { forward(failed); });
    // Not filtered by view: revenue of a banner replaced in the meantime is still reported.
    view->onPaid.subscribe([self, format](const pl::AdValue& value) { reportPaid(self, value, format); });
}

// Banner.

void AdNetworkAdmob::ShowBanner() {
    // Recorded before the check, so OnInitializationComplete can request the banner later.
    BannerStatus = true;
    if (!isInitialized) return;
    if (bannerView)
        bannerView->show();
    else
        RequestBanner();
}

void AdNetworkAdmob::HideBanner() {
    if (bannerView) bannerView->hide();
    BannerStatus = false;
}

void AdNetworkAdmob::DestroyBanner() {
    if (bannerView) bannerView->destroy();
    bannerView.reset();
    BannerStatus = false;
}

void AdNetworkAdmob::RequestBanner() {
    if (bannerAdUnit.empty()) return;
    const AdsBanners& banners = AdsManager::Instance->Banners;
    const float width = banners.BannerSize == BannerWidth::Half ? 320.f : AdMob::fullWidth();
    if (bannerView) bannerView->destroy();
    bannerView = AdMobBannerView::create(bannerAdUnit, AdMob::anchoredAdaptiveBannerSize(width), banners.BannerPos);
    // Subscribed before loadAd, so no early event is missed.
    subscribeView(bannerView, &AdNetworkAdmob::OnBannerLoaded, &AdNetworkAdmob::OnBannerFailed, AdFormat::Banner);
    bannerView->loadAd(CreateBannerAdRequest());
}

void AdNetworkAdmob::OnBannerLoaded(const View& view) {
    // Nothing to do for a replaced view, or when the banner is wanted and may stay on screen.
    if (view != bannerView || BannerStatus) return;
    // In collapsible mode an AdMob banner that loads comes back on screen, in MAX's place.
    if (AdsManager::RemoteSettings().ShowCollapsable)
        AdsManager::Instance->Banners.AdmobBannerReturns();
    else
        bannerView->hide();
}

void AdNetworkAdmob::OnBannerFailed(const View& view) {
    if (view != bannerView) return;
    // The view is dropped and BannerStatus cleared before the callback, so a handler that calls
    // ShowBanner again gets a new view.
    DestroyBanner();
    const AdsBanners& banners = AdsManager::Instance->Banners;
    if (banners.OnAdmobBannerFailed) banners.OnAdmobBannerFailed();
}

// MREC.

void AdNetworkAdmob::ShowMREC() {
    // A call before start-up has finished is dropped; the wanted state of the MREC is kept in
    // Banners.MrecStatus, not in this class.
    if (!isInitialized) return;
    if (mrecView)
        mrecView->show();
    else
        RequestMREC();
}

void AdNetworkAdmob::HideMREC() {
    if (mrecView) mrecView->hide();
}

void AdNetworkAdmob::DestroyMREC() {
    if (mrecView) mrecView->destroy();
    mrecView.reset();
}

void AdNetworkAdmob::RequestMREC() {
    if (mrecAdUnit.empty()) return;
    if (mrecView) mrecView->destroy();
    mrecView = AdMobBannerView::create(mrecAdUnit, AdMob::kMediumRectangle, AdsManager::Instance->Banners.MrecPos);
    subscribeView(mrecView, &AdNetworkAdmob::OnMrecLoaded, &AdNetworkAdmob::OnMrecFailed, AdFormat::MREC);
    mrecView->loadAd(CreateAdRequest());
}

void AdNetworkAdmob::OnMrecLoaded(const View& view) {
    // MrecStatus says whether the MREC is wanted; a view that finishes loading while it is not
    // wanted is hidden.
    if (view != mrecView || AdsManager::Instance->Banners.MrecStatus) return;
    mrecView->hide();
}

void AdNetworkAdmob::OnMrecFailed(const View& view) {
    if (view != mrecView) return;
    AdsManager::Instance->DestroyMREC();
}

// Interstitial and rewarded.

bool AdNetworkAdmob::ReadyOrRequest(const Ad& ad, bool doRequest, void (AdNetworkAdmob::*request)()) {
    if (ad) {
        const bool ready = ad->canShowAd();
        if (ready || !doRequest) return ready;
    } else if (!doRequest) {
        return false;
    }
    (this->*request)();
    return false;
}

bool AdNetworkAdmob::HasInterstitial(bool doRequest) {
    // Interstitials also need ShowAdMob, because the SDK may be running for the collapsible banner
    // alone.
    if (!isInitialized || !AdsManager::RemoteSettings().ShowAdMob) return false;
    return ReadyOrRequest(interstitialAd, doRequest, &AdNetworkAdmob::RequestInterstitial);
}

bool AdNetworkAdmob::HasRewarded(bool doRequest) {
    if (!isInitialized) return false;
    return ReadyOrRequest(rewardedAd, doRequest, &AdNetworkAdmob::RequestRewardedAd);
}

// The shared load of both full-screen kinds; `loaded` receives the new ad on the main thread and
// stores it. The unit is checked first, so without one the previous ad is left untouched.
void AdNetworkAdmob::LoadFullScreen(AdMobFullScreenAd::Kind kind, const std::string& unit, const Ad& previous,
                                    void (AdNetworkAdmob::*loaded)(Ad)) {
    if (unit.empty()) return;
    if (previous) previous->destroy();  // the field keeps it until a new one arrives
    const Self self = this;
    AdMobFullScreenAd::load(kind, unit, CreateAdRequest(), [self, loaded](Ad ad, std::optional<pl::AdMobError> error) {
        if (error || !ad) return;  // dropped: the next ask or close loads again
        ThreadDispatcher::Enqueue([self, loaded, ad] {
            if (self) (self.get()->*loaded)(ad);
        });
    });
}

void AdNetworkAdmob::RequestInterstitial() {
    LoadFullScreen(AdMobFullScreenAd::Kind::Interstitial, interAdUnitId, interstitialAd,
                   &AdNetworkAdmob::OnInterstitialLoaded);
}

void AdNetworkAdmob::OnInterstitialLoaded(Ad ad) {
    interstitialAd = ad;
    const Self self = this;
    ad->onPaid.subscribe([self](const pl::AdValue& value) { reportPaid(self, value, AdFormat::Interstitial); });
    ad->onImpressionRecorded.subscribe([] {
        ThreadDispatcher::Enqueue([] {
            if (AdsManager::Instance)
                AnalyticsManager::ReportPlacementEvent(AdNetwork::Admob, AdsManager::Instance->InterstitialType());
        });
    });
    ad->onFullScreenClosed.subscribe([self] { onMainThread(self, &AdNetworkAdmob::OnInterstitialClosed); });
    subscribeShowFailed(self, *ad, &AdNetworkAdmob::OnInterstitialShowFailed);
}

// A reward tied to an interstitial is given at its close, whereas a rewarded ad gives it from the
// callback passed to show. The next load starts at once, so an ad can be ready for the next ask.
void AdNetworkAdmob::OnInterstitialClosed() {
    interstitialShowing = false;
    AdsManager::Instance->InvokeReward();
    RequestInterstitial();
}

// No close follows: the showing flag and a reward waiting on the close end here.
void AdNetworkAdmob::OnInterstitialShowFailed(const std::string& message) {
    interstitialShowing = false;
    AdShowFailure::Report(AdNetwork::Admob, AdsManager::Instance->InterstitialType(), message);
    RequestInterstitial();
}

// Showing from here to the close: the close reaches the main thread only once the ad is gone.
void AdNetworkAdmob::ShowInterstitial() {
    if (!interstitialAd) return;
    // Set before show and from canShowAd, so an ad that cannot start does not raise the flag with
    // no close to lower it.
    interstitialShowing = interstitialAd->canShowAd();
    interstitialAd->show();
}

void AdNetworkAdmob::RequestRewardedAd() {
    LoadFullScreen(AdMobFullScreenAd::Kind::Rewarded, rewardAdUnitId, rewardedAd, &AdNetworkAdmob::OnRewardedLoaded);
}

void AdNetworkAdmob::OnRewardedLoaded(Ad ad) {
    rewardedAd = ad;
    const Self self = this;
    ad->onPaid.subscribe([self](const pl::AdValue& value) { reportPaid(self, value, AdFormat::Rewarded); });
    ad->onImpressionRecorded.subscribe([] {
        ThreadDispatcher::Enqueue([] { AnalyticsManager::ReportPlacementEvent(AdNetwork::Admob, AdFormat::Rewarded); });
    });
    ad->onFullScreenClosed.subscribe([self] { onMainThread(self, &AdNetworkAdmob::OnRewardedClosed); });
    subscribeShowFailed(self, *ad, &AdNetworkAdmob::OnRewardedShowFailed);
}

// No reward here: closing a rewarded ad before its reward callback gives nothing.
void AdNetworkAdmob::OnRewardedClosed() {
    rewardedShowing = false;
    RequestRewardedAd();
}

void AdNetworkAdmob::OnRewardedShowFailed(const std::string& message) {
    rewardedShowing = false;
    AdShowFailure::Report(AdNetwork::Admob, AdFormat::Rewarded, message);
    RequestRewardedAd();
}

void AdNetworkAdmob::ShowRewardedAd() {
    if (!rewardedAd) return;
    rewardedShowing = rewardedAd->canShowAd();
    // The SDK calls this only when the reward is earned; the payment is queued, and AdsManager is
    // looked up when the task runs.
    rewardedAd->show([](pl::AdMobReward) {
        ThreadDispatcher::Enqueue([] {
            if (AdsManager::Instance) AdsManager::Instance->InvokeReward();
        });
    });
}

// The overlay's view.

AdFormatState AdNetworkAdmob::formatState(AdFormat format) const {
    auto view = [](const View& v) { return AdFormatState{true, v && v->isLoaded(), v && v->isVisible()}; };
    auto fullScreen = [](const Ad& ad, const std::atomic<bool>& showing) {
        return AdFormatState{true, ad && ad->canShowAd(), showing};
    };
    switch (format) {
        case AdFormat::Banner: return view(bannerView);
        case AdFormat::MREC: return view(mrecView);
        case AdFormat::Interstitial: return fullScreen(interstitialAd, interstitialShowing);
        case AdFormat::Rewarded: return fullScreen(rewardedAd, rewardedShowing);
        default: return {};
    }
}
