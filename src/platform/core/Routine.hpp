#pragma once
// Timed routines: C++20 coroutines owned by a behaviour. A routine is a member function
// returning Routine that waits with co_await:
//
//     platform::Routine LevelManager::countdown() {
//         co_await platform::waitSeconds(1.0f);   // scaled time
//         co_await platform::nextFrame();
//         co_await platform::waitUntil([this] { return ready; });
//         co_await startRoutine(other());          // waits for another routine to end
//     }
//
// Starting one (Behaviour::startRoutine) runs its body at once up to its first wait.
// A routine ends with its owner: when the owner is destroyed or its object becomes
// inactive (not when the behaviour is only disabled).
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Object.hpp"

namespace platform {

class Behaviour;
struct RoutineState;
class Routine;

// What a routine waits for.
struct Wait {
    enum class Kind { Seconds, Realtime, NextFrame, EndOfFrame, FixedStep, Condition, Routine };
    Kind kind = Kind::NextFrame;
    float seconds = 0.0f;
    std::function<bool()> condition;
    std::shared_ptr<RoutineState> routine;
};

Wait waitSeconds(float seconds);         // scaled time: frozen while the time scale is 0
Wait waitRealtime(float seconds);        // unscaled time
Wait nextFrame();                        // resumes in the next frame, after Update
Wait endOfFrame();                       // resumes at the end of this frame
Wait fixedStep();                        // resumes after the next fixed step
Wait waitUntil(std::function<bool()> condition); // checked once a frame, after Update
Wait waitWhile(std::function<bool()> condition);

// A running (or finished) routine; empty when nothing was started.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool running() const;
    explicit operator bool() const { return static_cast<bool>(state_); }
    const std::shared_ptr<RoutineState>& state() const { return state_; }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) { return a.state_ == b.state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

class Routine {
public:
    struct promise_type {
        Wait wait;
        std::exception_ptr error;
        RoutineState* state = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct Awaiter {
            promise_type* promise;
            Wait wait;
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) { promise->wait = std::move(wait); }
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(Wait w);
        Awaiter await_transform(const RoutineHandle& h);
        Awaiter await_transform(Routine&& child);
    };

    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// Book-keeping of one started routine; the scheduler owns the coroutine frame through it.
struct RoutineState {
    Routine::Handle handle;
    Ref<Behaviour> owner;
    Behaviour* ownerRaw = nullptr;
    bool done = false;
    bool stopped = false;
    bool running = false;
    std::vector<std::shared_ptr<RoutineState>> waiters; // routines waiting for this one to end
    ~RoutineState();
};

} // namespace platform
