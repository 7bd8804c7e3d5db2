/*
 * Runs httpGet against a loopback server that accepts a connection and never replies, so a request
 * has nothing to end it but its time-out or the stop of the worker it runs on. Both tests judge by
 * the error result and by elapsed steady-clock time.
 */
#include "platform/desktop/HttpGet.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "platform/desktop/LoopbackHttpServer.h"
#include "platform/desktop/ServiceWorker.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

TEST(HttpGet, TimeOutsThatCurlWouldReadAsNoneStillEnd) {
    pltest::LoopbackHttpServer silent(0, "");
    for (double timeout : {0.0, 1e-9, -5.0}) {
        const auto start = Clock::now();
        const pl::HttpResult r = pl::httpGet(silent.url(), timeout);
        EXPECT_FALSE(r.ok) << timeout;
        // The first letter is left off so the match does not depend on its case.
        EXPECT_NE(r.error.find("imed out"), std::string::npos) << r.error;
        EXPECT_LT(secondsSince(start), 2.0) << timeout;
    }
}

TEST(HttpGet, StoppingTheWorkerEndsAGetWhoseTimeOutIsFarAway) {
    pltest::LoopbackHttpServer silent(0, "");
    for (double timeout : {60.0, 1e308}) {
        pl::ServiceWorker worker("http");
        std::atomic<bool> started{false}, failed{false};
        worker.post([&] {
            started = true;
            failed = !pl::httpGet(silent.url(), timeout).ok;
        });
        while (!started) std::this_thread::yield();
        // The flag is set just before httpGet is entered, so the pause lets the request get under
        // way before stop is called.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto start = Clock::now();
        worker.stop();
        EXPECT_LT(secondsSince(start), 2.5) << timeout;
        EXPECT_TRUE(failed) << timeout;
    }
}

}  // namespace
