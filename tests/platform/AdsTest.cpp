/*
 * Drives the ad service through simulated ads and checks when and in what order its answers
 * arrive. Calls such as load(), show() and sendPluginMessage() leave their callbacks in a queue,
 * and a frame step or Ads::pump() delivers them. Listeners and the plug-in receiver write what
 * they hear into one shared list, so a test checks content and order by comparing strings. The
 * fixture resets that list, the prepared answers and the availability setting around each of its
 * tests, since they are process-wide.
 */
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/Ads.hpp"
#include "platform/services/Config.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// One list for the whole process, so it keeps its entries until cleared; SetUp does that, and the
// table-driven test does it again for each case.
std::vector<std::string>& heard() {
    static std::vector<std::string> list;
    return list;
}

// Subscribes to an ad's events the way the game's ad wrapper does.
class AdListener : public Behaviour {
public:
    // A second reference beside the test's own: to drop an ad completely, a test must reset this
    // one too.
    AdRef ad;
    // Makes onClosed() call load() while callbacks are still being delivered.
    bool reloadOnClose = false;

    // Replaces only the stored reference; a subscription to an ad listened to earlier is not
    // removed here.
    void listen(const AdRef& a) {
        ad = a;
        a->loaded.add(this, &AdListener::onLoaded);
        a->failedToLoad.add(this, &AdListener::onFailedToLoad);
        a->opened.add(this, &AdListener::onOpened);
        a->failedToShow.add(this, &AdListener::onFailedToShow);
        a->earnedReward.add(this, &AdListener::onReward);
        a->closed.add(this, &AdListener::onClosed);
    }
    void onLoaded() { heard().push_back("loaded"); }
    void onFailedToLoad(std::string m) { heard().push_back("failedToLoad " + m); }
    void onOpened() { heard().push_back("opened"); }
    void onFailedToShow(std::string m) { heard().push_back("failedToShow " + m); }
    void onReward(std::string type, int amount) { heard().push_back("reward " + type + " " + std::to_string(amount)); }
    void onClosed() {
        // Recorded before the reload, so an answer arriving too early would show up after "closed"
        // in the list.
        heard().push_back("closed");
        if (reloadOnClose) {
            ad->load();
        }
    }
};

// The object the native plug-in addresses by name.
class PluginReceiver : public Behaviour {
public:
    void GaveReward() { heard().push_back("GaveReward"); }
    void Echo(std::string text) { heard().push_back("Echo " + text); }
    // Plug-in messages carry a method's name as text, and this table links the text to a method. A
    // name without an entry, such as "NoRewardedVideo", ends in a logged error.
    const MethodTable& methods() const override {
        static const auto table = MethodTable::of<PluginReceiver>({
            {"GaveReward", &PluginReceiver::GaveReward},
            {"Echo", &PluginReceiver::Echo},
        });
        return table;
    }
};

class AdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        heard().clear();
        Ads::clearAnswers();
        Config::set("adsAvailable", true); // a provider that fills, unless a test says otherwise
        listener = GameObject::create("AdWrapper")->addComponent<AdListener>();
    }
    void TearDown() override {
        Ads::clearAnswers();
        Config::set("adsAvailable", false); // the desktop's: no ad service
        Log::setEcho(true);
    }
    // Built before SetUp() and destroyed after TearDown(), so the wrapper object created in
    // SetUp() already has an engine to live in.
    Engine engine;
    // Not owned: it belongs to its game object and must not be used once that object is destroyed.
    AdListener* listener = nullptr;
};

TEST_F(AdsTest, InterstitialLoadsOnALaterFrameAndPlaysOnce) {
    AdRef ad = Ads::create(AdKind::Interstitial, "sim-interstitial-1");
    listener->listen(ad);
    ad->load();
    EXPECT_FALSE(ad->isLoaded());
    EXPECT_TRUE(heard().empty()); // never inside the call
    engine.step();
    EXPECT_TRUE(ad->isLoaded());
    EXPECT_EQ(heard(), (std::vector<std::string>{"loaded"}));

    ad->show();
    // The loaded state ends in show() itself, a frame before the listener hears "opened" and
    // "closed".
    EXPECT_FALSE(ad->isLoaded()); // used up
    engine.step();
    EXPECT_EQ(heard(), (std::vector<std::string>{"loaded", "opened", "closed"}));
    EXPECT_EQ(Ads::shownCount(AdKind::Interstitial), 1);

    ad->show(); // nothing loaded any more
    engine.step();
    EXPECT_EQ(heard().back(), "failedToShow The ad is not loaded");
    EXPECT_EQ(Ads::shownCount(AdKind::Interstitial), 1);
}

TEST_F(AdsTest, RewardedVideoAnswersAsTheTestDecides) {
    // Reading an answer from left to right: whether the load succeeds, the failure message,
    // whether the reward is earned, its type and its amount. "skipped" still names 20 coins, but
    // its false flag keeps the reward out of the expected list. After a failed load the test calls
    // show() all the same, hence the second failure entry.
    struct Case {
        const char* name;
        Ads::Answer answer;
        std::vector<std::string> expected;
    } cases[] = {
        {"watched", {true, "", true, "coins", 20}, {"loaded", "opened", "reward coins 20", "closed"}},
        {"skipped", {true, "", false, "coins", 20}, {"loaded", "opened", "closed"}},
        {"no fill", {false, "No fill", true, "", 0}, {"failedToLoad No fill", "failedToShow The ad is not loaded"}},
        {"network", {false, "Network error", true, "", 0}, {"failedToLoad Network error", "failedToShow The ad is not loaded"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard().clear();
        Ads::setAnswer(AdKind::Rewarded, c.answer);
        AdRef ad = Ads::create(AdKind::Rewarded, "sim-rewarded-1");
        listener->listen(ad);
        ad->load();
        engine.step();
        ad->show();
        engine.step();
        EXPECT_EQ(heard(), c.expected);
    }
}

TEST_F(AdsTest, SettingDecidesWithoutATestAnswer) {
    // SetUp() cleared the prepared answers, so this setting alone decides the result.
    Config::set("adsAvailable", false);
    AdRef ad = Ads::create(AdKind::Interstitial, "x");
    listener->listen(ad);
    ad->load();
    engine.step();
    EXPECT_EQ(heard(), (std::vector<std::string>{"failedToLoad No fill"}));
}

TEST_F(AdsTest, AnswersQueuedWhileDeliveringWaitForTheNextFrame) {
    listener->reloadOnClose = true;
    AdRef ad = Ads::create(AdKind::Interstitial, "x");
    listener->listen(ad);
    ad->load();
    engine.step();
    ad->show();
    // Delivers "closed", whose handler calls load() again. If that new answer joined the delivery
    // in progress, "loaded" would be last in the list after this same step.
    engine.step();
    EXPECT_EQ(heard().back(), "closed");
    EXPECT_FALSE(ad->isLoaded());
    engine.step();
    EXPECT_EQ(heard().back(), "loaded");
    EXPECT_TRUE(ad->isLoaded());
}

TEST_F(AdsTest, GoneListenersAndDroppedAdsGetNothing) {
    AdRef kept = Ads::create(AdKind::Interstitial, "x");
    listener->listen(kept);
    destroy(listener->gameObject());
    engine.step(); // the wrapper is gone at the end of this frame
    kept->load();
    engine.step();
    EXPECT_TRUE(heard().empty());
    // The answer did reach the ad; only the callback to the destroyed listener was skipped.
    EXPECT_TRUE(kept->isLoaded());

    auto* other = GameObject::create("Other")->addComponent<AdListener>();
    AdRef dropped = Ads::create(AdKind::Rewarded, "y");
    other->listen(dropped);
    dropped->load();
    other->ad.reset();
    dropped.reset(); // the game replaced its ad before the answer came
    engine.step();
    EXPECT_TRUE(heard().empty());

    AdRef destroyed = Ads::create(AdKind::Rewarded, "z");
    other->listen(destroyed);
    destroyed->load();
    // Cancels the pending answer although the test and the listener still hold references.
    destroyed->destroy();
    engine.step();
    EXPECT_TRUE(heard().empty());
    EXPECT_FALSE(destroyed->isLoaded());
}

TEST_F(AdsTest, BannerShowsUntilHidden) {
    AdRef banner = Ads::create(AdKind::Banner, "sim-banner-1");
    listener->listen(banner);
    banner->show();
    engine.step();
    EXPECT_EQ(heard(), (std::vector<std::string>{"failedToShow The ad is not loaded"}));
    banner->load();
    engine.step();
    banner->show();
    // Showing and hiding take effect within the call, with no step between. Unlike an
    // interstitial, a banner stays loaded after being shown, and the refused first show() is not
    // counted.
    EXPECT_TRUE(banner->isShowing());
    banner->hide();
    EXPECT_FALSE(banner->isShowing());
    EXPECT_TRUE(banner->isLoaded());
    EXPECT_EQ(Ads::shownCount(AdKind::Banner), 1);
}

TEST_F(AdsTest, PluginMessagesReachTheObjectByNameOnTheMainThread) {
    GameObject::create("PluginCallBacks")->addComponent<PluginReceiver>();
    Ads::sendPluginMessage("PluginCallBacks", "GaveReward");
    Ads::sendPluginMessage("PluginCallBacks", "Echo", "video done");
    EXPECT_TRUE(heard().empty());
    engine.step();
    EXPECT_EQ(heard(), (std::vector<std::string>{"GaveReward", "Echo video done"}));

    LogCapture log;
    // Each of these two messages costs one error: the first finds no object, the second finds the
    // object but no such method. Neither adds to the list, which stays at two entries.
    Ads::sendPluginMessage("NoSuchObject", "GaveReward");
    Ads::sendPluginMessage("PluginCallBacks", "NoRewardedVideo"); // no receiver
    engine.step();
    EXPECT_TRUE(log.contains("Plug-in message \"GaveReward\": no object named \"NoSuchObject\""));
    EXPECT_EQ(log.countLevel(LogLevel::Error), 2);
    EXPECT_EQ(heard().size(), 2u);
}

// A plain TEST, because the fixture would bring an engine of its own.
TEST(AdsWithoutEngine, PumpDeliversAndARestartForgetsTheQueue) {
    Log::setEcho(false);
    Ads::sendPluginMessage("Anyone", "GaveReward");
    EXPECT_TRUE(Ads::hasPending());
    {
        LogCapture log;
        Ads::pump(); // no engine: no object can be found, and nothing breaks
        EXPECT_TRUE(log.containsPart("no object named"));
    }
    // Queued again so that the Engine constructor has something to discard.
    Ads::sendPluginMessage("Anyone", "GaveReward");
    Engine engine; // a relaunch
    EXPECT_FALSE(Ads::hasPending());
    Log::setEcho(true);
}

} // namespace
