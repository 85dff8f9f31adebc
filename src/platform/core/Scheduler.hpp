/*
 * Declares the queues that hold work until its moment in the frame: calls by name, delayed
 * destroys and suspended routines. Timed entries sit in heaps ordered by due time, while the other
 * waiting routines sit in plain vectors. Each frame step is a separate public method, so the
 * caller decides when in the frame each kind of work runs.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "platform/core/Object.hpp"
#include "platform/core/Routine.hpp"

namespace platform {

class Behaviour;

// A delayed or repeating call by name.
struct Invocation {
    Behaviour* target = nullptr;
    // The raw target pointer neither keeps its object alive nor shows whether it still exists, so
    // this token travels with it.
    std::shared_ptr<LifeToken> life;
    std::string method;
    double due = 0.0;
    float period = 0.0f;
    bool repeating = false;
    // A priority_queue gives access only to its top, so a flag can mark an entry that lies deeper
    // in the heap.
    bool cancelled = false;
    std::uint64_t seq = 0;
    int frame = 0; // frame in which it was scheduled: never runs in that frame's step
};

// Delayed calls, delayed destroys and routines, in the engine's time.
class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    // A copy would share the same Invocation and RoutineState objects through its shared_ptrs,
    // leaving two schedulers acting on one set of work.
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void invoke(Behaviour& target, std::string_view method, float delay, float period, bool repeating);
    void cancel(Behaviour& target, std::string_view method, bool all);
    void destroyLater(Object* object, float delay);

    std::shared_ptr<RoutineState> start(Behaviour& owner, Routine routine);
    void stop(const std::shared_ptr<RoutineState>& state);

    // Frame steps.
    void runDueInvocations();   // step 5, first half
    void runDueRoutines();      // step 5, second half
    void runFixedStepRoutines();
    void runEndOfFrameRoutines();

    // Drops everything (engine shutdown).
    void clear();

private:
    struct Timed {
        double due;
        std::uint64_t seq;
        std::shared_ptr<Invocation> inv;
        // Orders by due time, then by seq: entries (2.0, 7), (2.0, 9) and (1.5, 12) leave the heap
        // as 12, 7, 9.
        bool operator>(const Timed& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    struct TimedRoutine {
        double due;
        std::uint64_t seq;
        int frame;
        std::shared_ptr<RoutineState> routine;
        bool operator>(const TimedRoutine& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    struct DelayedDestroy {
        double due;
        std::uint64_t seq;
        std::shared_ptr<LifeToken> life;
        Object* object;
        bool operator>(const DelayedDestroy& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    struct Parked {
        int frame;
        std::shared_ptr<RoutineState> routine;
    };

    void resume(const std::shared_ptr<RoutineState>& s);
    void park(const std::shared_ptr<RoutineState>& s);
    void finish(const std::shared_ptr<RoutineState>& s);

    std::uint64_t seq_ = 0;
    // std::greater turns the default max-heap into a min-heap, so top() is the entry due first.
    std::priority_queue<Timed, std::vector<Timed>, std::greater<>> invocations_;
    std::priority_queue<DelayedDestroy, std::vector<DelayedDestroy>, std::greater<>> destroys_;
    std::priority_queue<TimedRoutine, std::vector<TimedRoutine>, std::greater<>> scaledWaits_;
    std::priority_queue<TimedRoutine, std::vector<TimedRoutine>, std::greater<>> realWaits_;
    std::vector<Parked> nextFrame_;
    std::vector<Parked> conditions_;
    std::vector<std::shared_ptr<RoutineState>> endOfFrame_;
    std::vector<std::shared_ptr<RoutineState>> fixedStep_;
};

} // namespace platform
