#pragma once
// The maker's helper class on the phone (com.quillmoor.device.QMMonetization): three log methods and the
// advertising id. Desktop: each log call is one line in <data dir>/monetization.log, and on stderr with
// --dev; the advertising id is kept in the device's own store, not in the game's preferences.
#include <optional>
#include <string>
#include <string_view>

namespace pl {

class MonetizationHelper {
public:
    /// Any thread. The message is written as given; a line break in it is written as "\n".
    static void logMessage(std::string_view message);
    static void logWarning(std::string_view message);
    static void logError(std::string_view message);

    /// A stable random id for this installation, or none when the device withholds it (profile).
    static std::optional<std::string> getAdvertisingId();

    static constexpr const char* kLogFile = "monetization.log";
    static constexpr const char* kAdvertisingIdFile = "device-advertising-id";
};

}  // namespace pl
