#pragma once
// The phone's default key-value store that SDKs write into (Android's default shared preferences), apart
// from the game's own stored preferences: <data dir>/device-store.json, rewritten whole on each change
// (temp file and rename, mode 0600, never through a link), so the consent answer survives launches; a save
// that fails is a lost write (LostWrites.h). Safe from any thread.
#include <optional>
#include <string>
#include <string_view>

namespace pl {

class DeviceStore {
public:
    static std::optional<std::string> getString(std::string_view key);
    static std::optional<int> getInt(std::string_view key);
    static void setString(std::string_view key, std::string_view value);
    static void setInt(std::string_view key, int value);

    static constexpr const char* kFile = "device-store.json";
};

}  // namespace pl
