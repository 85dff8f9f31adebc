/*
 * Plays named clips through the Animation component and checks their weights, times and playing
 * state after an exact number of frames. A frame is 1/60 s, so the expected values follow from the
 * frame counts. Clips on one layer replace or fade each other, while clips on other layers run on
 * undisturbed. A stopped clip goes back to time zero, which many of the checks use to tell
 * stopping from pausing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "AnimationSupport.hpp"
#include "platform/animation/Animation.hpp"

using namespace platform;
using namespace animation_support;

namespace {

class LegacyClips : public AnimationFixture {
protected:
    // The three clips stay on the same default layer, so playing or cross-fading to one of them
    // affects the others.
    Animation* makePlayer() {
        auto* player = GameObject::create("Guard")->addComponent<Animation>();
        player->addClip("idle", 2.0f, WrapMode::Loop);
        player->addClip("punch", 0.6f, WrapMode::Once);
        player->addClip("block_1", 0.5f, WrapMode::Once);
        return player;
    }
};

TEST_F(LegacyClips, CrossFadeBringsOneClipInAndTheOthersOutOverItsLength) {
    Animation* player = makePlayer();
    player->play("idle");
    engine.run(30);
    // The fade lasts 18 frames: after 9 both weights are 0.5, after 18 "punch" has full weight and
    // "idle" is stopped. "punch" advances during the fade, so it is then at 0.3 s and needs only
    // 18 more frames to reach its end at 0.6 s.
    player->crossFade("punch"); // 0.3 s
    EXPECT_TRUE(player->isPlaying("punch"));
    EXPECT_TRUE(player->isPlaying("idle"));
    engine.run(9);
    EXPECT_NEAR(player->clip("punch")->weight(), 0.5f, 1e-4f);
    EXPECT_NEAR(player->clip("idle")->weight(), 0.5f, 1e-4f);
    engine.run(9);
    EXPECT_FLOAT_EQ(player->clip("punch")->weight(), 1.0f);
    EXPECT_FALSE(player->isPlaying("idle"));
    EXPECT_EQ(player->clip("idle")->time(), 0.0f); // stopped and rewound once faded out
    EXPECT_NEAR(player->clip("punch")->time(), 0.3f, 1e-4f);
    engine.run(18); // punch is 0.6 s long and plays once
    EXPECT_FALSE(player->isPlaying("punch"));
    EXPECT_FALSE(player->isPlaying());
}

// The player advances only the clips it counts as playing, until it has seen them all: every
// way of starting or stopping a clip must keep the count, or the clips after the last one
// counted would stand still. Each step starts or stops clips on their own layers, then the
// clips that play must have moved by the frame and the others not.
TEST_F(LegacyClips, EveryWayOfStartingOrStoppingAClipKeepsTheOthersMoving) {
    auto* player = GameObject::create("Crowd")->addComponent<Animation>();
    const char* names[] = {"a", "b", "c", "d", "e"};
    for (int i = 0; i < 5; ++i) {
        // The length of 100 s is far beyond the eleven frames stepped below, so no clip reaches
        // its end and each difference in time is plainly one frame.
        player->addClip(names[i], 100.0f, WrapMode::Loop);
        player->clip(names[i])->setLayer(i); // each on its own layer: play() stops nothing else
    }
    // Shorter than a frame of about 0.0167 s, so it starts and ends within a single step. It is
    // not in the names list; what matters is that the clips around it keep moving.
    player->addClip("short", 0.01f, WrapMode::Once);
    player->clip("short")->setLayer(9);
    // The steps build on each other: "playing" lists all the lettered clips expected to run after
    // the change, including those started by earlier steps.
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> playing;
    };
    const Step steps[] = {
        {"the last one enabled on its state", [&] { player->clip("e")->setEnabled(true); }, {"e"}},
        {"played", [&] { player->play("b"); }, {"b", "e"}},
        {"cross-faded in", [&] { player->crossFade("d", 0.5f); }, {"b", "d", "e"}},
        {"blended in", [&] { player->blend("a", 0.5f, 0.5f); }, {"a", "b", "d", "e"}},
        {"stopped by name, not playing", [&] { player->stop("c"); }, {"a", "b", "d", "e"}},
        {"enabled again, already playing", [&] { player->clip("b")->setEnabled(true); }, {"a", "b", "d", "e"}},
        {"stopped by name", [&] { player->stop("a"); }, {"b", "d", "e"}},
        {"disabled on its state", [&] { player->clip("b")->setEnabled(false); }, {"d", "e"}},
        {"removed while playing, another added", [&] {
             player->removeClip("d");
             // The clip must exist again because the loop below looks up every name. The new "d"
             // has not been started, so it is expected to stand still.
             player->addClip("d", 100.0f, WrapMode::Loop);
             player->clip("d")->setLayer(3);
             player->play("c");
         }, {"c", "e"}},
        {"a once clip that ends in its first frame", [&] { player->play("short"); }, {"c", "e"}},
        {"all stopped, one started", [&] { player->stop(); player->play("e"); }, {"e"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        std::vector<float> before;
        // Taken after the change, since stopping a clip rewinds it; a time read earlier would mix
        // that jump with the movement of the frame.
        for (const char* n : names) before.push_back(player->clip(n)->time());
        engine.step();
        for (int i = 0; i < 5; ++i) {
            const bool plays = std::find(step.playing.begin(), step.playing.end(), names[i]) != step.playing.end();
            EXPECT_EQ(player->isPlaying(names[i]), plays) << names[i];
            if (plays) {
                EXPECT_NEAR(player->clip(names[i])->time() - before[static_cast<std::size_t>(i)], 1.0f / 60.0f, 1e-5f)
                    << names[i];
            } else {
                EXPECT_EQ(player->clip(names[i])->time(), before[static_cast<std::size_t>(i)]) << names[i];
            }
        }
    }
}

// What is expected 0.75 s after starting a clip of 0.5 s.
struct WrapCase {
    WrapMode mode;
    bool playingAfter;
    float timeAfter;
};

TEST_F(LegacyClips, OnceClipStopsAtItsEndWhileALoopClipPlaysOn) {
    const WrapCase cases[] = {{WrapMode::Once, false, 0.0f}, {WrapMode::Loop, true, 0.75f}};
    for (const WrapCase& c : cases) {
        auto* player = GameObject::create("P")->addComponent<Animation>();
        player->addClip("taunt", 0.5f, c.mode);
        EXPECT_FLOAT_EQ(player->clipLength("taunt"), 0.5f);
        player->play("taunt");
        // 29 frames are about 0.483 s, just short of the end, so both kinds still play. The 16
        // that follow make 45 frames or 0.75 s: the once clip has stopped and rewound to 0, while
        // the loop clip reports 0.75 s and a normalized time of 1.5. Neither value wraps at the
        // clip's length.
        engine.run(29);
        EXPECT_TRUE(player->isPlaying("taunt"));
        engine.run(16); // 0.75 s
        EXPECT_EQ(player->isPlaying("taunt"), c.playingAfter);
        EXPECT_NEAR(player->clip("taunt")->time(), c.timeAfter, 1e-4f);
        EXPECT_NEAR(player->clip("taunt")->normalizedTime(), c.timeAfter / 0.5f, 1e-4f);
    }
}

TEST_F(LegacyClips, PlayStopsItsLayerWithoutRewindingAClipThatAlreadyPlays) {
    Animation* player = makePlayer();
    player->addClip("breath", 1.0f, WrapMode::Loop);
    player->clip("breath")->setLayer(1);
    player->play("breath");
    player->play("idle");
    engine.run(30);
    // Playing a clip that already plays succeeds but leaves it at 0.5 s, where 30 frames have
    // brought it.
    EXPECT_TRUE(player->play("idle"));
    EXPECT_NEAR(player->clip("idle")->time(), 0.5f, 1e-4f);
    player->play("punch");
    EXPECT_FALSE(player->isPlaying("idle"));
    EXPECT_EQ(player->clip("idle")->time(), 0.0f);
    EXPECT_TRUE(player->isPlaying("breath")); // another layer
    EXPECT_FLOAT_EQ(player->clip("punch")->weight(), 1.0f);
}

TEST_F(LegacyClips, BlendMovesOnlyItsOwnWeightAndStopRewinds) {
    Animation* player = makePlayer();
    player->play("idle");
    // A blend of 0.1 s takes 6 frames, so the weight is 0.5 after 3. Unlike a cross-fade it leaves
    // "idle" at full weight on the same layer.
    player->blend("block_1", 1.0f, 0.1f); // the guard going up
    engine.run(3);
    EXPECT_NEAR(player->clip("block_1")->weight(), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(player->clip("idle")->weight(), 1.0f);
    engine.run(3);
    EXPECT_FLOAT_EQ(player->clip("block_1")->weight(), 1.0f);
    EXPECT_TRUE(player->isPlaying("idle"));

    player->stop("block_1");
    EXPECT_FALSE(player->isPlaying("block_1"));
    EXPECT_EQ(player->clip("block_1")->time(), 0.0f);
    EXPECT_TRUE(player->isPlaying("idle"));
    player->stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->clip("idle")->time(), 0.0f);

    // At double speed, 30 frames of 1/60 s move the clip by 1 s instead of 0.5 s.
    player->clip("idle")->setSpeed(2.0f);
    player->play("idle");
    engine.run(30);
    EXPECT_NEAR(player->clip("idle")->time(), 1.0f, 1e-4f);
}

TEST_F(LegacyClips, UnknownClipIsLoggedAndNothingPlays) {
    Animation* player = makePlayer();
    LogCapture log;
    EXPECT_FALSE(player->play("block_2"));
    player->crossFade("block_2");
    EXPECT_EQ(player->clipLength("block_2"), 0.0f);
    EXPECT_FALSE(player->isPlaying("block_2"));
    EXPECT_EQ(player->clip("block_2"), nullptr);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(log.contains("Animation on \"Guard\": cannot play \"block_2\": there is no clip of that name"));
    EXPECT_TRUE(log.contains("Animation on \"Guard\": cannot cross-fade to \"block_2\": there is no clip of that name"));
    // Two are the messages checked above, so just one of the other queries in this test may warn.
    EXPECT_EQ(log.countLevel(LogLevel::Warning), 3);
}

TEST_F(LegacyClips, ClipsComeFromAListFile) {
    auto* player = GameObject::create("Guard")->addComponent<Animation>();
    ASSERT_TRUE(player->loadClips("Guard"));
    EXPECT_EQ(player->clipCount(), 3);
    EXPECT_FLOAT_EQ(player->clipLength("block_1"), 0.5f);
    EXPECT_EQ(player->clip("guard_idle")->wrapMode(), WrapMode::Loop);
    LogCapture log;
    EXPECT_FALSE(player->loadClips("NoSuchList"));
    EXPECT_TRUE(log.contains("Animation on \"Guard\": the clip list \"NoSuchList\" could not be loaded"));
    // A list that cannot be loaded leaves the clips already present in place.
    EXPECT_EQ(player->clipCount(), 3);
}

} // namespace
