#pragma once
// What the simulated ad SDKs share: their worker thread, the services log lines, loads that draw the
// next outcome of the profile's fill sequence for the network and format (the last one repeats), and
// shows that draw theirs from its showFail sequence the same way.
// Offline, a load fails as Offline and takes no entry of the sequence. Safe from any thread.
#include <array>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/desktop/LazyServiceWorker.h"
#include "platform/desktop/ServiceScripts.h"
#include "platform/desktop/ServiceWorker.h"
#include "platform/desktop/SimScreen.h"
#include "platform/json/JsonValue.h"

namespace pl {

enum class AdKind { Banner, Mrec, Interstitial, Rewarded, AppOpen };
const char* nameOf(AdKind format);

class SimulatedAdNetwork {
public:
    using Answer = std::function<void(AdLoadOutcome, const AdFormatScript&)>;

    /// `service` is the log's service name; `script` picks the network's section of the profile.
    SimulatedAdNetwork(std::string service, AdNetworkScript AdsScript::*script, std::string networkName);

    /// The format's section of the profile in force, with its network name filled in.
    AdFormatScript script(AdKind format) const;
    double initLatency() const;
    double bannerRefreshInterval() const;
    /// Draws the outcome now; `answer` runs on the worker after the format's latency.
    void load(AdKind format, Answer answer);
    /// Draws the next show of a loaded ad from the profile's showFail sequence: true when it fails.
    bool showFails(AdKind format);
    /// The full-screen creative of an ad: time on it and, for a rewarded ad watched to the end, the reward.
    CoverRequest coverFor(AdKind kind, std::string_view unit, const AdFormatScript& s) const;
    /// Runs `job` on the worker after `delaySeconds`.
    void post(ServiceWorker::Job job, double delaySeconds = 0);

    /// A services-log record of this SDK; `kind` "call" or "event".
    Json::Value record(std::string_view kind, std::string_view name) const;
    /// Logs a call or event of an ad format and unit.
    void log(std::string_view kind, std::string_view name, AdKind format, std::string_view unit) const;

    /// Back to a fresh process: worker stopped, sequences from their first entry.
    void reset();

private:
    std::string service_;
    AdNetworkScript AdsScript::*script_;
    std::string networkName_;
    LazyServiceWorker worker_;
    std::mutex mutex_;
    std::array<size_t, 5> loads_{};  // loads drawn per format
    std::array<size_t, 5> shows_{};  // shows drawn per format
};

}  // namespace pl
