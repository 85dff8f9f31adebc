#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/services/AudioClip.hpp"
#include "platform/services/AudioRecord.hpp"

namespace platform {

class AudioOutput;

// Plays clips on its object. Every start and stop goes to the AudioRecord; where an audio
// output is open (AudioOutput::current: a window run, or sound asked for) what the source plays
// is heard, at its volume (a one-shot's times its scale), pitch, loop and mute, and no longer
// heard once stopped, paused or ended; headless nothing is heard. Playback runs on unscaled
// time, as the engine's sound does (the pause screen's time scale of 0 does not freeze it: the
// game swaps the crowd for the music there itself) at the pitch's rate; a clip that does not
// loop ends after its length (with an output, the length of the sound it plays). isPlaying is
// about the source's own clip; one-shots play over it and end by themselves or with stop().
// Disabling the source or deactivating its object stops it.
class AudioSource : public Behaviour {
public:
    // Template values.
    AudioClipRef clip;
    bool loop = false;
    bool mute = false;
    float pitch = 1.0f;

    // A source rests (no Update) while it plays nothing.
    AudioSource() { restUpdate(true); }

    float volume() const { return volume_; }
    void setVolume(float volume); // clamped to 0..1

    // Starts the own clip from its beginning (restarts it when it is already playing).
    void play();
    // Plays clip once over whatever plays, at volume × scale; the own clip is not changed.
    void playOneShot(const AudioClipRef& clip, float volumeScale = 1.0f);
    void stop();
    void pause();
    void unPause();

    bool isPlaying() const { return playing_ && !paused_; }
    // Seconds into the own clip.
    float time() const { return position_; }

    void Update() override;
    void OnDisable() override;

private:
    struct OneShot {
        AudioClipRef clip;
        float scale = 1.0f;
        std::uint64_t voice = 0;
        float position = 0.0f;
    };
    void record(AudioRecord::Kind kind, const AudioClipRef& played, float volume) const;
    std::string objectName() const;
    static std::uint64_t nextVoice();
    void sound(AudioOutput& output) const;

    float volume_ = 1.0f;
    bool playing_ = false;
    bool paused_ = false;
    float position_ = 0.0f;
    std::uint64_t voice_ = 0; // the present play of the own clip, as the audio output knows it
    std::vector<OneShot> oneShots_;
};

} // namespace platform
