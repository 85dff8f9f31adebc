#pragma once
// Shared pieces of the animation tests: a small fighter that holds a combat lock and a
// pending hit, its attack-state behaviour, a journal behaviour that writes every state
// callback, and a receiver of clip events.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/animation/Animator.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"

namespace animation_support {

inline std::filesystem::path dataFolder() { return std::filesystem::path(WRESTLING_TESTS_DIR) / "platform" / "data"; }

inline std::vector<std::string>& stateJournal() {
    static std::vector<std::string> j;
    return j;
}

// Writes "enter idle", "update idle", "exit idle" for every call it gets.
class JournalSMB : public platform::StateMachineBehaviour {
public:
    void OnStateEnter(platform::Animator&, const platform::AnimatorStateInfo& info, int) override {
        stateJournal().push_back("enter " + info.name());
    }
    void OnStateUpdate(platform::Animator&, const platform::AnimatorStateInfo& info, int) override {
        stateJournal().push_back("update " + info.name());
    }
    void OnStateExit(platform::Animator&, const platform::AnimatorStateInfo& info, int) override {
        stateJournal().push_back("exit " + info.name());
    }
};

// The fighter: a combat lock taken when an attack starts and freed by the end-of-attack
// routine, and one pending hit applied at the attack's hit frame.
class Fighter : public platform::Behaviour {
public:
    enum Lock { Idle, Attacking };
    Lock lock = Idle;
    bool pendingHit = false;
    float pendingDamage = 0.0f;
    float opponentLife = 100.0f;
    int hitsApplied = 0;
    double attackEnteredAt = -1.0;
    double hitAppliedAt = -1.0;
    float hitNormalizedTime = -1.0f;
    float stateLength = 0.0f;
    double lockFreedAt = -1.0;
    bool attackFlagWhenFreed = true;

    void attack(float type, float damage) {
        lock = Attacking;
        pendingHit = true;
        pendingDamage = damage;
        auto* animator = getComponent<platform::Animator>();
        animator->setFloat("AttackBlend", type);
        animator->setBool("attack", true);
    }
    void applyPendingHit(float normalizedTime) {
        if (!pendingHit) return;
        pendingHit = false;
        opponentLife -= pendingDamage;
        ++hitsApplied;
        hitAppliedAt = platform::Engine::current().time();
        hitNormalizedTime = normalizedTime;
    }
    platform::Routine waitForAttack(float wait) {
        co_await platform::waitSeconds(wait - 0.05f);
        auto* animator = getComponent<platform::Animator>();
        animator->setBool("attack", false);
        attackFlagWhenFreed = animator->getBool("attack");
        lock = Idle;
        lockFreedAt = platform::Engine::current().time();
    }
};

// The attack state's behaviour: arms the end-of-attack routine with the state's length on
// entry, applies the pending hit once past a tenth of the state, and forgets the hit of
// this pass on exit.
class TestAttackSMB : public platform::StateMachineBehaviour {
public:
    bool isDamageDone = false;
    int enters = 0;

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& info, int) override {
        ++enters;
        auto* fighter = animator.getComponent<Fighter>();
        fighter->attackEnteredAt = platform::Engine::current().time();
        fighter->stateLength = info.length;
        fighter->startRoutine(fighter->waitForAttack(info.length));
    }
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& info, int) override {
        if (!isDamageDone && info.normalizedTime > 0.1f) {
            animator.getComponent<Fighter>()->applyPendingHit(info.normalizedTime);
            isDamageDone = true;
        }
    }
    void OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&, int) override { isDamageDone = false; }
};

// Receives the clip events of the test controller.
class EventReceiver : public platform::Behaviour {
public:
    std::vector<std::string> calls;
    void Step() { calls.push_back("Step"); }
    void punchEffects(int effect) { calls.push_back("punchEffects " + std::to_string(effect)); }
    void Block(std::string kind) { calls.push_back("Block " + kind); }
    void Shake(float amount) { calls.push_back("Shake " + std::to_string(amount)); }
    const platform::MethodTable& methods() const override {
        static const auto table = platform::MethodTable::of<EventReceiver>({
            {"Step", &EventReceiver::Step},
            {"punchEffects", &EventReceiver::punchEffects},
            {"Block", &EventReceiver::Block},
            {"Shake", &EventReceiver::Shake},
        });
        return table;
    }
};

inline void registerTestBehaviours() {
    platform::StateMachineBehaviour::registerType<JournalSMB>("JournalSMB");
    platform::StateMachineBehaviour::registerType<TestAttackSMB>("TestAttackSMB");
}

// Quiet log, the test data folder as the assets folder, the test behaviours registered.
class AnimationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::setEcho(false);
        savedAssets_ = platform::Resources::assetsFolder();
        platform::Resources::setAssetsFolder(dataFolder());
        registerTestBehaviours();
        stateJournal().clear();
    }
    void TearDown() override {
        platform::Resources::setAssetsFolder(savedAssets_);
        platform::Log::setEcho(true);
    }

    // A fighter object with the test controller and an event receiver.
    platform::Animator* makeFighter(const std::string& name = "Fighter") {
        platform::GameObject* go = platform::GameObject::create(name);
        go->addComponent<Fighter>();
        go->addComponent<EventReceiver>();
        auto* animator = go->addComponent<platform::Animator>();
        EXPECT_TRUE(animator->loadController("TestFighter"));
        return animator;
    }
    // Steps frames until the predicate holds; false if it never does within the limit.
    template <class P> bool stepUntil(P predicate, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (predicate()) return true;
            engine.step();
        }
        return predicate();
    }

    platform::Engine engine;

private:
    std::filesystem::path savedAssets_;
};

} // namespace animation_support
