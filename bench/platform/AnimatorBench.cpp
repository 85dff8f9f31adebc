#include <benchmark/benchmark.h>

#include <string>

#include "platform/animation/Animator.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"

using namespace platform;

namespace {

class CountingSMB : public StateMachineBehaviour {
public:
    int calls = 0;
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { ++calls; }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& info, int) override { calls += info.normalizedTime > 0.1f; }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { ++calls; }
};

// A wrestler-sized controller: thirty states in one layer, each with a clip and a
// behaviour, an attack blend of eight clips, transitions on a bool, a float, an int and
// exit times, and any-state transitions on a trigger and a bool.
std::string thirtyStates() {
    std::string clips;
    for (int i = 0; i < 30; ++i) {
        clips += (i ? ", " : "") + std::string("{\"name\": \"c") + std::to_string(i) + "\", \"length\": " +
                 std::to_string(0.5 + 0.1 * i) + "}";
    }
    std::string states;
    for (int i = 0; i < 30; ++i) {
        const std::string name = "s" + std::to_string(i);
        const std::string next = "s" + std::to_string((i + 1) % 30);
        std::string motion;
        if (i == 1) {
            motion = R"("blend": {"parameter": "AttackBlend", "motions": [)";
            for (int m = 0; m < 8; ++m) {
                motion += (m ? ", " : "") + std::string("{\"clip\": \"c") + std::to_string(m + 2) +
                          "\", \"threshold\": " + std::to_string(m) + "}";
            }
            motion += "]}";
        } else {
            motion = "\"clip\": \"c" + std::to_string(i) + "\"";
        }
        states += (i ? ", " : "") + std::string("{\"name\": \"") + name + "\", " + motion +
                  R"(, "loop": true, "behaviours": ["CountingSMB"], "transitions": [)" +
                  R"({"to": "s1", "conditions": [{"parameter": "attack", "mode": "If"}], "duration": 0.1}, )" +
                  R"({"to": "s2", "conditions": [{"parameter": "Walk", "mode": "Greater", "threshold": 0.5}, {"parameter": "Sprint", "mode": "Greater", "threshold": 1.5}]}, )" +
                  "{\"to\": \"" + next + R"(", "conditions": [{"parameter": "Step", "mode": "Equals", "threshold": )" +
                  std::to_string(i + 1) + "}]}, " + "{\"to\": \"" + next +
                  R"(", "hasExitTime": true, "exitTime": 0.95, "conditions": [{"parameter": "ringEntry", "mode": "If"}], "duration": 0.2}]})";
    }
    return "{\"clips\": [" + clips + R"(], "parameters": [
        {"name": "attack", "type": "bool"}, {"name": "AttackBlend", "type": "float"},
        {"name": "Walk", "type": "float"}, {"name": "Sprint", "type": "float", "default": 1},
        {"name": "Step", "type": "int"}, {"name": "ringEntry", "type": "bool"},
        {"name": "JumpBack", "type": "trigger"}, {"name": "death", "type": "bool"}],
        "layers": [{"name": "Base Layer", "defaultState": "s0", "states": [)" +
           states + R"(], "anyStateTransitions": [
            {"to": "s29", "conditions": [{"parameter": "death", "mode": "If"}], "canTransitionToSelf": false},
            {"to": "s28", "conditions": [{"parameter": "JumpBack", "mode": "If"}]}]}]})";
}

struct Rig {
    Engine engine;
    Animator* animator = nullptr;
    explicit Rig(int count = 1) {
        Log::setEcho(false);
        StateMachineBehaviour::registerType<CountingSMB>("CountingSMB");
        auto controller = AnimatorController::fromJson(thirtyStates(), "bench");
        if (!controller) throw std::runtime_error("the bench controller does not load");
        for (int i = 0; i < count; ++i) {
            animator = GameObject::create("W")->addComponent<Animator>();
            animator->setRuntimeAnimatorController(controller);
        }
        animator->update(0.0f);
    }
};

// One update of an animator resting in a looping state: four transitions and two from any
// state tested, the state advanced, its behaviour called.
void BM_AnimatorUpdateThirtyStates(benchmark::State& state) {
    Rig rig;
    for (auto _ : state) rig.animator->update(1.0f / 60.0f);
}
BENCHMARK(BM_AnimatorUpdateThirtyStates);

// The same with what a wrestler sets every frame (three parameters by name) first.
void BM_AnimatorUpdateWithParameters(benchmark::State& state) {
    Rig rig;
    for (auto _ : state) {
        rig.animator->setFloat("Walk", 0.0f);
        rig.animator->setFloat("Sprint", 1.0f);
        rig.animator->setBool("attack", false);
        rig.animator->update(1.0f / 60.0f);
    }
}
BENCHMARK(BM_AnimatorUpdateWithParameters);

// An update that takes a transition every time: exit and enter behaviours included.
void BM_AnimatorUpdateTakingATransition(benchmark::State& state) {
    Rig rig;
    int step = 0;
    for (auto _ : state) {
        step = step % 30 + 1;
        rig.animator->setInteger("Step", step);
        rig.animator->update(1.0f / 60.0f);
    }
}
BENCHMARK(BM_AnimatorUpdateTakingATransition);

// A frame of twenty animators through the engine's animation step.
void BM_FrameWithTwentyAnimators(benchmark::State& state) {
    Rig rig(20);
    rig.engine.step();
    for (auto _ : state) rig.engine.step();
    state.counters["ns_per_animator"] =
        benchmark::Counter(20.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithTwentyAnimators);

} // namespace
