#pragma once
// The timeline the SDK calls and callbacks are recorded on (the desktop phone's services log): the game
// marks the player's own steps on it, so what the SDKs do before and after them can be told apart.
// Any thread.
#include <string_view>

namespace pl {

class ServiceTimeline {
public:
    /// A step of the player's in the app, such as accepting the privacy policy.
    static void markAppEvent(std::string_view name);
};

}  // namespace pl
