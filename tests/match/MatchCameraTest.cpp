// The match camera: the follow step, the states it turns into others, the knock-out
// slow-down (and what it must not undo), the weapon view and the round-break view. The
// wrestlers' own focus bones are not needed: the tests tag focus objects of their own.
#include "wrestlers/FightFixture.hpp"

#include "match/CameraScript.hpp"
#include "match/ChaseCamera.hpp"
#include "match/MovementCameraFocus.hpp"
#include "match/PickupItemsContainer.hpp"
#include "platform/ui/TweenRotation.hpp"
#include "wrestlers/player/ChairController.hpp"

namespace fight_testing {
namespace {

using Camera = LevelManager::GameCameraState;
using platform::Transform;

TEST(FollowStep, TurnsTheShortWayAndClosesTheDistanceAtItsRates) {
    platform::Log::setEcho(false);
    platform::Engine engine;
    engine.step(0.1f); // every step below sees a frame time of 0.1 s
    Transform* camera = platform::GameObject::create("Camera")->transform();
    Transform* focus = platform::GameObject::create("Focus")->transform();
    struct Case {
        const char* what;
        float cameraYaw, focusYaw;
        float smoothed, wanted;
        float expectYaw, expectSmoothed;
    } cases[] = {
        // Yaw 350 towards 10: the short way round through 0, by rd × dt = 0.3 of 20 degrees.
        {"yaw wraps", 350.0f, 10.0f, 10.0f, 10.0f, 356.0f, 10.0f},
        {"outwards at 5/s, passing the wanted distance by one step", 0.0f, 0.0f, 9.8f, 10.0f, 0.0f, 10.3f},
        {"inwards at 2/s", 0.0f, 0.0f, 12.0f, 10.0f, 0.0f, 11.8f},
        {"snaps within half a unit", 0.0f, 0.0f, 10.4f, 10.0f, 0.0f, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        focus->setPosition({1.0f, 1.0f, 2.0f});
        focus->setEulerAngles({0.0f, c.focusYaw, 0.0f});
        camera->setPosition({1.0f, 3.0f, -8.0f});
        camera->setEulerAngles({0.0f, c.cameraYaw, 0.0f});
        float smoothed = c.smoothed;
        CameraScript::followStep(*camera, *focus, smoothed, c.wanted, 5.0f, 2.0f, 3.0f);
        EXPECT_NEAR(smoothed, c.expectSmoothed, 1e-4f);
        // The camera stands `smoothed` behind the focus along the new yaw, at the height
        // moved by hd × dt = 0.2 of the way to focus height + 5, looking at the focus.
        const platform::Vector3 at = camera->position();
        const platform::Vector3 flat{at.x - 1.0f, 0.0f, at.z - 2.0f};
        EXPECT_NEAR(platform::magnitude(flat), c.expectSmoothed, 1e-3f);
        EXPECT_NEAR(at.y, 3.0f + 0.2f * (6.0f - 3.0f), 1e-4f);
        const float yaw = platform::Mathf::atan2(-flat.x, -flat.z) * platform::Mathf::Rad2Deg;
        EXPECT_NEAR(platform::Mathf::deltaAngle(yaw, c.expectYaw), 0.0f, 0.01f);
        EXPECT_NEAR(platform::Mathf::deltaAngle(camera->eulerAngles().y, c.expectYaw), 0.0f, 0.01f);
    }
    platform::Log::setEcho(true);
}

class MatchCamera : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        match();
        if (HasFatalFailure()) return;
        camera = CameraScript::instance.get();
        ASSERT_NE(camera, nullptr);
        ownFocus = focusOn(*human, "PlayerCamerFocus");
        enemyFocus = focusOn(*opponentObject, "EnemyCameraFocus");
        engine->step(kFrame);
    }
    // The focus point the wrestler's model carries (its rig points), or one made here with its
    // orbit tween, tagged as the wrestlers' bones are.
    static platform::GameObject* focusOn(platform::GameObject& wrestler, const char* tag) {
        if (platform::GameObject* rig = platform::GameObject::findWithTag(tag)) return rig;
        platform::GameObject* g = platform::GameObject::create(tag, wrestler.transform());
        g->setTag(tag);
        g->transform()->setLocalPosition({0.0f, 1.6f, 0.0f});
        auto* orbit = g->addComponent<platform::TweenRotation>();
        orbit->to = {0.0f, 360.0f, 0.0f};
        orbit->style = platform::TweenStyle::Loop;
        orbit->setEnabled(false);
        return g;
    }
    static bool orbiting(platform::GameObject* focus) { return focus->getComponent<platform::TweenRotation>()->enabled(); }
    // Real seconds until the condition holds (frames of 1/60 s real time).
    template <class F> float realUntil(F&& done, float limit) {
        float t = 0.0f;
        while (!done() && t < limit) {
            engine->step(kFrame);
            t += kFrame;
        }
        return t;
    }

    CameraScript* camera = nullptr;
    platform::GameObject* ownFocus = nullptr;
    platform::GameObject* enemyFocus = nullptr;
};

TEST_F(MatchCamera, FollowsTheTaggedFocusesAndTurnsPlayingIntoOwnFocusAtOnce) {
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(camera->target.get(), ownFocus->transform());
    EXPECT_EQ(camera->enemyPlayer.get(), enemyFocus->transform());
    LevelManager::cameraState = Camera::PLAYING;
    engine->step(kFrame);
    EXPECT_EQ(LevelManager::cameraState, Camera::OWN_FOCUS);
    runFor(2.0f);
    // Behind the player's focus, looking at it.
    const platform::Vector3 toFocus = ownFocus->transform()->position() - camera->transform()->position();
    EXPECT_GT(platform::dot(platform::normalized(toFocus), camera->transform()->forward()), 0.99f);
}

TEST_F(MatchCamera, OwnDeathTurnsToTheOpponentWithTheOrbitOn) {
    ASSERT_FALSE(HasFatalFailure());
    LevelManager::cameraState = Camera::OWN_DEATH;
    engine->step(kFrame);
    EXPECT_EQ(LevelManager::cameraState, Camera::ENEMY_FOCUS);
    EXPECT_TRUE(camera->isDead);
    EXPECT_TRUE(orbiting(ownFocus));
    EXPECT_TRUE(orbiting(enemyFocus));
}

TEST_F(MatchCamera, KnockOutViewSlowsTheGameToATenthInAboutFourAndAHalfSeconds) {
    ASSERT_FALSE(HasFatalFailure());
    LevelManager::cameraState = Camera::ENEMY_DEATH;
    float lowest = 1.0f;
    const float took = realUntil(
        [&] {
            lowest = std::min(lowest, platform::Time::timeScale());
            return LevelManager::cameraState != Camera::ENEMY_DEATH;
        },
        10.0f);
    EXPECT_NEAR(took, 4.6f, 0.15f);
    EXPECT_LE(lowest, 0.1f);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(LevelManager::cameraState, Camera::OWN_FOCUS);
    EXPECT_TRUE(orbiting(enemyFocus));

    // A scale already at or below 0.1 is set back at once.
    platform::Time::setTimeScale(0.05f);
    LevelManager::cameraState = Camera::ENEMY_DEATH;
    engine->step(kFrame);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(LevelManager::cameraState, Camera::OWN_FOCUS);
}

TEST_F(MatchCamera, KnockOutViewLeavesAPauseAloneAndGivesTheScaleBackWhenReplaced) {
    ASSERT_FALSE(HasFatalFailure());
    // Paused (the pause screen or a dialog): the slow-down does not run the game.
    LevelManager::cameraState = Camera::ENEMY_DEATH;
    runFor(1.0f);
    platform::Time::setTimeScale(0.0f);
    engine->run(30, kFrame);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f);
    EXPECT_EQ(LevelManager::cameraState, Camera::ENEMY_DEATH);

    // The knock-out view replaced mid-fall (the opponent's tag-out): the scale comes back.
    platform::Time::setTimeScale(0.4f);
    engine->step(kFrame);
    ASSERT_LT(platform::Time::timeScale(), 0.4f);
    GameConstants::enemyInSubstitute = true;
    engine->step(kFrame);
    EXPECT_EQ(LevelManager::cameraState, Camera::ENEMY_FOCUS);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    GameConstants::enemyInSubstitute = false;
}

TEST_F(MatchCamera, AWeaponInFlightWinsOverEveryState) {
    ASSERT_FALSE(HasFatalFailure());
    ChairController* chair = ChairController::_instance.get();
    ASSERT_NE(chair, nullptr);
    for (Camera state : {Camera::OWN_FOCUS, Camera::ENEMY_FOCUS, Camera::ENEMY_DEATH, Camera::ROUND_BREAK}) {
        LevelManager::cameraState = state;
        GameConstants::substitueInProgress = state == Camera::ENEMY_FOCUS;
        chair->focusWeapon = true;
        engine->step(kFrame);
        EXPECT_EQ(LevelManager::cameraState, Camera::Chair_Focus) << static_cast<int>(state);
    }
    GameConstants::substitueInProgress = false;
    chair->focusWeapon = false;
    // A missing weapon controller is no weapon in flight.
    platform::destroy(chair);
    LevelManager::cameraState = Camera::OWN_FOCUS;
    engine->run(3, kFrame);
    EXPECT_EQ(LevelManager::cameraState, Camera::OWN_FOCUS);
}

// A camera that starts on a level allowing the chair frames the first ring prop's grip point
// in its weapon view; on any other level, or with no prop in the ring, it waits for the weapon
// controllers to give it one.
TEST_F(MatchCamera, StartsItsWeaponViewOnTheFirstPropWhereTheLevelAllowsTheChair) {
    ASSERT_FALSE(HasFatalFailure());
    for (platform::GameObject* prop : platform::GameObject::findGameObjectsWithTag("PickUp")) platform::destroy(prop);
    platform::GameObject* holder = platform::GameObject::create("Props");
    auto* props = holder->addComponent<PickupItemsContainer>();
    PickupItemsContainer::instance = props;
    struct Case {
        const char* what;
        bool chairAllowed, propInRing;
        bool framesTheGrip;
    } cases[] = {
        {"chair allowed", true, true, true},
        {"chair not allowed", false, true, false},
        {"chair allowed, no prop left", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        props->isChairAllowed = c.chairAllowed;
        platform::GameObject* prop = nullptr;
        platform::GameObject* grip = nullptr;
        if (c.propInRing) {
            prop = platform::GameObject::create("Prop", holder->transform());
            prop->setTag("PickUp");
            grip = platform::GameObject::create("Grip", prop->transform());
        }
        auto* started = platform::GameObject::create("OtherCamera")->addComponent<CameraScript>();
        engine->step(kFrame);
        EXPECT_EQ(started->chairFocus.get(), c.framesTheGrip ? grip->transform() : nullptr);
        platform::destroy(started->gameObject());
        if (prop) platform::destroy(prop);
        engine->step(kFrame);
    }
}

TEST_F(MatchCamera, FirstRoundBreakShowsTheOpponentForAboutSixSecondsTheNextThePlayerAtOnce) {
    ASSERT_FALSE(HasFatalFailure());
    LevelManager::cameraState = Camera::ROUND_BREAK;
    const float took = realUntil([&] { return camera->countTimer <= 0.0f; }, 10.0f);
    EXPECT_NEAR(took, 100.0f / 15.0f, 0.05f);
    const platform::Vector3 toOpponent = enemyFocus->transform()->position() - camera->transform()->position();
    EXPECT_GT(platform::dot(platform::normalized(toOpponent), camera->transform()->forward()), 0.9f);
    // The budget is spent: a later round break frames the player's remembered focus.
    camera->ownPlayer = ownFocus->transform();
    runFor(3.0f);
    const platform::Vector3 toPlayer = ownFocus->transform()->position() - camera->transform()->position();
    EXPECT_GT(platform::dot(platform::normalized(toPlayer), camera->transform()->forward()), 0.99f);
}

TEST_F(MatchCamera, TagOutsWidenTheViewAUnitAFrameAndNarrowItBack) {
    ASSERT_FALSE(HasFatalFailure());
    LevelManager::cameraState = Camera::OWN_FOCUS;
    GameConstants::substitueInProgress = true;
    engine->step(kFrame);
    EXPECT_FLOAT_EQ(camera->distance, camera->defaultDistance + 1.0f);
    engine->run(10, kFrame);
    EXPECT_FLOAT_EQ(camera->distance, camera->distanceInSub);
    EXPECT_FLOAT_EQ(camera->height, camera->heightInSub);
    GameConstants::substitueInProgress = false;
    engine->run(10, kFrame);
    EXPECT_FLOAT_EQ(camera->distance, camera->defaultDistance);
    EXPECT_FLOAT_EQ(camera->height, camera->defaultHeight);
}

} // namespace
} // namespace fight_testing

namespace fight_testing {
namespace {

TEST_F(MatchCamera, WalkingFocusFollowsThePlayerAndTakesItsYawOnlyStandingStill) {
    ASSERT_FALSE(HasFatalFailure());
    platform::GameObject* focusObject = platform::GameObject::findWithTag("MovementFocus");
    ASSERT_NE(focusObject, nullptr);
    playerMovement* movement = playerMovement::_instance.get();
    ASSERT_NE(movement, nullptr);
    struct Case {
        bool walking;
        float yaw;
    } cases[] = {{false, 30.0f}, {true, 80.0f}, {false, 120.0f}};
    // The focus point's own yaw, kept from the last frame the wrestler stood still.
    float expectYaw = 0.0f;
    for (const Case& c : cases) {
        human->transform()->setEulerAngles({0.0f, c.yaw, 0.0f});
        human->transform()->setPosition({0.5f, 0.08f, -1.0f});
        movement->moving = c.walking;
        if (!c.walking) expectYaw = ownFocus->transform()->eulerAngles().y;
        platform::GameObject::findObjectOfType<MovementCameraFocus>()->Update();
        EXPECT_NEAR(platform::distance(focusObject->transform()->position(), ownFocus->transform()->position()), 0.0f, 1e-4f);
        EXPECT_NEAR(platform::Mathf::deltaAngle(focusObject->transform()->eulerAngles().y, expectYaw), 0.0f, 0.01f)
            << (c.walking ? "walking" : "standing");
    }
    movement->moving = false;
}

using Camera = LevelManager::GameCameraState;

TEST_F(MatchCamera, ChaseCameraCopiesTheMainCamerasYawAndPlace) {
    ASSERT_FALSE(HasFatalFailure());
    platform::GameObject* chase = platform::GameObject::findObjectOfType<ChaseCamera>()->gameObject();
    platform::Transform* main = camera->transform();
    // The main camera holds still (it moves after all other per-frame work, so the copy
    // follows it a frame late).
    LevelManager::cameraState = Camera::OPPONENT_RECIEVING_UPPER_CUT_RIGHT;
    engine->step(kFrame);
    engine->step(kFrame);
    EXPECT_NEAR(platform::distance(chase->transform()->localPosition(), main->localPosition()), 0.0f, 1e-4f);
    const platform::Vector3 angles = chase->transform()->localEulerAngles();
    EXPECT_NEAR(platform::Mathf::deltaAngle(angles.y, main->localEulerAngles().y), 0.0f, 0.5f);
    EXPECT_NEAR(platform::Mathf::deltaAngle(angles.x, 0.0f), 0.0f, 0.01f) << "no pitch";
}

} // namespace
} // namespace fight_testing
