#include "platform/desktop/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace pl {
namespace {

constexpr const char* kSoname = "libcurl.so.4";

struct Loaded {
    CurlLibrary library{};
    bool ok = false;
    std::string error;
};

template <class Function>
bool resolve(void* handle, const char* name, Function& out, std::string& error) {
    out = reinterpret_cast<Function>(dlsym(handle, name));
    if (!out) error = std::string(kSoname) + " has no " + name;
    return out != nullptr;
}

Loaded load() {
    Loaded l;
    // Local: its symbols stay out of the lookups of libraries loaded later. Never closed.
    void* handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        l.error = std::string("cannot load ") + kSoname + ": " + (why ? why : "unknown error");
        return l;
    }
    decltype(&curl_global_init) globalInit = nullptr;
    CurlLibrary& c = l.library;
    l.ok = resolve(handle, "curl_global_init", globalInit, l.error) &&
           resolve(handle, "curl_easy_init", c.easyInit, l.error) &&
           resolve(handle, "curl_easy_setopt", c.easySetopt, l.error) &&
           resolve(handle, "curl_easy_perform", c.easyPerform, l.error) &&
           resolve(handle, "curl_easy_getinfo", c.easyGetinfo, l.error) &&
           resolve(handle, "curl_easy_cleanup", c.easyCleanup, l.error) &&
           resolve(handle, "curl_easy_strerror", c.easyStrerror, l.error);
    if (l.ok && globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        l.ok = false;
        l.error = std::string(kSoname) + " failed to initialise";
    }
    return l;
}

}  // namespace

const CurlLibrary* curlLibrary(std::string& error) {
    static std::once_flag once;
    static Loaded loaded;
    std::call_once(once, [] { loaded = load(); });
    if (!loaded.ok) error = loaded.error;
    return loaded.ok ? &loaded.library : nullptr;
}

}  // namespace pl
