#pragma once
// The timeline the SDK calls and callbacks are recorded on (the desktop phone's services log): the game
// marks the player's own steps on it, so what the SDKs do before and after them can be told apart.
// Any thread.
#include <string_view>

#include "platform/json/JsonValue.h"

namespace pl {

class ServiceTimeline {
public:
    /// A step of the player's in the app, such as accepting the privacy policy.
    static void markAppEvent(std::string_view name);
    /// A line of the game's own (the ads manager's decisions), with its service, kind and name set, ready for
    /// its own fields; `append` puts it on the timeline.
    static Json::Value record(std::string_view service, std::string_view kind, std::string_view name);
    static void append(const Json::Value& record);
};

}  // namespace pl
