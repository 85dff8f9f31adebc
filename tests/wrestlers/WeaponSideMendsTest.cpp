// Small rules around the weapons and the combo bodies, on the wrestlers alone: each side's
// attack state throws its own weapon, a human combo puts the opponent's controller in combo
// mode, gravity stays off for the briefcase finale, the lowered bools wait while a combo is
// checked, and the status finds the developer harness on its object.
#include "OpponentRing.hpp"

#include "devtools/GameControlScript.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "wrestlers/player/playerMovement.hpp"

namespace {

using Lock = playerCombat::myPlayerState;
using platform::GameObject;

class WeaponSide : public OpponentRing {};

// Runs the same swing with the human's weapon flag on and then off; the opponent's throw has to be
// scheduled both times, which shows that it doesn't depend on that flag.
TEST_F(WeaponSide, TheOpponentsAttackThrowsItsOwnWeaponWhateverTheHumanHolds) {
    GameObject* grip = GameObject::create("Grip", opponent->transform());
    grip->setTag("EnemyChairGrip");
    GameObject* prop = GameObject::create("Prop_Chair");
    // Without gravity the prop can't fall while the test runs.
    prop->addComponent<platform::Rigidbody>()->setUseGravity(false);
    weapons->AttackChairButtonCalled(prop);
    run(0.3f);
    for (bool humanHoldsOne : {true, false}) {
        SCOPED_TRACE(humanHoldsOne ? "the human attacks with a weapon" : "the human holds nothing");
        GameConstants::attackingWithWeapon = humanHoldsOne;
        // Clears any throw still pending from the pass before, which would satisfy the check
        // without a new one being scheduled.
        weapons->cancelInvoke();
        // The blend value selects the chair swing, so it is set before the state is entered.
        // Playing from time 0 restarts the swing in the second pass too.
        animator->setFloat("AttackBlend", static_cast<float>(GameConstants::Chair_Attack));
        animator->setBool("attack", true);
        animator->play("attack", 0, 0.0f);
        run(0.3f); // past a tenth of the chair swing
        EXPECT_TRUE(weapons->isInvoking("ThrowChair")) << "the opponent's own throw";
        // Lets the state end, so the next pass enters it afresh.
        animator->setBool("attack", false);
        run(0.3f);
    }
}

TEST_F(WeaponSide, AHumanComboPutsTheOpponentsControllerInComboModeForThreeSeconds) {
    humanStatus->enemy = opponent;
    auto* combat = human->addComponent<playerCombat>();
    // One frame lets the new combat component start before the bell.
    engine.step(kFrame);
    bell();
    // Keeps the opponent from attacking on its own during the three seconds measured here.
    ai->timeForNextAttack = 1000.0f;
    EXPECT_FALSE(weapons->inComboAttack);
    playerCombat::currentState = Lock::attack;
    combat->Attack(20);
    EXPECT_TRUE(weapons->inComboAttack);
    EXPECT_EQ(opponent->layer(), 12);
    // Just past the three seconds: both the combo flag and the layer, 12 during the combo, must be
    // back.
    run(3.1f);
    EXPECT_FALSE(weapons->inComboAttack);
    EXPECT_EQ(opponent->layer(), 9);
}

// Only a knocked-out player in CLASHMODE keeps gravity off. With player life 0 and enemy life 50,
// QUICK_MATCH still restores it, since just one side is down.
TEST_F(WeaponSide, TheEndOfAComboKeepsGravityOffForTheBriefcaseFinale) {
    struct Case {
        GameConstants::GameMode mode;
        bool knockedOut;
        bool gravityBack;
    } cases[] = {
        {GameConstants::GameMode::QUICK_MATCH, false, true},
        {GameConstants::GameMode::QUICK_MATCH, true, true}, // "unless both are down" holds
        {GameConstants::GameMode::CLASHMODE, false, true},
        {GameConstants::GameMode::CLASHMODE, true, false},
    };
    for (const Case& c : cases) {
        GameConstants::mode = c.mode;
        GameConstants::isPlayerDead = c.knockedOut;
        GameConstants::playerLife = c.knockedOut ? 0.0f : 50.0f;
        GameConstants::enemyLife = 50.0f;
        // Reset in each pass, so a true value afterwards can only come from the call below.
        movement->gravity = false;
        weapons->Not_inComboAttack();
        EXPECT_EQ(movement->gravity, c.gravityBack) << "mode " << static_cast<int>(c.mode) << ", knocked out " << c.knockedOut;
    }
    // This flag is global and would carry the last case's knockout into later tests.
    GameConstants::isPlayerDead = false;
}

TEST_F(WeaponSide, LoweringABoolWaitsWhileAComboIsChecked) {
    humanAnimation->animator = human->addComponent<platform::Animator>();
    // The bool checks below mean nothing without a loaded controller, so a failed load ends the
    // test.
    ASSERT_TRUE(humanAnimation->animator->loadController("Wrestler_AnimatorController"));
    humanAnimation->playAnimation("taunt");
    GameConstants::ComboCheck = true;
    // While the check is on, this request leaves the bool raised; the same call lowers it once the
    // flag is cleared.
    humanAnimation->stopAnimation("taunt");
    EXPECT_TRUE(humanAnimation->animator->getBool("taunt"));
    GameConstants::ComboCheck = false;
    humanAnimation->stopAnimation("taunt");
    EXPECT_FALSE(humanAnimation->animator->getBool("taunt"));
}

TEST_F(WeaponSide, TheStatusKeepsTheHarnessOnItsObjectOrNothing) {
    run(0.1f);
    // The human has no harness on its object, so the handle stays empty rather than causing an
    // error.
    EXPECT_FALSE(humanStatus->GCS.valid());
    GameObject* other = GameObject::create("Other");
    // The harness is added before the status, so it is already there when the status looks for it.
    auto* harness = other->addComponent<GameControlScript>();
    auto* status = other->addComponent<playerStatus>();
    run(0.1f);
    EXPECT_EQ(status->GCS.get(), harness);
}

} // namespace
