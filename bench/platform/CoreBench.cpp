#include <benchmark/benchmark.h>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"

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
