#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace platform {

// A sound ready to mix: mono samples at a rate, lasting `frames` frames. When there are fewer
// samples than frames they repeat over the length (a stand-in made of a repeating pattern).
struct AudioSamples {
    int rate = 48000;
    std::vector<float> data;
    std::size_t frames = 0;

    float seconds() const { return rate > 0 ? static_cast<float>(static_cast<double>(frames) / rate) : 0.0f; }
};

// Mixes what the audio sources play into the device's buffer, on the device's audio thread.
// Once a frame the main thread hands over the list of what plays (submit); the audio thread
// takes the latest list the next time it mixes, never waiting for the main thread: the
// hand-over is a try-lock, and a list handed over while the mixer holds the lock is taken at the
// next buffer. No game code and no allocation run on the audio thread.
//
// Each voice plays from its beginning at its own pace (its pitch, and its samples' rate against
// the mixer's), loops or ends with its samples, and is silent and held while paused. A voice
// that is no longer listed fades out over a few milliseconds, a change of gain glides over the
// same time, and a sound that does not loop fades over its last milliseconds, so neither a stop,
// a volume slider nor a sound's end clicks.
class AudioMixer {
public:
    struct Voice {
        std::uint64_t id = 0; // one play of a sound, the same from frame to frame
        // Must stay alive while the mixer may play it (the output keeps every sound it made).
        const AudioSamples* samples = nullptr;
        float gain = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool paused = false;
    };
    // Voices heard at once; the rest of a longer list is not heard.
    static constexpr std::size_t kMaxVoices = 48;

    explicit AudioMixer(int rate);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    int rate() const { return rate_; }

    // Main thread: what plays from now on. The vector comes back holding an older list (clear
    // it and fill it again for the next frame: the lists are swapped, never copied).
    void submit(std::vector<Voice>& voices);

    // Audio thread: writes `frames` frames of `channels` interleaved samples to out (every
    // channel the same), each clamped to -1..1.
    void mix(float* out, int frames, int channels);

private:
    struct Playing {
        Voice voice;
        double position = 0.0; // in the samples' frames
        float gainNow = 0.0f;
        bool listed = true;    // false: stopped, fading out
        bool ended = false;    // a sound that does not loop reached its end
    };
    using Playings = std::array<Playing, 2 * kMaxVoices>;

    void takeList();
    static float sampleAt(const AudioSamples& s, double position, bool loop);

    int rate_;
    float glide_; // the largest change of gain from one frame to the next

    std::mutex handOver_;
    std::vector<Voice> pending_; // under handOver_
    bool fresh_ = false;         // under handOver_

    // The audio thread's own.
    std::vector<Voice> current_;
    Playings playing_{};
    Playings next_{};
    std::size_t playingCount_ = 0;
};

} // namespace platform
