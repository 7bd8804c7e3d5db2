/*
 * Simulates the AppLovin MAX SDK: banners that refresh by themselves, and interstitial, rewarded
 * and app-open ads that are loaded, checked and shown by unit id. Public calls are logged, change
 * gState under gMaxMutex and ask gMaxNetwork for the load or show. The answers come back as jobs
 * that update gState first and then raise the events of the format. Events are raised with the
 * mutex released, because handlers may call straight back into AppLovinMax.
 */
#include "platform/services/AppLovinMax.h"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>

#include "platform/core/Reset.h"
#include "platform/desktop/AnalyticsLog.h"
#include "platform/desktop/MaxBanners.h"
#include "platform/desktop/SdkScreen.h"
#include "platform/desktop/SimulatedAdNetwork.h"

namespace pl {
namespace {

struct Banner {
    MaxBannerState state;
    std::string network;      // of the ad loaded last
    uint64_t generation = 0;  // a destroyed and re-created banner ignores its old loads
    // Set when a load starts and cleared by its answer, so a banner has one load running at a
    // time.
    bool loading = false;
    // True while a refresh timer waits, from the answer that starts it until it fires.
    bool refreshPending = false;
};

// A unit is idle, loading or ready. A load moves it from idle to loading, a fill to ready, a
// failure back to idle, and a show from ready to idle. The two flags are not both true.
struct FullScreen {
    bool ready = false;
    bool loading = false;
};

// Settings before init are only recorded in the services log: nothing here depends on them.
struct State {
    bool consent = false, initialized = false;
    std::map<std::string, Banner> banners;
    std::array<std::map<std::string, FullScreen>, 5> ads;  ///< by AdKind, then unit
    // Counts up across all units and is incremented before use, so a created banner has a
    // generation of 1 or more and 0 can mean none.
    uint64_t generations = 0;
};

// Guards gState. It is not recursive, so code holding it must not raise an event or call a
// function here that locks it.
std::mutex gMaxMutex;
State gState;
SimulatedAdNetwork gMaxNetwork("max", &AdsScript::max, "AppLovin");
ServiceEvent<> gMaxInitialized;
// Indexed by the value of AdKind, as State::ads is, so a new kind needs both arrays to grow.
MaxAdEvents gEvents[5];

void postMax(ServiceWorker::Job job) { gMaxNetwork.post(std::move(job)); }

MaxAdEvents& events(AdKind kind) { return gEvents[static_cast<int>(kind)]; }
// By format, then unit: a ready check finds its unit without building a key (no allocation).
std::map<std::string, FullScreen>& ads(AdKind kind) { return gState.ads[static_cast<size_t>(kind)]; }

MaxAdInfo adInfo(const std::string& unit, const AdFormatScript& s) { return {s.revenue, s.network, unit}; }

void logMaxSetting(const char* name, const Json::Value& value) {
    auto r = gMaxNetwork.record("call", name);
    r["value"] = value;
    AnalyticsLog::append(r);
}

void logMaxEvent(const char* name, AdKind kind, const std::string& unit, const MaxAdInfo* info = nullptr,
              const MaxErrorInfo* error = nullptr) {
    auto r = gMaxNetwork.record("event", name);
    r["format"] = nameOf(kind);
    r["unit"] = unit;
    if (info) {
        r["network"] = info->networkName;
        // Written for revenuePaid alone. The loaded, displayed and hidden events carry the same
        // info, so logging it there would count one impression several times when the log is added
        // up.
        if (std::string_view(name) == "revenuePaid") r["revenue"] = info->revenue;
    }
    if (error) {
        r["code"] = error->code;
        r["message"] = error->message;
    }
    AnalyticsLog::append(r);
}

MaxErrorInfo maxErrorOf(AdLoadOutcome outcome) {
    if (outcome == AdLoadOutcome::NoFill) return {204, "No Fill"};
    if (outcome == AdLoadOutcome::Offline) return {-1009, "No network connection"};
    return {-5001, "Ad failed to load"};
}

void answerLoad(AdKind kind, const std::string& unit, AdLoadOutcome outcome, const AdFormatScript& s,
                const std::function<bool(bool filled)>& apply) {
    // apply updates the state under the lock and returns false for a stale load, which then raises
    // no event. Because it runs first, a loaded handler that asks whether the ad is ready gets
    // true.
    if (!apply(outcome == AdLoadOutcome::Fill)) return;
    if (outcome == AdLoadOutcome::Fill) {
        const MaxAdInfo info = adInfo(unit, s);
        logMaxEvent("loaded", kind, unit, &info);
        events(kind).loaded.emit(unit, info);
    } else {
        const MaxErrorInfo error = maxErrorOf(outcome);
        logMaxEvent("loadFailed", kind, unit, nullptr, &error);
        events(kind).loadFailed.emit(unit, error);
    }
}

// Called with gMaxMutex held, after every change of a banner.
void placeOnScreen(const std::string& unit, const Banner& b) {
    BannerRequest request;
    request.position = maxPosition(b.state.position).value_or(ScreenPosition::BottomCenter);
    request.widthDp = b.state.width;
    const bool adaptive =
        std::find(b.state.extraParameters.begin(), b.state.extraParameters.end(),
                  std::pair<std::string, std::string>("adaptive_banner", "true")) != b.state.extraParameters.end();
    request.heightDp = adaptive ? 0 : 50;
    request.background = b.state.backgroundColor;
    request.network = b.network;
    request.adUnitId = unit;
    // The request is passed on even when the banner is hidden or still empty. The last argument
    // alone decides whether it shows.
    placeBanner("max:" + unit, request, b.state.shown && b.state.loaded);
}

// First loads regardless of the auto refresh setting, Refresh comes from the timer, and Restart
// comes from turning auto refresh back on.
enum class BannerLoad { First, Refresh, Restart };
void loadBanner(const std::string& unit, uint64_t generation, BannerLoad why);

// With auto refresh on, the banner loads again one refresh interval after each answer.
void refreshLater(const std::string& unit, uint64_t generation) {
    gMaxNetwork.post([unit, generation] { loadBanner(unit, generation, BannerLoad::Refresh); },
                  gMaxNetwork.bannerRefreshInterval());
}

// One load at a time and one refresh timer at a time: a restarted refresh joins the timer still waiting.
void loadBanner(const std::string& unit, uint64_t generation, BannerLoad why) {
    {
        std::lock_guard lock(gMaxMutex);
        auto it = gState.banners.find(unit);
        if (it == gState.banners.end() || it->second.generation != generation) return;
        Banner& b = it->second;
        // The timer has fired, so the flag is cleared before the checks below. If auto refresh was
        // stopped meanwhile, the chain ends here, and a later restart loads at once instead of
        // waiting for a timer that is gone.
        if (why == BannerLoad::Refresh) b.refreshPending = false;
        // Stopping and restarting within one interval leaves the old timer waiting, so the Restart
        // returns here and that timer does the next load.
        if (b.loading || (why != BannerLoad::First && !b.state.autoRefresh) ||
            (why == BannerLoad::Restart && b.refreshPending))
            return;
        b.loading = true;
    }
    gMaxNetwork.log("call", "loadBanner", AdKind::Banner, unit);
    gMaxNetwork.load(AdKind::Banner, [unit, generation](AdLoadOutcome outcome, const AdFormatScript& s) {
        // Set by the function below, which answerLoad calls before it returns. For a stale answer
        // both stay false, so it neither pays nor starts a timer.
        bool refresh = false, impression = false;
        answerLoad(AdKind::Banner, unit, outcome, s, [&](bool filled) {
            std::lock_guard lock(gMaxMutex);
            auto it = gState.banners.find(unit);
            if (it == gState.banners.end() || it->second.generation != generation) return false;
            Banner& b = it->second;
            b.loading = false;
            b.state.loaded = filled || b.state.loaded;  // a failed refresh keeps the old ad
            if (filled) b.network = s.network;
            impression = filled && b.state.shown;  // a new ad on screen is an impression; a hidden one is not
            // Marked pending under the lock although the timer starts only after the events. A
            // handler that stops and restarts auto refresh in between therefore does not start a
            // second load.
            refresh = b.refreshPending = b.state.autoRefresh;
            placeOnScreen(unit, b);
            return true;
        });
        if (impression) {
            const MaxAdInfo info = adInfo(unit, s);
            logMaxEvent("revenuePaid", AdKind::Banner, unit, &info);
            events(AdKind::Banner).revenuePaid.emit(unit, info);
        }
        if (refresh) refreshLater(unit, generation);
    });
}

// Logs the call, then applies edit and updates the screen under the lock. An unknown unit is only
// logged. edit runs with gMaxMutex held, so it must not lock it or start a load.
template <class Edit>
void editBanner(const char* call, const std::string& unit, Edit edit) {
    gMaxNetwork.log("call", call, AdKind::Banner, unit);
    std::lock_guard lock(gMaxMutex);
    if (auto it = gState.banners.find(unit); it != gState.banners.end()) {
        edit(it->second);
        placeOnScreen(unit, it->second);
    }
}

void loadFullScreen(AdKind kind, const char* call, const std::string& unit) {
    gMaxNetwork.log("call", call, kind, unit);
    {
        std::lock_guard lock(gMaxMutex);
        FullScreen& ad = ads(kind)[unit];
        // A load before initialization, during another load or with an ad already waiting is only
        // logged. No event follows from it, so callers must not wait for one.
        if (!gState.initialized || ad.loading || ad.ready) return;
        ad.loading = true;
    }
    gMaxNetwork.load(kind, [kind, unit](AdLoadOutcome outcome, const AdFormatScript& s) {
        // Full-screen units are not removed one by one as banners are, so an answer needs no
        // generation check and is always applied.
        answerLoad(kind, unit, outcome, s, [&](bool filled) {
            std::lock_guard lock(gMaxMutex);
            FullScreen& ad = ads(kind)[unit];
            ad.loading = false;
            ad.ready = filled;
            return true;
        });
    });
}

bool isReady(AdKind kind, const std::string& unit) {
    std::lock_guard lock(gMaxMutex);
    // Uses find, not [], so asking about an unknown unit adds no entry.
    auto it = ads(kind).find(unit);
    return it != ads(kind).end() && it->second.ready;
}

// Displayed (with its revenue) at once, then the ad covers the app for the user's time on it; or, as the
// profile's showFail says, the ad is used up without showing and only its display failure is told.
void showFullScreen(AdKind kind, const char* call, const std::string& unit) {
    gMaxNetwork.log("call", call, kind, unit);
    {
        std::lock_guard lock(gMaxMutex);
        auto it = ads(kind).find(unit);
        if (it == ads(kind).end() || !it->second.ready) return;
        // Cleared before anything is posted, so a second show does nothing and the next ad can be
        // loaded while this one is on screen.
        it->second.ready = false;
    }
    if (gMaxNetwork.showFails(kind)) {
        gMaxNetwork.post([kind, unit] {
            const MaxErrorInfo error{-4205, "Ad display failed"};
            logMaxEvent("displayFailed", kind, unit, nullptr, &error);
            events(kind).displayFailed.emit(unit, error);
        });
        return;
    }
    // Copied once per show, so the displayed, revenue, reward and hidden events all carry the same
    // revenue and network.
    const AdFormatScript s = gMaxNetwork.script(kind);
    const MaxAdInfo info = adInfo(unit, s);
    gMaxNetwork.post([kind, unit, info] {
        logMaxEvent("displayed", kind, unit, &info);
        events(kind).displayed.emit(unit, info);
        logMaxEvent("revenuePaid", kind, unit, &info);
        events(kind).revenuePaid.emit(unit, info);
    });
    ServiceWorker::Job rewarded;
    // For other formats the job stays empty and no reward is raised.
    if (kind == AdKind::Rewarded)
        rewarded = [kind, unit, info] {
            logMaxEvent("rewardReceived", kind, unit, &info);
            events(kind).rewardReceived.emit(unit, info);
        };
    coverApp(postMax, gMaxNetwork.coverFor(kind, unit, s), std::move(rewarded), [kind, unit, info] {
        logMaxEvent("hidden", kind, unit, &info);
        events(kind).hidden.emit(unit, info);
    });
}

const bool kAppLovinMaxReset = Reset::add([] {
    ServiceWorker::stopAll();
    gMaxNetwork.reset();
    gMaxInitialized.clear();
    for (auto& e : gEvents) e.clear();
    // Locked only after the jobs are stopped, since a job still finishing may need this mutex.
    std::lock_guard lock(gMaxMutex);
    gState = {};
});

}  // namespace

void AppLovinMax::setVerboseLogging(bool enabled) { logMaxSetting("setVerboseLogging", enabled); }
void AppLovinMax::setIsAgeRestrictedUser(bool restricted) { logMaxSetting("setIsAgeRestrictedUser", restricted); }
void AppLovinMax::setTestDeviceAdvertisingIds(const std::vector<std::string>& ids) {
    logMaxSetting("setTestDeviceAdvertisingIds", ids);
}

void AppLovinMax::setHasUserConsent(bool consent) {
    logMaxSetting("setHasUserConsent", consent);
    std::lock_guard lock(gMaxMutex);
    // Also kept in gState so that hasUserConsent can return it. The simulated loads do not read
    // it.
    gState.consent = consent;
}

bool AppLovinMax::hasUserConsent() {
    std::lock_guard lock(gMaxMutex);
    return gState.consent;
}

// The key is a credential: the log says only whether one was set.
void AppLovinMax::setSdkKey(const std::string& key) { logMaxSetting("setSdkKey", !key.empty()); }

void AppLovinMax::initialize(const std::vector<std::string>& adUnitIds) {
    logMaxSetting("initialize", adUnitIds);
    gMaxNetwork.post(
        [] {
            {
                std::lock_guard lock(gMaxMutex);
                // Set before the event is raised, so a sdkInitialized handler can load full-screen
                // ads right away. Until then those loads are turned down.
                gState.initialized = true;
            }
            AnalyticsLog::append(gMaxNetwork.record("event", "sdkInitialized"));
            gMaxInitialized.emit();
        },
        gMaxNetwork.initLatency());
}

bool AppLovinMax::isInitialized() {
    std::lock_guard lock(gMaxMutex);
    return gState.initialized;
}

ServiceEvent<>& AppLovinMax::sdkInitialized() { return gMaxInitialized; }

void AppLovinMax::createBanner(const std::string& unit, int position) {
    auto r = gMaxNetwork.record("call", "createBanner");
    r["unit"] = unit;
    r["position"] = position;
    AnalyticsLog::append(r);
    uint64_t generation = 0;
    {
        std::lock_guard lock(gMaxMutex);
        Banner& b = gState.banners[unit];
        // Creating a unit again starts from a blank state. If the old banner had generation 1, the
        // new one gets 2 or more, and an answer or timer still carrying 1 is ignored.
        b = {};
        b.state.position = position;
        b.state.autoRefresh = true;  // as the SDK does: a new banner loads and refreshes by itself
        generation = b.generation = ++gState.generations;
        placeOnScreen(unit, b);
    }
    // Called outside the block above because loadBanner locks gMaxMutex itself.
    loadBanner(unit, generation, BannerLoad::First);
}

void AppLovinMax::startBannerAutoRefresh(const std::string& unit) {
    uint64_t generation = 0;
    editBanner("startBannerAutoRefresh", unit, [&](Banner& b) {
        if (b.state.autoRefresh) return;
        b.state.autoRefresh = true;
        generation = b.generation;
    });
    // Still 0 if the unit is unknown or was refreshing already, and then nothing is loaded.
    if (generation) loadBanner(unit, generation, BannerLoad::Restart);
}

void AppLovinMax::stopBannerAutoRefresh(const std::string& unit) {
    // Does not cancel a waiting timer or a running load: the timer finds the setting off when it
    // fires, and a running load still delivers its ad.
    editBanner("stopBannerAutoRefresh", unit, [](Banner& b) { b.state.autoRefresh = false; });
}

void AppLovinMax::setBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) {
    // Added to the end of the list without replacing an earlier value of the same key.
    editBanner("setBannerExtraParameter", unit, [&](Banner& b) { b.state.extraParameters.emplace_back(key, value); });
}

void AppLovinMax::setBannerBackgroundColor(const std::string& unit, const glm::vec4& color) {
    editBanner("setBannerBackgroundColor", unit, [&](Banner& b) { b.state.backgroundColor = color; });
}

void AppLovinMax::setBannerWidth(const std::string& unit, float widthDp) {
    editBanner("setBannerWidth", unit, [&](Banner& b) { b.state.width = widthDp; });
}

void AppLovinMax::showBanner(const std::string& unit) {
    // May come before the first ad, which then appears as soon as it loads. Showing an ad that
    // loaded while hidden raises no revenue event.
    editBanner("showBanner", unit, [](Banner& b) { b.state.shown = true; });
}

void AppLovinMax::hideBanner(const std::string& unit) {
    // Leaves auto refresh on, so new ads keep loading while hidden, without revenue events.
    editBanner("hideBanner", unit, [](Banner& b) { b.state.shown = false; });
}

void AppLovinMax::destroyBanner(const std::string& unit) {
    gMaxNetwork.log("call", "destroyBanner", AdKind::Banner, unit);
    std::lock_guard lock(gMaxMutex);
    // Once the entry is gone, late answers and timers for this unit find nothing and stop.
    if (gState.banners.erase(unit)) placeBanner("max:" + unit, std::nullopt, false);
}

std::optional<MaxBannerState> MaxBanners::state(const std::string& unit) {
    std::lock_guard lock(gMaxMutex);
    auto it = gState.banners.find(unit);
    if (it == gState.banners.end()) return std::nullopt;
    // Returns a copy, so the caller can read it without the lock.
    return it->second.state;
}

void AppLovinMax::loadInterstitial(const std::string& unit) {
    loadFullScreen(AdKind::Interstitial, "loadInterstitial", unit);
}
bool AppLovinMax::isInterstitialReady(const std::string& unit) { return isReady(AdKind::Interstitial, unit); }
void AppLovinMax::showInterstitial(const std::string& unit) {
    showFullScreen(AdKind::Interstitial, "showInterstitial", unit);
}
void AppLovinMax::loadRewardedAd(const std::string& unit) { loadFullScreen(AdKind::Rewarded, "loadRewardedAd", unit); }
bool AppLovinMax::isRewardedAdReady(const std::string& unit) { return isReady(AdKind::Rewarded, unit); }
void AppLovinMax::showRewardedAd(const std::string& unit) { showFullScreen(AdKind::Rewarded, "showRewardedAd", unit); }
void AppLovinMax::loadAppOpenAd(const std::string& unit) { loadFullScreen(AdKind::AppOpen, "loadAppOpenAd", unit); }
bool AppLovinMax::isAppOpenAdReady(const std::string& unit) { return isReady(AdKind::AppOpen, unit); }
void AppLovinMax::showAppOpenAd(const std::string& unit) { showFullScreen(AdKind::AppOpen, "showAppOpenAd", unit); }

// One set of events serves all units of a format, so handlers tell them apart by the unit passed
// first.
MaxAdEvents& AppLovinMax::banner() { return events(AdKind::Banner); }
MaxAdEvents& AppLovinMax::interstitial() { return events(AdKind::Interstitial); }
MaxAdEvents& AppLovinMax::rewarded() { return events(AdKind::Rewarded); }
MaxAdEvents& AppLovinMax::appOpen() { return events(AdKind::AppOpen); }

}  // namespace pl
