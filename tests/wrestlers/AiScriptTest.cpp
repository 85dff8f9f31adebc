/*
 * Checks the opponent's fight decisions: when it attacks, which attack it picks, what a delivery
 * costs and does, and how an exchange ends. Two statics carry an exchange, AiScript::currentState
 * for the opponent and playerCombat::currentState as the lock both sides share. Attack() picks a
 * type, sets the lock to impact and schedules AttackNow(), which spends stamina and fills the
 * pending hit on the human's animation; a weapon attack goes through CallAttack() instead. Tests
 * that draw repeatedly reset both statics and cancel the scheduled call, since leftovers of one
 * pass would disturb the next.
 */
#include <set>

#include "OpponentRing.hpp"
#include "platform/core/Time.hpp"

namespace {

using Lock = playerCombat::myPlayerState;
using State = AiScript::EnemyState;

class AiScriptTest : public OpponentRing {};

TEST_F(AiScriptTest, FirstAttackComesNoEarlierThanSixPointFourSecondsAfterTheBell) {
    AiScript::enemyCurrentState = AiScript::enemyState::WARM_UP;
    run(10.0f);
    EXPECT_FALSE(attacking()) << "no attack during the entrances";
    EXPECT_EQ(AiScript::currentState, State::idle);

    ai->GameStarted(); // the fight is announced; the bell follows 2 s later
    run(2.0f);
    EXPECT_EQ(AiScript::enemyCurrentState, AiScript::enemyState::IDLE);
    const float bellAt = platform::Time::time();
    ASSERT_TRUE(runUntil([&] { return attacking(); }, 12.0f));
    const float firstAttack = platform::Time::time() - bellAt;
    // Accepts 6.38 to 6.5 s: time advances in whole frames, so the attack may be seen slightly off
    // the exact moment, with less room given to an early one.
    EXPECT_GE(firstAttack, 6.4f - 0.02f);
    EXPECT_LE(firstAttack, 6.4f + 0.1f);
    EXPECT_EQ(playerCombat::currentState, Lock::impact) << "the opponent's attack holds the lock";
}

TEST_F(AiScriptTest, NoAttackWhileTheLockIsTaken) {
    bell();
    // Set once, ahead of the loop: the attack within 1 s of freeing the lock shows that 12 s spent
    // behind a taken lock put no new wait in front of it.
    ai->timeForNextAttack = 0.0f;
    for (Lock taken : {Lock::attack, Lock::impact, Lock::substitute, Lock::death}) {
        playerCombat::currentState = taken;
        run(3.0f);
        EXPECT_FALSE(attacking()) << static_cast<int>(taken);
        EXPECT_EQ(AiScript::currentState, State::idle);
    }
    playerCombat::currentState = Lock::idle;
    EXPECT_TRUE(runUntil([&] { return attacking(); }, 1.0f)) << "free again, it attacks at once";
}

TEST_F(AiScriptTest, TheGapDecidesBetweenApproachAndAttack) {
    struct Case {
        float gap;
        // An attack needs a gap within a band. 2.05 is inside and 2.1 already out, while 1.2 is
        // too close, so the lower edge lies somewhere from 1.2 to 1.6.
        bool attacks;
    } cases[] = {{1.6f, true}, {2.05f, true}, {2.1f, false}, {1.2f, false}, {1.0f, false}, {3.0f, false}};
    bell();
    for (const Case& c : cases) {
        AiScript::currentState = State::idle;
        playerCombat::currentState = Lock::idle;
        ai->timeForNextAttack = 0.0f;
        // Written by hand and judged with no frame in between, because a step measures the gap
        // anew from the positions and would replace this value.
        ai->distOponente = c.gap;
        ai->cancelInvoke("AttackNow");
        ai->MakeDecisions();
        EXPECT_EQ(AiScript::currentState == State::attack, c.attacks) << "gap " << c.gap;
        EXPECT_EQ(ai->isInvoking("AttackNow"), c.attacks) << "gap " << c.gap;
    }
    AiScript::currentState = State::idle;
    playerCombat::currentState = Lock::idle;
    // Starts from another priority, so that forward can only come from the call below.
    AiMovement::currentPriority = AiMovement::Priority::other;
    ai->distOponente = 2.2f;
    ai->MakeDecisions();
    EXPECT_EQ(AiMovement::currentPriority, AiMovement::Priority::forward) << "beyond 2.1 it walks in";
}

TEST_F(AiScriptTest, AttackChoiceFollowsTheRollTable) {
    bell();
    // Frees the exchange before each roll: Attack() leaves the lock at impact and an AttackNow()
    // scheduled, and no frame runs here to finish them.
    const auto draw = [&] {
        AiScript::currentState = State::idle;
        playerCombat::currentState = Lock::idle;
        ai->cancelInvoke("AttackNow");
        ai->Attack();
        return ai->hitType;
    };
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(draw());
    for (int t : seen) {
        EXPECT_TRUE((t >= 0 && t <= 6) || (t >= 20 && t <= 23) || (t >= 30 && t <= 38)) << t;
    }
    // Staying inside the groups of 7, 4 and 9 types is not enough: both ends of each group must
    // turn up, so a range cut short at either end fails here.
    EXPECT_TRUE(seen.count(0) && seen.count(6) && seen.count(20) && seen.count(23) && seen.count(30) && seen.count(38));

    // A human almost down gets simple attacks only.
    GameConstants::playerLife = 20.0f;
    for (int i = 0; i < 200; ++i) EXPECT_LE(draw(), 6);

    // The partner just tagged in opens with a get-up combo, once.
    GameConstants::playerLife = 100.0f;
    // With the life back at 100 the rule for simple attacks no longer bears on this draw. Attack()
    // clears the flag as it uses it, so the flag forces one combo only.
    ai->attackWhenSubstitute = true;
    const int opening = draw();
    EXPECT_GE(opening, 30);
    EXPECT_LE(opening, 38);
    EXPECT_FALSE(ai->attackWhenSubstitute);
}

TEST_F(AiScriptTest, ARepeatAfterAWeaponAttackIsABareHandedCross) {
    bell();
    // A marker for the branch taken: a fresh choice overwrites maxDistanceForAttack, a repeat
    // leaves it alone. 7.75 is exact in a float, so the comparison with == is reliable.
    const float sentinel = 7.75f;
    int repeats = 0;
    for (int i = 0; i < 600; ++i) {
        AiScript::currentState = State::idle;
        playerCombat::currentState = Lock::idle;
        ai->cancelInvoke("AttackNow");
        ai->hitType = GameConstants::Chair_Attack;
        ai->maxDistanceForAttack = sentinel;
        ai->Attack();
        if (ai->maxDistanceForAttack == sentinel) { // the roll repeated the previous attack
            ++repeats;
            EXPECT_EQ(ai->hitType, 0);
        }
    }
    // Without a single repeat the check inside the loop would never have run and the test would
    // pass empty.
    EXPECT_GT(repeats, 0);
}

TEST_F(AiScriptTest, DeliveryTakesStaminaAndFillsThePendingHit) {
    bell();
    ai->hitType = 1; // jab
    ai->maxDistanceForAttack = 1.3f;
    ai->timeForNextAttack = 6.0f;
    AiScript::currentState = State::attack;
    playerCombat::currentState = Lock::impact;
    ai->AttackNow();
    // The cost is 5 * (100 - 50) / 100 = 2.5. The damage comes from the stamina left after paying
    // it, 97.5 * 10 / 100 = 9.75, and the open hit on the human is 0.6 * 9.75 * 1.5 = 8.775.
    EXPECT_FLOAT_EQ(ai->stamina, 97.5f);
    EXPECT_FLOAT_EQ(ai->damageCaused, 9.75f);
    EXPECT_TRUE(humanAnimation->hitOnPlayer);
    EXPECT_FLOAT_EQ(humanAnimation->causedDamage, 8.775f);
    EXPECT_EQ(humanProbe->impacts, 1);
    EXPECT_EQ(humanProbe->lastImpact, 1);
    EXPECT_FLOAT_EQ(ai->timeForNextAttack, 6.0f + 4.0f) << "quickness 50 adds 4 s to the wait";
    EXPECT_EQ(LevelManager::cameraState, LevelManager::GameCameraState::OWN_FOCUS);
}

TEST_F(AiScriptTest, StaminaPausesAtZeroForThreeSecondsThenRecovers) {
    bell();
    ai->staminaRecuperationFactor = 10;
    GameConstants::ENEMY_STAMINA_VALUE = 0.0f; // each attack costs the full 5
    ai->stamina = 3.0f;
    ai->hitType = 0;
    AiScript::currentState = State::attack;
    playerCombat::currentState = Lock::impact;
    ai->AttackNow();
    EXPECT_FLOAT_EQ(ai->stamina, 0.0f);
    // 3 - 5 = -2: the opponent's own stamina is held at 0 while the shown value keeps the
    // shortfall.
    EXPECT_FLOAT_EQ(GameConstants::enemyStamina, -2.0f) << "the shown stamina stays below 0 during the pause";
    EXPECT_FALSE(ai->canRegenerateStamina);
    run(2.9f);
    EXPECT_FLOAT_EQ(ai->stamina, 0.0f);
    EXPECT_FALSE(ai->canRegenerateStamina);
    run(0.2f);
    EXPECT_TRUE(ai->canRegenerateStamina);
    run(1.0f);
    // The runs add up to 4.1 s, 3 of them paused, so 1.1 s at 10 a second gives 11.
    EXPECT_NEAR(ai->stamina, 11.0f, 0.3f) << "10 a second from the end of the pause, 3 s after the attack";
    EXPECT_FLOAT_EQ(GameConstants::enemyStamina, ai->stamina);
    run(20.0f);
    EXPECT_FLOAT_EQ(ai->stamina, 100.0f);

    struct Cost {
        float staminaValue;
        // Cost is 5 * (100 - value) / 100, so 95 pays 0.25 and 100 attacks for free.
        float cost;
    } costs[] = {{50.0f, 2.5f}, {95.0f, 0.25f}, {100.0f, 0.0f}};
    for (const Cost& c : costs) {
        GameConstants::ENEMY_STAMINA_VALUE = c.staminaValue;
        ai->canRegenerateStamina = false;
        ai->stamina = 80.0f;
        AiScript::currentState = State::attack;
        ai->AttackNow();
        EXPECT_FLOAT_EQ(ai->stamina, 80.0f - c.cost) << c.staminaValue;
    }
}

TEST_F(AiScriptTest, AKnockedOutOpponentTakesNoFurtherHit) {
    bell();
    GameConstants::Enemies_Life[0] = 10.0f;
    GameConstants::enemyLife = 10.0f;
    ai->LoseLife(12.0f);
    EXPECT_TRUE(ai->isDead);
    EXPECT_FLOAT_EQ(GameConstants::enemyLife, 0.0f);
    // 10 - 12 = -2 stays in the member's entry, while enemyLife stops at 0.
    EXPECT_FLOAT_EQ(GameConstants::Enemies_Life[0], -2.0f) << "the member's entry may go below 0";
    EXPECT_EQ(opponentProbe->dead, 1);
    EXPECT_NEAR(opponent->transform()->position().y, 0.05f, 1e-5f);
    for (int i = 0; i < 5; ++i) ai->LoseLife(7.0f);
    EXPECT_EQ(opponentProbe->dead, 1) << "one knock-out";
    EXPECT_FLOAT_EQ(GameConstants::Enemies_Life[0], -2.0f);
    // 100 less the first blow of 12; none of the five later hits of 7 was taken off.
    EXPECT_FLOAT_EQ(GameConstants::priEnemyLife, 88.0f);
    animation->Impact(3);
    EXPECT_EQ(AiScript::currentState, State::idle) << "no impact sequence once down";
    run(0.1f);
    EXPECT_FALSE(ai->enabled()) << "the decision loop stops after the knock-out";
    EXPECT_TRUE(animator->getBool("death"));
}

// The opponent chooses an attack (a strike delivered 0.4 s later, or a weapon throw 1.2 s after
// the pick-up); a human knocked out in between takes no hit and the lock is free again.
TEST_F(AiScriptTest, AHumanKnockedOutBeforeTheDeliveryTakesNoHit) {
    bell();
    platform::GameObject* chair = platform::GameObject::create("Chair");
    chair->setTag("PickUp");
    for (const bool weapon : {false, true}) {
        SCOPED_TRACE(weapon ? "weapon throw" : "strike");
        GameConstants::Players_Life[0] = 100.0f;
        humanStatus->isDead = false;
        AiScript::currentState = State::idle;
        playerCombat::currentState = Lock::idle;
        // Inside the attacking band, so the choice is not refused for distance.
        ai->distOponente = 1.6f;
        if (weapon) {
            ai->pickedWeapon = chair;
            AiScript::currentState = State::weapon;
            GameConstants::enemyCanAttackWithWeapon = true;
            ai->AttackWithWeapon();
            ASSERT_TRUE(ai->isInvoking("CallAttack"));
        } else {
            ai->Attack();
            ASSERT_EQ(playerCombat::currentState, Lock::impact);
            ASSERT_TRUE(ai->isInvoking("AttackNow"));
        }
        // Stops before either delivery is due, 0.4 s for the strike and 1.2 s for the throw, so
        // the knock-out falls between choice and delivery.
        run(0.2f);
        humanStatus->Damage(150.0f); // another blow puts the human down first
        ASSERT_TRUE(humanStatus->isDead);
        const float life = GameConstants::Players_Life[0];
        // 1.7 s after the choice both delivery times have passed, so a call that still went
        // through would show in the checks below.
        run(1.5f);
        EXPECT_FALSE(ai->attackPending());
        EXPECT_EQ(humanProbe->impacts, 0);
        EXPECT_FALSE(humanAnimation->hitOnPlayer);
        EXPECT_FLOAT_EQ(GameConstants::Players_Life[0], life);
        EXPECT_FLOAT_EQ(ai->stamina, 100.0f) << "nothing was delivered";
        EXPECT_FALSE(attacking());
        EXPECT_EQ(AiScript::currentState, State::idle);
        EXPECT_EQ(playerCombat::currentState, Lock::idle);
        EXPECT_FALSE(GameConstants::enemyAttackingWithWeapon);
    }
}

TEST_F(AiScriptTest, GuardDividesTheHumansHitAndCountsNoLandedHit) {
    // The match driver that counts the human's landed hits.
    platform::GameObject::create("LevelManager")->addComponent<LevelManager>();
    // The step lets the new component wake, so instance() is set before the first hit is counted.
    engine.step(kFrame);
    ASSERT_NE(LevelManager::instance(), nullptr);
    GameConstants::Enemies_Life[0] = 100.0f;
    ai->Covered();
    ai->LoseLife(10.0f);
    // The guard divides by five: 10 takes 2 and leaves 98. The open hit below takes the full 10,
    // down to 88.
    EXPECT_FLOAT_EQ(GameConstants::enemyLife, 98.0f);
    EXPECT_EQ(LevelManager::playerSuccessfulHits, 0) << "a guarded hit is not a landed hit";
    EXPECT_EQ(LevelManager::instance()->plSuccessHitsPerRound, 0);
    ai->Uncovered();
    ai->LoseLife(10.0f);
    EXPECT_FLOAT_EQ(GameConstants::enemyLife, 88.0f);
    EXPECT_EQ(LevelManager::playerSuccessfulHits, 1) << "the open hit is";
    EXPECT_EQ(LevelManager::instance()->plSuccessHitsPerRound, 1);
    EXPECT_FALSE(ai->hit);
    run(1.1f);
    EXPECT_TRUE(ai->hit) << "enableHit 1 s after the hit";
}

TEST_F(AiScriptTest, ABlockedHitStillEndsTheExchange) {
    bell();
    playerAnimation::isCovered = true;
    ai->timeForNextAttack = 0.0f;
    ASSERT_TRUE(runUntil([&] { return attacking(); }, 2.0f));
    EXPECT_EQ(playerAnimation::totalPunchDefended, 1);
    EXPECT_EQ(humanProbe->impacts, 0) << "a blocked hit sends no impact";
    // A guarded hit uses the factor 0.2 where an open one uses 1.5, so it still costs the human
    // some life.
    EXPECT_NEAR(humanAnimation->causedDamage, 0.6f * ai->damageCaused * 0.2f, 1e-4f);
    // With no impact sent, no reaction of the human can close the exchange. The end of the
    // opponent's own attack has to release the lock, or neither side could act again.
    ASSERT_TRUE(runUntil([&] { return !attacking(); }, 4.0f)) << "the attack animation ends";
    EXPECT_EQ(AiScript::currentState, State::idle);
    EXPECT_EQ(playerCombat::currentState, Lock::idle) << "and gives the lock back";
}

TEST_F(AiScriptTest, WeaponFetchWithoutPropsDoesNotStart) {
    bell();
    ai->shouldHitWithWeapon = true;
    run(0.1f);
    // With nothing to fetch, the request itself is withdrawn, and neither the weapon state nor the
    // walk towards a prop begins.
    EXPECT_FALSE(ai->shouldHitWithWeapon);
    EXPECT_EQ(AiScript::currentState, State::idle);
    EXPECT_FALSE(GameConstants::enemyCanAttackWithWeapon);
    EXPECT_FALSE(movement->shouldMoveTowardsWeapon);
}

TEST_F(AiScriptTest, WeaponAttackWaitsForTheLockAndIsDroppedWhenThePropIsGone) {
    bell();
    platform::GameObject* chair = platform::GameObject::create("Chair");
    chair->setTag("PickUp");
    ai->pickedWeapon = chair;
    AiScript::currentState = State::weapon;
    GameConstants::enemyCanAttackWithWeapon = true;
    GameConstants::enemyWeaponEnabled = true;
    playerCombat::currentState = Lock::attack; // the human strikes
    ai->CallAttack();
    EXPECT_EQ(playerCombat::currentState, Lock::attack) << "the lock is not taken from the human";
    EXPECT_FALSE(GameConstants::enemyAttackingWithWeapon);
    playerCombat::currentState = Lock::idle;
    // The test does not call again: CallAttack() keeps its attempt alive while the lock is taken
    // and goes ahead by itself once the lock is free.
    run(0.2f);
    EXPECT_EQ(ai->hitType, GameConstants::Chair_Attack);
    EXPECT_TRUE(GameConstants::enemyAttackingWithWeapon);
    EXPECT_EQ(AiScript::currentState, State::attack);

    // The human took the prop before the throw: no weapon attack, the flags are cleared.
    AiScript::currentState = State::weapon;
    playerCombat::currentState = Lock::idle;
    GameConstants::enemyAttackingWithWeapon = false;
    // Arriving at the prop sets this flag, and false at the time of the call means the prop is
    // gone. The lock is idle here, so the flag alone stops the attack.
    GameConstants::enemyWeaponEnabled = false;
    ai->CallAttack();
    EXPECT_EQ(AiScript::currentState, State::idle);
    EXPECT_EQ(playerCombat::currentState, Lock::idle);
    EXPECT_FALSE(GameConstants::enemyCanAttackWithWeapon);
    EXPECT_FALSE(GameConstants::enemyAttackingWithWeapon);
}

TEST_F(AiScriptTest, TutorialOpponentNeverAttacksOnItsOwn) {
    GameConstants::mode = GameConstants::GameMode::TUTORIAL;
    bell();
    ai->timeForNextAttack = 0.0f;
    // A free opponent whose wait is over attacks within 1 s, so 15 quiet seconds are due to the
    // mode.
    run(15.0f);
    EXPECT_FALSE(attacking());
    EXPECT_EQ(AiScript::currentState, State::idle);
}

TEST_F(AiScriptTest, TagOutIsDecidedByTheCareerLevel) {
    // 0 (no career level played yet) and 4 and above: always, the first time the life is below
    // 50; 1: never; 2 and 3: one draw, granted for 61 to 99 (39 in 100).
    struct Case {
        int level;
        int drawn; // -1: no draw
    } cases[] = {{0, -1}, {1, -1}, {2, 0}, {3, 0}, {4, -1}, {9, -1}, {2, 0}, {3, 0}, {2, 0}, {3, 0}};
    int grantedDraws = 0, draws = 0;
    for (Case& c : cases) {
        GameConstants::TotalPlayers = 2;
        GameConstants::MapLevelNo = c.level;
        GameConstants::enemyLife = 40.0f;
        // A case can leave these flags changed, so each one starts from a clean question.
        ai->subChecked = false;
        ai->isSubAllowed = true;
        ai->canSubstitute = false;
        // Lies outside the drawn range of 0 to 99, so finding -1 afterwards proves that no draw
        // was made.
        ai->rndm = -1;
        platform::LogCapture log;
        run(0.5f);
        // This opponent has no tag-out sequence, so a grant ends in this log line, which serves as
        // its only trace. The capture is new for each case and holds no line of an earlier one.
        const bool granted = log.contains("Enemy tag-out skipped: no tag-out sequence on the opponent");
        SCOPED_TRACE("level " + std::to_string(c.level));
        if (c.level == 2 || c.level == 3) {
            ASSERT_GE(ai->rndm, 0);
            EXPECT_LT(ai->rndm, 100);
            EXPECT_EQ(granted, ai->rndm >= 61);
            // The answer is remembered. If the draw were repeated each frame, half a second would
            // almost surely grant it.
            EXPECT_TRUE(ai->subChecked);
            ++draws;
            if (granted) ++grantedDraws;
        } else {
            EXPECT_EQ(ai->rndm, -1) << "no draw";
            EXPECT_EQ(granted, c.level != 1);
            // Level 1 records its refusal, while a grant without a draw leaves the flag unset.
            EXPECT_EQ(ai->subChecked, c.level == 1);
        }
        EXPECT_FALSE(ai->canSubstitute) << "the grant does not stay pending";
        EXPECT_EQ(AiScript::currentState, State::idle);
    }
    EXPECT_EQ(draws, 6);
    // All six draws would be granted with a chance of 0.39 to the sixth power, about 0.35 in 100.
    EXPECT_LT(grantedDraws, draws) << "the draw refuses some";
}

TEST_F(AiScriptTest, WithOneWrestlerASideThereIsNoTagOut) {
    GameConstants::TotalPlayers = 1;
    // Level 4 and a life of 40 would grant the tag-out, so the team size is what prevents it here.
    // The allowance is not used up either.
    GameConstants::MapLevelNo = 4;
    GameConstants::enemyLife = 40.0f;
    platform::LogCapture log;
    run(0.5f);
    EXPECT_FALSE(log.contains("Enemy tag-out skipped: no tag-out sequence on the opponent"));
    EXPECT_TRUE(ai->isSubAllowed);
}

} // namespace
