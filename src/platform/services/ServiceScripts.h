#pragma once
// The device profile's sections for the simulated ad, consent, review and Wi-Fi picker SDKs: what each
// answers and after how long. Plain settings with defaults (everything fills, outside the EEA).
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/Json.h"

namespace pl {

enum class AdLoadOutcome { Fill, NoFill, Error };

/// One ad format of one network.
struct AdFormatScript {
    /// Load outcomes in order ("fill", "nofill", "error"); the last one repeats.
    std::vector<std::string> fill{"fill"};
    double latency = 0.5;      ///< seconds from a load call to its answer
    double revenue = 0.01;     ///< USD per impression
    std::string network;       ///< the network that serves the ad; empty: the SDK's own
    double timeOnAd = 5;       ///< seconds the user stays on a full-screen ad
    bool watchedToEnd = true;  ///< a rewarded ad is watched to the end (reward earned)

    /// The outcome of the load numbered `index` (from 0).
    AdLoadOutcome outcome(size_t index) const;
    template <class V> void fields(V& v) {
        v("fill", fill);
        v("latency", latency);
        v("revenue", revenue);
        v("network", network);
        v("timeOnAd", timeOnAd);
        v("watchedToEnd", watchedToEnd);
    }
};

struct AdNetworkScript {
    double initLatency = 0.3;  ///< seconds from initialize to its completion
    AdFormatScript banner, mrec, interstitial, rewarded, appOpen;
    template <class V> void fields(V& v) {
        v("initLatency", initLatency);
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
    template <class V> void fields(V& v) {
        v("bannerRefreshInterval", bannerRefreshInterval);
        v("max", max);
        v("admob", admob);
    }
};

struct ConsentScript {
    std::string region = "Other";  ///< "EEA" or "Other"
    /// The device's hash for debug geography: it applies when the request lists it as a test device.
    std::string deviceHash = "TEST-DEVICE-HASH";
    double updateLatency = 0.3;         ///< seconds until the update answers
    std::string update = "answer";      ///< "answer", "error" or "silent" (never answers)
    std::string updateError = "Network error";
    bool formDue = true;                ///< in the EEA and unanswered, a form is due
    double timeOnForm = 2;              ///< seconds the user spends on a form
    std::string formError;              ///< non-empty: forms are dismissed with this error
    std::string purposeConsents = "11111111111";  ///< IABTCF_PurposeConsents the form leaves
    int gdprApplies = 1;                ///< IABTCF_gdprApplies the form leaves
    bool privacyOptionsRequired = true; ///< in the EEA, the privacy-options entry point is required

    bool inEea() const { return region == "EEA"; }
    template <class V> void fields(V& v) {
        v("region", region);
        v("deviceHash", deviceHash);
        v("updateLatency", updateLatency);
        v("update", update);
        v("updateError", updateError);
        v("formDue", formDue);
        v("timeOnForm", timeOnForm);
        v("formError", formError);
        v("purposeConsents", purposeConsents);
        v("gdprApplies", gdprApplies);
        v("privacyOptionsRequired", privacyOptionsRequired);
    }
};

struct ReviewScript {
    std::string request = "success";  ///< "success" or "error"
    std::string launch = "success";   ///< "success" or "error"
    double latency = 0.3;             ///< seconds until each flow answers
    double coverTime = 3;             ///< seconds the review card covers the app
    template <class V> void fields(V& v) {
        v("request", request);
        v("launch", launch);
        v("latency", latency);
        v("coverTime", coverTime);
    }
};

struct WifiPickerScript {
    std::string outcome = "opens";  ///< "opens" or "fails"
    double coverTime = 5;           ///< seconds the picker covers the app
    template <class V> void fields(V& v) {
        v("outcome", outcome);
        v("coverTime", coverTime);
    }
};

/// The sections together, as they sit in a profile file.
struct ServiceScripts {
    AdsScript ads;
    ConsentScript consent;
    ReviewScript review;
    WifiPickerScript wifiPicker;
    int memoryMB = 4096;         ///< the device's memory
    double screenWidthDp = 360;  ///< dp across the window's width; sizes in dp use it

    /// Checks names and ranges the field types cannot; the failure names `path` + the field.
    JsonResult check(std::string_view path = "$") const;
    template <class V> void fields(V& v) {
        v("ads", ads);
        v("consent", consent);
        v("review", review);
        v("wifiPicker", wifiPicker);
        v("memoryMB", memoryMB);
        v("screenWidthDp", screenWidthDp);
    }
};

}  // namespace pl
