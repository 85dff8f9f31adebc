// A fight as a person hears it: the game booted with an audio output open, the warm-up skipped
// by its Start button, the pilot fighting; each frame's sounds are mixed right after the frame,
// 1/60 s of them, as the device's audio thread would play them. The round bell and the blows
// stand out of the crowd's murmur when they start.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "FightPilot.hpp"
#include "match/LevelManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/services/AudioOutput.hpp"
#include "platform/services/AudioRecord.hpp"
#include "platform/ui/UIInput.hpp"
#include "state/BootFixture.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"

namespace {

using Kind = platform::AudioRecord::Kind;

constexpr int kRate = 48000;
constexpr std::size_t kFrameSamples = kRate / 60;

class FightSound : public state_testing::BootFixture {
protected:
    static constexpr std::uint64_t kSeed = 3;

    void SetUp() override {
        BootFixture::SetUp();
        engine.reset();
        engine = std::make_unique<platform::Engine>(platform::EngineConfig{kSeed, folder.path()});
        output = std::make_unique<platform::AudioOutput>(kRate);
    }
    void TearDown() override {
        output.reset();
        BootFixture::TearDown();
    }
    // One frame, then what it plays for 1/60 s.
    void step() {
        engine->step();
        output->publish();
        if (firstFrame < 0) firstFrame = engine->frameCount();
        const std::size_t at = heard.size();
        heard.resize(at + kFrameSamples);
        output->mixer().mix(heard.data() + at, static_cast<int>(kFrameSamples), 1);
    }
    // Where what started at an engine frame is heard.
    std::size_t sampleOf(int frame) const { return static_cast<std::size_t>(frame - firstFrame) * kFrameSamples; }
    float rms(std::size_t from, std::size_t to) const {
        to = std::min(to, heard.size());
        double sum = 0.0;
        for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(heard[i]) * heard[i];
        return to > from ? static_cast<float>(std::sqrt(sum / static_cast<double>(to - from))) : 0.0f;
    }

    std::unique_ptr<platform::AudioOutput> output;
    std::vector<float> heard;
    int firstFrame = -1;
};

TEST_F(FightSound, TheBellAndTheBlowsAreHeardOverTheCrowd) {
    platform::AudioRecord::clear();
    boot();
    finishLoad();
    step();
    GameConstants::mode = GameConstants::GameMode::QUICK_MATCH;
    ControllerScript::LoadGamePlayScene();
    for (int frame = 0; frame < 10 && platform::SceneManager::loadPending(); ++frame) step();
    ASSERT_EQ(platform::SceneManager::activeSceneName(), "Wrestling_Match");
    // A second of the warm-up, then its Start button: the bell rings two seconds later.
    for (int frame = 0; frame < 60; ++frame) step();
    platform::UIInput::tapPath("WarmUpPlayersMenuPrefab/StartButton");

    FightPilot pilot(kSeed);
    for (int frame = 0; frame < 60 * 12; ++frame) {
        pilot.beforeFrame();
        step();
    }
    EXPECT_GT(rms(sampleOf(firstFrame), heard.size()), 0.02f) << "the menu music, the entrance music, the crowd";

    // The crowd's level: the median of the quarter seconds from the bell on (the blows are
    // loud but short, and far between).
    const auto& entries = platform::AudioRecord::entries();
    const auto bell = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.clip == "Bell"; });
    ASSERT_NE(bell, entries.end());
    const std::size_t quarter = kRate / 4;
    std::vector<float> levels;
    for (std::size_t from = sampleOf(bell->frame); from + quarter <= heard.size(); from += quarter) {
        levels.push_back(rms(from, from + quarter));
    }
    ASSERT_GT(levels.size(), 20u);
    std::nth_element(levels.begin(), levels.begin() + levels.size() / 2, levels.end());
    const float crowd = levels[levels.size() / 2];
    EXPECT_GT(crowd, 0.01f) << "the crowd murmurs";

    // Each bell and blow: the quarter second from its start stands out of the crowd.
    int bells = 0, blows = 0;
    for (const platform::AudioRecord::Entry& e : entries) {
        if (e.kind != Kind::OneShot || (e.clip != "Bell" && e.clip != "Punch")) continue;
        const std::size_t at = sampleOf(e.frame);
        if (at + quarter > heard.size()) continue;
        EXPECT_GT(rms(at, at + quarter), 2.0f * crowd) << e.clip << " at frame " << e.frame;
        (e.clip == "Bell" ? bells : blows) += 1;
    }
    EXPECT_EQ(bells, 2) << "the round's bell (the sound manager's and the match driver's)";
    EXPECT_GE(blows, 6) << "the pilot's and the opponent's landed blows";
}

} // namespace
