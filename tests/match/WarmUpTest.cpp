// The warm-up screen as a match starts: its schedule by career level, the skip button, the
// captions and portraits, the tune, and the wrestlers hidden behind the entrances until the
// hand-over.
#include "wrestlers/FightFixture.hpp"

#include "match/CameraScript.hpp"
#include "match/EntranceCamera.hpp"
#include "match/WarmUpPlayersMenuManager.hpp"
#include "platform/services/AudioSource.hpp"
#include "platform/ui/UIInput.hpp"
#include "state/ControllerScript.hpp"

namespace fight_testing {
namespace {

using Camera = LevelManager::GameCameraState;
using platform::GameObject;

// Counts the "startGame" messages the match driver's object receives.
class StartProbe : public platform::Behaviour {
public:
    int starts = 0;
    // Scene time of the latest start; -1 until the first message arrives, so a start that never
    // came can't be taken for one at time 0.
    float lastAt = -1.0f;
    void startGame() {
        ++starts;
        lastAt = platform::Time::timeSinceLevelLoad();
    }
    // Messages reach a behaviour by name, and this table ties "startGame" to the method. Without
    // the entry the probe would count nothing. The table is static, so it is built once.
    const platform::MethodTable& methods() const override {
        static const auto table = platform::MethodTable::of<StartProbe>({{"startGame", &StartProbe::startGame}});
        return table;
    }
};

// Opens a real match with the warm-up screen on top, and puts a probe on the driver's object so
// that the start messages can be counted.
class WarmUp : public FightFixture {
protected:
    void open(int mapLevel, int teamSize = 1) {
        GameConstants::MapLevelNo = mapLevel;
        loadMatch(GameConstants::GameMode::QUICK_MATCH, teamSize);
        // A fatal assertion inside loadMatch() ends only that function. Without this check the
        // lookups below would go on with no match loaded.
        if (HasFatalFailure()) return;
        probe = platform::GameObject::findWithTag("LevelManager")->addComponent<StartProbe>();
        screen = platform::GameObject::findObjectOfType<WarmUpPlayersMenuManager>();
        ASSERT_NE(screen, nullptr);
    }
    // Runs to the given time since the scene was loaded.
    void runTo(float seconds) {
        while (platform::Time::timeSinceLevelLoad() < seconds) engine->step(kFrame);
    }
    bool screenGone() const { return platform::GameObject::findObjectOfType<WarmUpPlayersMenuManager>() == nullptr; }

    // Both point into the loaded match and are set again by open(). The screen removes itself at
    // the hand-over, after which its pointer must not be used; screenGone() therefore looks it up
    // by type.
    StartProbe* probe = nullptr;
    WarmUpPlayersMenuManager* screen = nullptr;
};

// Checks a tenth of a second on either side of the announcement, then the single start message two
// seconds later.
TEST_F(WarmUp, ScheduleByCareerLevelSendsOneStartAtTheHandOver) {
    struct Case {
        int level;
        // The hand-over comes 2 s after the announcement: 14.3 + 2 = 16.3 for levels 0 and 1, 46 +
        // 2 = 48 for levels 2 and 7, where the opponents get an entrance too.
        float announce, handOver;
        bool opponentsStaged;
    } cases[] = {{0, 14.3f, 16.3f, false}, {1, 14.3f, 16.3f, false}, {2, 46.0f, 48.0f, true}, {7, 46.0f, 48.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("career level " + std::to_string(c.level));
        // GoogleTest sets a fixture up once per test, so each row rebuilds it by hand to get a
        // match whose clock starts at 0.
        TearDown();
        SetUp();
        open(c.level);
        ASSERT_FALSE(HasFatalFailure());
        GameObject* holder = lm->playerManager.get();
        ASSERT_NE(holder, nullptr);
        EXPECT_FALSE(holder->activeSelf()) << "the fighters stay hidden behind the entrances";
        if (c.opponentsStaged) {
            // The opponents' entrance begins at 23 s, so the camera is checked just before and
            // just after it.
            runTo(22.9f);
            EXPECT_NE(LevelManager::cameraState, Camera::ENEMY_FOCUS);
            runTo(23.1f);
            EXPECT_EQ(LevelManager::cameraState, Camera::ENEMY_FOCUS);
        }
        runTo(c.announce - 0.1f);
        EXPECT_FALSE(CameraScript::isGameStarted);
        EXPECT_EQ(playerCombat::playerCurrentState, playerCombat::playerState::WARM_UP);
        runTo(c.announce + 0.1f);
        EXPECT_TRUE(CameraScript::isGameStarted);
        EXPECT_TRUE(GameConstants::isGameStarted);
        EXPECT_EQ(playerCombat::playerCurrentState, playerCombat::playerState::idle);
        EXPECT_TRUE(holder->activeSelf());
        EXPECT_EQ(platform::GameObject::findWithTag("EntrancePlayers"), nullptr) << "the staging goes at the announcement";
        EXPECT_EQ(probe->starts, 0);
        runTo(c.handOver + 0.1f);
        EXPECT_EQ(probe->starts, 1);
        // Both times are counted from the scene's load, the same clock runTo() uses; the tolerance
        // leaves room for whole frames.
        EXPECT_NEAR(probe->lastAt, c.handOver, 0.05f);
        EXPECT_TRUE(screenGone());
        // Three more seconds would bring out a second start message.
        runTo(c.handOver + 3.0f);
        EXPECT_EQ(probe->starts, 1);
    }
}

// A skip starts the fight at once; a scheduled step falling due in the 2 s before the
// hand-over runs as well, but the fight starts once and the driver hears "startGame" once.
TEST_F(WarmUp, SkipStartsOnceWhateverFallsDueBeforeTheHandOver) {
    // A skip at 13 s hands over at 15 s, so the regular announcement at 14.3 s falls in between.
    // At level 2 a skip at 22 s hands over at 24 s, and the switch to the opponents at 23 s still
    // runs.
    struct Case {
        int level;
        float skipAt;
        Camera beforeHandOver; // what the cameras frame between the skip's announcement and the hand-over
    } cases[] = {{0, 5.0f, Camera::OWN_FOCUS}, {0, 13.0f, Camera::OWN_FOCUS}, {2, 22.0f, Camera::ENEMY_FOCUS}};
    for (const Case& c : cases) {
        SCOPED_TRACE("skip at " + std::to_string(c.skipAt));
        TearDown();
        SetUp();
        open(c.level);
        ASSERT_FALSE(HasFatalFailure());
        // Created after the match has loaded, so the error count at the end covers only the skip
        // and what follows it.
        platform::LogCapture log;
        runTo(c.skipAt);
        // The skip button hides itself as it is tapped.
        platform::UIInput::tapPath("WarmUpPlayersMenuPrefab/StartButton");
        engine->step(kFrame);
        EXPECT_TRUE(CameraScript::isGameStarted);
        EXPECT_TRUE(lm->playerManager->activeSelf());
        // Half a second before the hand-over. For the level 2 row this is 23.5 s, just after the
        // camera step due at 23 s.
        runTo(c.skipAt + 1.5f);
        EXPECT_EQ(LevelManager::cameraState, c.beforeHandOver);
        runTo(c.skipAt + 2.2f);
        EXPECT_EQ(probe->starts, 1);
        EXPECT_TRUE(screenGone());
        EXPECT_TRUE(lm->player->activeInHierarchy()) << "both wrestlers are back after the hand-over";
        EXPECT_TRUE(lm->enemy->activeInHierarchy());
        // For the skip at 13 s this reaches 19 s, past the regular hand-over at 16.3 s, which must
        // not send a second start.
        runTo(c.skipAt + 6.0f);
        EXPECT_EQ(probe->starts, 1);
        EXPECT_EQ(log.countLevel(platform::LogLevel::Error), 0);
    }
}

// The stored name "Name" is shown as "You", while any other name here, even an empty one, is shown
// as it stands.
TEST_F(WarmUp, CaptionsPortraitsAndFlags) {
    struct Case {
        const char* stored;
        const char* shown;
    } cases[] = {{"Name", "You"}, {"Rocky", "Rocky"}, {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        TearDown();
        SetUp();
        // Written after SetUp and before open(), because the captions, flags and portraits are
        // filled in while the match loads.
        platform::PlayerPrefs::setString("playerName", c.stored);
        GameConstants::SetSelectedEnemy(0, 6);
        platform::PlayerPrefs::setInt("mySelectedTeam", 3);
        ControllerScript::team2 = 5;
        open(0, 1);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(screen->OwnPlayerName->text(), c.shown);
        EXPECT_EQ(screen->_OwnPlayerName->text(), c.shown);
        EXPECT_EQ(screen->OpponentName->key(), "OPPONENTS");
        EXPECT_EQ(screen->_OpponentName->text(), "OPPONENTS");
        EXPECT_EQ(screen->OwnPlayerFlag->spriteName(), ControllerScript::getTeamNameInt(3));
        EXPECT_EQ(screen->OpponentFlag->spriteName(), ControllerScript::getTeamNameInt(5));
        // Opponents are stored from 0, the player's wrestlers from 1: one picture numbering.
        EXPECT_EQ(screen->playerAvatars[0]->spriteName(), "w_" + std::to_string(GameConstants::GetSelectedPlayer(0)));
        // Stored opponent 6 gets picture 6 + 1 = 7; the player's own number above is used without
        // adding one.
        EXPECT_EQ(screen->enemyAvatars[0]->spriteName(), "w_7");
        EXPECT_EQ(screen->_enemyAvatar[0]->sprite(), "avatar_7");
        EXPECT_EQ(screen->enemyAvatars[1]->spriteName(), "") << "one wrestler a side fills slot 0 only";
        EXPECT_FALSE(screen->OpponentContainer->activeSelf());
        EXPECT_FALSE(screen->fightLabel->activeSelf());
    }
}

TEST_F(WarmUp, TheTunePlaysOnlyWithSoundOn) {
    for (int sound : {1, 0}) {
        SCOPED_TRACE("soundEnabled " + std::to_string(sound));
        TearDown();
        SetUp();
        platform::PlayerPrefs::setInt("soundEnabled", sound);
        open(0);
        ASSERT_FALSE(HasFatalFailure());
        auto* source = screen->getComponent<platform::AudioSource>();
        // With a clip in place, silence in the second pass comes from the sound setting and not
        // from a missing tune.
        ASSERT_NE(source->clip, nullptr);
        EXPECT_EQ(source->isPlaying(), sound == 1);
    }
}

// The entrance camera lets go at the fight's start: no pull-away left on, none pending.
TEST_F(WarmUp, EntranceCameraStopsAtTheFightStart) {
    open(1);
    ASSERT_FALSE(HasFatalFailure());
    // At 10.5 s the entrance camera is already pulling away. The two checks below confirm this, as
    // otherwise there would be nothing for the fight's start to stop.
    runTo(10.5f);
    EntranceCamera* camera = EntranceCamera::instance.get();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->changeDistance);
    EXPECT_GT(camera->distance, camera->defaultDistance);
    // Called directly and with no step afterwards, so the camera has to be released within the
    // call itself.
    screen->startMatchButtonClicked();
    EXPECT_FALSE(camera->changeDistance);
    // A delayed ChangeTheDistance call still pending could set the pull-away going again after the
    // fight has begun.
    EXPECT_FALSE(camera->isInvoking("ChangeTheDistance"));
    EXPECT_FALSE(camera->enabled());
}

} // namespace
} // namespace fight_testing
