/*
 * Runs delayed calls, delayed destruction and routines when their time comes. Calls and routines
 * are listed both in the owner's books, where they can be found by owner, and in queues here,
 * ordered by when they are due. Cancelling or stopping sets a flag, and stale queue entries are
 * dropped when they are reached. A routine cycles through resume, which runs it to its next wait,
 * and park, which files it under that wait, until finish destroys its frame. The frame number
 * stored with an entry keeps it from running in the frame that queued it.
 */
#include "platform/core/Scheduler.hpp"

#include <algorithm>

#include "platform/core/Engine.hpp"
#include "platform/core/Guard.hpp"
#include "platform/core/Log.hpp"

namespace platform {

Scheduler::~Scheduler() { clear(); }

void Scheduler::clear() {
    invocations_ = {};
    destroys_ = {};
    scaledWaits_ = {};
    realWaits_ = {};
    nextFrame_.clear();
    conditions_.clear();
    endOfFrame_.clear();
    fixedStep_.clear();
}

void Scheduler::invoke(Behaviour& target, std::string_view method, float delay, float period, bool repeating) {
    Engine& e = Engine::current();
    auto inv = std::make_shared<Invocation>();
    inv->target = &target;
    inv->life = target.life();
    inv->method = std::string(method);
    inv->due = e.time() + std::max(0.0f, delay);
    inv->period = period;
    inv->repeating = repeating;
    inv->seq = ++seq_;
    inv->frame = e.frameCount();
    // The same Invocation is shared by both lists, so a flag set through the books is seen when
    // the queue entry comes up.
    target.books_->invocations.push_back(inv);
    invocations_.push(Timed{inv->due, inv->seq, inv});
}

void Scheduler::cancel(Behaviour& target, std::string_view method, bool all) {
    auto& list = target.books_->invocations;
    for (auto& inv : list) {
        // The entry in invocations_ cannot be taken out from here; the flag makes
        // runDueInvocations discard it once it is due.
        if (all || inv->method == method) inv->cancelled = true;
    }
    std::erase_if(list, [](const std::shared_ptr<Invocation>& i) { return i->cancelled; });
}

void Scheduler::destroyLater(Object* object, float delay) {
    Engine& e = Engine::current();
    // The life token is kept beside the raw pointer, so an object that is gone before the delay
    // ends is skipped without touching it.
    destroys_.push(DelayedDestroy{e.time() + delay, ++seq_, object->life(), object});
}

void Scheduler::runDueInvocations() {
    Engine& e = Engine::current();
    const double now = e.time();
    const int frame = e.frameCount();

    while (!destroys_.empty() && destroys_.top().due <= now) {
        DelayedDestroy d = destroys_.top();
        destroys_.pop();
        if (d.life->alive) e.markForDestroy(d.object);
    }

    // Calls scheduled in this frame wait at least until the next frame's step.
    std::vector<Timed> deferred;
    while (!invocations_.empty() && invocations_.top().due <= now) {
        Timed t = invocations_.top();
        invocations_.pop();
        Invocation& inv = *t.inv;
        if (inv.cancelled || !inv.life->alive) continue;
        if (inv.frame >= frame) {
            // Set aside instead of pushed back at once, because a due entry would return to the
            // top and the loop would not end. A call with delay 0 made in frame 10 is deferred in
            // frame 10 and runs in frame 11.
            deferred.push_back(t);
            continue;
        }
        Behaviour& target = *inv.target;
        if (inv.repeating) {
            // Counted from the previous due time, not from now, so late frames cause no drift: due
            // at 1.0 with period 0.5 and run at 1.2, the next is due at 1.5. Updating the frame
            // limits it to one call per frame, even when the period is 0 or several periods have
            // passed. It is queued again before the call, so the method can cancel its own
            // repetition.
            inv.due += inv.period > 0.0f ? inv.period : 0.0;
            inv.frame = frame;
            invocations_.push(Timed{inv.due, ++seq_, t.inv});
        } else {
            inv.cancelled = true; // fired: no longer pending
            // Removed before the call, so that the method can schedule itself again as a fresh
            // entry. The local t still holds the Invocation, which keeps inv valid below.
            std::erase_if(target.books_->invocations, [&](const std::shared_ptr<Invocation>& i) { return i.get() == &inv; });
        }
        auto result = MethodTable::Result::NotFound;
        guarded(&target, inv.method, [&] { result = target.methods().call(target, inv.method, Value{}); });
        if (result == MethodTable::Result::NotFound) {
            Log::error("Trying to Invoke method: " + target.typeName() + "." + inv.method + " couldn't be called.");
        } else if (result == MethodTable::Result::WrongArgument) {
            Log::error("Trying to Invoke method: " + target.typeName() + "." + inv.method +
                       " couldn't be called: it takes an argument.");
        }
    }
    for (auto& t : deferred) invocations_.push(t);
}

std::shared_ptr<RoutineState> Scheduler::start(Behaviour& owner, Routine routine) {
    auto s = std::make_shared<RoutineState>();
    s->handle = routine.release();
    s->owner = Ref<Behaviour>(&owner);
    s->ownerRaw = &owner;
    if (!s->handle) {
        s->done = true;
        return s;
    }
    // Lets a co_await on a child routine find the owner to start it under.
    s->handle.promise().state = s.get();
    if (!owner.gameObject() || !owner.gameObject()->activeInHierarchy()) {
        Log::error("Coroutine couldn't be started because the the game object '" +
                   (owner.gameObject() ? owner.gameObject()->name() : std::string("?")) + "' is inactive!");
        // The body does not run. The state still holds the suspended frame and frees it in its
        // destructor.
        s->done = true;
        return s;
    }
    // Listed before the first resume, because a body without waits finishes inside it and finish
    // takes the state out again.
    owner.books_->routines.push_back(s);
    resume(s);
    return s;
}

void Scheduler::stop(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->done) return;
    s->stopped = true;
    // A routine that stops itself is still executing in its frame, which must not be destroyed
    // under it. It is only flagged, and resume finishes it when the body next suspends.
    if (!s->running) finish(s);
}

void Scheduler::resume(const std::shared_ptr<RoutineState>& s) {
    // Queues may still hold a routine that was stopped while waiting. Its frame is gone, so this
    // check must come before the handle is used.
    if (s->done) return;
    if (s->stopped || !s->owner) {
        finish(s);
        return;
    }
    s->running = true;
    s->handle.resume();
    s->running = false;
    auto& promise = s->handle.promise();
    if (promise.error) {
        // Copied out and rethrown inside guarded, with the owner at hand. The routine then ends
        // like one that ran to completion, and its waiters go on.
        std::exception_ptr err = promise.error;
        promise.error = nullptr;
        guarded(s->ownerRaw, "routine", [&] { std::rethrow_exception(err); });
        finish(s);
        return;
    }
    if (s->stopped || s->handle.done()) {
        finish(s);
        return;
    }
    park(s);
}

void Scheduler::park(const std::shared_ptr<RoutineState>& s) {
    Engine& e = Engine::current();
    Wait& w = s->handle.promise().wait;
    switch (w.kind) {
    case Wait::Kind::Seconds:
        // A negative time counts as 0, and the frame number still holds the routine until the next
        // frame.
        scaledWaits_.push(TimedRoutine{e.time() + std::max(0.0f, w.seconds), ++seq_, e.frameCount(), s});
        break;
    case Wait::Kind::Realtime:
        realWaits_.push(TimedRoutine{e.unscaledTime() + std::max(0.0f, w.seconds), ++seq_, e.frameCount(), s});
        break;
    case Wait::Kind::NextFrame:
        nextFrame_.push_back({e.frameCount(), s});
        break;
    case Wait::Kind::EndOfFrame:
        endOfFrame_.push_back(s);
        break;
    case Wait::Kind::FixedStep:
        fixedStep_.push_back(s);
        break;
    case Wait::Kind::Condition:
        conditions_.push_back({e.frameCount(), s});
        break;
    case Wait::Kind::Routine:
        if (!w.routine || w.routine->done) {
            // Nothing would wake a waiter of a missing or finished routine, so it goes on in the
            // next frame instead.
            nextFrame_.push_back({e.frameCount(), s});
        } else {
            w.routine->waiters.push_back(s);
        }
        break;
    }
}

void Scheduler::finish(const std::shared_ptr<RoutineState>& s) {
    if (s->done) return;
    // Set first, since destroying the frame runs the destructors of the body's locals, and a stop
    // from there must return at once.
    s->done = true;
    if (s->handle) {
        s->handle.destroy();
        s->handle = nullptr;
    }
    if (Behaviour* owner = s->owner.get()) {
        std::erase_if(owner->books_->routines, [&](const std::shared_ptr<RoutineState>& r) { return r == s; });
    }
    // A routine waiting for this one goes on (also when this one was stopped).
    auto waiters = std::move(s->waiters);
    for (auto& w : waiters) resume(w);
}

void Scheduler::runDueRoutines() {
    Engine& e = Engine::current();
    const int frame = e.frameCount();
    // Resumes what is due on one clock. Entries queued in this frame are put back only after the
    // loop, otherwise they would stay on top and be met again endlessly.
    auto drainTimed = [&](auto& heap, double now) {
        std::vector<TimedRoutine> deferred;
        while (!heap.empty() && heap.top().due <= now) {
            TimedRoutine t = heap.top();
            heap.pop();
            if (t.frame >= frame) {
                deferred.push_back(t);
                continue;
            }
            resume(t.routine);
        }
        for (auto& t : deferred) heap.push(t);
    };
    drainTimed(scaledWaits_, e.time());
    drainTimed(realWaits_, e.unscaledTime());

    if (!nextFrame_.empty()) {
        std::vector<Parked> ready;
        std::vector<Parked> later;
        for (auto& p : nextFrame_) (p.frame < frame ? ready : later).push_back(p);
        // Stored before anything resumes, because a resumed routine that waits for the next frame
        // again appends to nextFrame_.
        nextFrame_ = std::move(later);
        for (auto& p : ready) resume(p.routine);
    }
    if (!conditions_.empty()) {
        std::vector<Parked> list = std::move(conditions_);
        conditions_.clear();
        std::vector<Parked> keep;
        for (auto& p : list) {
            // A finished routine has no frame any more, so its promise, and the condition in it,
            // must not be read.
            if (p.routine->done) continue;
            if (p.routine->stopped || !p.routine->owner) {
                finish(p.routine);
                continue;
            }
            bool met = false;
            // A condition is first tested in the frame after the wait began, even if it already
            // holds. An empty one counts as met.
            if (p.frame < frame) {
                auto& cond = p.routine->handle.promise().wait.condition;
                guarded(p.routine->ownerRaw, "routine condition", [&] { met = !cond || cond(); });
            }
            if (met) {
                resume(p.routine);
            } else {
                keep.push_back(p);
            }
        }
        // Routines that began waiting during the loop are already in conditions_; the older ones
        // go in front to keep their order.
        conditions_.insert(conditions_.begin(), keep.begin(), keep.end());
    }
}

void Scheduler::runFixedStepRoutines() {
    if (fixedStep_.empty()) return;
    // Taken out first, so a routine that waits for another fixed step joins the next round and not
    // this one.
    auto list = std::move(fixedStep_);
    fixedStep_.clear();
    for (auto& s : list) resume(s);
}

void Scheduler::runEndOfFrameRoutines() {
    if (endOfFrame_.empty()) return;
    // As with fixed steps, a routine that waits for the end of frame again is left for the next
    // call.
    auto list = std::move(endOfFrame_);
    endOfFrame_.clear();
    for (auto& s : list) resume(s);
}

} // namespace platform
