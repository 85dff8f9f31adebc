#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/services/AudioClip.hpp"
#include "platform/services/AudioRecord.hpp"

namespace platform {

// Plays clips on its object, headless: nothing is heard, every start and stop goes to the
// AudioRecord. Playback runs on unscaled time (the pause screen does not freeze it) at the
// pitch's rate; a clip that does not loop ends after its length. isPlaying is about the
// source's own clip; one-shots play over it and end by themselves or with stop(). Disabling
// the source or deactivating its object stops it.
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
        float position = 0.0f;
    };
    void record(AudioRecord::Kind kind, const AudioClipRef& played, float volume) const;
    std::string objectName() const;

    float volume_ = 1.0f;
    bool playing_ = false;
    bool paused_ = false;
    float position_ = 0.0f;
    std::vector<OneShot> oneShots_;
};

} // namespace platform
