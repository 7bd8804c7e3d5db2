#pragma once
// The scripted phone the desktop back ends pretend to be (assets/profiles/*.json, chosen with --profile):
// connectivity over time, Firebase outcomes and remote source, advertising id, system language, and the
// ad, consent, review and Wi-Fi picker SDKs' scripts.
// Every key is checked: an unknown key is a typo to report, not a section to skip; a new section is
// added to the file's shape in the loader.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/ServiceScripts.h"
#include "platform/json/JsonValue.h"
#include "platform/services/FirebaseApp.h"
#include "platform/services/RemoteConfig.h"

namespace pl {

struct DeviceProfile {
    /// From `at` seconds of real time since start, the device is `online` (until the next change).
    struct ConnectivityChange {
        double at = 0;
        bool online = true;
    };
    bool online = true;
    std::vector<ConnectivityChange> schedule;  ///< ascending `at`

    DependencyStatus dependencyStatus = DependencyStatus::Available;
    /// What a fetch reports; Success still fails when the source cannot be read.
    FetchStatus fetchOutcome = FetchStatus::Success;
    /// A JSON file relative to the asset folder, or an http(s) URL.
    std::string remoteSource = "remote/default.json";
    double fetchTimeoutSeconds = 10;
    /// Real seconds before each Firebase answer arrives.
    double firebaseLatencySeconds = 0.1;

    bool advertisingIdPresent = true;
    /// Empty: the operating system's language.
    std::string systemLanguage;
    /// The simulated SDKs' answers, the device's memory and screen width in dp.
    ServiceScripts services;

    /// Online at `realtime` seconds since start, following the schedule.
    bool onlineAt(double realtime) const;

    /// The profile every file overlays, under the asset folder: a key a profile leaves out keeps its value
    /// there. The initial values of these structs serve only code that reads no profile.
    static constexpr const char* kDefaultFile = "profiles/default.json";

    /// Reads a profile file within `rules` over default.json; errors name the file, the JSON path and what
    /// was expected.
    static JsonResult load(const std::filesystem::path& file, DeviceProfile& out, const FileRules& rules = {});
    /// Reads a profile over default.json from a parsed object whose place in its document is `path` ("$"
    /// for a whole file).
    static JsonResult read(const Json::Value& value, std::string_view path, DeviceProfile& out);
    /// The profile in force (defaults until one is set). Safe from any thread.
    static std::shared_ptr<const DeviceProfile> current();
    /// Also hands the engine the system language and memory the device reports.
    static void setCurrent(DeviceProfile profile);
    /// The device goes online or offline at `realtime`, until the schedule's next change after it.
    static void setOnlineFrom(double realtime, bool online);
};

}  // namespace pl
