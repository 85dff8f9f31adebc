// The human's strikes as the player taps them: reach, damage, hit statistics, the guard and
// the combat lock.
#include "wrestlers/FightFixture.hpp"

#include "match/PickupItemsContainer.hpp"
#include "wrestlers/player/ChairController.hpp"

#include "platform/core/Random.hpp"
#include "wrestlers/player/ClickManager.hpp"

namespace fight_testing {
namespace {

using Lock = playerCombat::myPlayerState;

class PlayerAttack : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        match();
    }
    float opponentLife() const { return GameConstants::Enemies_Life[0]; }
    bool lockIdleWithin(float seconds) {
        return runUntil([] { return playerCombat::currentState == Lock::idle; }, seconds);
    }
};

TEST_F(PlayerAttack, TappedPunchInReachTakesTheTablesAmountAndCountsBothHits) {
    setGap(2.0f);
    const float staminaValue = GameConstants::PLAYER_STAMINA_VALUE;
    ASSERT_NE(tap("ActionButtons/JabButton"), nullptr);
    EXPECT_EQ(playerCombat::currentState, Lock::attack);
    ASSERT_EQ(opponent->impacts.size(), 1u);
    const int type = opponent->impacts[0];
    EXPECT_TRUE(type == 1 || type == 4) << type; // jab or left hook
    EXPECT_EQ(LevelManager::playerTotalHits, 1);

    // The life goes at the hit frame of the attack animation, not at the tap.
    EXPECT_FLOAT_EQ(opponentLife(), 100.0f);
    const float staminaAfterStart = 100.0f - 5.0f * (100.0f - staminaValue) / 100.0f;
    const float expected = humanHitAmount(static_cast<float>(GameConstants::Damage_Simple[static_cast<std::size_t>(type)]), staminaAfterStart);
    ASSERT_TRUE(runUntil([&] { return opponentLife() < 100.0f; }, 1.0f));
    EXPECT_NEAR(opponentLife(), 100.0f - expected, 1e-3f);
    EXPECT_FLOAT_EQ(GameConstants::enemyLife, opponentLife());
    EXPECT_EQ(LevelManager::playerSuccessfulHits, 1);
    EXPECT_EQ(lm->plTotalHitsPerRound, 1);
    EXPECT_EQ(lm->plSuccessHitsPerRound, 1);
    // The landed hit costs its stamina on top of the start's.
    EXPECT_LT(status()->stamina, staminaAfterStart);

    // The end of the attack animation gives the lock back.
    EXPECT_TRUE(lockIdleWithin(1.5f));
    EXPECT_FALSE(playerAnimation::Share->hitOnEnemy);
}

TEST_F(PlayerAttack, OutOfReachOnlyTheAttackIsCounted) {
    setGap(3.2f);
    ASSERT_NE(tap("ActionButtons/HookButton"), nullptr);
    EXPECT_TRUE(opponent->impacts.empty());
    EXPECT_FALSE(playerAnimation::Share->hitOnEnemy);
    runFor(1.5f);
    EXPECT_FLOAT_EQ(opponentLife(), 100.0f);
    EXPECT_EQ(LevelManager::playerTotalHits, 1);
    EXPECT_EQ(LevelManager::playerSuccessfulHits, 0);
    EXPECT_EQ(playerCombat::currentState, Lock::idle);
}

TEST_F(PlayerAttack, SimpleStrikeBeyondItsOwnReachMissesEvenCloserThanThree) {
    // The double punch reaches 2.1; at 2.6 it is out of reach though closer than 3.
    setGap(2.6f);
    ASSERT_NE(tap("ActionButtons/DoublePunchButton"), nullptr);
    EXPECT_TRUE(opponent->impacts.empty());
    EXPECT_EQ(LevelManager::playerTotalHits, 1);
    runFor(1.5f);
    EXPECT_FLOAT_EQ(opponentLife(), 100.0f);
    EXPECT_NEAR(platform::distance(human->transform()->position(), opponentObject->transform()->position()), 2.6f, 0.05f);
}

TEST_F(PlayerAttack, LandedStrikeSnapsToItsAttackingDistance) {
    setGap(2.0f);
    ASSERT_NE(tap("ActionButtons/DoublePunchButton"), nullptr);
    ASSERT_EQ(opponent->impacts.size(), 1u);
    EXPECT_NEAR(platform::distance(human->transform()->position(), opponentObject->transform()->position()),
                GameConstants::Attacking_Distance_Simple[6], 1e-3f);
}

TEST_F(PlayerAttack, LockRefusesASecondStrikeWhileOneRuns) {
    setGap(2.0f);
    ASSERT_NE(tap("ActionButtons/JabButton"), nullptr);
    engine->step();
    // Buttons, zones and the weapon path all wait for the lock.
    tap("ActionButtons/HookButton");
    tap("ActionButtons/PunchesButton");
    tap("ActionButtons/DoublePunchButton");
    panel()->rightEndSwipePressed();
    panel()->rightEndSwipeReleased();
    runFor(0.3f);
    EXPECT_EQ(LevelManager::playerTotalHits, 1);
    EXPECT_EQ(opponent->impacts.size(), 1u);
    EXPECT_TRUE(lockIdleWithin(1.5f));
}

TEST_F(PlayerAttack, OpponentAttackingKeepsEveryStrikeOut) {
    setGap(2.0f);
    opponent->strike(1);
    ASSERT_EQ(playerCombat::currentState, Lock::impact);
    tap("ActionButtons/JabButton");
    panel()->leftEndSwipePressed();
    panel()->leftEndSwipeReleased();
    runFor(0.4f); // the zone's single tap falls due
    EXPECT_EQ(LevelManager::playerTotalHits, 0);
    EXPECT_TRUE(opponent->impacts.empty());
    // The human's impact animation ends the exchange.
    EXPECT_TRUE(lockIdleWithin(2.0f));
}

// With the opponent idle and every cooldown run out, a press while the human's lock is held
// by anything (the end of an attack, the opponent's hit, a tag-out, a weapon, the knock-out)
// starts nothing and leaves the lock to its holder.
TEST_F(PlayerAttack, APressWhileTheLockIsNotIdleIsRefused) {
    setGap(2.0f);
    for (Lock held : {Lock::attack, Lock::impact, Lock::substitute, Lock::weapon, Lock::death, Lock::afterDeath}) {
        SCOPED_TRACE(static_cast<int>(held));
        ASSERT_TRUE(combat()->canAct);
        ASSERT_EQ(AiScript::currentState, AiScript::EnemyState::idle);
        playerCombat::currentState = held;
        for (const char* button : {"ActionButtons/JabButton", "ActionButtons/HookButton", "ActionButtons/UpperCutButton",
                                   "ActionButtons/DoublePunchButton", "ActionButtons/PunchesButton"}) {
            ASSERT_NE(tap(button), nullptr) << button;
        }
        panel()->rightEndSwipePressed();
        panel()->rightEndSwipeReleased();
        runFor(0.3f); // the zone's single tap falls due
        EXPECT_EQ(playerCombat::currentState, held);
        EXPECT_EQ(LevelManager::playerTotalHits, 0);
        EXPECT_TRUE(opponent->impacts.empty());
        playerCombat::currentState = Lock::idle;
        runFor(1.1f); // no double tap with the next case
    }
    // Free again, the same press strikes.
    ASSERT_NE(tap("ActionButtons/JabButton"), nullptr);
    EXPECT_EQ(LevelManager::playerTotalHits, 1);
}

// Every press that the gate admits and then refuses gives the lock back.
TEST_F(PlayerAttack, RefusedPressesGiveTheLockBack) {
    setGap(2.0f);
    struct Case {
        const char* what;
        std::function<void(PlayerAttack&)> arrange;
        const char* button;
    };
    const Case cases[] = {
        {"cooldown running", [](PlayerAttack& t) { t.combat()->canAct = false; t.combat()->timeForNextAttack = 5.0f; }, "ActionButtons/JabButton"},
        {"weapon already held", [](PlayerAttack&) {
             GameConstants::canAttackWithWeapon = true;
             GameConstants::weaponEnabled = true;
         }, "ActionButtons/UpperCutButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange(*this);
        ASSERT_NE(tap(c.button), nullptr);
        EXPECT_EQ(playerCombat::currentState, Lock::idle);
        EXPECT_EQ(LevelManager::playerTotalHits, 0);
        combat()->timeForNextAttack = 0.0f;
        combat()->canAct = true;
        GameConstants::canAttackWithWeapon = false;
        GameConstants::weaponEnabled = false;
        runFor(0.1f);
    }
}

TEST_F(PlayerAttack, WeaponAttackRefusedLaterGivesTheLockBack) {
    setGap(2.0f);
    // A prop in reach, as the reach trigger leaves it.
    ASSERT_NE(PickupItemsContainer::instance.get(), nullptr);
    platform::GameObject* chair = PickupItemsContainer::instance->chair.get();
    ASSERT_NE(chair, nullptr);
    ChairController::_instance->tempCollided_GO = chair;
    GameConstants::canAttackWithWeapon = true;
    ASSERT_NE(tap("ActionButtons/JabButton"), nullptr);
    EXPECT_TRUE(GameConstants::weaponEnabled);
    EXPECT_EQ(playerCombat::currentState, Lock::attack);
    combat()->canAct = false;
    combat()->timeForNextAttack = 5.0f;
    runFor(0.8f);
    EXPECT_EQ(playerCombat::currentState, Lock::idle);
    EXPECT_EQ(LevelManager::playerTotalHits, 0);
}

TEST_F(PlayerAttack, WeaponAttackLandsAtAnyGapWithoutSnap) {
    setGap(5.0f);
    GameConstants::canAttackWithWeapon = true;
    ASSERT_NE(tap("ActionButtons/HookButton"), nullptr);
    runFor(0.75f);
    ASSERT_EQ(opponent->impacts.size(), 1u);
    EXPECT_EQ(opponent->impacts[0], GameConstants::Chair_Attack);
    EXPECT_TRUE(GameConstants::attackingWithWeapon);
    EXPECT_NEAR(platform::distance(human->transform()->position(), opponentObject->transform()->position()), 5.0f, 0.05f);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.45f); // the chair's slow motion
}

class PlayerGuard : public PlayerAttack {};

TEST_F(PlayerGuard, GuardUpCutsTheOpponentsHitAndBreaksOnTheSecond) {
    setGap(1.6f);
    const float strength = GameConstants::ENEMY_STRENGTH_VALUE;
    const float base = static_cast<float>(GameConstants::Damage_Simple_CausedByEnemy[0]);

    // Unguarded: the full amount, counted as the opponent's landed hit.
    opponent->strike(1);
    ASSERT_TRUE(runUntil([] { return GameConstants::Players_Life[0] < 100.0f; }, 1.5f));
    const float open = 100.0f - GameConstants::Players_Life[0];
    EXPECT_NEAR(open, strength / 100.0f * base * 1.5f, 1e-3f);
    EXPECT_EQ(LevelManager::enemySuccessfulHits, 1);
    ASSERT_TRUE(lockIdleWithin(2.0f));
    runFor(0.3f);

    // Guarded: a fifth of the blocked amount, no impact, not counted; the exchange still ends.
    panel()->blockPressed();
    ASSERT_TRUE(playerAnimation::isCovered);
    const float before = GameConstants::Players_Life[0];
    opponent->strike(1);
    ASSERT_TRUE(runUntil([&] { return GameConstants::Players_Life[0] < before; }, 1.5f));
    EXPECT_NEAR(before - GameConstants::Players_Life[0], strength / 100.0f * base * 0.2f / 5.0f, 1e-3f);
    EXPECT_EQ(LevelManager::enemySuccessfulHits, 1);
    EXPECT_TRUE(playerAnimation::isCovered); // one blocked hit keeps it up
    EXPECT_TRUE(lockIdleWithin(2.0f));

    // The second blocked hit breaks the guard.
    opponent->strike(1);
    runFor(0.1f);
    EXPECT_FALSE(playerAnimation::isCovered);
    EXPECT_TRUE(lockIdleWithin(2.0f));
}

TEST(ClickManagerTest, PairsTapsBetweenAFiftiethAndOneSecondOfRealTime) {
    platform::Log::setEcho(false);
    struct Case {
        float gap;
        bool doubleTap;
    };
    const Case cases[] = {{0.1f, true}, {0.5f, true}, {0.03f, false}, {1.2f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        platform::Engine engine;
        auto* clicks = platform::GameObject::create("Clicks")->addComponent<ClickManager>();
        platform::Time::setTimeScale(0.45f); // slow motion does not stretch the window
        EXPECT_FALSE(clicks->DoubleClick());
        engine.step(c.gap);
        EXPECT_EQ(clicks->DoubleClick(), c.doubleTap);
    }
    platform::Log::setEcho(true);
}

} // namespace
} // namespace fight_testing
