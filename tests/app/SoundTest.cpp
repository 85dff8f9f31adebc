// What a person hears from a run with sound: SDL's disk driver stands in for the sound card
// and writes what the device plays to a file (stereo floats).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "Game.hpp"
#include "Options.hpp"
#include "platform/TempFolder.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/AudioRecord.hpp"
#include "platform/services/PlayerPrefs.hpp"

namespace {

class SoundRun : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::setEcho(false);
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
    }
    void TearDown() override {
        ::unsetenv("SDL_AUDIODRIVER");
        ::unsetenv("SDL_DISKAUDIOFILE");
        platform::Log::setEcho(true);
    }
    // The left channel of what a run of `frames` frames with --sound played, from the menu or
    // from a scene, driven by a script when one is given.
    std::vector<float> heard(const std::string& run, int frames, const std::string& scene = "", const std::string& script = "") {
        const std::filesystem::path file = folder / (run + ".raw");
        ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        platform::AudioRecord::clear();
        Options o;
        o.dataDir = folder / run;
        o.sound = true;
        o.frames = frames;
        o.startScene = scene;
        if (!script.empty()) {
            o.script = folder / (run + ".script");
            TempFolder::write(o.script, script);
        }
        std::ostringstream out, err;
        EXPECT_EQ(runGame(o, out, err), 0) << err.str();
        EXPECT_EQ(err.str().find("cannot play sound"), std::string::npos) << err.str();
        const std::string bytes = TempFolder::read(file);
        std::vector<float> stereo(bytes.size() / sizeof(float));
        std::memcpy(stereo.data(), bytes.data(), stereo.size() * sizeof(float));
        std::vector<float> left;
        for (std::size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
        return left;
    }
    static float rms(const std::vector<float>& s, std::size_t from, std::size_t to = SIZE_MAX) {
        to = std::min(to, s.size());
        double sum = 0.0;
        for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
        return to > from ? static_cast<float>(std::sqrt(sum / static_cast<double>(to - from))) : 0.0f;
    }
    static std::size_t seconds(double s) { return static_cast<std::size_t>(s * kRate); }
    void switchSoundOff(const std::string& run) {
        platform::PlayerPrefs::open(folder / run);
        platform::PlayerPrefs::setInt("soundEnabled", 0);
        platform::PlayerPrefs::save();
        platform::PlayerPrefs::close();
    }

    static constexpr int kRate = 48000; // the disk driver's default, which the device takes
    // A fight with the warm-up skipped by its Start button: the bell rings three seconds in.
    static constexpr const char* kQuickFight = "wait 1\ntap WarmUpPlayersMenuPrefab/StartButton\npilot\n";
    TempFolder folder;
};

TEST_F(SoundRun, TheMenuMusicIsHeardUnlessThePlayerSwitchedTheSoundOff) {
    // A fresh game: sound is on, the boot starts the menu music at its volume of 0.45.
    const std::vector<float> on = heard("on", 90);
    ASSERT_GT(on.size(), 48000u); // a second and a half at the device's rate
    EXPECT_GT(rms(on, on.size() / 2), 0.02f);

    // The game's own switch, stored as the settings screen stores it: nothing plays.
    switchSoundOff("off");
    const std::vector<float> off = heard("off", 90);
    ASSERT_GT(off.size(), 48000u);
    EXPECT_EQ(rms(off, 0), 0.0f);
}

TEST_F(SoundRun, TheMainMenusSoundButtonSilencesWhatIsHeardAndBringsItBack) {
    // Off after two seconds, on again three seconds later. The device plays in real time while
    // a loaded machine may hold a frame back, so the test looks for the silence itself rather
    // than at fixed times: music, then a stretch of exact silence, then music again.
    const std::vector<float> s = heard("toggle", 420, "",
                                       "wait 2\ntap MainMenu/MainPanel/SoundButton\nwait 3\n"
                                       "tap MainMenu/MainPanel/SoundButton\nwait 2\n");
    ASSERT_GT(s.size(), seconds(6.8));
    // The longest run of samples that are exactly zero.
    std::size_t quietFrom = 0, quietLength = 0;
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] != 0.0f) { ++i; continue; }
        std::size_t j = i;
        while (j < s.size() && s[j] == 0.0f) ++j;
        if (j - i > quietLength) { quietFrom = i; quietLength = j - i; }
        i = j;
    }
    EXPECT_GT(quietLength, seconds(1.5)); // three seconds switched off, less the device's latency
    EXPECT_LT(quietLength, seconds(4.5)); // and it ends: the switch brings the music back
    EXPECT_GT(rms(s, seconds(0.5), quietFrom), 0.02f);                      // the menu music
    EXPECT_GT(rms(s, quietFrom + quietLength, quietFrom + quietLength + seconds(1.0)), 0.02f); // back again
}

TEST_F(SoundRun, AFightIsHeardAndNothingOfItWithTheSoundSwitchedOff) {
    const std::vector<float> on = heard("fight", 420, "Wrestling_Match", kQuickFight);
    ASSERT_GT(on.size(), seconds(6.0));
    EXPECT_GT(rms(on, seconds(3.5)), 0.02f); // the crowd, the bell, the blows
    EXPECT_EQ(platform::AudioRecord::count(platform::AudioRecord::Kind::OneShot, "Bell"), 2); // the sound manager's and the match driver's

    // The round's bell and the crowd play without asking the switch; the switch silences them.
    switchSoundOff("fight-off");
    const std::vector<float> off = heard("fight-off", 420, "Wrestling_Match", kQuickFight);
    EXPECT_EQ(platform::AudioRecord::count(platform::AudioRecord::Kind::OneShot, "Bell"), 1);
    ASSERT_GT(off.size(), seconds(6.0));
    EXPECT_EQ(rms(off, 0), 0.0f);
}

} // namespace
