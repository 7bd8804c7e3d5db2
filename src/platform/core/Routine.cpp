/*
 * Passes control between a routine and the one awaiting it by linking their promises. Awaiting
 * stores the child in the caller and the caller as the child's parent, then starts the child; the
 * final awaiter unlinks them and resumes the parent. Wait awaiters only record their condition in
 * the promise and leave the resuming to whoever drives the handle.
 */
#include "platform/core/Routine.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace pl {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    p.done = true;
    if (p.parent) {
        p.parent.promise().child = {};
        p.parent.promise().wait = WaitKind::None;
        return p.parent;
    }
    // Without a parent, control returns to whoever called resume. The frame stays suspended here
    // until its handle is destroyed.
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    if (parent) {
        // Kept in this promise, which outlives the routine's end, until the parent's await_resume
        // rethrows it.
        failure = std::current_exception();
        return;
    }
    try {
        throw;
    } catch (const std::exception& e) {
        Log::line(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::line("routine failed");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept {
    caller.promise().child = handle_;
    caller.promise().wait = WaitKind::Child;
    handle_.promise().parent = caller;
    return handle_;
}

void Routine::await_resume() const {
    if (handle_ && handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
}

void Wait::Awaiter::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.wait = kind;
    p.frameAfter = Time::frameCount();
    switch (kind) {
        case WaitKind::GameSeconds: p.resumeAt = Time::timeExact() + amount; break;
        case WaitKind::RealSeconds: p.resumeAt = Time::realtimeExact() + amount; break;
        case WaitKind::Until: p.until = std::move(until); break;
        default: break;
    }
}

}  // namespace pl
