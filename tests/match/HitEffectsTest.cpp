// The hit and cash effects as the match creates them: each path gives a burst that plays
// for a moment and removes itself, and takes no part in the fight (no collider for the
// physics to meet, no number drawn from the game's random source).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Template.hpp"
#include "platform/core/Time.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/ParticleBurst.hpp"

namespace {

using platform::GameObject;

// Ten paths: HitEffect0 to HitEffect8, and the cash burst. A new effect must be added here to be
// covered by the tests that walk this list.
std::vector<std::string> effectPaths() {
    std::vector<std::string> paths;
    for (int n = 0; n <= 8; ++n) paths.push_back("Effects/HitEffect" + std::to_string(n));
    paths.push_back("Effects/CashExplode");
    return paths;
}

// The engine is a member, so it exists before SetUp registers the content and each test gets one
// of its own.
class HitEffects : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::setEcho(false);
        content::registerAll();
    }
    void TearDown() override { platform::Log::setEcho(true); }
    platform::Engine engine;
};

TEST_F(HitEffects, EachPathIsABurstThatPlaysAMomentAndGoes) {
    for (const std::string& path : effectPaths()) {
        SCOPED_TRACE(path);
        // Opened before the load, so that a complaint about a missing path lands in it.
        platform::LogCapture log;
        const platform::TemplateRef effect = platform::Resources::loadTemplate(path);
        ASSERT_TRUE(effect);
        EXPECT_FALSE(log.containsPart("not found"));
        // The handle turns false once the object is gone, which is what the last check reads. A
        // plain pointer could not tell.
        const platform::Ref<GameObject> made(platform::instantiate(effect));
        ASSERT_TRUE(made);
        EXPECT_EQ(made->name(), path.substr(path.find('/') + 1));
        auto* burst = made->getComponent<platform::ParticleBurst>();
        ASSERT_NE(burst, nullptr);
        EXPECT_TRUE(made->getComponentsInChildren<platform::Collider>().empty()) << "nothing the physics could meet";
        EXPECT_GT(burst->lifetime, 0.2f);
        EXPECT_LE(burst->lifetime, 1.0f) << "a moment, not a prop";
        engine.step();
        EXPECT_TRUE(made);
        EXPECT_GT(burst->progress(), 0.0f);
        // Worked out while the burst still exists, since the loop below outlives it. A lifetime of
        // 0.5 s gives 30 + 2 = 32 frames, the 2 covering the cut-off fraction and rounding in the
        // summed frame times.
        const int frames = static_cast<int>(burst->lifetime * 60.0f) + 2;
        for (int i = 0; i < frames; ++i) engine.step();
        EXPECT_FALSE(made) << "it removes itself";
    }
}

TEST_F(HitEffects, MakingThemDrawsNothingFromTheRandomSource) {
    // The same seed gives the same numbers whether or not effects were made in between.
    platform::Random::seed(42);
    const int a = platform::Random::range(0, 1000000);
    const int b = platform::Random::range(0, 1000000);
    platform::Random::seed(42);
    for (const std::string& path : effectPaths()) platform::instantiate(platform::Resources::loadTemplate(path));
    engine.step();
    // The first number is compared after creation and one frame, the second after another 60
    // frames, so a draw made while creating, playing or removing the bursts would shift one of
    // them.
    EXPECT_EQ(platform::Random::range(0, 1000000), a);
    for (int i = 0; i < 60; ++i) engine.step();
    EXPECT_EQ(platform::Random::range(0, 1000000), b);
}

TEST_F(HitEffects, SlowMotionSlowsThemAndAPauseHoldsThem) {
    const platform::Ref<GameObject> made(platform::instantiate(platform::Resources::loadTemplate("Effects/HitEffect7")));
    auto* burst = made->getComponent<platform::ParticleBurst>();
    platform::Time::setTimeScale(0.0f);
    // 300 frames are 5 s of real time, far beyond the longest lifetime allowed above, yet progress
    // stays at 0 because the burst counts scaled time.
    for (int i = 0; i < 300; ++i) engine.step();
    EXPECT_TRUE(made);
    EXPECT_FLOAT_EQ(burst->progress(), 0.0f);
    platform::Time::setTimeScale(0.45f);
    // At a scale of 0.45 these frames cover only 45% of the lifetime. Up to twice as many follow,
    // 135% in all, so the burst must end within them.
    const int normalFrames = static_cast<int>(burst->lifetime * 60.0f);
    for (int i = 0; i < normalFrames; ++i) engine.step();
    EXPECT_TRUE(made) << "in slow motion it lasts longer";
    for (int i = 0; i < 2 * normalFrames && made; ++i) engine.step();
    EXPECT_FALSE(made);
    platform::Time::setTimeScale(1.0f);
}

} // namespace
