/*
 * Answers questions about the process and the device it runs on from file-level variables, falling
 * back to the operating system where no device value was set. Reachability joins the interface
 * list with the kernel's routing table. A URL has to pass one filter before a separate process is
 * started to open it. The variables have no lock, so they must not be set while another thread
 * reads them.
 */
#include "platform/core/Application.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Engine.h"
#include "platform/core/Reset.h"

extern char** environ;

namespace pl {
namespace {
bool gDev = false;
bool gHeadless = false;
std::string gDeviceLanguage;
int gDeviceMemoryMB = 0;
std::filesystem::path gDataDir;
std::filesystem::path gAssetDir = PL_ASSET_DIR;

// This callback clears only the dev flag; headless mode, the device values and both folders stay
// as they were set.
const bool kApplicationReset = Reset::add([] { gDev = false; });

struct Language {
    const char* code;
    const char* name;
};
// Searched for an exact lower-case match. Several codes may share a name: nb and no both give
// Norwegian.
constexpr Language kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"eu", "Basque"},        {"be", "Belarusian"},    {"bg", "Bulgarian"},
    {"ca", "Catalan"},    {"zh", "Chinese"},    {"cs", "Czech"},         {"da", "Danish"},        {"nl", "Dutch"},
    {"en", "English"},    {"et", "Estonian"},   {"fo", "Faroese"},       {"fi", "Finnish"},       {"fr", "French"},
    {"de", "German"},     {"el", "Greek"},      {"he", "Hebrew"},        {"hu", "Hungarian"},     {"is", "Icelandic"},
    {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},      {"ko", "Korean"},        {"lv", "Latvian"},
    {"lt", "Lithuanian"}, {"nb", "Norwegian"},  {"no", "Norwegian"},     {"pl", "Polish"},        {"pt", "Portuguese"},
    {"ro", "Romanian"},   {"ru", "Russian"},    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sk", "Slovak"},
    {"sl", "Slovenian"},  {"es", "Spanish"},    {"sv", "Swedish"},       {"th", "Thai"},          {"tr", "Turkish"},
    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"hi", "Hindi"},
};

// Interfaces that carry a route, from the kernel's routing table.
bool hasRouteVia(const char* ifname) {
    // If the table cannot be opened, the reads fail and the answer is false.
    std::ifstream routes("/proc/net/route");
    std::string line;
    std::getline(routes, line);  // header
    while (std::getline(routes, line)) {
        std::istringstream fields(line);
        std::string iface;
        fields >> iface;
        if (iface == ifname) return true;
    }
    return false;
}
}  // namespace

std::string Application::version() { return PL_VERSION; }
bool Application::isDev() { return gDev; }
void Application::setDev(bool dev) { gDev = dev; }
bool Application::isHeadless() { return gHeadless; }
void Application::setHeadless(bool headless) { gHeadless = headless; }

std::string Application::languageName(std::string_view code) {
    // Only the first two characters count: pt_BR.UTF-8 becomes pt and gives Portuguese. An empty
    // or one-letter code matches nothing.
    const std::string_view two = code.substr(0, std::min<size_t>(2, code.size()));
    for (const auto& l : kLanguages)
        if (two == l.code) return l.name;
    return "Unknown";
}

void Application::setDeviceLanguage(std::string code) { gDeviceLanguage = std::move(code); }
void Application::setDeviceMemoryMB(int megabytes) { gDeviceMemoryMB = megabytes; }

std::string Application::systemLanguage() {
    if (!gDeviceLanguage.empty()) return languageName(gDeviceLanguage);
    // Checked in the order the locale system ranks them. The first one that is set, not empty and
    // neither C nor POSIX decides, even if its language turns out unknown.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v && std::strcmp(v, "C") != 0 && std::strcmp(v, "POSIX") != 0) return languageName(v);
    }
    return "English";
}

int Application::systemMemoryMB() {
    if (gDeviceMemoryMB > 0) return gDeviceMemoryMB;
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    // sysconf gives -1 for a value it cannot tell; 0 then stands for unknown.
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying, as the byte count can exceed a 32-bit long: 2097152 pages of
    // 4096 bytes are 8589934592 bytes, or 8192 MB.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

NetworkReachability Application::internetReachability() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool reachable = false;
    for (ifaddrs* a = list; a && !reachable; a = a->ifa_next) {
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP)) continue;
        if (!(a->ifa_flags & IFF_RUNNING)) continue;
        reachable = hasRouteVia(a->ifa_name);
    }
    ::freeifaddrs(list);
    return reachable ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

bool Application::isOpenableURL(std::string_view url) {
    auto startsWith = [&](std::string_view p) {
        if (url.size() <= p.size()) return false;
        for (size_t i = 0; i < p.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
        return true;
    };
    if (!startsWith("http://") && !startsWith("https://")) return false;
    // The cast matters where char is signed: bytes from 0x80 up would be negative and be refused
    // as control bytes.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;  // no spaces or control bytes
    return true;
}

bool Application::openURL(std::string_view url) {
    if (!isOpenableURL(url)) return false;
    std::string arg(url);
    char opener[] = "xdg-open";
    char* argv[] = {opener, arg.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp: the URL is one argument, never parsed by a shell.
    if (::posix_spawnp(&pid, opener, nullptr, nullptr, argv, environ) != 0) return false;
    // Reap the opener when it exits so no zombie stays behind.
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
    // True means the opener was started; its exit status is not looked at.
    return true;
}

const std::filesystem::path& Application::dataDirectory() { return gDataDir; }
void Application::setDataDirectory(std::filesystem::path dir) { gDataDir = std::move(dir); }
const std::filesystem::path& Application::assetDirectory() { return gAssetDir; }
void Application::setAssetDirectory(std::filesystem::path dir) { gAssetDir = std::move(dir); }

void Application::quit() {
    // Engine::current is fatal without an engine, hence the test.
    if (Engine::exists()) Engine::current().requestQuit();
}

}  // namespace pl
