#pragma once
// The game clocks. Written only by the Engine; read anywhere on the main thread.

namespace pl {

/// Seconds of tolerance when a clock is compared with a due time.
constexpr double kClockSlack = 1e-6;

class Time {
public:
    /// Scaled game clock in seconds since start; stops while timeScale is 0.
    static float time() { return static_cast<float>(time_); }
    /// Scaled seconds of this frame (inside FixedUpdate: the fixed step).
    static float deltaTime() { return deltaTime_; }
    /// Real seconds of this frame, whatever the time scale.
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    /// Real seconds since start (fixed-step in tests and headless runs).
    static float realtimeSinceStartup() { return static_cast<float>(realtime_); }
    static double timeExact() { return time_; }
    static double realtimeExact() { return realtime_; }
    static float timeScale() { return timeScale_; }
    /// 0 halts game time, game-time waits, tweens and physics; real-time waits go on.
    static void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    /// A second multiplier of game time for the game's feel (hit-stop, slow motion), kept apart from
    /// timeScale so that easing it back never restarts a game something else has paused.
    static float feelScale() { return feelScale_; }
    static void setFeelScale(float scale) { feelScale_ = scale < 0 ? 0 : scale; }
    /// Seconds per physics step.
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static int frameCount() { return frameCount_; }

private:
    friend class Engine;
    static inline double time_ = 0;
    static inline double realtime_ = 0;
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline float timeScale_ = 1;
    static inline float feelScale_ = 1;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline int frameCount_ = 0;
};

}  // namespace pl
