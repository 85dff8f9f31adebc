#include "platform/services/AudioOutput.hpp"

#include <algorithm>
#include <system_error>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/services/StandInSound.hpp"

namespace platform {

AudioOutput::AudioOutput(int rate, FileReader reader) : mixer_(rate), reader_(std::move(reader)) {
    frame_.reserve(AudioMixer::kMaxVoices);
    current_ = this;
}

AudioOutput::~AudioOutput() {
    closing_ = true;
    // The worker uses sounds_ and mixer_, so it must finish before they go; closing_ makes it stop
    // at the next clip.
    if (preparing_.joinable()) preparing_.join();
    if (current_ == this) current_ = nullptr;
}

std::filesystem::path AudioOutput::fileOf(const AudioClip& clip) {
    return Resources::assetsFolder() / "Sounds" / (clip.name + ".wav");
}

// Reading or making happens outside the lock, so neither thread waits for the other's work. Both
// may make the same clip; emplace then keeps the first. The reference stays good as the map grows,
// since the map holds pointers.
const AudioSamples& AudioOutput::sound(const AudioClip& clip) {
    {
        const std::lock_guard<std::mutex> lock(soundsLock_);
        auto found = sounds_.find(clip.name);
        if (found != sounds_.end()) return *found->second;
    }
    std::shared_ptr<const AudioSamples> made;
    const std::filesystem::path file = fileOf(clip);
    std::error_code ec;
    if (reader_ && !clip.name.empty() && std::filesystem::is_regular_file(file, ec)) {
        std::string why;
        made = reader_(file, mixer_.rate(), why);
        if (made && made->frames == 0) {
            made.reset();
            why = "it holds no sound";
        }
        if (!made) Log::warning("The sound file " + file.string() + " cannot be played (" + why + "): the clip " +
                                clip.name + " sounds as its stand-in");
    }
    if (!made) made = std::make_shared<const AudioSamples>(StandInSound::make(clip, mixer_.rate()));
    const std::lock_guard<std::mutex> lock(soundsLock_);
    return *sounds_.emplace(clip.name, std::move(made)).first->second; // the first made stays
}

void AudioOutput::prepare(std::vector<AudioClipRef> clips) {
    // Only the first call counts: assigning over a joinable std::thread would end the program.
    if (preparing_.joinable()) return;
    // Clips with a file are read at their first play, on the main thread (a file that cannot
    // be read is said in the log there).
    std::error_code ec;
    std::erase_if(clips, [&](const AudioClipRef& clip) {
        return !clip || (reader_ && std::filesystem::is_regular_file(fileOf(*clip), ec));
    });
    preparing_ = std::thread([this, clips = std::move(clips)] {
        for (const AudioClipRef& clip : clips) {
            if (closing_) return;
            {
                const std::lock_guard<std::mutex> lock(soundsLock_);
                if (sounds_.count(clip->name)) continue;
            }
            auto made = std::make_shared<const AudioSamples>(StandInSound::make(*clip, mixer_.rate()));
            const std::lock_guard<std::mutex> lock(soundsLock_);
            sounds_.emplace(clip->name, std::move(made));
        }
    });
}

void AudioOutput::play(std::uint64_t voice, const AudioClip& clip, float gain, float pitch, bool loop, bool paused) {
    // A frame whose list was never published (no one called publish) starts the list afresh.
    const Engine* engine = Engine::currentOrNull();
    const int frame = engine ? engine->frameCount() : 0;
    if (frame != frameNumber_) {
        frame_.clear();
        frameNumber_ = frame;
    }
    // Voices past the mixer's limit are dropped before their sound is read or made.
    if (frame_.size() >= AudioMixer::kMaxVoices) return;
    frame_.push_back({voice, &sound(clip), gain, pitch, loop, paused});
}

void AudioOutput::setVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioOutput::publish() {
    if (volume_ != 1.0f) {
        // The volume is applied here, so a change reaches the whole frame's list: gain 0.8 at
        // volume 0.5 gives 0.4.
        for (AudioMixer::Voice& voice : frame_) voice.gain *= volume_;
    }
    mixer_.submit(frame_);
    // submit swaps the vectors, so frame_ now holds an older list that must not play again.
    frame_.clear();
    frameNumber_ = -1;
}

} // namespace platform
