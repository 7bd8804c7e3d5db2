#include "platform/desktop/DeviceProfile.h"

#include <algorithm>
#include <mutex>

#include "platform/core/Application.h"
#include "platform/core/Reset.h"
#include "platform/json/SettingsReader.h"

namespace pl {
namespace {

constexpr const char* kDependencyNames[] = {"Available",           "UnavailableDisabled",   "UnavailableInvalid",
                                            "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdaterequired",
                                            "UnavailableUpdating", "UnavailableOther"};
constexpr const char* kFetchNames[] = {"Success", "Failure", "Pending"};

// The file's shape; names are checked after reading so errors can list the accepted ones.
struct ChangeFile {
    double at = 0;
    bool online = true;
    template <class V>
    void fields(V& v) {
        v("at", at);
        v("online", online);
    }
};
struct ConnectivityFile {
    bool online = true;
    std::vector<ChangeFile> schedule;
    template <class V>
    void fields(V& v) {
        v("online", online);
        v("schedule", schedule);
    }
};
struct FirebaseFile {
    std::string dependencyStatus = "Available";
    std::string fetchOutcome = "Success";
    std::string remoteSource = "remote/default.json";
    double fetchTimeout = 10;
    double latency = 0.1;
    template <class V>
    void fields(V& v) {
        v("dependencyStatus", dependencyStatus);
        v("fetchOutcome", fetchOutcome);
        v("remoteSource", remoteSource);
        v("fetchTimeout", fetchTimeout, Settings::Range{0.1, 60});
        v("latency", latency);
    }
};
struct AdvertisingIdFile {
    bool present = true;
    template <class V>
    void fields(V& v) {
        v("present", present);
    }
};
struct ProfileFile {
    ConnectivityFile connectivity;
    FirebaseFile firebase;
    AdvertisingIdFile advertisingId;
    std::string systemLanguage;
    ServiceScripts services;
    template <class V>
    void fields(V& v) {
        v("connectivity", connectivity);
        v("firebase", firebase);
        v("advertisingId", advertisingId);
        v("systemLanguage", systemLanguage);
        services.fields(v);  // its sections sit at the top level
    }
};

template <class E, size_t N>
JsonResult readName(const std::string& text, const char* const (&names)[N], const std::string& path, E& out) {
    for (size_t i = 0; i < N; ++i)
        if (text == names[i]) {
            out = static_cast<E>(i);
            return {};
        }
    std::string expected = "one of";
    for (size_t i = 0; i < N; ++i) expected += std::string(i ? ", " : " ") + names[i];
    return Json::mismatch(path, expected, Json::Value(text));
}

JsonResult nonNegative(double value, const std::string& path) {
    if (value >= 0) return {};
    return Json::mismatch(path, "a number of seconds >= 0", Json::Value(value));
}

// What a profile leaves out: default.json's values, the one place the defaults are written down.
JsonResult readDefaults(ProfileFile& out) {
    const std::filesystem::path file = Application::assetDirectory() / DeviceProfile::kDefaultFile;
    Json::Value value;
    if (JsonResult parsed = Json::parseFile(file, value); !parsed) return parsed;
    JsonResult result = Settings::read(value, out);
    if (!result) result.message = file.string() + ": " + result.message;
    return result;
}

/// The profile `value` (at `path` in its document) read over `in`, default.json's values.
JsonResult readOver(const Json::Value& value, std::string_view path, ProfileFile in, DeviceProfile& out);

std::mutex gProfileMutex;
std::shared_ptr<const DeviceProfile> gCurrent = std::make_shared<const DeviceProfile>();
const bool kDeviceProfileReset = Reset::add([] { DeviceProfile::setCurrent({}); });

}  // namespace

const char* nameOf(DependencyStatus status) { return kDependencyNames[static_cast<int>(status)]; }
const char* nameOf(FetchStatus status) { return kFetchNames[static_cast<int>(status)]; }

bool DeviceProfile::onlineAt(double realtime) const {
    bool now = online;
    for (const auto& change : schedule) {
        if (change.at > realtime) break;
        now = change.online;
    }
    return now;
}

JsonResult DeviceProfile::load(const std::filesystem::path& file, DeviceProfile& out, const FileRules& rules) {
    Json::Value value;
    if (JsonResult parsed = Json::parseFile(file, value, rules); !parsed) return parsed;
    ProfileFile in;
    if (JsonResult defaults = readDefaults(in); !defaults) return defaults;
    JsonResult result = readOver(value, "$", std::move(in), out);
    if (!result) result.message = file.string() + ": " + result.message;
    return result;
}

JsonResult DeviceProfile::read(const Json::Value& value, std::string_view path, DeviceProfile& out) {
    ProfileFile in;
    if (JsonResult defaults = readDefaults(in); !defaults) return defaults;
    return readOver(value, path, std::move(in), out);
}

namespace {

JsonResult readOver(const Json::Value& value, std::string_view path, ProfileFile in, DeviceProfile& out) {
    JsonResult result = Settings::read(value, in, path);
    DeviceProfile p;
    auto check = [&](JsonResult r) {
        if (result && !r) result = r;
    };
    const auto at = [path](const std::string& rest) { return std::string(path) + rest; };
    if (result) {
        check(readName(in.firebase.dependencyStatus, kDependencyNames, at(".firebase.dependencyStatus"),
                       p.dependencyStatus));
        check(readName(in.firebase.fetchOutcome, kFetchNames, at(".firebase.fetchOutcome"), p.fetchOutcome));
        check(nonNegative(in.firebase.latency, at(".firebase.latency")));
        for (size_t i = 0; i < in.connectivity.schedule.size(); ++i) {
            const double when = in.connectivity.schedule[i].at;
            const std::string where = at(".connectivity.schedule[" + std::to_string(i) + "].at");
            if (when < 0 || (i > 0 && when < in.connectivity.schedule[i - 1].at))
                check(Json::mismatch(where, "seconds >= 0, not below the previous entry", Json::Value(when)));
        }
    }
    if (!result) return result;
    p.online = in.connectivity.online;
    for (const auto& c : in.connectivity.schedule) p.schedule.push_back({c.at, c.online});
    p.remoteSource = in.firebase.remoteSource;
    p.fetchTimeoutSeconds = in.firebase.fetchTimeout;
    p.firebaseLatencySeconds = in.firebase.latency;
    p.advertisingIdPresent = in.advertisingId.present;
    p.systemLanguage = in.systemLanguage;
    p.services = std::move(in.services);
    out = std::move(p);
    return {};
}

}  // namespace

std::shared_ptr<const DeviceProfile> DeviceProfile::current() {
    std::lock_guard lock(gProfileMutex);
    return gCurrent;
}

void DeviceProfile::setCurrent(DeviceProfile profile) {
    // What the device reports to the app through the engine.
    Application::setDeviceLanguage(profile.systemLanguage);
    Application::setDeviceMemoryMB(profile.services.memoryMB);
    auto next = std::make_shared<const DeviceProfile>(std::move(profile));
    std::lock_guard lock(gProfileMutex);
    gCurrent = std::move(next);
}

void DeviceProfile::setOnlineFrom(double realtime, bool online) {
    std::lock_guard lock(gProfileMutex);
    DeviceProfile next = *gCurrent;
    auto& changes = next.schedule;
    const auto later = std::find_if(changes.begin(), changes.end(),
                                    [realtime](const ConnectivityChange& c) { return c.at > realtime; });
    changes.insert(later, ConnectivityChange{realtime, online});
    gCurrent = std::make_shared<const DeviceProfile>(std::move(next));
}

}  // namespace pl
