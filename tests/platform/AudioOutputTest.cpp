// What is heard where an audio output is open: the sources' sounds through the output and its
// mixer (called here as the device's audio thread calls it), the stand-in sounds, the files
// that replace them, and the hand-over between the threads.
#include "platform/TempFolder.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Time.hpp"
#include "platform/services/AudioDevice.hpp"
#include "platform/services/AudioOutput.hpp"
#include "platform/services/AudioRecord.hpp"
#include "platform/services/AudioSource.hpp"
#include "platform/services/StandInSound.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

using namespace platform;

namespace {

constexpr int kRate = 16000;

float rms(const std::vector<float>& s) {
    double sum = 0.0;
    for (const float v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

bool silent(const std::vector<float>& s) {
    for (const float v : s) {
        if (v != 0.0f) return false;
    }
    return true;
}

class Heard : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        AudioRecord::clear();
    }
    void TearDown() override {
        Time::setTimeScale(1.0f);
        Log::setEcho(true);
    }
    AudioSource* source(const std::string& name) { return GameObject::create(name)->addComponent<AudioSource>(); }
    // Frames of the game, then what the device hears over the next `seconds`.
    std::vector<float> after(int frames, float seconds) {
        engine.run(frames);
        output.publish();
        return listen(seconds);
    }
    std::vector<float> listen(float seconds) {
        std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
        output.mixer().mix(out.data(), static_cast<int>(out.size()), 1);
        return out;
    }

    Engine engine;
    AudioOutput output{kRate};
    AudioClipRef tone = makeAudioClip("tone", 1.0f);
    AudioClipRef shortTone = makeAudioClip("short", 0.1f);
};

TEST_F(Heard, APlayedClipIsHeardAtItsVolumeAndNotOnceMutedOrStopped) {
    AudioSource* music = source("BGMController");
    music->clip = tone;
    music->loop = true;
    music->play();
    const float full = rms(after(1, 0.1f));
    EXPECT_NEAR(full, 0.3f / std::sqrt(2.0f), 0.01f); // the stand-in tone at its own level

    music->setVolume(0.45f);
    after(1, 0.01f); // the gain glides to its new level
    EXPECT_NEAR(rms(listen(0.1f)) / full, 0.45f, 0.01f);

    music->mute = true;
    after(1, 0.01f);
    EXPECT_TRUE(silent(listen(0.1f)));
    EXPECT_TRUE(music->isPlaying()); // a muted source plays on, unheard

    music->mute = false;
    EXPECT_GT(rms(after(1, 0.1f)), 0.05f);

    // The whole mix's volume (the game's sound switch): silent while the source plays on.
    output.setVolume(0.0f);
    after(1, 0.01f);
    EXPECT_TRUE(silent(listen(0.1f)));
    EXPECT_TRUE(music->isPlaying());
    output.setVolume(1.0f);
    after(1, 0.01f);
    EXPECT_NEAR(rms(listen(0.1f)) / full, 0.45f, 0.01f);

    music->stop();
    const std::vector<float> fading = after(1, 0.01f);
    EXPECT_GT(rms(fading), 0.0f); // a few milliseconds of fade, no click
    EXPECT_TRUE(silent(listen(0.1f)));
}

TEST_F(Heard, ALoopKeepsGoingAndAOneShotEndsAtItsScale) {
    AudioSource* crowd = source("CrowdSoundBG");
    crowd->clip = shortTone;
    crowd->loop = true;
    crowd->play();
    std::vector<float> heard = after(1, 1.0f); // ten times the clip's length
    EXPECT_GT(rms({heard.end() - kRate / 10, heard.end()}), 0.2f);
    crowd->stop();
    after(1, 0.02f);

    AudioSource* effects = source("SoundEffectManager");
    effects->playOneShot(shortTone, 0.5f);
    heard = after(1, 0.2f);
    const std::vector<float> during(heard.begin(), heard.begin() + kRate / 20);
    const std::vector<float> past(heard.begin() + kRate / 10 + 10, heard.end());
    EXPECT_NEAR(rms(during), 0.5f * 0.3f / std::sqrt(2.0f), 0.01f);
    EXPECT_TRUE(silent(past)); // the mixer ends it with its sound, whatever the frames do
    engine.run(6);
    EXPECT_EQ(AudioRecord::count(AudioRecord::Kind::End, "short"), 1);
    output.publish();
    EXPECT_TRUE(silent(listen(0.1f)));
}

TEST_F(Heard, PauseHoldsThePlaceAndTheTimeScaleDoesNotStopTheSound) {
    AudioSource* music = source("BGMController");
    music->clip = tone;
    music->play();
    Time::setTimeScale(0.0f); // the pause screen plays the music at time scale 0
    EXPECT_GT(rms(after(1, 0.1f)), 0.1f);
    music->pause();
    after(1, 0.01f);
    EXPECT_TRUE(silent(listen(1.0f)));
    music->unPause();
    // Back where it was: 0.11 s played, so 0.89 s are left of the one-second clip.
    const std::vector<float> rest = after(1, 1.0f);
    EXPECT_GT(rms({rest.begin(), rest.begin() + kRate / 2}), 0.1f);
    EXPECT_TRUE(silent({rest.begin() + static_cast<long>(0.9f * kRate), rest.end()}));

    music->pitch = 2.0f; // twice as fast: the clip is over in half a second
    music->play();
    const std::vector<float> fast = after(1, 0.6f);
    EXPECT_GT(rms({fast.begin(), fast.begin() + kRate / 4}), 0.1f);
    EXPECT_TRUE(silent({fast.begin() + static_cast<long>(0.51f * kRate), fast.end()}));
}

TEST_F(Heard, AClipSoundsAsItsFileWhenThereIsOne) {
    TempFolder assets;
    std::filesystem::create_directories(assets / "Sounds");
    TempFolder::write(assets.path() / "Sounds" / "Gong.wav", "RIFF");
    TempFolder::write(assets.path() / "Sounds" / "Broken.wav", "RIFF");
    const std::filesystem::path kept = Resources::assetsFolder();
    Resources::setAssetsFolder(assets.path());
    std::vector<std::string> read;
    AudioOutput withFiles(kRate, [&](const std::filesystem::path& file, int rate, std::string& why) {
        read.push_back(file.filename().string());
        if (file.filename() == "Broken.wav") {
            why = "not a WAV file";
            return std::shared_ptr<const AudioSamples>();
        }
        auto gong = std::make_shared<AudioSamples>();
        gong->rate = rate;
        gong->data.assign(static_cast<std::size_t>(rate / 2), 0.25f); // half a second
        gong->frames = gong->data.size();
        return std::shared_ptr<const AudioSamples>(gong);
    });

    AudioSource* bell = source("LevelManager");
    bell->clip = makeAudioClip("Gong", 2.0f, AudioClip::Kind::Bell);
    bell->play();
    engine.run(1);
    withFiles.publish();
    std::vector<float> heard(kRate / 4);
    withFiles.mixer().mix(heard.data(), static_cast<int>(heard.size()), 1);
    EXPECT_FLOAT_EQ(heard[100], 0.25f);
    engine.run(27);
    EXPECT_TRUE(bell->isPlaying());
    engine.run(3);
    EXPECT_FALSE(bell->isPlaying()); // the file's half second, not the clip's two

    LogCapture log;
    EXPECT_EQ(withFiles.length(*makeAudioClip("Broken", 0.7f, AudioClip::Kind::Hit)), 0.7f);
    EXPECT_EQ(log.countLevel(LogLevel::Warning), 1); // says which file, then plays the stand-in
    EXPECT_EQ(withFiles.length(*makeAudioClip("Crowd", 3.0f, AudioClip::Kind::Crowd)), 3.0f);
    EXPECT_EQ(read, (std::vector<std::string>{"Gong.wav", "Broken.wav"})); // each read once, only those there

    // Made ahead on a thread of their own: the stand-ins only (a file is read at its first
    // play), the same sound as made at once.
    const AudioClipRef music = makeAudioClip("Theme", 30.0f, AudioClip::Kind::Music);
    const AudioClipRef gongToo = makeAudioClip("Gong2", 1.0f, AudioClip::Kind::Bell);
    TempFolder::write(assets.path() / "Sounds" / "Gong2.wav", "RIFF");
    withFiles.prepare({music, gongToo, makeAudioClip("Cry", 1.5f, AudioClip::Kind::Cry)});
    EXPECT_EQ(withFiles.sound(*music).data, StandInSound::make(*music, kRate).data);
    EXPECT_EQ(read.size(), 2u);
    withFiles.sound(*gongToo);
    EXPECT_EQ(read.back(), "Gong2.wav");
    Resources::setAssetsFolder(kept);
}

// A WAV file of 16-bit samples: `seconds` of the same value on every channel.
std::string wavFile(int rate, int channels, float seconds, std::int16_t value) {
    const auto frames = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    const std::uint32_t bytes = frames * static_cast<std::uint32_t>(channels) * 2;
    std::string out;
    auto put = [&](std::uint32_t v, int size) { out.append(reinterpret_cast<const char*>(&v), static_cast<std::size_t>(size)); };
    out += "RIFF";
    put(36 + bytes, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // plain samples
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate * channels * 2), 4);
    put(static_cast<std::uint32_t>(channels * 2), 2);
    put(16, 2);
    out += "data";
    put(bytes, 4);
    for (std::uint32_t i = 0; i < frames * static_cast<std::uint32_t>(channels); ++i) put(static_cast<std::uint16_t>(value), 2);
    return out;
}

// The device as a run opens it, with SDL's disk driver for a sound card: files are read
// through SDL's WAV reader and turned to mono at the device's rate.
TEST(AudioDevice, ReadsTheClipsWavFilesAtItsOwnRate) {
    Log::setEcho(false);
    TempFolder assets;
    std::filesystem::create_directories(assets / "Sounds");
    TempFolder::write(assets.path() / "Sounds" / "Gong.wav", wavFile(22050, 2, 0.5f, 16384));
    TempFolder::write(assets.path() / "Sounds" / "Broken.wav", "RIFF, but nothing else");
    const std::filesystem::path kept = Resources::assetsFolder();
    Resources::setAssetsFolder(assets.path());
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", (assets / "heard.raw").c_str(), 1);
    {
        AudioDevice device;
        ASSERT_TRUE(device.open()) << device.error();
        EXPECT_EQ(device.driver(), "disk");
        EXPECT_EQ(AudioOutput::current(), &device.output());
        const AudioSamples& gong = device.output().sound(*makeAudioClip("Gong", 3.0f, AudioClip::Kind::Bell));
        EXPECT_EQ(gong.rate, device.output().mixer().rate());
        EXPECT_NEAR(gong.seconds(), 0.5f, 0.01f);
        EXPECT_NEAR(gong.data[gong.data.size() / 2], 0.5f, 0.01f);
        LogCapture log;
        EXPECT_EQ(device.output().length(*makeAudioClip("Broken", 0.7f, AudioClip::Kind::Hit)), 0.7f);
        EXPECT_EQ(log.countLevel(LogLevel::Warning), 1);
    }
    EXPECT_EQ(AudioOutput::current(), nullptr);
    ::unsetenv("SDL_AUDIODRIVER");
    ::unsetenv("SDL_DISKAUDIOFILE");
    Resources::setAssetsFolder(kept);
    Log::setEcho(true);
}

TEST(StandInSound, EveryKindSoundsForTheClipsLengthTheSameEachTime) {
    using K = AudioClip::Kind;
    const struct {
        const char* name;
        float length;
        K kind;
    } clips[] = {
        {"Tone", 0.5f, K::Tone},          {"Bell", 2.0f, K::Bell},           {"Punch", 0.4f, K::Hit},
        {"WeaponHit", 0.7f, K::WeaponHit}, {"Pin", 0.9f, K::MatSlap},         {"DeathCry1", 1.6f, K::Cry},
        {"CrowdLoop", 45.0f, K::Crowd},   {"Applause", 6.0f, K::Cheer},       {"HeartBeat", 1.2f, K::Heartbeat},
        {"MenuMusic", 96.0f, K::Music},   {"Entrance1", 40.0f, K::EntranceMusic}, {"ButtonClick", 0.2f, K::Click},
        {"ProgressTick", 0.05f, K::Tick}, {"Swipe", 0.2f, K::Whoosh},         {"EntranceCar", 2.5f, K::CarEngine},
        {"EntranceBike", 2.2f, K::BikeEngine},
    };
    for (const auto& c : clips) {
        SCOPED_TRACE(c.name);
        const AudioClip clip{c.name, c.length, c.kind};
        const AudioSamples made = StandInSound::make(clip, kRate);
        EXPECT_EQ(made.frames, static_cast<std::size_t>(std::lround(c.length * kRate)));
        EXPECT_NEAR(made.seconds(), c.length, 1e-4f);
        ASSERT_FALSE(made.data.empty());
        EXPECT_LE(made.data.size(), made.frames);
        float peak = 0.0f;
        for (const float v : made.data) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.05f);
        EXPECT_LE(peak, 0.9f);
        EXPECT_GT(rms(made.data), 0.005f);
        EXPECT_EQ(StandInSound::make(clip, kRate).data, made.data);
    }
    // The three death cries and the three entrance themes are not one sound.
    EXPECT_NE(StandInSound::make({"DeathCry1", 1.6f, K::Cry}, kRate).data,
              StandInSound::make({"DeathCry2", 1.6f, K::Cry}, kRate).data);
    EXPECT_NE(StandInSound::make({"Entrance1", 40.0f, K::EntranceMusic}, kRate).data,
              StandInSound::make({"Entrance2", 40.0f, K::EntranceMusic}, kRate).data);
    // A sound played once starts and ends quietly, so it does not click.
    const AudioSamples punch = StandInSound::make({"Punch", 0.4f, K::Hit}, kRate);
    EXPECT_LT(std::fabs(punch.data.front()), 0.01f);
    EXPECT_LT(std::fabs(punch.data.back()), 0.01f);
}

TEST(AudioMixer, TheMainThreadHandsOverWhileTheAudioThreadMixes) {
    AudioSamples a{kRate, std::vector<float>(kRate / 10, 0.5f), static_cast<std::size_t>(kRate / 10)};
    AudioSamples b{kRate, std::vector<float>(kRate, -0.25f), static_cast<std::size_t>(kRate)};
    AudioMixer mixer(kRate);
    std::atomic<bool> done{false};
    std::atomic<int> buffers{0};
    std::atomic<bool> outOfRange{false};
    std::thread audio([&] {
        std::vector<float> out(256 * 2);
        while (!done) {
            mixer.mix(out.data(), 256, 2);
            for (std::size_t i = 0; i < out.size(); i += 2) {
                if (out[i] < -1.0f || out[i] > 1.0f || out[i] != out[i + 1]) outOfRange = true;
            }
            ++buffers;
        }
    });
    std::vector<AudioMixer::Voice> list;
    for (std::uint64_t frame = 0; frame < 5000; ++frame) {
        list.clear();
        for (std::uint64_t v = 0; v < frame % 60; ++v) {
            list.push_back({v + frame / 7, v % 2 ? &a : &b, 0.1f, 1.0f + 0.01f * static_cast<float>(v), v % 3 == 0, v % 5 == 0});
        }
        mixer.submit(list);
        if (frame % 100 == 0) std::this_thread::yield();
    }
    while (buffers < 50) std::this_thread::yield();
    done = true;
    audio.join();
    EXPECT_FALSE(outOfRange);
    // More voices than are heard at once: the list is cut, and the mix clamped.
    list.assign(AudioMixer::kMaxVoices + 10, {1, &a, 1.0f, 1.0f, true, false});
    for (std::size_t i = 0; i < list.size(); ++i) list[i].id = 1000 + i;
    mixer.submit(list);
    std::vector<float> out(64);
    mixer.mix(out.data(), 64, 1);
    EXPECT_FLOAT_EQ(out[10], 1.0f);
}

} // namespace
