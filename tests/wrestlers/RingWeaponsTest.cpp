// The ring props: which stand by mode and level, the thrown mark, the rig points the grips
// hang on, and the pick-up, throw and drop timelines of both sides with their own figures.
#include "wrestlers/FightFixture.hpp"
#include "wrestlers/OpponentRing.hpp"

#include "match/CashScript.hpp"
#include "match/PickItemManager.hpp"
#include "platform/services/AudioRecord.hpp"
#include "wrestlers/SpecialComboScript.hpp"
#include "match/PickupItemsContainer.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/ui/TweenRotation.hpp"
#include "wrestlers/BoneScript.hpp"
#include "wrestlers/player/ChairController.hpp"
#include "wrestlers/player/playerMovement.hpp"

#include <optional>

using platform::GameObject;
using platform::Vector3;
using Mode = GameConstants::GameMode;

namespace {

TEST(PickupItemsContainerTest, TheLevelDecidesWhichPropsStandAndTheModeOverrulesIt) {
    struct Case {
        Mode mode;
        int level;
        bool allowed; // the three flags
        bool shown;   // the three props
    } cases[] = {
        {Mode::QUICK_MATCH, 0, false, false},  // no level yet: the first row
        {Mode::QUICK_MATCH, 3, true, true},
        {Mode::QUICK_MATCH, 4, false, false},
        {Mode::MAP_MATCH, 7, true, true},
        {Mode::QUICK_MATCH, 14, true, true},
        {Mode::QUICK_MATCH, 21, false, false}, // past the table: the last row (level 20)
        {Mode::TUTORIAL, 3, false, false},
        {Mode::CLASHMODE, 3, false, true},      // the scene's placement stays
    };
    for (const Case& c : cases) {
        platform::Engine engine;
        GameConstants::mode = c.mode;
        GameConstants::MapLevelNo = c.level;
        GameObject* chair = GameObject::create("Prop_Chair");
        GameObject* table = GameObject::create("Prop_Table");
        GameObject* ladder = GameObject::create("Prop_Stair");
        auto* holder = GameObject::create("Container");
        // The holder stays inactive while the props are assigned, since activation is when the
        // container applies mode and level. Added to an active holder, it would run before it had
        // a chair, table or ladder.
        holder->setActive(false);
        auto* container = holder->addComponent<PickupItemsContainer>();
        container->chair = chair;
        container->table = table;
        container->ladder = ladder;
        holder->setActive(true);
        SCOPED_TRACE("mode " + std::to_string(static_cast<int>(c.mode)) + ", level " + std::to_string(c.level));
        EXPECT_EQ(PickupItemsContainer::instance.get(), container);
        EXPECT_EQ(container->isChairAllowed, c.allowed);
        EXPECT_EQ(container->isTableAllowed, c.allowed);
        EXPECT_EQ(container->isLadderAllowed, c.allowed);
        // The clash row shows why flags and props are checked apart: its flags are false, yet the
        // props stay up because the container does not touch what was placed active.
        for (GameObject* prop : {chair, table, ladder}) EXPECT_EQ(prop->activeSelf(), c.shown) << prop->name();
    }
}

TEST(PickItemManagerTest, ASecondThrowInsideTheMarkEndsItFourSecondsAfterTheFirst) {
    platform::Engine engine;
    GameObject* prop = GameObject::create("Prop_Chair");
    auto* body = prop->addComponent<platform::Rigidbody>();
    // Gravity starts off, so finding it on later shows that the end of the mark switched it on.
    body->setUseGravity(false);
    body->setKinematic(true);
    auto* marker = prop->addComponent<PickItemManager>();
    engine.step(1.0f / 60.0f);
    marker->StartClamping();
    EXPECT_TRUE(marker->clamPosition);
    engine.run(60, 1.0f / 60.0f);
    marker->StartClamping();
    // The second call came at 1 s and 170 frames add 2.83 s. If that call restarted the count, the
    // mark would last until 5 s and still hold at the 4.17 s check below.
    engine.run(2 * 60 + 50, 1.0f / 60.0f); // 3.83 s after the first
    EXPECT_TRUE(marker->clamPosition);
    EXPECT_FALSE(body->useGravity());
    engine.run(20, 1.0f / 60.0f); // 4.17 s after the first
    EXPECT_FALSE(marker->clamPosition);
    EXPECT_FALSE(marker->isInPosition);
    EXPECT_TRUE(body->useGravity());
}

TEST(BoneScriptTest, TheRigPointsKeepTheirOffsetsAndTagsAndAMissingHandLeavesTheGripAtTheTop) {
    platform::Engine engine;
    // Builds the smallest rig the search needs: hips, spine and, if asked, a right hand below the
    // spine. The bone names must match those searched for.
    auto model = [](bool withHand) {
        GameObject* root = GameObject::create("Wrestler");
        GameObject* hips = GameObject::create("mixamorig:Hips", root->transform());
        GameObject* spine = GameObject::create("mixamorig:Spine", hips->transform());
        if (withHand) GameObject::create("mixamorig:RightHand", spine->transform());
        return root;
    };
    // Both sides get the same points at the same offsets; only the tags differ, and the tags are
    // how one side's grip can be told from the other's.
    struct Case {
        bool player;
        const char* focusTag;
        const char* gripTag;
    } cases[] = {{true, "PlayerCamerFocus", "ChairGrip"}, {false, "EnemyCameraFocus", "EnemyChairGrip"}};
    for (const Case& c : cases) {
        // The model of the first pass stays alive in the second, so the points are looked up from
        // this root and not by tag.
        GameObject* root = model(true);
        root->transform()->setPosition({2.0f, 0.0f, 1.0f});
        if (c.player) {
            BoneScript::AttachBonesToPlayer(root->transform());
        } else {
            BoneScript::AttachBonesToEnemy(root->transform());
        }
        platform::Transform* focus = root->transform()->find("inFightCameraFocusPoint");
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->parent(), root->transform()) << "the focus turns with the whole model";
        EXPECT_EQ(focus->gameObject()->tag(), c.focusTag);
        EXPECT_NEAR(focus->localPosition().y, 1.497f, 1e-5f);
        EXPECT_NEAR(focus->localPosition().z, 0.62f, 1e-5f);
        EXPECT_NEAR(focus->localScale().x, 0.55f, 1e-5f);
        auto* spin = focus->gameObject()->getComponent<platform::TweenRotation>();
        ASSERT_NE(spin, nullptr);
        EXPECT_FALSE(spin->enabled());
        EXPECT_FLOAT_EQ(spin->to.y, 360.0f);
        platform::Transform* hand = BoneScript::SearchHierarchyForBone(root->transform(), "mixamorig:RightHand");
        ASSERT_NE(hand, nullptr);
        ASSERT_EQ(hand->childCount(), 1);
        platform::Transform* grip = hand->child(0);
        EXPECT_EQ(grip->gameObject()->name(), "ChairGrip");
        EXPECT_EQ(grip->gameObject()->tag(), c.gripTag);
        EXPECT_NEAR(grip->localPosition().x, -0.034f, 1e-5f);
        EXPECT_NEAR(grip->localPosition().y, 0.542f, 1e-5f);
        // Moving the model carries both points.
        const Vector3 before = grip->position();
        // A shift of 1 along x, from 2 to 3, must move the grip's world x by 1 as well, which
        // holds only if it hangs under the model.
        root->transform()->setPosition({3.0f, 0.0f, 1.0f});
        EXPECT_NEAR(grip->position().x - before.x, 1.0f, 1e-4f);
    }
    GameObject* handless = model(false);
    BoneScript::AttachBonesToPlayer(handless->transform());
    GameObject* grip = GameObject::findWithTag("ChairGrip");
    ASSERT_NE(grip, nullptr);
    // The grips from the loop above are still in the scene and one carries the same tag, so the
    // tag search may return that one. This picks the one without a parent, which is the handless
    // model's.
    for (GameObject* g : GameObject::findGameObjectsWithTag("ChairGrip")) {
        if (!g->transform()->parent()) grip = g;
    }
    EXPECT_EQ(grip->transform()->parent(), nullptr);
    EXPECT_EQ(BoneScript::SearchHierarchyForBone(handless->transform(), "mixamorig:RightHand"), nullptr);
}

// The human's side in the match scene, on a career level whose props stand.
class HumanWeapons : public fight_testing::FightFixture {
public:
    void SetUp() override {
        FightFixture::SetUp();
        // Set before the match loads, because the container applies the level as it becomes
        // active; set later, the props could be left hidden.
        GameConstants::MapLevelNo = 3;
        match();
    }
    ChairController* chair() const { return ChairController::_instance.get(); }
    GameObject* prop(const char* kind) const {
        PickupItemsContainer* c = PickupItemsContainer::instance.get();
        return std::string(kind) == "Chair" ? c->chair.get() : c->table.get();
    }
    bool humanBool(const char* name) const { return playerAnimation::Share->animator->getBool(name); }
};

TEST_F(HumanWeapons, PickUpAtHalfASecondThrowWithItsForceControllerBackAndLanding) {
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        const char* kind;
        float force;
    } cases[] = {{"Chair", 8000.0f}, {"Table", 10500.0f}};
    // The table goes through the same match after the chair, so each pass must end with the hands
    // free and the flags cleared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        GameObject* p = prop(c.kind);
        ASSERT_NE(p, nullptr);
        chair()->tempCollided_GO = p;
        // A tap on a strike button with a prop in reach raises this flag; the test calls the
        // controller directly and so sets it itself.
        GameConstants::weaponEnabled = true;
        chair()->AttackChairButtonCalled();
        EXPECT_TRUE(humanBool("PickUp"));
        EXPECT_TRUE(humanBool("Weapon"));
        EXPECT_TRUE(p->getComponent<platform::Rigidbody>()->isKinematic());
        EXPECT_FALSE(chair()->isChairIdle);
        // At 0.45 s the prop is not yet in the hand, at 0.55 s it is: the grab falls at half a
        // second, though the body is already kinematic from the first call.
        runFor(0.45f);
        EXPECT_NE(p->transform()->parent(), chair()->chairGrip->transform());
        runFor(0.1f);
        EXPECT_EQ(p->transform()->parent(), chair()->chairGrip->transform());
        runFor(0.4f);
        EXPECT_TRUE(humanBool("PickUp"));
        runFor(0.1f);
        EXPECT_FALSE(humanBool("PickUp"));
        // The throw, as the weapon attack's animation asks for it.
        GameConstants::attackingWithWeapon = true;
        chair()->ThrowChair_sec();
        auto* controller = human->getComponent<platform::CharacterController>();
        // The controller goes off at the call, before the prop leaves the hand, and comes back
        // about a second after the release.
        EXPECT_FALSE(controller->enabled());
        // The release falls between 0.2 and 0.3 s after the call. By 0.3 s the parent, the
        // kinematic state, the attack flag and the thrown mark must all have changed with it.
        runFor(0.2f);
        EXPECT_FALSE(chair()->focusWeapon);
        runFor(0.1f);
        EXPECT_TRUE(chair()->focusWeapon);
        EXPECT_FLOAT_EQ(chair()->force, c.force);
        EXPECT_EQ(p->transform()->parent(), nullptr);
        EXPECT_FALSE(p->getComponent<platform::Rigidbody>()->isKinematic());
        EXPECT_FALSE(GameConstants::attackingWithWeapon);
        EXPECT_TRUE(p->getComponent<PickItemManager>()->clamPosition);
        runFor(0.9f); // +1.2 s
        EXPECT_FALSE(controller->enabled());
        runFor(0.1f); // +1.3 s
        EXPECT_TRUE(controller->enabled());
        // The weapon flag outlives the release: it is held at 2.5 s and cleared by 2.6 s, when the
        // prop also counts as idle.
        runFor(1.2f); // +2.5 s
        EXPECT_TRUE(GameConstants::weaponEnabled);
        runFor(0.1f); // +2.6 s
        EXPECT_FALSE(GameConstants::weaponEnabled);
        EXPECT_FALSE(chair()->focusWeapon);
        EXPECT_TRUE(chair()->isChairIdle);
        runFor(3.0f);
        // Lying idle it is kept inside the ring box.
        const Vector3 at = p->transform()->position();
        EXPECT_GE(at.x, -5.6f);
        EXPECT_LE(at.x, 5.8f);
        EXPECT_GE(at.y, 0.1f);
        EXPECT_GE(at.z, -3.8f);
        EXPECT_LE(at.z, 4.22f);
    }
}

TEST_F(HumanWeapons, ADroppedPropLeavesTheHandAndIsKeptInTheRingBoxAfterFourAndAHalfSeconds) {
    ASSERT_FALSE(HasFatalFailure());
    GameObject* p = prop("Chair");
    chair()->tempCollided_GO = p;
    chair()->AttackChairButtonCalled();
    runFor(1.2f);
    ASSERT_EQ(p->transform()->parent(), chair()->chairGrip->transform());
    chair()->DropChair();
    EXPECT_EQ(p->transform()->parent(), nullptr) << "a dropped prop falls on its own";
    EXPECT_FALSE(p->getComponent<platform::Rigidbody>()->isKinematic());
    EXPECT_FALSE(GameConstants::weaponEnabled);
    runFor(4.4f);
    // After a drop the prop becomes idle between 4.4 and 4.6 s, later than the 2.6 s of a throw.
    EXPECT_FALSE(chair()->isChairIdle);
    runFor(0.2f);
    EXPECT_TRUE(chair()->isChairIdle);
    // A spot outside the box on two axes: x 9 is above 5.8 and z -7 is below -3.8, so each is
    // pulled to its nearest edge, and within a single frame.
    p->transform()->setPosition({9.0f, 0.05f, -7.0f});
    runFor(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(p->transform()->position().x, 5.8f);
    EXPECT_FLOAT_EQ(p->transform()->position().z, -3.8f);
}

TEST_F(HumanWeapons, APickUpWithNothingInReachLeavesTheHandsFree) {
    ASSERT_FALSE(HasFatalFailure());
    chair()->tempCollided_GO.reset();
    // Raised as the button would leave it. If it stayed up with empty hands, a later press could
    // be refused as if a weapon were held.
    GameConstants::weaponEnabled = true;
    chair()->AttackChairButtonCalled();
    EXPECT_FALSE(GameConstants::weaponEnabled);
    EXPECT_TRUE(chair()->isChairIdle);
    EXPECT_FALSE(humanBool("PickUp"));
}


TEST_F(HumanWeapons, TheReachTriggerNoticesAPropAndItsKind) {
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        const char* kind;
        bool table;
    } cases[] = {{"Chair", false}, {"Table", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        GameObject* p = prop(c.kind);
        // The wrestler stands just in front of the prop, facing it.
        const Vector3 at = p->transform()->position();
        // He stands 0.9 beyond the prop on z, and yaw 180 turns him back towards negative z, where
        // the prop is.
        human->transform()->setPosition({at.x, 0.08f, at.z + 0.9f});
        human->transform()->setEulerAngles({0.0f, 180.0f, 0.0f});
        opponentObject->transform()->setPosition({0.0f, 0.08f, 2.5f});
        runFor(0.2f);
        EXPECT_TRUE(GameConstants::canAttackWithWeapon);
        EXPECT_EQ(chair()->tempCollided_GO.get(), p);
        EXPECT_EQ(GameConstants::isWeaponTable, c.table);
        human->transform()->setPosition({0.0f, 0.08f, 0.0f});
        // Leaving must undo all that the contact set: the permission, the remembered prop and the
        // table mark. A leftover prop could otherwise be picked up from across the ring.
        runFor(0.2f);
        EXPECT_FALSE(GameConstants::canAttackWithWeapon);
        EXPECT_FALSE(chair()->tempCollided_GO.valid());
        EXPECT_FALSE(GameConstants::isWeaponTable);
    }
}

TEST_F(HumanWeapons, TheLadderIsTakenOnContactAfterAKnockOutAndClimbedTwoSecondsAfterItsSpot) {
    ASSERT_FALSE(HasFatalFailure());
    GameObject* carried = PickupItemsContainer::instance->ladder.get();
    ASSERT_NE(carried, nullptr);
    // The lock at death is what makes contact alone enough here; the chair and the table wait for
    // a button.
    playerCombat::currentState = playerCombat::myPlayerState::death;
    const Vector3 at = carried->transform()->position();
    human->transform()->setPosition({at.x, 0.08f, at.z - 0.9f});
    human->transform()->setEulerAngles({0.0f, 0.0f, 0.0f});
    opponentObject->transform()->setPosition({2.5f, 0.08f, 0.0f});
    runFor(0.2f);
    EXPECT_TRUE(GameConstants::pickedLadder);
    EXPECT_EQ(carried->transform()->parent(), chair()->chairGrip->transform()) << "into the hand at once, without a button";
    // Carried to the ladder's spot (a part of the briefcase set, which shows in the briefcase
    // mode).
    playerCombat::currentState = playerCombat::myPlayerState::idle;
    lm->BriefcaseGroup->setActive(true);
    const Vector3 spot = GameObject::findWithTag("StairStart")->transform()->position();
    human->transform()->setPosition({spot.x, 0.08f, spot.z - 0.5f});
    runFor(0.2f);
    EXPECT_EQ(playerCombat::currentState, playerCombat::myPlayerState::afterDeath);
    EXPECT_TRUE(playerMovement::_instance->lookatLadder);
    // The carried ladder is not set down: it is hidden, and a separate standing one is shown in
    // its place.
    EXPECT_TRUE(lm->ladder->activeSelf());
    EXPECT_FALSE(carried->activeSelf());
    // The contact falls within the first 0.2 s, so 1.9 s after the move he must still wait and by
    // 2.1 s he must be climbing, which brackets the two seconds.
    runFor(1.7f);
    EXPECT_FALSE(playerMovement::_instance->moveUp);
    runFor(0.2f);
    EXPECT_TRUE(playerMovement::_instance->moveUp);
    EXPECT_TRUE(humanBool("Climb"));
}

TEST_F(HumanWeapons, ComboEffectsSoundOnlyWhileAWrestlerIsHitAndAppearAtTheAttackersGrip) {
    ASSERT_FALSE(HasFatalFailure());
    auto* effects = human->getComponent<SpecialComboScript>(); // beside the animator that plays the clips
    ASSERT_NE(effects, nullptr);
    using Kind = platform::AudioRecord::Kind;
    // Counts the one-shot plays of the Punch clip recorded since the last clear. The record is not
    // cleared between the steps below, so the counts add up: 0, 1, 2.
    const auto punches = [] {
        int n = 0;
        for (const auto& e : platform::AudioRecord::entries()) {
            if (e.kind == Kind::OneShot && e.clip == "Punch") ++n;
        }
        return n;
    };
    platform::AudioRecord::clear();
    playerCombat::currentState = playerCombat::myPlayerState::idle;
    AiScript::currentState = AiScript::EnemyState::idle;
    effects->soundEffects();
    EXPECT_EQ(punches(), 0) << "neither wrestler is hit: no sound, no effect";
    playerCombat::currentState = playerCombat::myPlayerState::impact;
    effects->soundEffects();
    EXPECT_EQ(punches(), 1);
    playerCombat::currentState = playerCombat::myPlayerState::attack;
    effects->punchEffects();
    EXPECT_EQ(punches(), 2);

    // The effects stand at the grip of the wrestler who strikes.
    GameObject* humanGrip = chair()->chairGrip.get();
    ASSERT_NE(humanGrip, nullptr);
    const auto madeAt = [](const char* name) -> std::optional<Vector3> {
        for (GameObject* g : GameObject::activeObjectsSnapshot()) {
            if (g->name() == name && g->life()->alive) return g->transform()->position();
        }
        return std::nullopt;
    };
    const auto near = [](std::optional<Vector3> at, const GameObject* grip) {
        return at && glm::length(*at - grip->transform()->position()) < 1e-4f;
    };
    EXPECT_TRUE(near(madeAt("HitEffect7"), humanGrip)) << "the human's blow: at his grip";
    runFor(1.0f);
    EXPECT_FALSE(madeAt("HitEffect7")) << "and gone a moment later";
    GameConstants::mode = GameConstants::GameMode::DAILY_CHALLENGE;
    playerCombat::currentState = playerCombat::myPlayerState::attack;
    effects->punchEffects();
    EXPECT_TRUE(near(madeAt("CashExplode"), humanGrip)) << "the daily challenge's punches burst cash";
    // A punch of the player that lands (the opponent reels) is one more on the cash counter.
    ASSERT_NE(CashScript::instance.get(), nullptr);
    const int cashBefore = CashScript::instance->cashValue;
    // With the opponent at impact soundEffects adds one; punchEffects with him idle adds none.
    AiScript::currentState = AiScript::EnemyState::impact;
    effects->soundEffects();
    EXPECT_EQ(CashScript::instance->cashValue, cashBefore + 1);
    AiScript::currentState = AiScript::EnemyState::idle;
    effects->punchEffects();
    EXPECT_EQ(CashScript::instance->cashValue, cashBefore + 1) << "a swing alone pays nothing";
    // Mode and lock are static and outlive this match, so they are put back for whatever runs
    // next.
    GameConstants::mode = GameConstants::GameMode::QUICK_MATCH;
    playerCombat::currentState = playerCombat::myPlayerState::idle;
}

// The opponent's side, beside the human wrestler.
class OpponentWeapons : public OpponentRing {};

TEST_F(OpponentWeapons, PickUpAtATenthsAndThrowLandingWithoutAControllerStep) {
    GameObject* grip = GameObject::create("ChairGrip", opponent->transform());
    grip->setTag("EnemyChairGrip");
    // The human needs a real animator too, since the end of the opponent's pick-up clears a
    // parameter on it.
    humanAnimation->animator = human->addComponent<platform::Animator>();
    ASSERT_TRUE(humanAnimation->animator->loadController("Wrestler_AnimatorController"));
    GameObject* p = GameObject::create("Prop_Table");
    p->addComponent<platform::BoxCollider>();
    auto* body = p->addComponent<platform::Rigidbody>();
    body->setUseGravity(false);
    p->addComponent<PickItemManager>();
    run(0.1f);
    // Raised by hand so that its clearing can be seen; the human is not picking anything up.
    humanAnimation->animator->setBool("PickUp", true);
    weapons->AttackChairButtonCalled(p);
    EXPECT_TRUE(GameConstants::enemyWeaponEnabled);
    EXPECT_TRUE(GameConstants::enemyCanAttackWithWeapon);
    EXPECT_TRUE(animator->getBool("PickUp"));
    // The grab comes sooner than the human's half second: not at 0.15 s, done at 0.25 s.
    run(0.15f);
    EXPECT_EQ(p->transform()->parent(), nullptr);
    run(0.1f);
    EXPECT_EQ(p->transform()->parent(), grip->transform());
    run(0.3f);
    EXPECT_TRUE(humanAnimation->animator->getBool("PickUp"));
    run(0.1f);
    EXPECT_FALSE(humanAnimation->animator->getBool("PickUp")) << "the human's, not the opponent's";
    EXPECT_TRUE(animator->getBool("PickUp"));
    GameConstants::enemyAttackingWithWeapon = true;
    weapons->ThrowChair_sec();
    EXPECT_FALSE(GameConstants::enemyCanAttackWithWeapon);
    run(0.25f);
    EXPECT_FALSE(weapons->focusWeapon);
    // The release is pinned to the last 0.05 s before 0.3 s, tighter than on the human's side.
    // Unlike there, the side's own enabled flag is down from the release on and does not wait for
    // the landing.
    run(0.05f);
    EXPECT_TRUE(weapons->focusWeapon);
    EXPECT_FLOAT_EQ(weapons->force, 10500.0f);
    EXPECT_FALSE(GameConstants::enemyWeaponEnabled);
    EXPECT_FALSE(animator->getBool("Weapon"));
    // This is the human's flag. It is raised after the opponent's release so that the landing at
    // 2.6 s can be seen to clear it.
    GameConstants::weaponEnabled = true;
    run(2.25f); // +2.55 s
    EXPECT_TRUE(weapons->focusWeapon);
    run(0.05f); // +2.6 s
    EXPECT_FALSE(weapons->focusWeapon);
    EXPECT_TRUE(weapons->isChairIdle);
    EXPECT_FALSE(GameConstants::weaponEnabled);
}

TEST_F(OpponentWeapons, APropTakenBeforeTheThrowIsNotThrownAndClearsTheFlags) {
    GameObject* p = GameObject::create("Prop_Chair");
    p->addComponent<platform::Rigidbody>()->setUseGravity(false);
    weapons->AttackChairButtonCalled(p);
    GameConstants::enemyAttackingWithWeapon = true;
    // ReleaseChair empties the hand before the throw is asked for, so the throw must find nothing
    // to launch.
    weapons->ReleaseChair(); // the human picks it up
    weapons->ThrowChair_sec();
    // 0.4 s is past the usual release at 0.3 s, so a throw that was going to happen would show by
    // now.
    run(0.4f);
    EXPECT_FALSE(weapons->focusWeapon);
    // Without a throw there is no release or landing to clear these later, so flags and poses must
    // already be down here.
    EXPECT_FALSE(GameConstants::enemyAttackingWithWeapon);
    EXPECT_FALSE(GameConstants::enemyWeaponEnabled);
    EXPECT_FALSE(animator->getBool("PickUp"));
    EXPECT_FALSE(animator->getBool("Weapon"));
}

} // namespace
