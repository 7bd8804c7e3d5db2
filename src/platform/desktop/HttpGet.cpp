#include "platform/desktop/HttpGet.h"

#include <algorithm>

#include "platform/desktop/CurlLibrary.h"
#include "platform/desktop/ServiceWorker.h"

namespace pl {
namespace {
struct Sink {
    std::string* body;
    size_t maxBytes;
    bool tooLarge = false;
};

size_t collect(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    if (sink->body->size() + n > sink->maxBytes) {
        sink->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    sink->body->append(data, n);
    return n;
}

// curl calls this at least once a second, also while it waits for an answer.
int abortWhenStopping(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return ServiceWorker::stopRequested() ? 1 : 0;
}

// curl reads 0 as "no time limit" and takes a long: every time-out becomes 1 ms to one hour.
long timeoutMilliseconds(double seconds) {
    constexpr double kMinMs = 1, kMaxMs = 3600.0 * 1000;
    const double ms = seconds * 1000;
    return static_cast<long>(ms >= kMinMs ? std::min(ms, kMaxMs) : kMinMs);
}
}  // namespace

HttpResult httpGet(std::string_view url, double timeoutSeconds, size_t maxBytes) {
    HttpResult result;
    const CurlLibrary* lib = curlLibrary(result.error);
    if (!lib) return result;
    CURL* curl = lib->easyInit();
    if (!curl) {
        result.error = "cannot start an HTTP request";
        return result;
    }
    const std::string target(url);
    Sink sink{&result.body, maxBytes};
    char message[CURL_ERROR_SIZE] = {};
    lib->easySetopt(curl, CURLOPT_URL, target.c_str());
    lib->easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    lib->easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib->easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    lib->easySetopt(curl, CURLOPT_MAXREDIRS, 5L);
    lib->easySetopt(curl, CURLOPT_TIMEOUT_MS, timeoutMilliseconds(timeoutSeconds));
    lib->easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    lib->easySetopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenStopping);
    lib->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);  // worker threads: no SIGALRM for timeouts
    lib->easySetopt(curl, CURLOPT_WRITEFUNCTION, collect);
    lib->easySetopt(curl, CURLOPT_WRITEDATA, &sink);
    lib->easySetopt(curl, CURLOPT_ERRORBUFFER, message);
    const CURLcode code = lib->easyPerform(curl);
    lib->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    lib->easyCleanup(curl);

    if (sink.tooLarge) {
        result.error = target + ": answer larger than " + std::to_string(maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
        result.error = target + ": " + (message[0] ? message : lib->easyStrerror(code));
    } else if (result.status < 200 || result.status > 299) {
        result.error = target + ": HTTP status " + std::to_string(result.status);
    } else {
        result.ok = true;
    }
    if (!result.ok) result.body.clear();
    return result;
}

}  // namespace pl
