#pragma once
// The Firebase app SDK as the game uses it: the SDKs' log level and the dependency check.
// Desktop: the check answers with the profile's status on the Firebase worker thread after its latency.
#include <functional>


namespace pl {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther
};
const char* nameOf(DependencyStatus status);

enum class FirebaseLogLevel { Verbose, Debug, Info, Warning, Error, Assert };

class FirebaseApp {
public:
    static void setLogLevel(FirebaseLogLevel level);
    static FirebaseLogLevel logLevel();
    /// Checks (and where it can, fixes) what Firebase needs on the device; `done` runs on the worker thread.
    static void checkAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
};

}  // namespace pl
