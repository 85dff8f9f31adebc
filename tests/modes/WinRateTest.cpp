// The win-rate screen's bar and labels, and the achievement store.
#include "ModesFixture.hpp"
#include "modes/AchievementManager.hpp"
#include "modes/PlayerAchievementsMenu.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/AudioRecord.hpp"
#include "platform/services/AudioSource.hpp"
#include "platform/ui/ProgressBar.hpp"
#include "screens/AlertDialogManager.hpp"

namespace modes_testing {
namespace {

using platform::AudioRecord;
using platform::PlayerPrefs;
using State = MenuManager::MenuState;

// Reads matches played and won from the preferences, opens the win-rate screen from the main menu
// and follows its bar frame by frame. The climb, its ticks and the labels are compared with the
// stored counts. The achievement store is tested on its own, through static calls and a relaunch
// that shows what was saved.
class WinRate : public ModesFixture {
protected:
    static PlayerAchievementsMenu* progress() { return screen<PlayerAchievementsMenu>("PlayerAchievementsMenu"); }
};

TEST_F(WinRate, TheBarClimbsToTheShareOfMatchesWon) {
    struct Case {
        int played;
        int won;
        const char* percent;
        // The share divided by the step: 0.75 / 0.005 = 150 frames. One third gives 66.67, so 67
        // frames are needed to reach it. With 0 matches played the share must come out as 0 rather
        // than be divided by zero.
        int growFrames; // frames in which the bar moves (0.005 each)
        float target;
    } cases[] = {
        {0, 0, "0%", 0, 0.0f}, {4, 3, "75%", 150, 0.75f}, {5, 5, "100%", 200, 1.0f}, {4, 0, "0%", 0, 0.0f},
        {3, 1, "33%", 67, 0.3333f},
    };
    for (const Case& c : cases) {
        killAndRelaunch();
        listen();
        PlayerPrefs::setInt("MatchedPlayed", c.played);
        PlayerPrefs::setInt("MatchedWon", c.won);
        // Stored per case, since the ticks counted below are played only with sound on.
        PlayerPrefs::setInt("soundEnabled", 1);
        openMenuScene(State::MAIN_MENU);
        tap("MainMenu/MainPanel/ProgressButton");
        ASSERT_NE(progress(), nullptr) << c.played << "/" << c.won;
        EXPECT_FALSE(exists("MainMenu"));
        // Drops the sounds made while opening the screen, so that the count below holds the
        // climb's ticks.
        AudioRecord::clear();
        PlayerAchievementsMenu* screen = progress();
        int frames = 0;
        // No share can be -1, so the loop runs at least once, even for a bar that stays at 0.
        float last = -1.0f;
        // The climb is over at the first frame that leaves the value unchanged. The limit of 400
        // is twice the longest climb and keeps a bar that does not settle from hanging the test.
        while (screen->progressSlider->value() != last && frames < 400) {
            last = screen->progressSlider->value();
            engine->step();
            ++frames;
        }
        const std::string what = std::to_string(c.won) + " of " + std::to_string(c.played);
        // Together with the next line this pins the end to the first step at or past the share: 67
        // steps give 0.335 for a third, above 0.3333 by less than one step. The 1e-6 absorbs float
        // rounding.
        EXPECT_NEAR(screen->progressSlider->value(), c.target, 0.005f) << what;
        EXPECT_GE(screen->progressSlider->value() + 1e-6f, c.target) << what;
        // The last frame counted is the one in which the bar stood still, hence frames - 1. One
        // frame of slack covers rounding at the target.
        EXPECT_NEAR(static_cast<float>(frames - 1), static_cast<float>(c.growFrames), 1.0f) << what;
        EXPECT_EQ(AudioRecord::count(AudioRecord::Kind::OneShot, "ProgressTick"), frames - 1) << what << ": one tick a step";
        EXPECT_EQ(screen->winRateLabel->text(), c.percent) << what;
        EXPECT_EQ(screen->percentageSliderLabel->text(), c.percent) << what;
        EXPECT_EQ(screen->totalMatchesPlayedLabel->text(), std::to_string(c.played)) << what;
        EXPECT_EQ(screen->totalMatchesWonLabel->text(), std::to_string(c.won)) << what;
        // The source is needed for the climb alone and must be taken off the screen once the bar
        // rests.
        EXPECT_EQ(screen->getComponent<platform::AudioSource>(), nullptr) << what << ": the ticks' source is gone";
    }
}

TEST_F(WinRate, WithSoundOffTheBarClimbsSilently) {
    PlayerPrefs::setInt("MatchedPlayed", 2);
    PlayerPrefs::setInt("MatchedWon", 1);
    // The same screen with the setting off: the labels must still be right.
    PlayerPrefs::setInt("soundEnabled", 0);
    openMenuScene(State::MAIN_MENU);
    tap("MainMenu/MainPanel/ProgressButton");
    AudioRecord::clear();
    run(2.0f);
    EXPECT_EQ(progress()->winRateLabel->text(), "50%");
    // Counts one-shot sounds of any name, so a differently named tick would be noticed too.
    EXPECT_EQ(AudioRecord::count(AudioRecord::Kind::OneShot), 0);
}

TEST_F(WinRate, HelpExplainsTheStarsAndBackReturnsToTheMainMenu) {
    openMenuScene(State::MAIN_MENU);
    tap("MainMenu/MainPanel/ProgressButton");
    tap("PlayerAchievementsMenu/HelpButton");
    ASSERT_TRUE(exists("AlertDialog"));
    // The whole text is compared, double spaces included. The adjacent literals are joined without
    // a separator, so the space at the end of the first one matters.
    EXPECT_EQ(labelText("AlertDialog/Body/Message"),
              "Progress tracker lets you find out your over all progress. * 1 Star rewarded when your win percentage is "
              "30%. ** 2 Stars are rewarded for 50%.  *** 3 Stars for 100%");
    EXPECT_TRUE(exists("AlertDialog/Body/CloseButton"));
    tapDialog("AlertDialog/Body/CloseButton");
    tap("PlayerAchievementsMenu/BackButton");
    EXPECT_FALSE(exists("PlayerAchievementsMenu"));
    EXPECT_TRUE(exists("MainMenu"));
}

TEST_F(WinRate, AnUnlockRaisesLevelAndCountAndIsStored) {
    using A = AchievementManager;
    // The level starts at 1 and the count at 0, so after n unlocks the level is n + 1.
    EXPECT_EQ(A::getPlayerLevel(), 1);
    EXPECT_EQ(A::getTotalNumberOfAchievementsUnlocked(), 0);
    EXPECT_FALSE(A::IsAchievementUnlock(A::AchievementNames::WIN10MATCHES));
    platform::LogCapture log;
    A::UnlockAchievement(A::AchievementNames::WIN10MATCHES);
    EXPECT_TRUE(log.contains("UNLOCK ACHIEVEMENT  WIN10MATCHES"));
    // Nothing here calls save, so the values read below survive only if the unlock wrote them
    // itself.
    killAndRelaunch(); // saved at once
    EXPECT_EQ(PlayerPrefs::getInt("playerLevel", 0), 2);
    EXPECT_EQ(PlayerPrefs::getInt("NumberOfUnlockedAchievements", 0), 1);
    EXPECT_EQ(PlayerPrefs::getInt("WIN10MATCHES", 0), 1);
    EXPECT_TRUE(A::IsAchievementUnlock(A::AchievementNames::WIN10MATCHES));
    EXPECT_FALSE(A::IsAchievementUnlock(A::AchievementNames::WIN5CONTINOUSMATHCES));
    // A second unlock of the same value counts again.
    A::UnlockAchievement(A::AchievementNames::WIN10MATCHES);
    // The store does not check whether the value was unlocked before, so callers that want one
    // reward per achievement have to ask IsAchievementUnlock first.
    EXPECT_EQ(A::getPlayerLevel(), 3);
    EXPECT_EQ(A::getTotalNumberOfAchievementsUnlocked(), 2);

    // The enumerator's name doubles as the key in the preferences, spelling included. Correcting a
    // spelling on one side would orphan what players have stored.
    struct Case {
        A::AchievementNames name;
        const char* key;
    } cases[] = {{A::AchievementNames::UNLOCKKNOCKOUT, "UNLOCKKNOCKOUT"},
                 {A::AchievementNames::WIN5CONTINOUSMATHCES, "WIN5CONTINOUSMATHCES"},
                 {A::AchievementNames::EARN1000COINS, "EARN1000COINS"}};
    for (const Case& c : cases) {
        A::UnlockAchievement(c.name);
        EXPECT_EQ(PlayerPrefs::getInt(c.key, 0), 1) << c.key;
    }
    // Three more unlocks on top of level 3.
    EXPECT_EQ(A::getPlayerLevel(), 6);
    EXPECT_EQ(A::keyOf(static_cast<A::AchievementNames>(10)), "");
}

} // namespace
} // namespace modes_testing
