// What a person hears from a run with sound: SDL's disk driver stands in for the sound card
// and writes what the device plays to a file (stereo floats).
#include <gtest/gtest.h>

#include <cmath>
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
    // The left channel of what a run of `frames` frames with --sound played.
    std::vector<float> heard(const std::string& run, int frames) {
        const std::filesystem::path file = folder / (run + ".raw");
        ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        Options o;
        o.dataDir = folder / run;
        o.sound = true;
        o.frames = frames;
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
    static float rms(const std::vector<float>& s, std::size_t from) {
        double sum = 0.0;
        for (std::size_t i = from; i < s.size(); ++i) sum += static_cast<double>(s[i]) * s[i];
        return s.size() > from ? static_cast<float>(std::sqrt(sum / static_cast<double>(s.size() - from))) : 0.0f;
    }
    TempFolder folder;
};

TEST_F(SoundRun, TheMenuMusicIsHeardUnlessThePlayerSwitchedTheSoundOff) {
    // A fresh game: sound is on, the boot starts the menu music at its volume of 0.45.
    const std::vector<float> on = heard("on", 90);
    ASSERT_GT(on.size(), 48000u); // a second and a half at the device's rate
    EXPECT_GT(rms(on, on.size() / 2), 0.02f);

    // The game's own switch, stored as the settings screen stores it: nothing plays.
    platform::PlayerPrefs::open(folder / "off");
    platform::PlayerPrefs::setInt("soundEnabled", 0);
    platform::PlayerPrefs::save();
    platform::PlayerPrefs::close();
    const std::vector<float> off = heard("off", 90);
    ASSERT_GT(off.size(), 48000u);
    EXPECT_EQ(rms(off, 0), 0.0f);
}

} // namespace
