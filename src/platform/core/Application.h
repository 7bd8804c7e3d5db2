#pragma once
// Facts about the running application and the device it runs on.
#include <filesystem>
#include <string>
#include <string_view>

namespace pl {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class Application {
public:
    static std::string version();
    /// The development environment (--dev): logs always on, development-only values applied.
    static bool isDev();
    static void setDev(bool dev);
    /// Running without a window (--headless, or no display available).
    static bool isHeadless();
    static void setHeadless(bool headless);
    /// "English", "German", …, from the device's language code, else the locale; "Unknown" when it names
    /// no known language.
    static std::string systemLanguage();
    /// The device's language code ("fr") as its profile scripts it; empty: the locale's.
    static void setDeviceLanguage(std::string code);
    /// A language code ("de", "pt_BR.UTF-8") as a name; exposed for tests.
    static std::string languageName(std::string_view localeCode);
    /// The device's memory as its profile scripts it, else the machine's.
    static int systemMemoryMB();
    /// 0: the machine's.
    static void setDeviceMemoryMB(int megabytes);
    /// From the operating system: a non-loopback interface that is up with a route. Contacts no server.
    static NetworkReachability internetReachability();
    /// Opens http and https URLs in the system's opener, without a shell. False when refused.
    static bool openURL(std::string_view url);
    /// True for the URLs openURL accepts.
    static bool isOpenableURL(std::string_view url);
    static const std::filesystem::path& dataDirectory();
    static void setDataDirectory(std::filesystem::path dir);
    /// The folder of levels/, scenes/, config/, profiles/, remote/.
    static const std::filesystem::path& assetDirectory();
    static void setAssetDirectory(std::filesystem::path dir);
    static void quit();
};

}  // namespace pl
