#pragma once
// The system's Wi-Fi network picker: opening it covers the app until the user comes back.
// Desktop: the profile's "wifiPicker" section says whether it opens and for how long.
#include <optional>
#include <string>

namespace pl {

class WifiPicker {
public:
    /// Main thread. Null when it opened; else why it could not (as the system's call would raise).
    static std::optional<std::string> open();
};

}  // namespace pl
