#pragma once
// The one entry point through which the game and the launch scene use advertising: the start-up of the
// monetization layer, which network serves each full-screen request, the pending reward, the pacing
// gates of full-screen ads, and the shared remote settings record. The banner and the MREC are its
// Banners'; the consent steps of the start-up are ConsentApplier's. One per process; it survives scene
// loads. Main thread.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "monetization/ads/AdsBanners.h"
#include "monetization/ads/AdsRemoteSettings.h"
#include "monetization/ads/BannerWidth.h"
#include "monetization/services/AdTypes.h"
#include "monetization/services/RemoteValueSource.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/services/AdMob.h"

class AdNetworkAppLovin;
class AdNetworkBase;
class AdmobConsentController;
class InternetPanelManager;

class AdsManager : public pl::Component {
public:
    using Handler = std::function<void()>;

    static constexpr const char* Version = "3.0.0";
    static constexpr const char* Release_Date = "June 07, 2024";
    static constexpr const char* kFirstLaunchKey = "FirstLaunch";
    static constexpr const char* kAppVersionKey = "AppVersion";

    /// The one live manager.
    static inline pl::Ref<AdsManager> Instance;

    /// The shared record (StoredRemoteSettings): every caller gets the same object; changes made through
    /// it are not stored.
    static AdsRemoteSettings& RemoteSettings();
    /// Replaces the record's values (references stay valid) and stores them under "RemoteValues".
    static void SetRemoteSettings(const AdsRemoteSettings& value);
    /// Where the record's values came from; null before its first use (this reads nothing in).
    static std::optional<RemoteValueSource> RemoteSettingsSource();

    // Settings (scene).
    bool SkipFirstAppopen = true;  ///< the installation's first SetAppOpenAutoShow is ignored
    bool IsForFamily = false;      ///< directed at children: no app-open ads, age-restricted requests
    bool TestAds = false;          ///< test ad units and test devices, consent in test mode
    // References (scene).
    pl::Ref<AdNetworkBase> Admob;  ///< null until the AdMob adapter is on the scene
    pl::Ref<AdNetworkAppLovin> Applovin;
    pl::Ref<AdmobConsentController> ConsentSettings;
    pl::Ref<InternetPanelManager> InternetPanel;  ///< the connectivity watch, started with the networks
    // AdMob ids (scene).
    std::string AppID;
    std::string BannerID, MrecID, InterstitialID, RewardedID;
    // AppLovin ids (scene).
    std::string MaxSDKKey;
    std::string MaxBanner, MaxInterstitial, MaxRewarded, MaxAppopen;
    // Links (scene).
    std::string PrivacyPolicy;  ///< URL
    int NextAppOpenDelay = 5;   ///< seconds of game clock between app-open attempts

    /// The banner and the MREC: their settings (scene), the game's wishes and the hand-over.
    AdsBanners Banners{Applovin, Admob};

    // Run time.
    bool Initialized = false;  ///< the start-up routine has been started
    /// Granted when the current full-screen ad earns its reward.
    Handler OnRewardComplete;
    float InterstitialTimer = 0;  ///< game clock: the next interstitial only strictly after it
    float AppOpenTimer = 0;       ///< game clock: the next app-open ad only strictly after it
    float RamSize = -1;           ///< GB; -1 until measured

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focus) override;

    // Start-up.
    /// Once, when the privacy policy is accepted: the connectivity watch, then Initialize_Routine.
    void Initialize_AdNetworks();
    /// Connectivity, then 1 s real time apart: remote configuration, consent, MAX, AdMob, the report.
    pl::Routine Initialize_Routine();
    /// Waits `wait`, then again until the device reports a network.
    pl::Routine WaitForInternet(pl::Wait::Awaiter wait);
    /// Waits for the consent SDK unless an earlier gathering finished; no app-open ad opens over its form.
    pl::Routine Gather_Consent();
    /// Hands the stored consent facts to Adjust, Firebase Analytics and MAX.
    static void ApplyConsentSettings();
    /// Installs the MAX banner hand-over handlers; always true.
    bool MaxShouldInitialize();
    /// Installs the AdMob banner failure hand-over; always true.
    bool AdmobDependency();
    /// The consent facts and, once per app version, the version.
    void ReportAnalytics();

    /// True on the first read in the life of the installation (which marks it launched).
    bool isFirstLaunch();

    // Banners and MREC (Banners').
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void RepositionBanner(int pos, BannerWidth width);
    int MaxBannerPos() const;
    void ShowMREC();
    void HideMREC();
    void DestroyMREC();
    void RepositionMREC(int newPos);
    void HideAllBanners();
    void ResumeAllBanners();

    // Full-screen ads.
    /// A plain interstitial for `placementName`; clears any pending reward.
    void ShowInterstitial(const std::string& placementName);
    /// An interstitial that grants `onReward` when it closes; the pacing gate is opened for it.
    void ShowInterstitial(Handler onReward, const std::string& placementName);
    /// The gated request: MAX first, then AdMob.
    void ShowInterstitial();
    /// MAX rewarded, else MAX interstitial, else AdMob rewarded; the gate is not consulted.
    void ShowRewarded(Handler UserReward, const std::string& placementName);
    /// Runs the pending reward once and clears it.
    void InvokeReward();
    /// RewardedInt while a reward is pending, else Interstitial.
    AdFormat InterstitialType() const;
    /// None of these three starts a load.
    bool HasInterstitial() const;
    bool HasRewarded() const;
    bool HasAnyRewarded() const;

    // Pacing.
    bool ReadyForNextInterstitial() const;
    void ExtendInterstitialTime();
    void ResetInterstitialTime();
    /// Pushes both gates just before a full-screen show (the app-open one unless ShowAppOpen_AfterAd).
    void ExtendAdsTime();
    void ExtendAppOpenTime();
    /// Sets MAX's show-on-load switch, except on the installation's first launch with SkipFirstAppopen.
    void SetAppOpenAutoShow(bool value);
    void OnAppStateChanged(pl::AdMobAppState state);
    /// The gated app-open request.
    void ShowAppOpen();

    // Other.
    /// Pushes the app-open gate, then opens the privacy policy (a toast when there is none).
    void VisitPrivacyPolicy();
    /// Device memory in GB, rounded up to one decimal; measured once.
    float Ram();
    /// Null when the device withholds it.
    static std::optional<std::string> GetAdvertisingID();

private:
    /// Set a gate's timer and say so on the services log; `by` names what pushed it.
    void PushInterstitialGate(std::string_view by);
    void PushAppOpenGate(std::string_view by);
    /// A full-screen ad of either network is on screen.
    bool FullScreenUp() const;

    int warnedDelay_ = 0;  ///< the negative interstitial delay last said in the log
};
