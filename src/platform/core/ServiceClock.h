#pragma once
// The real-time clock the simulated services run on. A fixed-step engine drives it: each frame it
// publishes its real time and frame count and runs the jobs that became due before the frame goes on,
// so a run is repeatable. Otherwise it is the wall clock since the engine started and nothing waits.
// Safe from any thread.
#include <functional>

namespace pl {

class ServiceClock {
public:
    /// Seconds of real time since start: the engine's clock when it drives, else the wall clock.
    static double now();
    /// The engine's frame count as last published.
    static int frame();
    /// True while a fixed-step engine drives the clock.
    static bool engineDriven();

    /// Engine only: a new frame reached `realtime`; the frame hook runs before this returns.
    static void reach(double realtime, int frame, bool fixedStep);
    /// Engine only: the clock restarts from 0, driven by frames or else the wall clock.
    static void restart(bool fixedStep);
    /// The services' part of each frame (one, registered at start): with an engine-driven clock the jobs
    /// due by now run, then what the services handed to the main thread.
    static bool setFrameHook(std::function<void()> hook);
    /// Called when engineDriven changes, so waiting workers look again.
    static bool setModeListener(std::function<void()> changed);
    /// How the services stop (one, registered at start): their threads end before the objects they call
    /// into go.
    static bool setStopHook(std::function<void()> stop);
    /// Engine only: stops the services as the engine's objects are about to be destroyed.
    static void stopServices();
};

}  // namespace pl
