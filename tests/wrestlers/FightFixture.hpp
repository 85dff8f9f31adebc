#pragma once
// A match as the player meets it: the game booted, the match scene loaded with both teams
// spawned, the fight started. The computer opponent stands in as FakeOpponent: it takes the
// human's hits as the opponent's decision component does, and strikes when a test asks.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.hpp"
#include "match/HUDMenu.hpp"
#include "match/LevelManager.hpp"
#include "match/WarmUpPlayersMenuManager.hpp"
#include "platform/TempFolder.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/UIInput.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/OpponentHooks.hpp"
#include "wrestlers/opponent/AiScript.hpp"
#include "wrestlers/player/ActionSwipeListener.hpp"
#include "wrestlers/player/playerAnimation.hpp"
#include "wrestlers/player/playerCombat.hpp"
#include "wrestlers/player/playerMovement.hpp"
#include "wrestlers/player/playerStatus.hpp"

namespace fight_testing {

// The opponent's stand-in: receives "Impact" and "Dead", takes the human's hits off the
// opponent's member life, and delivers a hit on the human the way the opponent's attack does.
class FakeOpponent : public platform::Behaviour {
public:
    std::vector<int> impacts;
    bool isDead = false;
    bool lastHitBlocked = false;
    int deadMessages = 0;

    platform::Animator* animator() const { return getComponent<platform::Animator>(); }

    void Start() override {
        GameConstants::enemyLife = 100.0f;
        GameConstants::enemyStamina = 100.0f;
        // One animator drives the model in the ring, as the opponent's animation binds it.
        for (auto* a : getComponentsInChildren<platform::Animator>()) {
            if (a != animator()) a->setEnabled(false);
        }
    }

    void Impact(int type) {
        impacts.push_back(type);
        AiScript::currentState = AiScript::EnemyState::impact;
        animator()->setFloat("ImpactBlend", static_cast<float>(type));
        animator()->setBool("GetUp", false);
        animator()->setBool("impact", true);
    }

    void Dead() {
        ++deadMessages;
        isDead = true;
        if (LevelManager* lm = LevelManager::lInstance.get()) lm->ManageOnDeath();
    }

    void LoseLife(float amount) {
        if (isDead) return;
        if (LevelManager* lm = LevelManager::lInstance.get()) lm->AddSuccessfulHit("player");
        float& life = GameConstants::Enemies_Life[static_cast<std::size_t>(GameConstants::Enemy_CurrentActive - 1)];
        life -= amount;
        GameConstants::enemyLife = life;
        if (GameConstants::enemyLife > 0.0f) return;
        GameConstants::enemyLife = 0.0f;
        isDead = true;
        if (LevelManager* lm = LevelManager::lInstance.get()) {
            lm->enemyAnim = animator();
            if (playerAnimation::Share) lm->playerAnim = playerAnimation::Share->animator;
        }
        sendMessage("Dead");
    }

    // The opponent's attack of one type, from the reaction to its animation.
    void strike(int type) {
        playerCombat::currentState = playerCombat::myPlayerState::impact;
        AiScript::currentState = AiScript::EnemyState::attack;
        const float damage = 100.0f * static_cast<float>(GameConstants::Damage_Simple_CausedByEnemy[0]) / 100.0f;
        playerAnimation* human = playerAnimation::Share.get();
        if (playerAnimation::isCovered) {
            ++playerAnimation::totalPunchDefended;
            human->pendHitOnPlayer(GameConstants::ENEMY_STRENGTH_VALUE / 100.0f * damage * 0.2f);
            lastHitBlocked = true;
        } else {
            lastHitBlocked = false;
            human->gameObject()->sendMessage("Impact", type);
            human->pendHitOnPlayer(GameConstants::ENEMY_STRENGTH_VALUE / 100.0f * damage * 1.5f);
        }
        animator()->setFloat("AttackBlend", static_cast<float>(type));
        animator()->setBool("attack", true);
        if (LevelManager* lm = LevelManager::lInstance.get()) lm->AddHit("enemy");
    }

    platform::Routine attackEnd(float wait) {
        co_await platform::waitSeconds(wait - 0.05f);
        animator()->setBool("attack", false);
        AiScript::currentState = AiScript::EnemyState::idle;
        waitingForAttack = false;
        // A blocked hit plays no impact on the human: the end of this attack ends the exchange.
        if (lastHitBlocked && playerCombat::currentState == playerCombat::myPlayerState::impact) {
            playerCombat::currentState = playerCombat::myPlayerState::idle;
        }
    }

    platform::Routine impactEnd(float wait) {
        co_await platform::waitSeconds(wait - 0.2f);
        animator()->setBool("impact", false);
        AiScript::currentState = AiScript::EnemyState::idle;
        waitingForImpact = false;
    }

    bool waitingForAttack = false;
    bool waitingForImpact = false;

    void install() {
        platform::Ref<FakeOpponent> self(this);
        OpponentHooks::loseLife = [self](float a) {
            if (self) self->LoseLife(a);
        };
        OpponentHooks::animator = [self] { return self ? platform::Ref<platform::Animator>(self->animator()) : platform::Ref<platform::Animator>(); };
        OpponentHooks::stopAnimationRoutines = [self] {
            if (self) self->stopAllRoutines();
        };
        OpponentHooks::waitingForAttack = [self] { return self && self->waitingForAttack; };
        OpponentHooks::waitingForImpact = [self] { return self && self->waitingForImpact; };
        OpponentHooks::waitForAttack = [self](float length) {
            if (!self) return;
            self->waitingForAttack = true;
            self->startRoutine(self->attackEnd(length));
        };
        OpponentHooks::waitForImpact = [self](float length) {
            if (!self) return;
            self->waitingForImpact = true;
            self->startRoutine(self->impactEnd(length));
        };
        OpponentHooks::isPlayingImpactAnimation = [self] { return self && self->animator()->getBool("impact"); };
    }

    void Awake() override { install(); }

    const platform::MethodTable& methods() const override {
        static const auto table = platform::MethodTable::of<FakeOpponent>({
            {"Impact", &FakeOpponent::Impact},
            {"Dead", &FakeOpponent::Dead},
        });
        return table;
    }
};

class FightFixture : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        platform::Log::setEcho(false);
        content::registerAll();
        content::opponentFighterParts() = [](platform::GameObject& fighter) { fighter.addComponent<FakeOpponent>(); };
        engine = std::make_unique<platform::Engine>(platform::EngineConfig{7, folder.path()});
        platform::SceneManager::loadScene(0);
        engine->step();
        engine->step();
    }

    void TearDown() override {
        engine.reset();
        platform::PlayerPrefs::close();
        content::opponentFighterParts() = [](platform::GameObject&) {};
        platform::Log::setEcho(true);
    }

    // The match scene of one wrestler a side, loaded and woken; the warm-up still running.
    void loadMatch(GameConstants::GameMode mode = GameConstants::GameMode::QUICK_MATCH, int teamSize = 1) {
        GameConstants::mode = mode;
        GameConstants::TotalPlayers = teamSize;
        platform::SceneManager::loadScene(content::kMatchScene);
        engine->step();
        engine->step();
        lm = LevelManager::lInstance.get();
        ASSERT_NE(lm, nullptr);
        human = lm->player.get();
        opponentObject = lm->enemy.get();
        ASSERT_NE(human, nullptr);
        ASSERT_NE(opponentObject, nullptr);
        opponent = opponentObject->getComponent<FakeOpponent>();
        ASSERT_NE(opponent, nullptr);
    }

    // The fight as the warm-up screen hands it over: the human idle, the bell, both may act.
    // The warm-up screen's skip button and its hand-over, without the 2 s of the fight caption.
    void startFight() {
        auto* warmUp = platform::GameObject::findObjectOfType<WarmUpPlayersMenuManager>();
        ASSERT_NE(warmUp, nullptr);
        warmUp->startMatchButtonClicked();
        warmUp->DestroySelf();
        runFor(0.7f);
    }

    void match(GameConstants::GameMode mode = GameConstants::GameMode::QUICK_MATCH) {
        loadMatch(mode);
        if (HasFatalFailure()) return;
        startFight();
    }

    // Both wrestlers stand gap apart in the ring, facing each other.
    void setGap(float gap) {
        human->transform()->setPosition({0.0f, 0.08f, -gap / 2.0f});
        human->transform()->setEulerAngles({0.0f, 0.0f, 0.0f});
        opponentObject->transform()->setPosition({0.0f, 0.08f, gap / 2.0f});
        opponentObject->transform()->setEulerAngles({0.0f, 180.0f, 0.0f});
        engine->step();
    }

    void runFor(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        engine->run(frames, kFrame);
    }

    // Steps until the condition holds (at most the given seconds); false if it never did.
    template <class F> bool runUntil(F&& condition, float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            if (condition()) return true;
            engine->step(kFrame);
        }
        return condition();
    }

    static platform::GameObject* tap(const std::string& button) {
        return platform::UIInput::tapPath("UI Root/ActionSwipeListener/" + button);
    }

    playerStatus* status() const { return human->getComponent<playerStatus>(); }
    playerCombat* combat() const { return human->getComponent<playerCombat>(); }
    ActionSwipeListener* panel() const { return ActionSwipeListener::instance.get(); }

    // The opponent's life after one landed hit of base damage `base` from full stamina.
    static float humanHitAmount(float base, float staminaAfterStart) {
        return GameConstants::PLAYER_STRENGTH_VALUE / 100.0f * (staminaAfterStart * base / 100.0f) * 1.5f;
    }

    TempFolder folder;
    std::unique_ptr<platform::Engine> engine;
    LevelManager* lm = nullptr;
    platform::GameObject* human = nullptr;
    platform::GameObject* opponentObject = nullptr;
    FakeOpponent* opponent = nullptr;
};

} // namespace fight_testing
