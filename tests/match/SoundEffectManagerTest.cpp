// The match's sound effects: the crowd loop replacing the menu music, every sound another
// component asks for, the "soundEnabled" switch, the death cries and a second manager.
#include "wrestlers/FightFixture.hpp"

#include <set>
#include <string>

#include "match/SoundEffectManager.hpp"
#include "platform/services/AudioRecord.hpp"
#include "platform/services/AudioSource.hpp"
#include "state/BackgroundMusicController.hpp"

namespace fight_testing {
namespace {

using platform::AudioRecord;
using Kind = AudioRecord::Kind;

// How many entries of that kind name the clip on that object.
int heard(Kind kind, const std::string& object, const std::string& clip) {
    // With no matching entry the result is 0, so the function can also be polled while waiting for
    // a sound.
    int n = 0;
    for (const auto& e : AudioRecord::entries()) {
        if (e.kind == kind && e.object == object && e.clip == clip) ++n;
    }
    return n;
}

class Sounds : public FightFixture {
protected:
    // The record is shared by all tests and is not tied to the fixture, so entries from earlier
    // tests or from the fixture's own start are dropped here.
    void SetUp() override {
        FightFixture::SetUp();
        AudioRecord::clear();
    }
    // The match scene loaded, its manager started, the record cleared.
    void quietMatch() {
        // Loading a match already stops the menu music and starts the crowd loop. The record is
        // cleared after that, so a test counts just the sounds it causes itself.
        loadMatch();
        // A failed load must end here, before the manager is looked up and used.
        if (HasFatalFailure()) return;
        manager = SoundEffectManager::instance();
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->gameObject()->tag(), "SoundEffectManager");
        AudioRecord::clear();
    }
    // Goes by tag and method name, as a component without a pointer to the manager would, so this
    // also checks that the manager answers to these names.
    static void send(const std::string& method) {
        platform::GameObject::findWithTag("SoundEffectManager")->sendMessage(method);
    }
    // A missing controller counts as silence, so this one may be called without a match or menu in
    // place.
    static bool menuMusicPlaying() {
        auto* music = BackgroundMusicController::instance();
        return music && music->getComponent<platform::AudioSource>()->isPlaying();
    }
    SoundEffectManager* manager = nullptr;
};

TEST_F(Sounds, TheMatchStopsTheMenuMusicAndStartsTheCrowdLoop) {
    // Each pass needs its own fixture: the match of the first pass has already stopped the music
    // and left entries in the record.
    for (int enabled : {1, 0}) {
        SCOPED_TRACE(enabled);
        TearDown();
        SetUp();
        platform::PlayerPrefs::setInt("soundEnabled", enabled);
        // With the setting at 0 the music is started by hand, so that there is something for the
        // match to stop.
        if (enabled == 0) BackgroundMusicController::instance()->getComponent<platform::AudioSource>()->play();
        ASSERT_TRUE(menuMusicPlaying());
        loadMatch();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_FALSE(menuMusicPlaying()) << "the music stops whatever the sound setting";
        EXPECT_EQ(AudioRecord::count(Kind::Stop, "MenuMusic"), 1);
        // The setting doubles as the expected count: 1 means one start of the crowd loop, 0 means
        // none.
        EXPECT_EQ(heard(Kind::Play, "CrowdSoundBG", "CrowdLoop"), enabled);
        EXPECT_EQ(SoundEffectManager::instance()->crowdSoundBG->isPlaying(), enabled == 1);
        EXPECT_TRUE(SoundEffectManager::instance()->crowdSoundBG->loop);
    }
}

// Each call by message plays its own sound once; with "soundEnabled" 0 none starts.
TEST_F(Sounds, EachCallPlaysItsSoundOnceAndOnlyWhileSoundIsOn) {
    struct Case {
        const char* method;
        Kind kind;
        const char* object;
        const char* clip;
    };
    // One-shots are recorded on the manager's own object, while the crowd, the cheering and the
    // heartbeat have objects of their own. Two methods start the same cheering clip on the same
    // object and can be told apart by their log line alone.
    const Case cases[] = {
        {"playCrowdSoundBG", Kind::Play, "CrowdSoundBG", "CrowdLoop"},
        {"playBellSoundClip", Kind::OneShot, "SoundEffectManager", "Bell"},
        {"playPinSoundClip", Kind::OneShot, "SoundEffectManager", "Pin"},
        {"attackSoundClip", Kind::OneShot, "SoundEffectManager", "Punch"},
        {"WeaponAttackSoundClip", Kind::OneShot, "SoundEffectManager", "WeaponHit"},
        {"playCrowdCheeringSound", Kind::Play, "CrowdCheeringVictory", "CrowdCheering"},
        {"playCrowdCheeringVictory", Kind::Play, "CrowdCheeringVictory", "CrowdCheering"},
        {"playHeartBeatSound", Kind::Play, "HeartBeatSound", "HeartBeat"},
        {"playPlayerDeathSound", Kind::OneShot, "SoundEffectManager", ""},
    };
    quietMatch();
    ASSERT_FALSE(HasFatalFailure());
    for (int enabled : {1, 0}) {
        platform::PlayerPrefs::setInt("soundEnabled", enabled);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.method) + (enabled ? " sound on" : " sound off"));
            AudioRecord::clear();
            platform::LogCapture log;
            send(c.method);
            // The total is compared, so a second, unexpected sound fails too. It is an ASSERT
            // because front() below needs an entry.
            ASSERT_EQ(AudioRecord::entries().size(), static_cast<std::size_t>(enabled));
            if (enabled == 0) continue;
            const auto& e = AudioRecord::entries().front();
            EXPECT_EQ(e.kind, c.kind);
            EXPECT_EQ(e.object, c.object);
            if (*c.clip) {
                EXPECT_EQ(e.clip, c.clip);
            } else {
                // The cry is picked at random, so the start of its name is checked: rfind with
                // position 0 matches at the beginning or not at all.
                EXPECT_EQ(e.clip.rfind("DeathCry", 0), 0u) << e.clip;
            }
            // Checked in both directions: playCrowdCheeringSound must log the line, and the other
            // methods must not.
            EXPECT_EQ(log.contains("Crowd Cheering"), std::string(c.method) == "playCrowdCheeringSound");
        }
    }
}

TEST_F(Sounds, StoppingTheCrowdAlwaysWorksWhileTheHeartbeatStopsOnlyWithSoundOn) {
    quietMatch();
    ASSERT_FALSE(HasFatalFailure());
    manager->playCrowdSoundBG();
    manager->playHeartBeatSound();
    ASSERT_TRUE(manager->crowdSoundBG->isPlaying());
    ASSERT_TRUE(manager->heartBeatSound->isPlaying());

    // Sound is switched off while both loops are running. The crowd's stop ignores the setting,
    // but the heartbeat's stop obeys it, so the heartbeat plays on until it is stopped with sound
    // on again.
    platform::PlayerPrefs::setInt("soundEnabled", 0);
    send("stopCrowdSoundBG");
    EXPECT_FALSE(manager->crowdSoundBG->isPlaying());
    send("stopHeartBeatSound");
    EXPECT_TRUE(manager->heartBeatSound->isPlaying()) << "with sound off the heartbeat is not stopped";

    platform::PlayerPrefs::setInt("soundEnabled", 1);
    send("stopHeartBeatSound");
    EXPECT_FALSE(manager->heartBeatSound->isPlaying());
}

TEST_F(Sounds, DeathCriesNeverPlayTheLastClipOfTheList) {
    quietMatch();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(manager->deathSoundClip.size(), 3u);
    std::set<std::string> cries;
    // If both cries are equally likely, the chance that 200 draws miss one of them is 2 × 0.5^200,
    // so the random choice does not make this test flaky. With three clips the index is 0 or 1,
    // never 2.
    for (int i = 0; i < 200; ++i) manager->playPlayerDeathSound();
    for (const auto& e : AudioRecord::entries()) {
        if (e.kind == Kind::OneShot) cries.insert(e.clip);
    }
    EXPECT_EQ(cries, (std::set<std::string>{"DeathCry1", "DeathCry2"}));
    EXPECT_EQ(AudioRecord::count(Kind::OneShot), 200);

    // A single clip plays; no clip at all logs and plays nothing.
    manager->deathSoundClip.resize(1);
    AudioRecord::clear();
    manager->playPlayerDeathSound();
    // Leaving out the last clip would leave nothing to choose from in a list of one, so a single
    // clip has to be played all the same.
    EXPECT_EQ(heard(Kind::OneShot, "SoundEffectManager", "DeathCry1"), 1);
    manager->deathSoundClip.clear();
    AudioRecord::clear();
    platform::LogCapture log;
    manager->playPlayerDeathSound();
    EXPECT_TRUE(AudioRecord::entries().empty());
    EXPECT_EQ(log.countLevel(platform::LogLevel::Warning), 1);
}

TEST_F(Sounds, MissingSourcesAndClipsAreLoggedAndSkipped) {
    quietMatch();
    ASSERT_FALSE(HasFatalFailure());
    platform::destroy(manager->crowdSoundBG->gameObject());
    // The destroyed source is gone after this frame, so the calls below meet a missing source and
    // not one about to go.
    engine->step();
    manager->pinSound.reset();
    platform::LogCapture log;
    manager->playCrowdSoundBG();
    manager->stopCrowdSoundBG();
    manager->playPinSoundClip();
    // One warning per call: two for the missing crowd source, one for the missing pin clip.
    EXPECT_EQ(log.countLevel(platform::LogLevel::Warning), 3);
    manager->playBellSoundClip();
    EXPECT_EQ(heard(Kind::OneShot, "SoundEffectManager", "Bell"), 1) << "the rest still plays";
}

TEST_F(Sounds, ASecondManagerLogsDestroyAndGoesWhileTheFirstKeepsWorking) {
    quietMatch();
    ASSERT_FALSE(HasFatalFailure());
    platform::LogCapture log;
    platform::Ref<platform::GameObject> second(platform::GameObject::create("SoundEffectManager2"));
    second->addComponent<platform::AudioSource>();
    // The second manager gets the first one's crowd source, so a crowd loop started by it would
    // appear in the record under the same clip.
    second->addComponent<SoundEffectManager>()->crowdSoundBG = manager->crowdSoundBG;
    // The line is logged while the component is being added, but the object itself is there until
    // the next frame.
    EXPECT_TRUE(log.contains("DESTROY"));
    engine->step();
    EXPECT_FALSE(second.valid());
    EXPECT_EQ(SoundEffectManager::instance(), manager);
    EXPECT_EQ(AudioRecord::count(Kind::Play, "CrowdLoop"), 0) << "the second one starts nothing";
    manager->playBellSoundClip();
    EXPECT_EQ(heard(Kind::OneShot, "SoundEffectManager", "Bell"), 1);

    // The manager of an earlier match scene is gone: the next match's manager takes over.
    log.clear();
    // From here on the manager member belongs to the old scene, so the checks below ask instance()
    // again. The log was cleared first because it still held the DESTROY of the second manager.
    loadMatch();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(log.contains("DESTROY"));
    ASSERT_NE(SoundEffectManager::instance(), nullptr);
    EXPECT_TRUE(SoundEffectManager::instance()->crowdSoundBG->isPlaying());
}

// A whole match: the warm-up's bell, the human's death cry, and at the end the crowd loop
// stopped and the cheering started.
TEST_F(Sounds, AMatchRingsTheBellCriesAtTheKnockOutAndCheersAtTheEnd) {
    loadMatch();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(runUntil([] { return heard(Kind::OneShot, "SoundEffectManager", "Bell") == 1; }, 17.0f))
        << "the warm-up rings the bell when it hands over the fight";
    runFor(0.7f);
    setGap(1.4f);
    // Life is cut to 3 and the gap made small, so that a single strike is enough for the
    // knock-out.
    GameConstants::Players_Life[0] = 3.0f;
    opponent->strike(1);
    ASSERT_TRUE(runUntil([] { return GameConstants::isPlayerDead; }, 1.5f));
    platform::LogCapture log;
    ASSERT_TRUE(runUntil([] { return LevelManager::lInstance->matchResults == "you loose by knockout."; }, 12.0f));
    // Counted by hand because heard() compares whole clip names, and which cry was picked is not
    // known.
    int cries = 0;
    for (const auto& e : AudioRecord::entries()) {
        if (e.kind == Kind::OneShot && e.object == "SoundEffectManager" && e.clip.rfind("DeathCry", 0) == 0) ++cries;
    }
    EXPECT_EQ(cries, 1);
    // Exactly one stop is expected, so stopping the crowd twice at the end of the match would fail
    // here.
    EXPECT_EQ(heard(Kind::Stop, "CrowdSoundBG", "CrowdLoop"), 1);
    EXPECT_FALSE(SoundEffectManager::instance()->crowdSoundBG->isPlaying());
    EXPECT_EQ(heard(Kind::Play, "CrowdCheeringVictory", "CrowdCheering"), 1);
    EXPECT_TRUE(log.contains("Crowd Cheering"));
}

} // namespace
} // namespace fight_testing
