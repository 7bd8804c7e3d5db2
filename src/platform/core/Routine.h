#pragma once
// Timed routines as C++20 coroutines: `co_await Wait::seconds(1)`, `co_await Wait::frame()`,
// `co_await otherRoutine(...)`. Write them as member or free functions taking parameters by value;
// a capturing lambda coroutine would outlive its captures.
//
// Failure: a routine that throws ends there. An awaited routine's exception comes out of the parent's
// `co_await`, as a call's would, so the parent ends too unless it catches it; the routine that was
// started ends with one log line, "routine failed: <what>", and the game goes on.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace pl {

enum class WaitKind : uint8_t { None, Frame, GameSeconds, RealSeconds, Until, Child };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double resumeAt = 0;  // clock value at which a timed wait ends
        int frameAfter = 0;   // a frame wait ends once frameCount exceeds this
        std::function<bool()> until;
        std::coroutine_handle<promise_type> child;
        std::coroutine_handle<promise_type> parent;
        std::exception_ptr failure;  // handed to the awaiting parent
        bool done = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it inside the caller and resumes the caller when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept;
    /// Rethrows what the awaited routine threw.
    void await_resume() const;

private:
    Handle handle_;
};

namespace Wait {
struct Awaiter {
    WaitKind kind;
    double amount = 0;
    std::function<bool()> until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() noexcept {}
};
/// Resumes in the next frame.
inline Awaiter frame() { return {WaitKind::Frame, 0, {}}; }
/// Waits game seconds (scaled; halted at time scale 0).
inline Awaiter seconds(double s) { return {WaitKind::GameSeconds, s, {}}; }
/// Waits real seconds, whatever the time scale.
inline Awaiter realtime(double s) { return {WaitKind::RealSeconds, s, {}}; }
/// Checks the condition once per frame and resumes when it holds.
inline Awaiter until(std::function<bool()> condition) { return {WaitKind::Until, 0, std::move(condition)}; }
}  // namespace Wait

/// Identifies a started routine; stays harmless after the routine has ended.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace pl
