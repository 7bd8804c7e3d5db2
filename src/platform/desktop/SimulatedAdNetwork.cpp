/*
 * Plays the part of an ad SDK from the scripts in the current device profile. Loads and shows each
 * advance a counter per format, guarded by a mutex, and the script turns the count into an
 * outcome. A load's answer then goes through the worker after the scripted latency, while a show's
 * result is returned directly. The caller can turn the same script into a cover request for the
 * simulated screen.
 */
#include "platform/desktop/SimulatedAdNetwork.h"

#include <algorithm>

#include "platform/core/ServiceClock.h"
#include "platform/desktop/AnalyticsLog.h"
#include "platform/desktop/DeviceProfile.h"

namespace pl {
namespace {
constexpr double kCloseButtonAfter = 3;  // seconds before a player may close a full-screen ad
}  // namespace

const char* nameOf(AdKind format) {
    // Indexed by the enum's value, so the order must match AdKind; kFormats in script() and the
    // two counter arrays depend on the same values.
    static constexpr const char* kNames[] = {"Banner", "Mrec", "Interstitial", "Rewarded", "AppOpen"};
    return kNames[static_cast<int>(format)];
}

// worker_ is built from the member service_, as the parameter has been moved from by then. This
// needs service_ to be declared before worker_.
SimulatedAdNetwork::SimulatedAdNetwork(std::string service, AdNetworkScript AdsScript::*script, std::string networkName)
    : service_(std::move(service)), script_(script), networkName_(std::move(networkName)), worker_(service_) {}

AdFormatScript SimulatedAdNetwork::script(AdKind format) const {
    const AdNetworkScript& n = DeviceProfile::current()->services.ads.*script_;
    const AdFormatScript* const kFormats[] = {&n.banner, &n.mrec, &n.interstitial, &n.rewarded, &n.appOpen};
    // A copy, so filling in the default network name leaves the profile untouched.
    AdFormatScript s = *kFormats[static_cast<int>(format)];
    if (s.network.empty()) s.network = networkName_;
    return s;
}

double SimulatedAdNetwork::initLatency() const { return (DeviceProfile::current()->services.ads.*script_).initLatency; }

double SimulatedAdNetwork::bannerRefreshInterval() const {
    return DeviceProfile::current()->services.ads.bannerRefreshInterval;
}

void SimulatedAdNetwork::load(AdKind format, Answer answer) {
    AdFormatScript s = script(format);
    AdLoadOutcome outcome = AdLoadOutcome::Offline;
    if (DeviceProfile::current()->onlineAt(ServiceClock::now())) {
        std::lock_guard lock(mutex_);
        // The outcome is fixed when load is called, so differing latencies cannot change which
        // load gets which entry. The first load passes 0.
        outcome = s.outcome(loads_[static_cast<int>(format)]++);
    }
    // Read before `s` is moved into the job.
    const double latency = s.latency;
    post([answer = std::move(answer), outcome, s = std::move(s)] { answer(outcome, s); }, latency);
}

bool SimulatedAdNetwork::showFails(AdKind format) {
    const AdFormatScript s = script(format);
    std::lock_guard lock(mutex_);
    return s.showFails(shows_[static_cast<int>(format)]++);
}

CoverRequest SimulatedAdNetwork::coverFor(AdKind kind, std::string_view unit, const AdFormatScript& s) const {
    CoverRequest request;
    request.kind = kind == AdKind::Rewarded  ? CoverKind::Rewarded
                   : kind == AdKind::AppOpen ? CoverKind::AppOpen
                                             : CoverKind::Interstitial;
    request.network = s.network;
    request.format = nameOf(kind);
    request.adUnitId = unit;
    request.seconds = s.timeOnAd;
    // An ad of 2 seconds shows its button at 2, one of 30 seconds at 3.
    request.closeButtonAfter = std::min(s.timeOnAd, kCloseButtonAfter);
    // The same moment as the unattended close; the screen's step hands out the reward first. In
    // other cases rewardAfter keeps its -1, which means no reward.
    if (kind == AdKind::Rewarded && s.watchedToEnd) request.rewardAfter = s.timeOnAd;
    return request;
}

void SimulatedAdNetwork::post(ServiceWorker::Job job, double delaySeconds) {
    worker_.post(std::move(job), delaySeconds);
}

Json::Value SimulatedAdNetwork::record(std::string_view kind, std::string_view name) const {
    return AnalyticsLog::record(service_, kind, name);
}

void SimulatedAdNetwork::log(std::string_view kind, std::string_view name, AdKind format, std::string_view unit) const {
    auto r = record(kind, name);
    r["format"] = nameOf(format);
    r["unit"] = unit;
    AnalyticsLog::append(r);
}

void SimulatedAdNetwork::reset() {
    // The worker is reset first and outside the lock, which guards just the counters.
    worker_.reset();
    std::lock_guard lock(mutex_);
    loads_ = {};
    shows_ = {};
}

}  // namespace pl
