#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CharacterController.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/physics/SphereCollider.hpp"

using namespace platform;

namespace {

// Walks its controller round a circle at the fixed step, with gravity, and pushes the props
// it runs into, as the wrestlers do.
class CircleWalker : public Behaviour {
public:
    float phase = 0.0f;
    int triggers = 0;
    void FixedUpdate() override {
        phase += 0.02f;
        getComponent<CharacterController>()->simpleMove({2.0f * std::cos(phase), 0.0f, 2.0f * std::sin(phase)});
    }
    void OnControllerColliderHit(const ControllerColliderHit& hit) override {
        if (hit.rigidbody && !hit.rigidbody->isKinematic() && hit.moveDirection.y >= -0.3f)
            hit.rigidbody->setVelocity(Vector3(hit.moveDirection.x, 0.0f, hit.moveDirection.z) * 2.0f);
    }
    void OnTriggerEnter(Collider&) override { ++triggers; }
};

// Keeps its body awake and sliding to and fro about its place, as a prop just pushed.
class Shaker : public Behaviour {
public:
    int n = 0;
    void FixedUpdate() override {
        if (++n % 25 == 0) {
            const float way = (n / 25) % 2 ? 1.0f : -1.0f;
            getComponent<Rigidbody>()->setVelocity(Vector3(0.5f, 0.0f, 0.3f) * way);
        }
    }
};

// The ring: a floor, four walls, twenty trigger volumes, ten props with bodies and two
// wrestlers with character controllers.
void buildRing(bool busyProps) {
    GameObject* floor = GameObject::create("RingGround");
    floor->transform()->setPosition({0.0f, -0.5f, 0.0f});
    floor->addComponent<BoxCollider>()->setSize({14.0f, 1.0f, 10.0f});
    const Vector3 walls[4] = {{7.0f, 1.0f, 0.0f}, {-7.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 5.0f}, {0.0f, 1.0f, -5.0f}};
    for (const Vector3& p : walls) {
        GameObject* w = GameObject::create("wall");
        w->transform()->setPosition(p);
        w->addComponent<BoxCollider>()->setSize(std::fabs(p.x) > 0.0f ? Vector3(0.5f, 2.0f, 10.0f) : Vector3(14.0f, 2.0f, 0.5f));
    }
    for (int i = 0; i < 20; ++i) {
        GameObject* t = GameObject::create("Zone");
        t->transform()->setPosition({-5.5f + 11.0f * static_cast<float>(i % 5) / 4.0f, 0.5f,
                                     -3.5f + 7.0f * static_cast<float>(i / 5) / 3.0f});
        auto* box = t->addComponent<BoxCollider>();
        box->setSize({1.0f, 1.0f, 1.0f});
        box->setTrigger(true);
    }
    for (int i = 0; i < 10; ++i) {
        GameObject* prop = GameObject::create(i % 2 ? "Chair" : "Table");
        prop->setLayer(9);
        prop->transform()->setPosition({-4.5f + static_cast<float>(i), 0.4f, i % 2 ? 2.0f : -2.0f});
        prop->addComponent<BoxCollider>()->setSize({0.6f, 0.8f, 0.6f});
        prop->addComponent<Rigidbody>()->setMass(5.0f);
        if (busyProps) prop->addComponent<Shaker>()->n = i;
    }
    for (int i = 0; i < 2; ++i) {
        GameObject* w = GameObject::create(i ? "OponentTeam" : "MyPlayer");
        w->transform()->setPosition({i ? 2.0f : -2.0f, 1.08f, 0.0f});
        w->addComponent<CharacterController>();
        w->addComponent<CircleWalker>()->phase = static_cast<float>(i) * 3.0f;
        // The reach trigger in front of the wrestler.
        GameObject* reach = GameObject::create("PlayerCollider", w->transform());
        reach->transform()->setLocalPosition({0.0f, 0.0f, 0.6f});
        auto* box = reach->addComponent<BoxCollider>();
        box->setSize({0.8f, 1.5f, 0.8f});
        box->setTrigger(true);
    }
}

// One frame of exactly one fixed step (0.02 s): FixedUpdate of all (the two controllers
// move), the physics step, write-back and the trigger and collision callbacks.
void fixedStep(benchmark::State& state, bool busyProps) {
    Log::setEcho(false);
    Engine engine;
    buildRing(busyProps);
    engine.run(100, 0.02f); // settle: props land, bodies at rest may sleep
    for (auto _ : state) engine.step(0.02f);
}

void BM_FixedStepRing(benchmark::State& state) { fixedStep(state, false); }
BENCHMARK(BM_FixedStepRing)->Unit(benchmark::kMicrosecond);

void BM_FixedStepRingPropsAwake(benchmark::State& state) { fixedStep(state, true); }
BENCHMARK(BM_FixedStepRingPropsAwake)->Unit(benchmark::kMicrosecond);

} // namespace
