#pragma once
// The device profile's sections for the simulated ad, consent, review and Wi-Fi picker SDKs: what each
// answers and after how long. Plain settings with defaults (everything fills, outside the EEA).
#include <string>
#include <vector>

#include "platform/json/JsonValue.h"
#include "platform/json/SettingsFields.h"

namespace pl {

/// Offline is never scripted: it is what a load meets while the device has no connection.
enum class AdLoadOutcome { Fill, NoFill, Error, Offline };
inline const Settings::Names<AdLoadOutcome> kAdLoadOutcomeNames{
    {{AdLoadOutcome::Fill, "fill"}, {AdLoadOutcome::NoFill, "nofill"}, {AdLoadOutcome::Error, "error"}}};

/// Real seconds a scripted step may take.
inline constexpr Settings::Range kSeconds{0, 3600};

/// One ad format of one network.
struct AdFormatScript {
    /// Load outcomes in order; the last one repeats (none: every load fills).
    std::vector<AdLoadOutcome> fill{AdLoadOutcome::Fill};
    double latency = 0.5;      ///< seconds from a load call to its answer
    double revenue = 0.01;     ///< USD per impression
    std::string network;       ///< the network that serves the ad; empty: the SDK's own
    double timeOnAd = 5;       ///< seconds the user stays on a full-screen ad
    bool watchedToEnd = true;  ///< a rewarded ad is watched to the end (reward earned)
    /// Full-screen ads: per show in order, true when the loaded ad cannot be shown; the last one repeats.
    std::vector<bool> showFail{false};

    /// The outcome of the load numbered `index` (from 0).
    AdLoadOutcome outcome(size_t index) const {
        if (fill.empty()) return AdLoadOutcome::Fill;
        return fill[index < fill.size() ? index : fill.size() - 1];
    }
    /// Whether the show numbered `index` (from 0) fails.
    bool showFails(size_t index) const {
        if (showFail.empty()) return false;
        return showFail[index < showFail.size() ? index : showFail.size() - 1];
    }
    template <class V>
    void fields(V& v) {
        v("fill", fill, kAdLoadOutcomeNames);
        v("latency", latency, kSeconds);
        v("revenue", revenue, Settings::Range{0, 1000});
        v("network", network);
        v("timeOnAd", timeOnAd, kSeconds);
        v("watchedToEnd", watchedToEnd);
        v("showFail", showFail);
    }
};

struct AdNetworkScript {
    double initLatency = 0.3;  ///< seconds from initialize to its completion
    AdFormatScript banner, mrec, interstitial, rewarded, appOpen;
    template <class V>
    void fields(V& v) {
        v("initLatency", initLatency, kSeconds);
        v("banner", banner);
        v("mrec", mrec);
        v("interstitial", interstitial);
        v("rewarded", rewarded);
        v("appOpen", appOpen);
    }
};

struct AdsScript {
    double bannerRefreshInterval = 30;  ///< seconds between a banner's or MREC's automatic loads
    AdNetworkScript max, admob;
    template <class V>
    void fields(V& v) {
        v("bannerRefreshInterval", bannerRefreshInterval, Settings::Range{1, 3600});
        v("max", max);
        v("admob", admob);
    }
};

enum class ConsentRegion { Eea, Other };
inline const Settings::Names<ConsentRegion> kConsentRegionNames{
    {{ConsentRegion::Eea, "EEA"}, {ConsentRegion::Other, "Other"}}};
enum class ConsentUpdate { Answer, Error, Silent };
inline const Settings::Names<ConsentUpdate> kConsentUpdateNames{
    {{ConsentUpdate::Answer, "answer"}, {ConsentUpdate::Error, "error"}, {ConsentUpdate::Silent, "silent"}}};

/// A text of '0' and '1' characters, one per IAB TCF purpose.
JsonResult readPurposeConsents(const Json::Value& value, std::string& out, const std::string& path);

struct ConsentScript {
    ConsentRegion region = ConsentRegion::Other;
    /// The device's hash for debug geography: it applies when the request lists it as a test device.
    std::string deviceHash = "TEST-DEVICE-HASH";
    double updateLatency = 0.3;                    ///< seconds until the update answers
    ConsentUpdate update = ConsentUpdate::Answer;  ///< silent: it never answers
    std::string updateError = "Network error";
    bool formDue = true;                          ///< in the EEA and unanswered, a form is due
    double timeOnForm = 2;                        ///< seconds the user spends on a form
    std::string formError;                        ///< non-empty: forms are dismissed with this error
    std::string purposeConsents = "11111111111";  ///< IABTCF_PurposeConsents the form leaves
    int gdprApplies = 1;                          ///< IABTCF_gdprApplies the form leaves
    bool privacyOptionsRequired = true;           ///< in the EEA, the privacy-options entry point is required

    template <class V>
    void fields(V& v) {
        v("region", region, kConsentRegionNames);
        v("deviceHash", deviceHash);
        v("updateLatency", updateLatency, kSeconds);
        v("update", update, kConsentUpdateNames);
        v("updateError", updateError);
        v("formDue", formDue);
        v("timeOnForm", timeOnForm, kSeconds);
        v("formError", formError);
        v("purposeConsents", purposeConsents, readPurposeConsents);
        v("gdprApplies", gdprApplies, Settings::Range{0, 1});
        v("privacyOptionsRequired", privacyOptionsRequired);
    }
};

enum class FlowOutcome { Success, Error };
inline const Settings::Names<FlowOutcome> kFlowOutcomeNames{
    {{FlowOutcome::Success, "success"}, {FlowOutcome::Error, "error"}}};

struct ReviewScript {
    FlowOutcome request = FlowOutcome::Success;
    FlowOutcome launch = FlowOutcome::Success;
    double latency = 0.3;  ///< seconds until each flow answers
    double coverTime = 3;  ///< seconds the review card covers the app
    template <class V>
    void fields(V& v) {
        v("request", request, kFlowOutcomeNames);
        v("launch", launch, kFlowOutcomeNames);
        v("latency", latency, kSeconds);
        v("coverTime", coverTime, kSeconds);
    }
};

struct WifiPickerScript {
    FlowOutcome outcome = FlowOutcome::Success;  ///< error: the picker does not open
    double coverTime = 5;                        ///< seconds the picker covers the app
    template <class V>
    void fields(V& v) {
        v("outcome", outcome, kFlowOutcomeNames);
        v("coverTime", coverTime, kSeconds);
    }
};

/// The sections together; in a profile file they sit at the top level.
struct ServiceScripts {
    AdsScript ads;
    ConsentScript consent;
    ReviewScript review;
    WifiPickerScript wifiPicker;
    int memoryMB = 4096;         ///< the device's memory
    double screenWidthDp = 360;  ///< dp across the window's width; sizes in dp use it

    template <class V>
    void fields(V& v) {
        v("ads", ads);
        v("consent", consent);
        v("review", review);
        v("wifiPicker", wifiPicker);
        v("memoryMB", memoryMB, Settings::Range{64, 1 << 20});
        v("screenWidthDp", screenWidthDp, Settings::Range{100, 4000});
    }
};

}  // namespace pl
