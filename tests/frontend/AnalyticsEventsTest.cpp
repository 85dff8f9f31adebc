// The analytics events: what each sender reports, and what it reports only once.
#include <string>
#include <vector>

#include "frontend/AnalyticConstants.hpp"
#include "frontend/AnalyticsManager.hpp"
#include "frontend/GameAnalyticsManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/services/Host.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "state/GameConstants.hpp"
#include "state/StateFixture.hpp"

namespace frontend_testing {
namespace {

using platform::Analytics;
using platform::JsonValue;
using platform::LogCapture;
using platform::PlayerPrefs;
using Level = AnalyticsManager::levelState;

class AnalyticsEvents : public state_testing::StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        // Cleared after the base set-up, so anything sent while it ran does not count and each
        // test's event numbers start from zero.
        Analytics::clearEvents();
    }
    static AnalyticsManager* manager() { return AnalyticsManager::Instance(); }
    static const std::vector<Analytics::Event>& events() { return Analytics::events(); }
    // Builds a payload with a single key. Payloads are compared as whole objects, so a sender that
    // adds a second key fails the check too.
    static JsonValue data(const std::string& key, const JsonValue& value) {
        JsonValue d = JsonValue::object();
        d[key] = value;
        return d;
    }
    // The ASSERT keeps back() from being called on an empty list, which is undefined. It leaves
    // only this helper, so the calling test carries on after the failure.
    static void expectLast(const std::string& name, const JsonValue& d) {
        ASSERT_FALSE(events().empty());
        EXPECT_EQ(events().back().name, name);
        EXPECT_EQ(events().back().data, d) << name;
    }
};

TEST_F(AnalyticsEvents, EachLevelStartAndEndIsReportedOnce) {
    LogCapture log;
    manager()->LevelStatus(Level::LEVEL_STARTED, 3);
    manager()->LevelStatus(Level::LEVEL_STARTED, 3);
    ASSERT_EQ(events().size(), 1u);
    expectLast("Levels", data("LEVEL_STARTED", 3));
    EXPECT_EQ(log.count("Stage Started: 3"), 1);
    EXPECT_EQ(PlayerPrefs::getInt("StageStarted_3"), 1);
    // The plain start of level 3 has already been reported, so the high-level start of the same
    // level adds nothing.
    manager()->LevelStatus(Level::HIGH_LEVEL_STARTED, 3);
    EXPECT_EQ(events().size(), 1u) << "either kind reports a level's start once";

    // The ends come in the opposite order to the starts: whichever kind arrives first is the one
    // reported, here the high-level one, and the plain end after it is dropped.
    manager()->LevelStatus(Level::HIGH_LEVEL_ENDED, 3);
    manager()->LevelStatus(Level::LEVEL_ENDED, 3);
    ASSERT_EQ(events().size(), 2u);
    expectLast("Levels", data("HIGH_LEVEL_ENDED", 3));
    EXPECT_EQ(log.count("Stage Ended: 3"), 1);

    // Other modes are not held to one report: both passes send. The number is not a level here, as
    // 0 reports "Started" and 5 reports "Ended". With the two level events that makes 2 + 2 + 1 =
    // 5.
    for (int i = 0; i < 2; ++i) {
        manager()->LevelStatus(Level::OTHER_MODES, 0);
        expectLast("Levels", data("OTHER_MODES", "Started"));
    }
    manager()->LevelStatus(Level::OTHER_MODES, 5);
    expectLast("Levels", data("OTHER_MODES", "Ended"));
    EXPECT_EQ(events().size(), 5u);
    // A started mode leaves no stored mark, unlike a started level, so a mode can be reported
    // again.
    EXPECT_FALSE(PlayerPrefs::hasKey("StageStarted_0"));
}

TEST_F(AnalyticsEvents, TheManagerIsOneInstanceAcrossSceneLoads) {
    AnalyticsManager* first = manager();
    EXPECT_EQ(first->gameObject()->name(), "AnalyticsManager");
    EXPECT_TRUE(first->TimeSpentAnalytics);
    EXPECT_EQ(manager(), first);
}

TEST_F(AnalyticsEvents, CareerLevelsReportTheirHighestLevel) {
    struct Case {
        int level;
        // The key expected in the payload, which also tells which of the two reports was sent.
        const char* key; // nullptr: nothing sent
    } cases[] = {{4, "level"}, {4, nullptr}, {3, nullptr}, {5, "level"}, {11, "levelHigh"}, {12, "levelHigh"},
                   {12, "level"}, {12, nullptr}}; // a high level once reported counts as a low one
    AnalyticConstants::InitalCalls();
    for (const Case& c : cases) {
        // Emptied on each pass, so one event, or none, is the answer to this level alone.
        Analytics::clearEvents();
        GameConstants::MapLevelNo = c.level;
        AnalyticConstants::UpdateAnalytics();
        if (c.key) {
            ASSERT_EQ(events().size(), 1u) << c.level;
            expectLast("LevelNumber", data(c.key, c.level));
        } else {
            EXPECT_TRUE(events().empty()) << c.level;
        }
    }
    EXPECT_EQ(AnalyticConstants::initialMaximumLevelPlayed, 12);
    // The key ends with a space, which is part of the name: a lookup without it reads a different
    // entry.
    EXPECT_EQ(PlayerPrefs::getInt("initialMaximumLevelPlayed "), 6) << "the level before the last, plus one";
    EXPECT_EQ(AnalyticConstants::MaximumLevelPlayed, 12);
    EXPECT_EQ(PlayerPrefs::getInt("MaximumLevelPlayed"), 12);
    AnalyticConstants::InitalCalls();
    EXPECT_EQ(AnalyticConstants::MaximumLevelPlayed, 12);
    EXPECT_EQ(AnalyticConstants::initialMaximumLevelPlayed, 6) << "the next run reads the stored counters";
}

TEST_F(AnalyticsEvents, TheTimeReportAddsEachSecondOnce) {
    // The engine steps 60 frames to the second, so this is 150 seconds of play.
    engine->run(150 * 60);
    manager()->userTimeSpent();
    expectLast("TimeSpent", data("TimeSpent", "100-200"));
    EXPECT_EQ(PlayerPrefs::getInt("TimeSpend"), 150);
    // The second report adds only the 100 seconds since the first, giving 150 + 100 = 250. Adding
    // the full running time again would give 400 and move the report into "400-800".
    engine->run(100 * 60);
    manager()->userTimeSpent();
    expectLast("TimeSpent", data("TimeSpent", "200-400"));
    EXPECT_EQ(PlayerPrefs::getInt("TimeSpend"), 250) << "the first 150 s are not counted twice";

    struct Bucket {
        int seconds;
        const char* name;
    } buckets[] = {{-5, "0-100"}, {99, "0-100"}, {100, "100-200"}, {399, "200-400"},
                   {400, "400-800"}, {1599, "800-1600"}, {1600, "1600>"}};
    // A bucket includes its lower bound and not its upper one: 99 is in "0-100" and 100 in
    // "100-200". Negative times fall into the first bucket, and the last one is open from 1600 up.
    // STREQ compares the characters, not the pointers.
    for (const Bucket& b : buckets) EXPECT_STREQ(AnalyticsManager::timeBucket(b.seconds), b.name) << b.seconds;
}

TEST_F(AnalyticsEvents, TheVersionIsReportedWhenItChanges) {
    const std::string version = platform::Host::appVersion();
    manager()->currentVersion();
    expectLast("GameVersion", data("Version", version));
    // The version reported is also stored, which is what the next call has to compare with in
    // order to stay silent.
    EXPECT_EQ(PlayerPrefs::getString("Version"), version);
    manager()->currentVersion();
    EXPECT_EQ(events().size(), 1u) << "an unchanged version sends nothing";
}

TEST_F(AnalyticsEvents, TheHandlersSendTheirEvents) {
    const std::string v = platform::Host::appVersion();
    AnalyticsManager* m = manager();
    m->MoreGamesQuit();
    expectLast("AdOnGameEnd", data("Status", "Quited"));
    m->MoreGamesMore();
    expectLast("AdOnGameEnd", data("Status", "MoreGamesList"));
    m->PrivacyPolicyConsentNo();
    expectLast("PrivacyPolicy", data("Consent", "no"));
    m->HouseAds_SpecificGameEvent_Click("Racer", "opened");
    expectLast("InHouseAd", data("Racer", "opened"));
    m->adsServed("admob");
    // The app version is part of the key and not of the value, so the same ad type is sent under a
    // new key after each version change.
    expectLast("AdServed", data("Adtype (v_" + v + ")", "admob"));
    m->characterDeath(7, 3);
    // The first number becomes the key and the second is sent as text, "3", not as a JSON number.
    expectLast("characterDeathRatio", data("7", "3"));
    m->InternetConnection(false);
    expectLast("isInternet", data("connected", false));
    m->rewarded_watch(AnalyticsManager::rewardedstate::UNLOCK_LEVEL, 2, 9);
    // Only the state is sent, as the enumerator's number; the 2 and the 9 do not reach the
    // payload. Reordering the enumerators would change what is reported.
    expectLast("rewarded_watch", data("state", 4));
    m->rateus();
    // With nothing to tell, the payload is an empty object and not a null value.
    expectLast("rateus", JsonValue::object());
    m->MatchesLoss();
    expectLast("MatchesLoss", data("LossCount", "loss"));

    // The next call sends two events, so the list is emptied to check both by position: the load
    // status first, then the game start.
    Analytics::clearEvents();
    m->AdsLoadStatus("loaded");
    ASSERT_EQ(events().size(), 2u);
    EXPECT_EQ(events()[0].name, "AdsLoadStatus");
    EXPECT_EQ(events()[0].data, data("state_" + v, "loaded"));
    expectLast("GameStart", data("State", "Started"));
}

TEST_F(AnalyticsEvents, TheFirstPlayFlagsAndTheDeviceInformation) {
    // The time zone and language are set before the component exists, because it copies them into
    // its static fields as it starts.
    platform::Host::setTimeZoneName("Europe/Lisbon");
    platform::Host::setSystemLanguage("Portuguese");
    auto* device = platform::GameObject::create("GameAnalyticsManager")->addComponent<GameAnalyticsManager>();
    engine->step();
    EXPECT_EQ(GameAnalyticsManager::deviceTimeZone, "Europe/Lisbon");
    EXPECT_EQ(GameAnalyticsManager::deviceLanaguage, "Portuguese");

    EXPECT_TRUE(GameAnalyticsManager::isUserPlayingFirstTime());
    LogCapture log;
    // Called directly, as the engine does not quit here. The quit is what ends the first play.
    device->OnApplicationQuit();
    EXPECT_TRUE(log.contains("///////////////////////applicaton quit called."));
    EXPECT_FALSE(GameAnalyticsManager::isUserPlayingFirstTime());
    // Finishing the first match has a flag of its own, cleared by this call and not by the quit.
    GameAnalyticsManager::userCompleteingMatchFirstTime();
    EXPECT_FALSE(GameAnalyticsManager::isUserCompleteingMatchFirstTime());
    // One reset brings back both flags, the first match's as well as the first play's, despite its
    // name.
    GameAnalyticsManager::resetUserPlayingFirstTime();
    EXPECT_TRUE(GameAnalyticsManager::isUserPlayingFirstTime());
    EXPECT_TRUE(GameAnalyticsManager::isUserCompleteingMatchFirstTime());
}

} // namespace
} // namespace frontend_testing
