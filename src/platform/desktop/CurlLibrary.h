#pragma once
// libcurl, opened on the first HTTP request. Linked in, its thirty-odd libraries would load at every
// start-up and slow the GL driver's own loading, which looks its symbols up through all of them.
#include <string>

#define CURL_DISABLE_TYPECHECK  // the functions are called through pointers, not the checking macros
#include <curl/curl.h>

namespace pl {

struct CurlLibrary {
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_perform) easyPerform;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_strerror) easyStrerror;
};

/// The library, loaded and initialised once for the process; null when it cannot be, with why in error.
const CurlLibrary* curlLibrary(std::string& error);

}  // namespace pl
