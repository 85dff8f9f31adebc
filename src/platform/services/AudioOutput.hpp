#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/services/AudioClip.hpp"
#include "platform/services/AudioMixer.hpp"

namespace platform {

// Where the audio sources' sounds go while the game runs with sound (a window, or sound asked
// for): the main thread's side of the sound. At most one is open; headless there is none and
// the sources only keep their state. Each frame every source that plays something tells the
// output (play, from its Update); after the frame the output hands that list to its mixer
// (publish), which the device's audio thread plays.
//
// A clip sounds as the file "Sounds/<clip name>.wav" under the assets folder when there is one
// (read by the output's file reader), otherwise as its stand-in (StandInSound); each sound is
// made the first time it is needed, or ahead of it (prepare), and kept while the output is
// open. With a file the clip lasts as long as the file.
class AudioOutput {
public:
    // Reads a sound file as mono samples at the rate; null, with the reason in why, when it
    // cannot.
    using FileReader =
        std::function<std::shared_ptr<const AudioSamples>(const std::filesystem::path& file, int rate, std::string& why)>;

    // Opens the output (it becomes current()) mixing at `rate` frames a second; without a
    // reader every clip sounds as its stand-in.
    explicit AudioOutput(int rate, FileReader reader = {});
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // The open output, or null (headless).
    static AudioOutput* current() { return current_; }

    AudioMixer& mixer() { return mixer_; }

    // The sound of the clip here.
    const AudioSamples& sound(const AudioClip& clip);
    // Makes the stand-ins of these clips on a thread of its own, so that the first play of a
    // long one does not hold up its frame (a clip played before its turn is made at once).
    void prepare(std::vector<AudioClipRef> clips);
    // Seconds a play of the clip lasts here.
    float length(const AudioClip& clip) { return sound(clip).seconds(); }
    // The file a clip's sound is read from, when it is there.
    static std::filesystem::path fileOf(const AudioClip& clip);

    // A sound that plays in this frame: `voice` names one play of one clip from frame to frame.
    void play(std::uint64_t voice, const AudioClip& clip, float gain, float pitch, bool loop, bool paused);
    // The end of a frame: what played in it is what the mixer plays from now on (what no
    // longer plays fades out).
    void publish();

    // The volume of everything heard, as a listener's (0..1, 1 at first): 0 silences the mix
    // while the sources play on, so what loops goes on at its place when it comes back.
    void setVolume(float volume);
    float volume() const { return volume_; }

private:
    static inline AudioOutput* current_ = nullptr;

    AudioMixer mixer_;
    FileReader reader_;
    std::mutex soundsLock_; // the main thread and the preparing thread
    std::unordered_map<std::string, std::shared_ptr<const AudioSamples>> sounds_; // by clip name
    std::atomic<bool> closing_{false};
    std::thread preparing_;
    std::vector<AudioMixer::Voice> frame_;
    int frameNumber_ = -1; // the engine frame whose sounds frame_ holds
    float volume_ = 1.0f;
};

} // namespace platform
