/*
 * Drives the background music and the loading overlay inside a running engine, and judges them by
 * the recorded plays, the stored sound setting and the objects left standing. The music tests boot
 * the game, which brings up the one live BackgroundMusicController, and then reach its audio
 * source through the static instance. The overlay tests skip the boot and instantiate the overlay
 * template themselves, one frame at a time. Both groups depend on state that lasts for a whole
 * run, so a relaunch is used where a fresh run matters.
 */
#include <string>

#include "BootFixture.hpp"
#include "platform/core/Resources.hpp"
#include "platform/services/AudioRecord.hpp"
#include "platform/services/AudioSource.hpp"
#include "platform/services/Host.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/ControllerScript.hpp"
#include "platform/ui/Label.hpp"
#include "state/LoadingMenuManager.hpp"

using platform::AudioRecord;
using platform::GameObject;
using platform::PlayerPrefs;
using state_testing::BootFixture;

namespace {

class Music : public BootFixture {
protected:
    // The record is cleared after the base setup, so the counts in a test body start from zero.
    void SetUp() override {
        BootFixture::SetUp();
        AudioRecord::clear();
    }
    // Dereferences the instance and the component unchecked, so a test must have booted and still
    // have a live controller.
    static platform::AudioSource& source() {
        return *BackgroundMusicController::mInstance->getComponent<platform::AudioSource>();
    }
    // Counts starts over the whole test, not what plays now: the number stays at 1 after a stop.
    static int starts() { return AudioRecord::count(AudioRecord::Kind::Play, "MenuMusic"); }
    static int clicks() { return AudioRecord::count(AudioRecord::Kind::OneShot, "ButtonClick"); }
};

TEST_F(Music, TheBootScenesPlayerStartsTheLoopingMusicAndKeepsTheScreenOn) {
    boot();
    ASSERT_TRUE(BackgroundMusicController::mInstance.valid());
    GameObject* music = BackgroundMusicController::mInstance->gameObject();
    EXPECT_EQ(music->tag(), "BGMController");
    EXPECT_EQ(starts(), 1);
    EXPECT_TRUE(source().isPlaying());
    EXPECT_TRUE(source().loop);
    EXPECT_TRUE(platform::Host::keepScreenOn());
    engine->run(60);
    EXPECT_TRUE(source().isPlaying()) << "the music lives across the load of the menu scene";
}

TEST_F(Music, ASecondMusicObjectDestroysItselfWithoutATrackOrAnOverlay) {
    boot();
    BackgroundMusicController* first = BackgroundMusicController::mInstance.get();
    // The Ref can be asked whether its object still exists, which a plain pointer could not answer
    // once the object has destroyed itself.
    platform::Ref<GameObject> second(GameObject::create("LaterMusic"));
    auto* secondSource = second->addComponent<platform::AudioSource>();
    secondSource->clip = platform::makeAudioClip("OtherTrack", 30.0f);
    second->addComponent<BackgroundMusicController>();
    // Checked before a frame passes, so an overlay put up while the component was being added
    // would still be counted.
    EXPECT_EQ(countNamed("LoadingMenu"), 0) << "no second overlay";
    engine->run(3);
    EXPECT_FALSE(second.valid());
    EXPECT_EQ(BackgroundMusicController::mInstance.get(), first);
    EXPECT_EQ(AudioRecord::count(AudioRecord::Kind::Play, "OtherTrack"), 0);
    EXPECT_EQ(starts(), 1) << "the running music was not restarted";
    EXPECT_TRUE(source().isPlaying());
}

TEST_F(Music, PlayAndTheClickFollowTheSoundSettingWhileStopAlwaysStops) {
    boot();
    BackgroundMusicController& music = *BackgroundMusicController::mInstance;
    music.play();
    EXPECT_EQ(starts(), 1) << "play while playing does not restart";
    music.playButtonClickSound();
    EXPECT_EQ(clicks(), 1);
    EXPECT_TRUE(source().isPlaying()) << "the click plays over the music";

    // The setting is changed behind the controller's back, so the next calls pass only if they
    // look at the stored value when they are called.
    PlayerPrefs::setInt("soundEnabled", 0);
    music.playButtonClickSound();
    EXPECT_EQ(clicks(), 1);
    music.stop();
    EXPECT_FALSE(source().isPlaying());
    music.play();
    EXPECT_FALSE(source().isPlaying());
    EXPECT_EQ(starts(), 1);

    PlayerPrefs::setInt("soundEnabled", 1);
    // Boot made start 1, the refused play added none, and this one makes 2.
    music.play();
    EXPECT_TRUE(source().isPlaying());
    EXPECT_EQ(starts(), 2);
}

TEST_F(Music, WithSoundSwitchedOffTheBootStartsNoMusic) {
    // The setting has to be stored before boot(), since the first start of the music is decided
    // during it.
    PlayerPrefs::setInt("soundEnabled", 0);
    PlayerPrefs::save();
    boot();
    ASSERT_TRUE(BackgroundMusicController::mInstance.valid());
    EXPECT_EQ(starts(), 0);
    EXPECT_FALSE(source().isPlaying());
    ControllerScript::toggleSoundOnOff(true);
    EXPECT_TRUE(source().isPlaying());
}

// ---- The loading overlay -------------------------------------------------------------------------

class LoadingOverlay : public BootFixture {
protected:
    // Each call adds one more overlay and removes none itself. The caller gets null if the
    // template carries no LoadingMenuManager.
    LoadingMenuManager* putUp() {
        GameObject* overlay = platform::instantiate(platform::Resources::loadTemplate("SubMenus/LoadingMenu"));
        engine->step(); // before its first frame
        return overlay->getComponent<LoadingMenuManager>();
    }
};

TEST_F(LoadingOverlay, ShowsOneOfTheThreeTipsAndThePictureOnTheFirstOverlayOnly) {
    LoadingMenuManager* first = putUp();
    ASSERT_NE(first, nullptr);
    ASSERT_GE(first->randomNumber, 1);
    ASSERT_LE(first->randomNumber, 3);
    ASSERT_TRUE(first->hints.valid());
    // The tip is drawn at random, so the text is compared with the one for the number actually
    // drawn.
    EXPECT_EQ(first->hints->text(), LoadingMenuManager::hintText(first->randomNumber));
    EXPECT_EQ(first->hints->gameObject()->name(), "Hints");
    ASSERT_TRUE(first->fightTexture.valid());
    EXPECT_TRUE(first->fightTexture->activeSelf());

    LoadingMenuManager* second = putUp();
    EXPECT_FALSE(second->fightTexture->activeSelf()) << "only the first overlay of a run shows the picture";

    killAndRelaunch();
    EXPECT_TRUE(putUp()->fightTexture->activeSelf()) << "a new run shows it again";
}

// If the draws are even and independent, thirty of them miss some tip about 16 times in a million:
// 3 × (2/3)^30.
TEST_F(LoadingOverlay, EveryTipComesUp) {
    const std::string tips[] = {"Match tips: Hit Enemy when his face is uncovered with gloves.",
                                "Match tips: Win Maximum matches to improve your progress.",
                                "Match tips: Upper cut punch will give you more points."};
    bool seen[3] = {};
    for (int i = 0; i < 30; ++i) {
        LoadingMenuManager* overlay = putUp();
        for (int t = 0; t < 3; ++t) {
            if (overlay->hints->text() == tips[t]) {
                seen[t] = true;
                // Tip numbers start at 1 and the array at 0, so tips[0] must come with
                // randomNumber 1.
                EXPECT_EQ(overlay->randomNumber, t + 1);
            }
        }
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

} // namespace
