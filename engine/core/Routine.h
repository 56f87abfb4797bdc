#pragma once
// Routines: C++20 coroutines that run on a component and wait across frames.
//
//   Routine Fader::_Fade() { co_await Wait(0.5f); group->SetAlpha(0); co_await NextFrame(); }
//   StartRoutine(_Fade());
//
// A routine runs synchronously up to its first wait; later resumptions happen in the frame loop's
// routine phase, never in the frame that began the wait (a 0 s wait resumes on a later frame).

#include "engine/core/AsyncOperation.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace fe {

// What a suspended routine waits for. The scheduler that resumed it stamps when the wait began.
struct WaitCondition {
    enum class Kind { NextFrame, Seconds, Until };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> until;
};

class Routine {
public:
    struct promise_type {
        WaitCondition wait;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        template <class Awaitable>
        Awaitable&& await_transform(Awaitable&& awaitable) {
            return std::forward<Awaitable>(awaitable);
        }
        // `co_await sceneManager.LoadSceneAsync(...)` waits until the operation is done.
        auto await_transform(AsyncOperation operation);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Identifies a started routine; empty when none is running.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

struct WaitAwaiter {
    WaitCondition condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) { handle.promise().wait = std::move(condition); }
    void await_resume() const noexcept {}
};

// Resumes on the first later frame at which `seconds` of game time have passed.
inline WaitAwaiter Wait(float seconds) {
    return {{WaitCondition::Kind::Seconds, static_cast<double>(seconds), {}}};
}
inline WaitAwaiter NextFrame() {
    return {{WaitCondition::Kind::NextFrame, 0.0, {}}};
}
// Checked once per frame from the next frame on.
inline WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {{WaitCondition::Kind::Until, 0.0, std::move(predicate)}};
}

inline auto Routine::promise_type::await_transform(AsyncOperation operation) {
    return WaitUntil([operation] { return operation.IsDone(); });
}

} // namespace fe
