#pragma once
// Firebase Remote Config as the game uses it: in-app defaults, fetch, activation, fetch information and
// typed readings of a value. Answers come on the Remote Config worker thread.
// Desktop: a fetch reports the profile's outcome; a successful one reads the profile's source, a JSON
// object of key: value in a file under the asset folder or at an http(s) URL (string values as they are,
// other values as their JSON text).
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>


namespace pl {

enum class FetchStatus { Success, Failure, Pending };
const char* nameOf(FetchStatus status);

/// One reading of a key; a key without value reads as "", 0 and false.
struct RemoteConfigValue {
    std::string stringValue;
    /// The text as a decimal 64-bit integer; 0 when it is none.
    int64_t longValue() const;
    /// True for 1, true, t, yes, y, on (any case); false otherwise.
    bool booleanValue() const;
};

struct RemoteFetchInfo {
    /// Pending until a fetch has ended.
    FetchStatus lastFetchStatus = FetchStatus::Pending;
    /// Time of the last successful fetch (the epoch before any).
    std::chrono::system_clock::time_point fetchTime{};
    /// Why the last fetch failed, one line; empty otherwise.
    std::string failureReason;
};

class RemoteConfig {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    static void setDefaultsAsync(Values defaults, std::function<void()> done);
    /// Asks the service unless a successful fetch is younger than `cacheExpirationSeconds`.
    /// `done(completed)` runs when the fetch task ends; its outcome is in info().
    static void fetchAsync(double cacheExpirationSeconds, std::function<void(bool completed)> done);
    static RemoteFetchInfo info();
    /// Makes the fetched values the active ones; `done(changed)`.
    static void activateAsync(std::function<void(bool changed)> done);
    /// The active value, else the in-app default, else none.
    static RemoteConfigValue getValue(std::string_view key);
};

}  // namespace pl
