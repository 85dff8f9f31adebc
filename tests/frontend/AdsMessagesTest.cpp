// The ad wrapper, its interstitials and rewarded videos, and the plug-in's messages.
#include <string>

#include "MenuFixture.hpp"
#include "frontend/PluginCallBacksManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/services/Ads.hpp"
#include "platform/services/Config.hpp"
#include "platform/services/Host.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Label.hpp"
#include "screens/AdConstants.hpp"
#include "screens/GoogleAllAds.hpp"
#include "state/GameConstants.hpp"

namespace frontend_testing {
namespace {

using platform::AdKind;
using platform::Ads;
using platform::GameObject;
using platform::LogCapture;
using platform::PlayerPrefs;

// With an ad service that fills every request (the desktop has none: see below).
class AdsMessages : public MenuFixture {
protected:
    // The answers are registered before the menu scene opens, so that requests the scene's start
    // leads to are already filled. A default Answer fills the request and grants the reward; tests
    // that need a refusal or an unfinished video replace it afterwards.
    void SetUp() override {
        MenuFixture::SetUp();
        if (withAdService) {
            Ads::setAnswer(AdKind::Interstitial, {});
            Ads::setAnswer(AdKind::Rewarded, {});
        }
        openMenuScene(MenuManager::MenuState::MAIN_MENU);
        engine->step(); // the header's first frame
    }
    // The answers belong to Ads itself and not to the fixture, so they would outlive the test: a
    // NoAdService test run next would then find its requests filled.
    void TearDown() override {
        Ads::clearAnswers();
        MenuFixture::TearDown();
    }
    static GoogleAllAds* ads() { return GoogleAllAds::Instance.get(); }
    // Reads the label on screen and not the stored balance, so a test can tell that coins were
    // paid from the header having been refreshed. The header must be open, as the lookup is not
    // checked for null.
    static std::string headerCoins() {
        return GameObject::find("Header/Coins/CoinsLabel")->getComponent<platform::Label>()->text();
    }
    void send(const char* method) {
        Ads::sendPluginMessage(GoogleAllAds::kPluginObject, method);
        engine->step();
    }
    // Frames enough for the provider's queued answers.
    void settle() {
        for (int i = 0; i < 4; ++i) engine->step();
    }
    // Read once, in SetUp, so changing it later in a test has no effect. GoogleTest builds a new
    // fixture for each test, which brings it back to true.
    bool withAdService = true;
};

// As the game ships on the desktop: no ad service answers.
class NoAdService : public AdsMessages {
protected:
    // The flag has to drop before the base SetUp runs, because that is where it is read; in the
    // other order both kinds of ad would already be answered.
    void SetUp() override {
        withAdService = false;
        AdsMessages::SetUp();
    }
};

// The balance goes 130, 130, 150, 170 over four messages: only a message that finds sawRewardedAd
// set pays, and paying clears it.
TEST_F(AdsMessages, ARewardIsPaidOncePerFlag) {
    PlayerPrefs::setInt("COINS_KEY", 130);
    LogCapture log;
    send("GaveReward");
    EXPECT_EQ(GameConstants::getCoins(), 130) << "no reward flagged, nothing paid";
    EXPECT_EQ(log.count("Reward for User"), 1);

    AdConstants::sawRewardedAd = true;
    send("GaveReward");
    // A repeated message finds the flag already cleared, so 130 becomes 150 and not 170. It is
    // still logged, which is why the count below is three: one unpaid message and these two.
    send("GaveReward");
    EXPECT_EQ(GameConstants::getCoins(), 150) << "20 coins once for one flag";
    EXPECT_FALSE(AdConstants::sawRewardedAd);
    EXPECT_EQ(headerCoins(), "150") << "the header shows the new balance";
    EXPECT_EQ(log.count("Reward for User"), 3);

    AdConstants::sawRewardedAd = true;
    send("GaveReward");
    EXPECT_EQ(GameConstants::getCoins(), 170) << "a new flag pays again";
}

TEST_F(AdsMessages, NoRewardedVideoOpensTheNoAdsNotice) {
    LogCapture log;
    // Forgets the screens opened during set-up, so the check below can only be met by the message.
    opened.clear();
    send("NoRewardedVideo");
    EXPECT_TRUE(log.contains("No Rewarded Video"));
    EXPECT_TRUE(wasOpened("NoAdsAvailable"));
    EXPECT_TRUE(exists("MainMenu")) << "the notice opens over the screen";
}

TEST_F(AdsMessages, TheWrapperAndTheReceiverLiveAcrossSceneLoads) {
    ASSERT_NE(ads(), nullptr) << "the boot scene's wrapper is the instance";
    // Kept to compare after the load: a wrapper recreated by the new scene would show up as a
    // different pointer.
    GoogleAllAds* before = ads();
    platform::SceneManager::loadScene("MainMenuScene");
    finishLoad();
    engine->step();
    EXPECT_EQ(ads(), before);
    PlayerPrefs::setInt("COINS_KEY", 10);
    AdConstants::sawRewardedAd = true;
    send("GaveReward");
    EXPECT_EQ(GameConstants::getCoins(), 30) << "the receiver still hears the plug-in";
}

TEST_F(AdsMessages, AnInterstitialIsShownWhenLoadedElseRequested) {
    ASSERT_NE(ads(), nullptr);
    // The provider's answers are queued, so the request made at the wrapper's start is not filled
    // until some frames have passed.
    settle();
    ASSERT_TRUE(ads()->interstitial->isLoaded()) << "requested when the wrapper starts";
    // The count is kept by Ads and may include earlier shows, so the test compares against this
    // starting value: one more after the first call, the same after the second, two more after the
    // third.
    const int shown = Ads::shownCount(AdKind::Interstitial);
    ads()->InterstitialAdPlz();
    EXPECT_EQ(Ads::shownCount(AdKind::Interstitial), shown + 1);
    settle();
    ads()->InterstitialAdPlz(); // used up: asks for a new one
    EXPECT_EQ(Ads::shownCount(AdKind::Interstitial), shown + 1);
    settle();
    ads()->InterstitialAdPlz();
    EXPECT_EQ(Ads::shownCount(AdKind::Interstitial), shown + 2) << "the new one is shown by a later call";
}

TEST_F(AdsMessages, AScreenAsksForAnInterstitialWithoutAWrapper) {
    platform::destroy(ads()->gameObject());
    engine->step();
    LogCapture log;
    // The request is static, so a screen can make it with no wrapper alive; it then logs the
    // screen's name that was passed in.
    GoogleAllAds::interstitialAd("The main menu");
    EXPECT_TRUE(log.contains("The main menu: no ad wrapper, no interstitial"));
}

TEST_F(AdsMessages, AWatchedRewardedVideoPaysTwentyCoins) {
    PlayerPrefs::setInt("COINS_KEY", 100);
    settle();
    ASSERT_TRUE(ads()->rewardedAd->isLoaded());
    LogCapture log;
    // One show runs the whole path: the video completes, the reward is flagged and paid, the flag
    // is cleared and the header redrawn, taking 100 to 120.
    ads()->ShowRewardedAdPlz();
    settle();
    EXPECT_TRUE(log.contains("Ad Completed Successfully"));
    EXPECT_EQ(GameConstants::getCoins(), 120);
    EXPECT_EQ(headerCoins(), "120");
    EXPECT_FALSE(AdConstants::sawRewardedAd);
    // A second wait, because the request for the next video follows the close and has its own
    // queued answer.
    settle();
    EXPECT_TRUE(ads()->rewardedAd->isLoaded()) << "the next video is ready after the close";
}

TEST_F(AdsMessages, AVideoCutShortPaysNothing) {
    Ads::Answer answer;
    // Only the reward is withheld; fill keeps its default, so the video still loads and can be
    // shown.
    answer.rewardEarned = false;
    Ads::setAnswer(AdKind::Rewarded, answer);
    PlayerPrefs::setInt("COINS_KEY", 100);
    settle();
    ads()->ShowRewardedAdPlz();
    settle();
    EXPECT_EQ(GameConstants::getCoins(), 100);
    EXPECT_FALSE(AdConstants::sawRewardedAd);
}

TEST_F(AdsMessages, AVideoThatCannotBeShownTellsThePlayer) {
    Ads::Answer none;
    none.fill = false;
    Ads::setAnswer(AdKind::Rewarded, none);
    // Set-up may have left a video loaded under the filling answer. This new request gets the
    // refusal, so the wrapper has nothing ready when asked to show.
    ads()->RequestRewardedVideo();
    settle();
    opened.clear();
    ads()->ShowRewardedAdPlz(); // not loaded: a new request, no notice
    settle();
    EXPECT_FALSE(wasOpened("NoAdsAvailable"));

    LogCapture log;
    // Called on the ad itself, since the wrapper's own method would see that nothing is loaded and
    // request again without ever reaching the provider's refusal.
    ads()->rewardedAd->show(); // shown without a fill: the provider refuses
    settle();
    EXPECT_TRUE(log.containsPart("HandleRewardedAdFailedToShow event received with message: "));
    EXPECT_TRUE(wasOpened("NoAdsAvailable"));
}

// Each button that asks for a rewarded video is answered: with no video to show, the
// notice that there is none (and no coins); each asks again.
TEST_F(NoAdService, AVideoAskedForShowsTheNoVideoNotice) {
    PlayerPrefs::setInt("COINS_KEY", 100);
    settle();
    // The header's button is listed twice to show that it answers again once its first notice has
    // been closed.
    for (const char* button : {"MainMenu/MainPanel/FreeCoinsButton", "Header/VideoButton", "Header/VideoButton"}) {
        SCOPED_TRACE(button);
        // A new capture on each pass, so a line logged for the previous button cannot satisfy this
        // one's check.
        LogCapture log;
        tap(button);
        settle();
        EXPECT_TRUE(log.contains("No Rewarded Video"));
        ASSERT_TRUE(exists("NoAdsAvailable"));
        EXPECT_EQ(GameObject::find("NoAdsAvailable/Body/Message")->getComponent<platform::Label>()->text(),
                  "No ads available right now \n Try Again later");
        // The notice must be gone before the next pass, or the leftover would pass for the next
        // button's answer.
        tap("NoAdsAvailable/Body/OkButton");
        EXPECT_FALSE(exists("NoAdsAvailable"));
    }
    EXPECT_EQ(GameConstants::getCoins(), 100);
    EXPECT_TRUE(exists("MainMenu"));
}

TEST_F(AdsMessages, AVideoAskedForIsShownAndPaidWhenOneIsLoaded) {
    PlayerPrefs::setInt("COINS_KEY", 100);
    settle();
    opened.clear();
    tap("MainMenu/MainPanel/FreeCoinsButton");
    settle();
    EXPECT_EQ(GameConstants::getCoins(), 120);
    EXPECT_EQ(headerCoins(), "120");
    EXPECT_FALSE(wasOpened("NoAdsAvailable"));
    // The wait above covers showing and paying; this one lets the next video load, so the header's
    // button has one to show and 120 can become 140.
    settle();
    tap("Header/VideoButton"); // the next one, loaded after the close
    settle();
    EXPECT_EQ(GameConstants::getCoins(), 140);
}

TEST_F(NoAdService, MoreGamesOpenTheMakersPage) {
    // The list of opened links is shared by the whole process; emptied here, it must hold exactly
    // the two taps' links, the header's first and the settings menu's second.
    platform::Host::clearOpenedLinks();
    tap("Header/MoreGamesButton");
    tap("MainMenu/MainPanel/SettingsButton");
    tap("SettingsMenu/Body/MoreGamesButton");
    ASSERT_EQ(platform::Host::openedLinks().size(), 2u);
    EXPECT_EQ(platform::Host::openedLinks()[0], platform::Config::getString("developerPage"));
    EXPECT_EQ(platform::Host::openedLinks()[1], platform::Config::getString("developerPage"));
    EXPECT_EQ(AdConstants::currentState, AdConstants::States::OnMoreGames) << "the placement is recorded as before";
}

} // namespace
} // namespace frontend_testing
