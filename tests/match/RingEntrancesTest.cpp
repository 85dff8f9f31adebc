// The ring entrances of the match scene: the entry of each entrance mode, the animation
// flags and blends, the walk, the opponents' vehicles, and the tutorial's boss entrance.
#include "wrestlers/FightFixture.hpp"

#include <set>

#include "match/EntranceCamera.hpp"
#include "match/EntranceEnemyInstantiate.hpp"
#include "match/EntranceExtraElements.hpp"
#include "match/EntranceMover.hpp"
#include "match/WarmUpPlayersMenuManager.hpp"
#include "platform/ui/TweenRotation.hpp"

namespace fight_testing {
namespace {

using Entrance = GameConstants::EntranceModes;
using platform::GameObject;

// Fixture for tests that load a whole match and watch its entrance by the scene clock. A test
// calls open() first, then runTo() with rising times; mover is unset before open().
class RingEntrances : public FightFixture {
protected:
    // The defaults give two wrestlers a side in a quick match at map level 0. A fatal failure in
    // here ends only this function, so callers check HasFatalFailure() again before they use
    // mover.
    void open(Entrance mode, int mapLevel = 0, int teamSize = 2,
              GameConstants::GameMode gameMode = GameConstants::GameMode::QUICK_MATCH) {
        // Mode and level are written before loadMatch() so that they are in place while the scene
        // is built.
        GameConstants::entranceMode = mode;
        GameConstants::MapLevelNo = mapLevel;
        loadMatch(gameMode, teamSize);
        if (HasFatalFailure()) return;
        mover = EntranceMover::instance.get();
        ASSERT_NE(mover, nullptr);
    }
    // Takes an absolute time since the level was loaded, not a duration: runTo(7.6f) after
    // runTo(6.6f) runs one second. A time already reached steps nothing, and the clock may end up
    // to one frame past the target.
    void runTo(float seconds) {
        while (platform::Time::timeSinceLevelLoad() < seconds) engine->step(kFrame);
    }
    // Gives null when the mover has no such child. Hidden entries are found too, which the checks
    // on inactive entries rely on.
    GameObject* entryRoot(const char* name) const {
        platform::Transform* entry = mover->transform()->find(name);
        return entry ? entry->gameObject() : nullptr;
    }

    // Refers to the mover of the match opened last; after TearDown() it must not be used until
    // open() has set it again.
    EntranceMover* mover = nullptr;
};

TEST_F(RingEntrances, EachModeShowsItsEntryRaisesItsFlagAndWalksAtItsSpeed) {
    struct Case {
        Entrance mode;
        const char* entry;
        const char* flag;
        float speed;
    } cases[] = {{Entrance::Dance, "Dance", "PlayerDance", 2.0f},
                 {Entrance::Car, "Car", "PlayerCar", 3.0f},
                 {Entrance::Bike, "Bike", "PlayerBike", 3.0f},
                 {Entrance::Skateboard, "Skateboard", "PlayerSkateboard", 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // The test framework has already set the fixture up once, so each case tears that down
        // first. The reloaded level also restarts the clock that runTo() reads, which keeps the
        // absolute times below true for every case.
        TearDown();
        SetUp();
        open(c.mode);
        ASSERT_FALSE(HasFatalFailure());
        for (const char* entry : {"Dance", "Car", "Bike", "Skateboard", "Boss"}) {
            GameObject* root = entryRoot(entry);
            ASSERT_NE(root, nullptr) << entry;
            // Exactly one entry may be shown. "Boss" is in the list but in no case, so it has to
            // stay hidden throughout.
            EXPECT_EQ(root->activeSelf(), std::string(entry) == c.entry) << entry;
        }
        ASSERT_EQ(mover->playerAnim.size(), 2u);
        // At 1 s the mode's flag is up but the walk has not begun; by 6.6 s it has.
        runTo(1.0f);
        for (const auto& a : mover->playerAnim) {
            ASSERT_TRUE(a.valid());
            EXPECT_TRUE(a->getBool(c.flag));
            EXPECT_FALSE(a->getBool("Walking"));
        }
        EXPECT_FALSE(mover->enemy->activeSelf()) << "the opponents wait hidden";
        runTo(6.6f);
        EXPECT_TRUE(mover->startMovePlayer);
        for (const auto& a : mover->playerAnim) EXPECT_TRUE(a->getBool("Walking"));
        const platform::Vector3 from = mover->player->transform()->position();
        runTo(7.6f);
        // The two positions are one second apart, so the distance equals the speed: about 2 units
        // for Dance, 3 for Car. The tolerance takes up the frame by which runTo() can overshoot.
        const float walked = platform::distance(from, mover->player->transform()->position());
        EXPECT_NEAR(walked / 1.0f, c.speed, 0.1f);
        if (c.mode == Entrance::Car || c.mode == Entrance::Bike) {
            // The vehicle drives on with its wheels turning.
            GameObject* vehicle = c.mode == Entrance::Car ? mover->carModel.get() : mover->bikeModel.get();
            ASSERT_NE(vehicle, nullptr);
            EXPECT_TRUE(vehicle->getComponent<platform::Animator>()->getBool("Walking"));
            EXPECT_TRUE(vehicle->getComponentsInChildren<platform::TweenRotation>().front()->enabled());
        }
    }
}

TEST_F(RingEntrances, OnlySlotZeroWithOneWrestlerASide) {
    open(Entrance::Dance, 2, 1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(mover->playerAnim.size(), 1u);
    EXPECT_EQ(mover->entranceEnemyInstantiateScript->Enemies.size(), 1u);
    // Counts the models as well as the list, so a second wrestler left under the player's root
    // would show up here.
    EXPECT_EQ(mover->player->getComponentsInChildren<platform::Animator>().size(), 1u);
}

// The opponents ride element 1 of the car entry and element 0, the one vehicle, on the bike;
// they come on at 23 s from career level 2 and walk at the speed the player's team left.
TEST_F(RingEntrances, OpponentsRideTheirVehicleOfTheEntry) {
    struct Case {
        Entrance mode;
        const char* entry;
        std::size_t element;
    } cases[] = {{Entrance::Car, "Car", 1}, {Entrance::Bike, "Bike", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        TearDown();
        SetUp();
        open(c.mode, 2);
        ASSERT_FALSE(HasFatalFailure());
        auto* extras = entryRoot(c.entry)->getComponent<EntranceExtraElements>();
        ASSERT_NE(extras, nullptr);
        // 22.9 s and 23.1 s bracket the change of sides at 23 s: the opponents appear and the
        // player's team is hidden between the two checks.
        runTo(22.9f);
        EXPECT_FALSE(mover->enemy->activeSelf());
        runTo(23.1f);
        EXPECT_TRUE(mover->enemy->activeSelf());
        EXPECT_FALSE(mover->player->activeSelf());
        GameObject* ridden = c.mode == Entrance::Car ? mover->carModelEnemy.get() : mover->bikeModelEnemy.get();
        EXPECT_EQ(ridden, extras->extraElements[c.element].get());
        for (const auto& a : mover->enemyAnim) {
            ASSERT_TRUE(a.valid());
            EXPECT_TRUE(a->getBool(c.mode == Entrance::Car ? "PlayerCar" : "PlayerBike"));
        }
        // 6.6 s after the opponents come on (23 + 6.6), the same delay at which the player's team
        // is seen walking.
        runTo(29.6f);
        EXPECT_TRUE(mover->startMoveEnemy);
        EXPECT_FALSE(mover->startMovePlayer);
        EXPECT_TRUE(EntranceCamera::instance->isEnemyActive);
        EXPECT_TRUE(ridden->getComponent<platform::Animator>()->getBool("Walking"));
        const platform::Vector3 from = mover->enemy->transform()->position();
        runTo(30.6f);
        EXPECT_NEAR(platform::distance(from, mover->enemy->transform()->position()), 3.0f, 0.1f);
    }
}

TEST_F(RingEntrances, DanceBlendsReachSixForThePlayersTeamAndFiveForTheOpponents) {
    open(Entrance::Dance, 2);
    ASSERT_FALSE(HasFatalFailure());
    runTo(23.1f); // both teams' animators are bound
    std::set<int> own, opponents;
    // The sets are compared exactly, so enough draws are needed to meet every value. With seven
    // equally likely blends, one given value is missed in 300 draws with a chance of (6/7)^300,
    // about 1e-20.
    for (int i = 0; i < 300; ++i) {
        mover->AnimatePlayer();
        mover->AnimateEnemy();
        for (const auto& a : mover->playerAnim) own.insert(static_cast<int>(a->getFloat("BlendValue")));
        for (const auto& a : mover->enemyAnim) opponents.insert(static_cast<int>(a->getFloat("BlendValue")));
        // Comes after the dance blends are recorded because it overwrites BlendValue on the same
        // animators.
        mover->ChangePlayerState();
        for (const auto& a : mover->playerAnim) EXPECT_LE(a->getFloat("BlendValue"), 5.0f) << "walking blends stop at 5";
    }
    EXPECT_EQ(own, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(opponents, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(RingEntrances, FirstTutorialMatchShowsTheBossEntryStagesNothingAndHidesTheJoystick) {
    // Capturing starts before open() because the message is logged while the match loads.
    platform::LogCapture log;
    open(Entrance::Boss, 1, 2, GameConstants::GameMode::TUTORIAL);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(log.contains("This is Tutorial mode"));
    EXPECT_TRUE(entryRoot("Boss")->activeSelf());
    EXPECT_FALSE(entryRoot("Dance")->activeSelf());
    EXPECT_FALSE(HUDMenu::Share->joystick->activeSelf());
    // Past the 6.6 s at which the other modes are already walking, so an entrance that was staged
    // would show by now.
    runTo(8.0f);
    EXPECT_TRUE(mover->playerAnim.empty()) << "nobody is animated";
    EXPECT_FALSE(mover->startMovePlayer);
    EXPECT_EQ(platform::GameObject::findObjectOfType<WarmUpPlayersMenuManager>(), nullptr) << "no warm-up in the tutorial";
}

// An entrance mode without an entry stages nothing, and the warm-up still hands over.
TEST_F(RingEntrances, NoEntryForTheModeStagesNothingAndTheWarmUpRunsOn) {
    platform::LogCapture log;
    open(Entrance::None, 2);
    ASSERT_FALSE(HasFatalFailure());
    for (const char* entry : {"Dance", "Car", "Bike", "Skateboard", "Boss"}) EXPECT_FALSE(entryRoot(entry)->activeSelf()) << entry;
    // Late enough for both sides' entrance times and the warm-up to have passed, even with nothing
    // staged.
    runTo(48.2f);
    EXPECT_EQ(platform::GameObject::findObjectOfType<WarmUpPlayersMenuManager>(), nullptr);
    EXPECT_TRUE(lm->HUD->activeSelf()) << "the fight has started";
    // The capture began before loading, so this covers everything from the load to the start of
    // the fight.
    EXPECT_EQ(log.countLevel(platform::LogLevel::Error), 0);
}

} // namespace
} // namespace fight_testing

namespace fight_testing {
namespace {

// The state behaviours of the entrance and menu animators draw their blends on each entry.
TEST(EntranceStateBehaviours, EachEntryDrawsItsBlend) {
    platform::Log::setEcho(false);
    content::registerAll();
    platform::Engine engine(platform::EngineConfig{3, {}});
    struct Case {
        const char* controller;
        const char* state;
        std::set<int> draws;
    } cases[] = {{"EntranceController", "dance", {0, 1, 2, 3, 4, 5, 6}}, {"MenuEntrance", "idle", {0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.controller);
        auto* animator = platform::GameObject::create("Model")->addComponent<platform::Animator>();
        ASSERT_TRUE(animator->loadController(c.controller));
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) {
            // Raised again before every entry; otherwise the false left by the previous pass would
            // satisfy the check below even if this entry had not cleared it.
            animator->setBool("check", true);
            // Playing the state from time 0 enters it afresh though it is already current, and the
            // short update lets the entry take effect before the blend is read.
            animator->play(c.state, 0, 0.0f);
            animator->update(0.01f);
            seen.insert(static_cast<int>(animator->getFloat("BlendValue")));
            if (std::string(c.controller) == "MenuEntrance") {
                EXPECT_FALSE(animator->getBool("check"));
            }
        }
        // Fails on a value never drawn as well as on one outside the expected range.
        EXPECT_EQ(seen, c.draws);
    }
    // The echo setting is global, so it is switched back on for the tests that follow.
    platform::Log::setEcho(true);
}

} // namespace
} // namespace fight_testing
