/*
 * Keeps the time values in atomics, so now() takes no lock, and guards the three callbacks with
 * one mutex. restart zeroes the clock; reach publishes a frame's time and count, then runs the
 * frame hook. Each callback is copied under the lock and called after its release, so it can
 * register hooks without deadlocking.
 */
#include "platform/core/ServiceClock.h"

#include <atomic>
#include <chrono>
#include <mutex>

#include "platform/core/Reset.h"

namespace pl {
namespace {
using Steady = std::chrono::steady_clock;

std::atomic<double> gRealtime{0};
std::atomic<int> gFrame{0};
std::atomic<bool> gDriven{false};
std::atomic<Steady::rep> gStart{Steady::now().time_since_epoch().count()};

// Built on first use, so a hook set during another file's static initialisation finds the mutex
// ready.
std::mutex& hookMutex() {
    static std::mutex m;
    return m;
}
std::function<void()>& frameHook() {
    static std::function<void()> f;
    return f;
}
std::function<void()>& modeListener() {
    static std::function<void()> f;
    return f;
}
std::function<void()>& stopHook() {
    static std::function<void()> f;
    return f;
}

void setDriven(bool driven) {
    // exchange returns the old mode, so when several threads set the same mode, just the one that
    // changed it calls the listener.
    if (gDriven.exchange(driven) == driven) return;
    std::function<void()> listener;
    {
        std::lock_guard lock(hookMutex());
        listener = modeListener();
    }
    if (listener) listener();
}

// Without an engine the services fall back to the wall clock.
const bool kServiceClockReset = Reset::add([] { ServiceClock::restart(false); });
}  // namespace

double ServiceClock::now() {
    // After reach(1.5, 90, true) this stays 1.5 until the next reach or restart, however much wall
    // time passes.
    if (gDriven) return gRealtime;
    const auto elapsed = Steady::now().time_since_epoch() - Steady::duration(gStart.load());
    return std::chrono::duration<double>(elapsed).count();
}

int ServiceClock::frame() { return gFrame; }
bool ServiceClock::engineDriven() { return gDriven; }

void ServiceClock::reach(double realtime, int frame, bool fixedStep) {
    // Time and frame are stored before the mode listener and the hook run, so both see the new
    // values.
    gRealtime = realtime;
    gFrame = frame;
    setDriven(fixedStep);
    std::function<void()> hook;
    {
        std::lock_guard lock(hookMutex());
        hook = frameHook();
    }
    if (hook) hook();
}

void ServiceClock::restart(bool fixedStep) {
    gRealtime = 0;
    gFrame = 0;
    gStart = Steady::now().time_since_epoch().count();
    setDriven(fixedStep);
}

bool ServiceClock::setFrameHook(std::function<void()> hook) {
    std::lock_guard lock(hookMutex());
    frameHook() = std::move(hook);
    return true;
}

bool ServiceClock::setModeListener(std::function<void()> changed) {
    std::lock_guard lock(hookMutex());
    modeListener() = std::move(changed);
    return true;
}

bool ServiceClock::setStopHook(std::function<void()> stop) {
    std::lock_guard lock(hookMutex());
    stopHook() = std::move(stop);
    return true;
}

void ServiceClock::stopServices() {
    std::function<void()> stop;
    {
        std::lock_guard lock(hookMutex());
        stop = stopHook();
    }
    if (stop) stop();
}

}  // namespace pl
