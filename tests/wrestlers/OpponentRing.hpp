#pragma once
// A ring with the computer opponent and a human wrestler standing in front of it, without
// the match scene: the opponent's components on an object tagged "OponentTeam" with the
// opponent's animator controller, the human's animation and status components on an object
// tagged "MyPlayer". Frames are stepped at 1/60 s.
#include <gtest/gtest.h>

#include "match/LevelManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/WrestlerBehaviours.hpp"
#include "wrestlers/opponent/AiAnimation.hpp"
#include "wrestlers/opponent/AiMovement.hpp"
#include "wrestlers/opponent/AiScript.hpp"
#include "wrestlers/opponent/AiWeaponController.hpp"
#include "wrestlers/player/playerAnimation.hpp"
#include "wrestlers/player/playerCombat.hpp"
#include "wrestlers/player/playerStatus.hpp"

// Counts the messages a wrestler object receives.
class MessageProbe : public platform::Behaviour {
public:
    int dead = 0;
    int impacts = 0;
    int lastImpact = -1;
    void Dead() { ++dead; }
    void Impact(int type) {
        ++impacts;
        lastImpact = type;
    }
    const platform::MethodTable& methods() const override {
        static const auto table = platform::MethodTable::of<MessageProbe>({
            {"Dead", &MessageProbe::Dead},
            {"Impact", &MessageProbe::Impact},
        });
        return table;
    }
};

class OpponentRing : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        platform::Log::setEcho(false);
        registerWrestlerBehaviours();
        GameConstants::ResetNecessaryValues();
        GameConstants::ENEMY_STAMINA_VALUE = 50.0f;
        GameConstants::ENEMY_STRENGTH_VALUE = 60.0f;
        GameConstants::ENEMY_QUICKNESS_VALUE = 50.0f;

        human = platform::GameObject::create("Human");
        human->setTag("MyPlayer");
        humanProbe = human->addComponent<MessageProbe>();
        humanAnimation = human->addComponent<playerAnimation>();
        humanStatus = human->addComponent<playerStatus>();

        opponent = platform::GameObject::create("Opponent");
        opponent->setTag("OponentTeam");
        opponent->transform()->setPosition({0.0f, 0.0f, 1.6f});
        animator = opponent->addComponent<platform::Animator>();
        EXPECT_TRUE(animator->loadController("Opponent_AnimatorController"));
        opponentProbe = opponent->addComponent<MessageProbe>();
        animation = opponent->addComponent<AiAnimation>();
        ai = opponent->addComponent<AiScript>();
        ai->player = human;
        movement = opponent->addComponent<AiMovement>();
        weapons = opponent->addComponent<AiWeaponController>();
        engine.step(kFrame);
    }

    void run(float seconds) { engine.run(static_cast<int>(seconds * 60.0f + 0.5f), kFrame); }
    // Runs until the condition holds (at most the given seconds); answers whether it did.
    template <class F> bool runUntil(F condition, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (condition()) return true;
            engine.step(kFrame);
        }
        return condition();
    }
    // The bell: the opponent leaves its entrance pose and starts counting its attack wait.
    void bell() {
        ai->DisableEntry();
    }
    bool attacking() const { return animator->getBool("attack"); }

    platform::Engine engine{platform::EngineConfig{7, {}}};
    platform::GameObject* human = nullptr;
    platform::GameObject* opponent = nullptr;
    MessageProbe* humanProbe = nullptr;
    MessageProbe* opponentProbe = nullptr;
    playerAnimation* humanAnimation = nullptr;
    playerStatus* humanStatus = nullptr;
    platform::Animator* animator = nullptr;
    AiAnimation* animation = nullptr;
    AiScript* ai = nullptr;
    AiMovement* movement = nullptr;
    AiWeaponController* weapons = nullptr;
};
