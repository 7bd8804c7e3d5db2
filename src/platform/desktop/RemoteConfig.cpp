/*
 * Simulates a remote key-value configuration service on one background worker, with the default,
 * fetched and active values behind one mutex. The asynchronous calls log themselves and post a job
 * delayed by the profile's latency; the job updates the state, logs an event and runs the callback
 * on the worker's thread. A fetch only stages its values: getValue sees them once an activation
 * has copied them to the active set. With an unchanged latency, a fetch followed by an activate
 * takes effect in that order.
 */
#include "platform/services/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <memory>
#include <mutex>

#include "platform/core/Application.h"
#include "platform/core/Reset.h"
#include "platform/desktop/AnalyticsLog.h"
#include "platform/desktop/DeviceProfile.h"
#include "platform/desktop/HttpGet.h"
#include "platform/desktop/ServiceWorker.h"
#include "platform/json/Json.h"

namespace pl {
namespace {

struct State {
    RemoteConfig::Values defaults, fetched, active;
    RemoteFetchInfo info;
    // Set by a successful fetch and cleared by the activation that takes its values, so a second
    // activation without a new fetch reports no change.
    bool fetchedSinceActivation = false;
};

std::mutex gRemoteMutex;
State gRemoteState;
std::unique_ptr<ServiceWorker> gRemoteWorker;

// Created on first use and again after a reset, because a stopped worker ignores posts for good.
// The lock covers only the creation; the reference is used after it is released.
ServiceWorker& remoteWorker() {
    std::lock_guard lock(gRemoteMutex);
    if (!gRemoteWorker) gRemoteWorker = std::make_unique<ServiceWorker>("remote-config");
    return *gRemoteWorker;
}

// The workers are stopped before the lock is taken: stopping joins a running job, and that job may
// itself be waiting for gRemoteMutex, so the other order could deadlock.
const bool kRemoteConfigReset = Reset::add([] {
    ServiceWorker::stopAll();  // no fetch may land in the fresh state
    std::lock_guard lock(gRemoteMutex);
    gRemoteWorker.reset();
    gRemoteState = {};
});

constexpr const char* kRemoteService = "remote-config";

void logCall(std::string_view name) { AnalyticsLog::append(AnalyticsLog::record(kRemoteService, "call", name)); }

bool isUrl(std::string_view source) { return source.starts_with("http://") || source.starts_with("https://"); }

// Reads the profile's source, a URL or a path under the asset directory, into `out`. Values become
// text: a JSON string keeps its bare content, anything else its JSON form, so 5 gives "5" and true
// gives "true".
JsonResult readSource(const DeviceProfile& profile, RemoteConfig::Values& out) {
    Json::Value doc;
    const std::string& source = profile.remoteSource;
    if (isUrl(source)) {
        HttpResult http = httpGet(source, profile.fetchTimeoutSeconds);
        if (!http.ok) return JsonResult::failure(http.error);
        // The parser sees only the body, so the URL is put in front of its message to tell which
        // source was bad.
        if (JsonResult r = Json::parse(http.body, doc); !r) return JsonResult::failure(source + ": " + r.message);
    } else if (JsonResult r = Json::parseFile(Application::assetDirectory() / source, doc); !r) {
        return r;
    }
    // Valid JSON may still be an array or a plain number, which has no keys to read.
    if (!doc.is_object()) {
        JsonResult r = Json::mismatch("$", "an object of key: value", doc);
        r.message = source + ": " + r.message;
        return r;
    }
    for (const auto& [key, value] : doc.items()) out[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return {};
}

// Runs on the worker: the profile decides the outcome, the source supplies the values.
void fetch(double cacheExpirationSeconds, const std::function<void(bool)>& done) {
    // The profile is read when the job runs, so a change made during the latency still decides the
    // outcome, although the delay itself was fixed at the call.
    const auto profile = DeviceProfile::current();
    const auto now = std::chrono::system_clock::now();
    {
        std::lock_guard lock(gRemoteMutex);
        const auto age = std::chrono::duration<double>(now - gRemoteState.info.fetchTime).count();
        // Both conditions are needed: after a failed fetch the status is no longer Success, so the
        // next call goes to the source even if the last good values are recent. With an expiration
        // of 3600, a success 600 seconds ago is answered from the cache; with 0, an age of 600 is
        // not below it and the source is read again.
        if (gRemoteState.info.lastFetchStatus == FetchStatus::Success && age < cacheExpirationSeconds) {
            auto r = AnalyticsLog::record(kRemoteService, "event", "fetchCompleted");
            r["status"] = nameOf(FetchStatus::Success);
            r["cached"] = true;
            AnalyticsLog::append(r);
            done(true);
            return;
        }
    }
    // The result is built in locals without the lock, so getValue and info do not wait for a slow
    // HTTP request.
    RemoteFetchInfo result;
    RemoteConfig::Values values;
    result.lastFetchStatus = profile->fetchOutcome;
    if (result.lastFetchStatus == FetchStatus::Success) {
        if (JsonResult r = readSource(*profile, values); !r) {
            result.lastFetchStatus = FetchStatus::Failure;
            result.failureReason = r.message;
            if (Application::isDev()) std::fprintf(stderr, "remote config fetch failed: %s\n", r.message.c_str());
        }
    }
    // Copied now because `result` is moved into the shared state before the event is logged.
    const FetchStatus status = result.lastFetchStatus;
    {
        std::lock_guard lock(gRemoteMutex);
        if (result.lastFetchStatus == FetchStatus::Success) {
            result.fetchTime = now;
            // Replaces the whole set instead of merging, so a key gone from the source also goes
            // from the active values at the next activation.
            gRemoteState.fetched = std::move(values);
            gRemoteState.fetchedSinceActivation = true;
        } else {
            // A failed fetch keeps the time of the last successful one, and the values staged
            // earlier stay as they were.
            result.fetchTime = gRemoteState.info.fetchTime;
        }
        gRemoteState.info = std::move(result);
    }
    auto r = AnalyticsLog::record(kRemoteService, "event", "fetchCompleted");
    r["status"] = nameOf(status);
    AnalyticsLog::append(r);
    // The callback gets true whatever the status; a failure shows in info() and in the logged
    // record.
    done(true);
}

}  // namespace

// The whole text must be a decimal integer that fits 64 bits, otherwise the result is 0: "42"
// gives 42, while "42px", "4.2" and an empty text give 0.
int64_t RemoteConfigValue::longValue() const {
    int64_t v = 0;
    const char* begin = stringValue.data();
    const char* end = begin + stringValue.size();
    // from_chars accepts a minus sign but no plus, so a leading plus is skipped by hand.
    if (begin != end && *begin == '+') ++begin;
    const auto [ptr, ec] = std::from_chars(begin, end, v);
    return ec == std::errc() && ptr == end ? v : 0;
}

// Compares without regard to case, so "Yes" and "ON" are true; any text outside the list, the
// empty one included, is false.
bool RemoteConfigValue::booleanValue() const {
    std::string lower(stringValue);
    // The parameter is unsigned because tolower is undefined for negative char values, which bytes
    // above 127 can be.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == "1" || lower == "true" || lower == "t" || lower == "yes" || lower == "y" || lower == "on";
}

// The new defaults replace the earlier set as a whole, and only when the job runs; until then
// getValue still answers from the old ones.
void RemoteConfig::setDefaultsAsync(Values defaults, std::function<void()> done) {
    const double latency = DeviceProfile::current()->firebaseLatencySeconds;
    logCall("setDefaultsAsync");
    remoteWorker().post(
        [defaults = std::move(defaults), done = std::move(done)]() mutable {
            {
                std::lock_guard lock(gRemoteMutex);
                gRemoteState.defaults = std::move(defaults);
            }
            AnalyticsLog::append(AnalyticsLog::record(kRemoteService, "event", "defaultsSet"));
            done();
        },
        latency);
}

void RemoteConfig::fetchAsync(double cacheExpirationSeconds, std::function<void(bool)> done) {
    const double latency = DeviceProfile::current()->firebaseLatencySeconds;
    auto r = AnalyticsLog::record(kRemoteService, "call", "fetchAsync");
    r["cacheExpiration"] = cacheExpirationSeconds;
    AnalyticsLog::append(r);
    remoteWorker().post([cacheExpirationSeconds, done = std::move(done)] { fetch(cacheExpirationSeconds, done); }, latency);
}

RemoteFetchInfo RemoteConfig::info() {
    std::lock_guard lock(gRemoteMutex);
    return gRemoteState.info;
}

void RemoteConfig::activateAsync(std::function<void(bool)> done) {
    const double latency = DeviceProfile::current()->firebaseLatencySeconds;
    logCall("activateAsync");
    remoteWorker().post(
        [done = std::move(done)] {
            bool changed = false;
            {
                std::lock_guard lock(gRemoteMutex);
                if (gRemoteState.fetchedSinceActivation) {
                    // Compared before the copy, so the callback learns whether the values really
                    // differ: fetching the same content twice gives false the second time.
                    changed = gRemoteState.active != gRemoteState.fetched;
                    gRemoteState.active = gRemoteState.fetched;
                    gRemoteState.fetchedSinceActivation = false;
                }
            }
            auto r = AnalyticsLog::record(kRemoteService, "event", "activated");
            r["changed"] = changed;
            AnalyticsLog::append(r);
            done(changed);
        },
        latency);
}

// An active value wins over a default with the same key, even when it is empty. A key in neither
// set gives a default-constructed value.
RemoteConfigValue RemoteConfig::getValue(std::string_view key) {
    std::lock_guard lock(gRemoteMutex);
    if (auto it = gRemoteState.active.find(key); it != gRemoteState.active.end()) return {it->second};
    if (auto it = gRemoteState.defaults.find(key); it != gRemoteState.defaults.end()) return {it->second};
    return {};
}

}  // namespace pl
