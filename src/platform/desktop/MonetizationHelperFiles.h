#pragma once
// Where the desktop stand-in of the maker's helper class keeps what it writes, in the data directory: each
// log call is one line of the log (and on stderr with --dev); the advertising id is kept in the device's own
// file, not in the game's preferences.
namespace pl {

struct MonetizationHelperFiles {
    static constexpr const char* kLog = "monetization.log";
    static constexpr const char* kAdvertisingId = "device-advertising-id";
};

}  // namespace pl
