#pragma once
// The maker's helper class on the phone (com.quillmoor.device.QMMonetization): three log methods and the
// advertising id.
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
};

}  // namespace pl
