#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"
#include "platform/services/AudioClip.hpp"

namespace platform {
class AudioSource;
}

// The match's sound effects, on the object tagged "SoundEffectManager". When the match scene
// starts it silences the menu music and starts the crowd loop; the other components ask it,
// through mInstance or by messages sent to its object by method name, for the bell, the pin,
// hits, weapon hits, death cries and the crowd's cheering. Everything it starts waits for the
// stored "soundEnabled" to be 1; stopping the crowd loop does not. The one-shot clips play on
// the audio source of its own object; the crowd loop, the cheering and the heartbeat are
// sources of their own with their own clips.
class SoundEffectManager : public platform::Behaviour {
public:
    // Set in the scene.
    platform::Ref<platform::AudioSource> crowdSoundBG;
    platform::Ref<platform::AudioSource> crowdCheeringVictory;
    platform::Ref<platform::AudioSource> heartBeatSound;
    platform::AudioClipRef bellSoundClip;
    platform::AudioClipRef attackSound;
    platform::AudioClipRef weaponAttackSound;
    platform::AudioClipRef pinSound;
    std::vector<platform::AudioClipRef> deathSoundClip;

    // The manager of the running match scene; empty once its scene is gone.
    static platform::Ref<SoundEffectManager> mInstance;
    static SoundEffectManager* instance() { return mInstance.get(); }

    // The first live manager becomes mInstance; a later one logs "DESTROY" and removes itself.
    void Awake() override;
    // Stops the menu music and starts the crowd loop.
    void Start() override;

    void playCrowdSoundBG();
    // Stops the crowd loop, whatever the sound setting.
    void stopCrowdSoundBG();
    void playBellSoundClip();
    void playPinSoundClip();
    void attackSoundClip();
    void WeaponAttackSoundClip();
    // Logs "Crowd Cheering" and starts the cheering.
    void playCrowdCheeringSound();
    // The cheering without the log line.
    void playCrowdCheeringVictory();
    void playHeartBeatSound();
    // Stops the heartbeat only while sound is on: with sound off a running heartbeat goes on.
    void stopHeartBeatSound();
    // One death cry drawn from all but the last clip of deathSoundClip (a single clip plays).
    void playPlayerDeathSound();

    const platform::MethodTable& methods() const override;

    static void resetStatics();

private:
    void playOnce(const platform::AudioClipRef& clip, const char* field);
    void start(const platform::Ref<platform::AudioSource>& source, const char* field);
    void stop(const platform::Ref<platform::AudioSource>& source, const char* field);

    bool duplicate_ = false;
};
