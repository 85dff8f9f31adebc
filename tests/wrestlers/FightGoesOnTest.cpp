// Both sides keep fighting in a career level with ring props, in the match scene with the
// opponent's real components: a press on the attack buttons during the warm-up (they are on
// screen while the fighters are hidden) leaves the combat lock free, so after the bell the
// opponent closes in and attacks and the human's presses strike; and the opponent's walk to
// the weapon it chose passes a prop lying in its way.
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "content/Content.hpp"
#include "match/LevelManager.hpp"
#include "match/PickupItemsContainer.hpp"
#include "match/WarmUpPlayersMenuManager.hpp"
#include "platform/TempFolder.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/UIInput.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/opponent/AiMovement.hpp"
#include "wrestlers/opponent/AiScript.hpp"
#include "wrestlers/player/ActionSwipeListener.hpp"
#include "wrestlers/player/playerCombat.hpp"
#include "wrestlers/player/playerMovement.hpp"

namespace {

using platform::GameObject;
using Lock = playerCombat::myPlayerState;

class FightGoesOn : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Career level 5: two a side, the chair, the table and the ladder in the ring.
    void SetUp() override {
        platform::Log::setEcho(false);
        content::registerAll();
        engine = std::make_unique<platform::Engine>(platform::EngineConfig{3, folder.path()});
        platform::SceneManager::loadScene(0);
        engine->step();
        engine->step();
        GameConstants::mode = GameConstants::GameMode::MAP_MATCH;
        GameConstants::MapLevelNo = 5;
        GameConstants::TotalPlayers = GameConstants::LevelPlayers[4];
        platform::SceneManager::loadScene(content::kMatchScene);
        engine->step();
        engine->step();
        lm = LevelManager::lInstance.get();
        ASSERT_NE(lm, nullptr);
        ASSERT_TRUE(PickupItemsContainer::instance->anyAllowed());
    }

    void TearDown() override {
        engine.reset();
        platform::PlayerPrefs::close();
        platform::Log::setEcho(true);
    }

    // The warm-up screen's skip button and its hand-over, then the bell.
    void startFight() {
        auto* warmUp = GameObject::findObjectOfType<WarmUpPlayersMenuManager>();
        ASSERT_NE(warmUp, nullptr);
        warmUp->startMatchButtonClicked();
        warmUp->DestroySelf();
        run(3.0f);
        ai = AiScript::instance.get();
        movement = AiMovement::_instance.get();
        ASSERT_NE(ai, nullptr);
        ASSERT_NE(movement, nullptr);
    }

    void run(float seconds) { engine->run(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    template <class F> bool runUntil(F&& condition, float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            if (condition()) return true;
            engine->step(kFrame);
        }
        return condition();
    }

    static GameObject* prop(const char* name) {
        for (GameObject* p : GameObject::findGameObjectsWithTag("PickUp")) {
            if (p->name() == name) return p;
        }
        return nullptr;
    }

    TempFolder folder;
    std::unique_ptr<platform::Engine> engine;
    LevelManager* lm = nullptr;
    AiScript* ai = nullptr;
    AiMovement* movement = nullptr;
};

TEST_F(FightGoesOn, PressesDuringTheWarmUpLeaveTheLockFreeAndBothSidesFightAfterTheBell) {
    ASSERT_FALSE(HasFatalFailure());
    // The entrances run: the fighters are hidden, the attack buttons (shown from the match's
    // start on) lie under the warm-up screen, which takes their taps. A press that reaches the
    // panel all the same strikes nothing and leaves the lock free.
    run(3.0f);
    ASSERT_FALSE(lm->player->activeInHierarchy());
    ActionSwipeListener* panel = ActionSwipeListener::instance.get();
    ASSERT_NE(panel, nullptr);
    const std::pair<const char*, void (ActionSwipeListener::*)()> presses[] = {
        {"PunchesButton", &ActionSwipeListener::PunchesButton},
        {"HookButton", &ActionSwipeListener::ButtonHook_Left_Right},
        {"DoublePunchButton", &ActionSwipeListener::Button_DoublePunch},
    };
    for (const auto& [button, handler] : presses) {
        SCOPED_TRACE(button);
        EXPECT_EQ(platform::UIInput::tapPath(std::string("UI Root/ActionSwipeListener/ActionButtons/") + button), nullptr);
        (panel->*handler)();
        run(0.5f);
        EXPECT_EQ(playerCombat::currentState, Lock::idle) << "no strike without a wrestler to play it";
    }
    startFight();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(playerCombat::currentState, Lock::idle);
    // The human stands where the bell left him: the opponent walks in and strikes.
    const float gapAtTheBell = playerMovement::_instance->distanceFromEnemy;
    ASSERT_GT(gapAtTheBell, 2.1f);
    ASSERT_TRUE(runUntil([] { return AiScript::currentState == AiScript::EnemyState::attack; }, 30.0f))
        << "the opponent attacks";
    EXPECT_LT(playerMovement::_instance->distanceFromEnemy, gapAtTheBell) << "it closed in";
    // Once the exchange is over, the human's press strikes.
    ASSERT_TRUE(runUntil([] { return playerCombat::currentState == Lock::idle && AiScript::currentState == AiScript::EnemyState::idle; },
                         10.0f));
    const int strikes = LevelManager::playerTotalHits;
    ASSERT_NE(platform::UIInput::tapPath("UI Root/ActionSwipeListener/ActionButtons/DoublePunchButton"), nullptr);
    engine->step(kFrame);
    EXPECT_EQ(playerCombat::currentState, Lock::attack);
    ASSERT_TRUE(runUntil([&] { return LevelManager::playerTotalHits > strikes; }, 2.0f)) << "the strike is made";
}

TEST_F(FightGoesOn, TheWeaponWalkPassesAPropLyingAgainstTheOneItChose) {
    startFight();
    ASSERT_FALSE(HasFatalFailure());
    GameObject* table = prop("Prop_Table");
    GameObject* chair = prop("Prop_Chair");
    ASSERT_NE(table, nullptr);
    ASSERT_NE(chair, nullptr);
    // The table by the ropes, a thrown chair come to rest against it, the opponent in front of
    // both and the human far off.
    lm->player->transform()->setPosition({-2.5f, 0.08f, 2.5f});
    lm->enemy->transform()->setPosition({2.6f, 0.08f, -0.6f});
    table->transform()->setPosition({2.6f, 0.5f, -2.9f});
    chair->transform()->setPosition({2.6f, 0.5f, -2.05f});
    chair->getComponent<platform::Rigidbody>()->setKinematic(false);
    run(0.5f);
    ASSERT_EQ(AiScript::currentState, AiScript::EnemyState::idle);
    ASSERT_EQ(playerCombat::currentState, Lock::idle);
    // The fetch as the weapon decision starts it, with the table drawn.
    AiScript::currentState = AiScript::EnemyState::weapon;
    GameConstants::enemyCanAttackWithWeapon = true;
    ai->pickedWeapon = table;
    movement->weaponTarget = table->transform();
    movement->shouldMoveTowardsWeapon = true;
    ASSERT_TRUE(runUntil([] { return GameConstants::enemyWeaponEnabled; }, 6.0f)) << "it reaches the table and takes it";
    EXPECT_FALSE(movement->shouldMoveTowardsWeapon);
    // It then fights with it.
    EXPECT_TRUE(runUntil([] { return GameConstants::enemyAttackingWithWeapon; }, 3.0f));
}

} // namespace
