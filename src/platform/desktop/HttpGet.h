#pragma once
// A plain HTTP(S) GET with a time limit, for the desktop back ends' remote sources. Blocks the calling
// (worker) thread; never call it on the main thread.
#include <string>
#include <string_view>

namespace pl {

struct HttpResult {
    bool ok = false;  ///< a 2xx answer whose body was read whole
    long status = 0;  ///< HTTP status, 0 when none arrived
    std::string body;
    std::string error;  ///< one line when !ok
};

/// Only http:// and https:// (also across redirects); bodies above `maxBytes` fail. The time limit is
/// held to 1 ms to one hour; on a service worker, stopping that worker ends the request.
HttpResult httpGet(std::string_view url, double timeoutSeconds, size_t maxBytes = 1 << 20);

}  // namespace pl
