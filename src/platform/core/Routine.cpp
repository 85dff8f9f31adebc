/*
 * Builds the wait descriptions that routines pass to co_await and turns them into awaiters.
 * Suspending only stores the wait in the promise; the scheduler reads it there afterwards and
 * decides when to resume.
 */
#include "platform/core/Routine.hpp"

#include "platform/core/Component.hpp"
#include "platform/core/Engine.hpp"

namespace platform {

Wait waitSeconds(float seconds) {
    Wait w;
    w.kind = Wait::Kind::Seconds;
    w.seconds = seconds;
    return w;
}
Wait waitRealtime(float seconds) {
    Wait w;
    w.kind = Wait::Kind::Realtime;
    w.seconds = seconds;
    return w;
}
Wait nextFrame() { return Wait{}; }
Wait endOfFrame() {
    Wait w;
    w.kind = Wait::Kind::EndOfFrame;
    return w;
}
Wait fixedStep() {
    Wait w;
    w.kind = Wait::Kind::FixedStep;
    return w;
}
Wait waitUntil(std::function<bool()> condition) {
    Wait w;
    w.kind = Wait::Kind::Condition;
    w.condition = std::move(condition);
    return w;
}
Wait waitWhile(std::function<bool()> condition) {
    return waitUntil([c = std::move(condition)] { return !c(); });
}

bool RoutineHandle::running() const { return state_ && !state_->done; }

RoutineState::~RoutineState() {
    // The handle is null when the scheduler has already destroyed the frame, so it is not freed
    // twice.
    if (handle) handle.destroy();
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Wait w) {
    return Awaiter{this, std::move(w), false};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(const RoutineHandle& h) {
    // An empty or finished handle does not suspend at all: the awaiting routine carries straight
    // on.
    if (!h.state() || h.state()->done) return Awaiter{this, {}, true};
    Wait w;
    w.kind = Wait::Kind::Routine;
    w.routine = h.state();
    return Awaiter{this, std::move(w), false};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine&& child) {
    // The child runs under the same owner, at once, up to its first wait.
    Behaviour* owner = state ? state->owner.get() : nullptr;
    // Without a live owner the child is not started, and the awaiting routine goes on at once.
    if (!owner) return Awaiter{this, {}, true};
    auto childState = Engine::current().scheduler().start(*owner, std::move(child));
    // If the child already ended during start, its state is done and this await does not suspend.
    return await_transform(RoutineHandle(childState));
}

} // namespace platform
