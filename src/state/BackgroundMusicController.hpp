#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"
#include "platform/services/AudioClip.hpp"

namespace platform {
class AudioSource;
}

// The one music player of the run: the menu music on its object's audio source (looping
// track and starting volume are the scene's) and the click of every button. The first copy
// becomes the shared player and lives across scene loads; a later copy removes itself. The
// stored "soundEnabled" gates the music and the clicks. Its object is tagged "BGMController".
class BackgroundMusicController : public platform::Behaviour {
public:
    static platform::Ref<BackgroundMusicController> mInstance;
    static BackgroundMusicController* instance() { return mInstance.get(); }

    platform::AudioClipRef buttonClickSound; // set in the scene

    // The first copy: becomes mInstance, survives scene loads and puts up the loading overlay
    // "SubMenus/LoadingMenu". A later copy destroys its object and does nothing else.
    void Awake() override;
    // Keeps the screen on for the whole run, then starts the music.
    void Start() override;

    // Starts the music when sound is on and it is not playing already.
    void play();
    // Stops the music, whatever the sound setting.
    void stop();
    // The click, once, over the music, when sound is on.
    void playButtonClickSound();

    const platform::MethodTable& methods() const override;

    static void resetStatics();

private:
    platform::AudioSource* source();
};
