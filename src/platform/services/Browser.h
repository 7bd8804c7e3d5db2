#pragma once
// The system's opener for web pages (the store page, the privacy policy). Every request is one line of
// the services log; a headless run records it without launching anything.
// Main thread.
#include <string_view>

namespace pl {

class Browser {
public:
    /// Opens an http(s) URL through the operating system. False when the URL is refused or the opener
    /// could not start; headless, true for every URL the opener would accept.
    static bool openURL(std::string_view url);
};

}  // namespace pl
