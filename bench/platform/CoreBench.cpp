#include <benchmark/benchmark.h>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"

#include <vector>

using namespace platform;

namespace {

class Ticker : public Behaviour {
public:
    int ticks = 0;
    int pings = 0;
    void Update() override { ++ticks; }
    void Ping() { ++pings; }
    void Hit(int amount) { pings += amount; }
    Routine idle() {
        for (;;) co_await waitSeconds(1000.0f);
    }
    const MethodTable& methods() const override {
        static const auto table = MethodTable::of<Ticker>({{"Ping", &Ticker::Ping}, {"Hit", &Ticker::Hit}});
        return table;
    }
};

// One frame with 1,000 behaviours, each with Update, a pending delayed call and a
// suspended routine.
void BM_FrameWith1000Behaviours(benchmark::State& state) {
    Log::setEcho(false);
    Engine engine;
    for (int i = 0; i < 1000; ++i) {
        auto* t = GameObject::create("T")->addComponent<Ticker>();
        t->invoke("Ping", 1e6f);
        t->startRoutine(t->idle());
    }
    engine.step();
    for (auto _ : state) engine.step();
    state.counters["ns_per_behaviour"] = benchmark::Counter(
        1000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWith1000Behaviours);

class UpdateOnly : public Behaviour {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

// A component with nothing to do each frame.
class Idle : public Behaviour {
public:
    int value = 0;
};

// Frames in which every behaviour has only an Update: the cost per behaviour should stay
// flat from a hundred to a hundred thousand.
void BM_UpdateOnlyFrame(benchmark::State& state) {
    Log::setEcho(false);
    Engine engine;
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) GameObject::create("U")->addComponent<UpdateOnly>();
    engine.step();
    for (auto _ : state) engine.step();
    state.counters["ns_per_behaviour"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateOnlyFrame)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000);

// One object created and the oldest one destroyed in every frame, among n objects that
// each carry a component with no per-frame work.
void BM_CreateAndDestroyPerFrame(benchmark::State& state) {
    Log::setEcho(false);
    Engine engine;
    const auto n = static_cast<std::size_t>(state.range(0));
    std::vector<GameObject*> ring;
    ring.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        GameObject* g = GameObject::create("C");
        g->addComponent<Idle>();
        ring.push_back(g);
    }
    engine.step();
    std::size_t oldest = 0;
    for (auto _ : state) {
        destroy(ring[oldest]);
        GameObject* g = GameObject::create("C");
        g->addComponent<Idle>();
        ring[oldest] = g;
        oldest = (oldest + 1) % n;
        engine.step();
    }
}
BENCHMARK(BM_CreateAndDestroyPerFrame)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A message by name to an object with five components.
void BM_MessageToFiveComponents(benchmark::State& state) {
    Log::setEcho(false);
    Engine engine;
    GameObject* go = GameObject::create("Wrestler");
    for (int i = 0; i < 5; ++i) go->addComponent<Ticker>();
    for (auto _ : state) go->sendMessage("Hit", 1);
}
BENCHMARK(BM_MessageToFiveComponents);

} // namespace
