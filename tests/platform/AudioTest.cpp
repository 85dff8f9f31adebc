/*
 * Plays clips through an AudioSource, with no audio output built here, and checks the source's
 * play state against the entries it leaves in AudioRecord. Each test gets its own engine and
 * source, and playback moves on as the engine runs frames, about sixty to a second. The record is
 * reached statically and outlives a test, so it is cleared during set-up; tests then read entries
 * by position, in the order the calls made them.
 */
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/services/AudioRecord.hpp"
#include "platform/services/AudioSource.hpp"

#include <gtest/gtest.h>

using namespace platform;
using Kind = AudioRecord::Kind;

namespace {

class Audio : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        AudioRecord::clear();
        source = GameObject::create("SoundEffectManager")->addComponent<AudioSource>();
    }
    void TearDown() override { Log::setEcho(true); }

    // Reduces the record to its kinds in order, so comparing the whole list also catches an extra
    // or missing entry.
    std::vector<Kind> kinds() const {
        std::vector<Kind> out;
        for (const auto& e : AudioRecord::entries()) {
            out.push_back(e.kind);
        }
        return out;
    }

    Engine engine;
    AudioSource* source = nullptr;
    AudioClipRef bell = makeAudioClip("bell", 1.0f);
    AudioClipRef crowd = makeAudioClip("crowd", 10.0f);
};

TEST_F(Audio, AClipPlaysForItsLengthOnUnscaledTime) {
    source->clip = bell;
    source->setVolume(0.45f);
    source->play();
    EXPECT_TRUE(source->isPlaying());
    Time::setTimeScale(0.0f); // the pause screen does not freeze sound
    // 59 frames are about 0.98 s of the one-second bell; two more carry it past the end.
    engine.run(59);
    EXPECT_TRUE(source->isPlaying());
    engine.run(2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Play, Kind::End}));
    const auto& play = AudioRecord::entries()[0];
    EXPECT_EQ(play.object, "SoundEffectManager");
    EXPECT_EQ(play.clip, "bell");
    EXPECT_FLOAT_EQ(play.volume, 0.45f);
    EXPECT_GE(AudioRecord::entries()[1].frame, 60);
}

TEST_F(Audio, PitchLoopAndRestart) {
    source->clip = bell;
    source->pitch = 2.0f;
    source->play();
    engine.run(31);
    EXPECT_FALSE(source->isPlaying()); // twice as fast: half a second

    source->loop = true;
    source->pitch = 1.0f;
    source->play();
    // Ten seconds, or ten rounds of the bell: time() wraps below the clip's length and no End is
    // recorded.
    engine.run(600);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->time(), 1.0f);
    source->play(); // a restart starts from the beginning
    EXPECT_EQ(source->time(), 0.0f);
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    // The restart adds a second Play directly after the first, with no Stop or End between them.
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Play, Kind::End, Kind::Play, Kind::Play, Kind::Stop}));
    EXPECT_TRUE(AudioRecord::entries()[2].loop);
}

TEST_F(Audio, OneShotsPlayOverTheClipAndEndWithStop) {
    source->clip = crowd;
    source->setVolume(0.5f);
    source->loop = true;
    source->play();
    source->playOneShot(bell, 0.5f);
    EXPECT_EQ(source->clip, crowd); // the own clip stays
    // Long enough to end the one-second bell, but not the ten-second crowd.
    engine.run(70);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(AudioRecord::count(Kind::End, "bell"), 1);
    // The source's volume times the one-shot's scale: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(AudioRecord::entries()[1].volume, 0.25f);

    source->playOneShot(bell);
    source->playOneShot(bell);
    source->stop();
    engine.run(70);
    EXPECT_EQ(AudioRecord::count(Kind::OneShot, "bell"), 3);
    EXPECT_EQ(AudioRecord::count(Kind::End, "bell"), 1); // stopped, not ended

    // A one-shot alone does not make the source "playing".
    source->playOneShot(bell);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Audio, PauseKeepsThePlaceAndMuteStillPlays) {
    source->clip = bell;
    source->mute = true;
    source->play();
    engine.run(30);
    source->pause();
    EXPECT_FALSE(source->isPlaying());
    // Longer than the half second left, so the bell would be over if its time ran on while paused.
    engine.run(120);
    source->unPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 0.02f);
    engine.run(31);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Play, Kind::Pause, Kind::Resume, Kind::End}));
    EXPECT_TRUE(AudioRecord::entries()[0].muted);
}

TEST_F(Audio, DisabledOrInactiveSourcesAreSilent) {
    source->clip = crowd;
    source->play();
    source->setEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->play();
    source->playOneShot(bell);
    source->setEnabled(true);
    source->play();
    source->gameObject()->setActive(false);
    EXPECT_FALSE(source->isPlaying());
    // The play and one-shot made while disabled left no entries; disabling and deactivating each
    // recorded a Stop.
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Play, Kind::Stop, Kind::Play, Kind::Stop}));

    source->gameObject()->setActive(true);
    source->clip = nullptr;
    LogCapture log;
    source->play();
    source->playOneShot(nullptr);
    EXPECT_EQ(log.countLevel(LogLevel::Warning), 2);
    // Each null clip gave a warning but no entry, so the count stays at four.
    EXPECT_EQ(AudioRecord::entries().size(), 4u);
    source->setVolume(7.0f);
    EXPECT_EQ(source->volume(), 1.0f);
}

} // namespace
