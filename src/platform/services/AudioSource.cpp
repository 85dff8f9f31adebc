/*
 * Tracks how far a source's own clip and its one-shots have played, and reports the changes to the
 * AudioRecord. Starting a sound gives it a voice number and wakes Update, which advances the
 * positions, drops what has ended, passes the rest to the open output and puts the source back to
 * rest once nothing is left. stop clears this state at once, so the next frame no longer names the
 * sound to the output.
 */
#include "platform/services/AudioSource.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/services/AudioOutput.hpp"

namespace platform {

namespace {
// How long a play of the clip lasts: with an audio output, the sound it plays.
float lengthOf(const AudioClip& clip) {
    AudioOutput* output = AudioOutput::current();
    return output ? output->length(clip) : clip.length;
}
} // namespace

// The counter is shared by all sources, so two plays of the same clip stay distinct to the output.
// It starts at 1, which leaves 0 for a source that has not played.
std::uint64_t AudioSource::nextVoice() {
    static std::uint64_t last = 0;
    return ++last;
}

void AudioSource::setVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

std::string AudioSource::objectName() const { return gameObject() ? gameObject()->name() : std::string(); }

void AudioSource::record(AudioRecord::Kind kind, const AudioClipRef& played, float volume) const {
    const Engine* engine = Engine::currentOrNull();
    AudioRecord::add({kind, objectName(), played ? played->name : std::string(), volume, pitch, loop, mute,
                      engine ? engine->frameCount() : 0});
}

void AudioSource::play() {
    if (!clip) {
        Log::warning("AudioSource on " + objectName() + ": play without a clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        return; // an inactive source plays nothing, as on the device
    }
    playing_ = true;
    paused_ = false;
    position_ = 0.0f;
    voice_ = nextVoice();
    restUpdate(false);
    record(AudioRecord::Kind::Play, clip, volume_);
}

void AudioSource::playOneShot(const AudioClipRef& shot, float volumeScale) {
    if (!shot) {
        Log::warning("AudioSource on " + objectName() + ": one-shot without a clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        return;
    }
    oneShots_.push_back({shot, volumeScale, nextVoice(), 0.0f});
    restUpdate(false);
    record(AudioRecord::Kind::OneShot, shot, volume_ * volumeScale);
}

void AudioSource::stop() {
    // One Stop entry covers everything that was sounding: it names the own clip if that was
    // playing or paused, else the oldest one-shot left. A silent source records nothing.
    if (playing_) {
        record(AudioRecord::Kind::Stop, clip, volume_);
    } else if (!oneShots_.empty()) {
        record(AudioRecord::Kind::Stop, oneShots_.front().clip, volume_);
    }
    playing_ = false;
    paused_ = false;
    position_ = 0.0f;
    oneShots_.clear();
    restUpdate(true);
}

void AudioSource::pause() {
    if (playing_ && !paused_) {
        paused_ = true;
        record(AudioRecord::Kind::Pause, clip, volume_);
    }
}

void AudioSource::unPause() {
    if (playing_ && paused_ && isActiveAndEnabled()) {
        paused_ = false;
        record(AudioRecord::Kind::Resume, clip, volume_);
    }
}

void AudioSource::Update() {
    if (!playing_ && oneShots_.empty()) return; // nothing to advance (a resting source is not called)
    // The absolute value moves the position forward for a negative pitch too, so the clip still
    // ends; at pitch -2 a frame of 0.02 s advances 0.04 s.
    const float advance = Time::unscaledDeltaTime() * std::fabs(pitch);
    if (playing_ && !paused_) {
        if (!clip) {
            playing_ = false; // the clip was taken away while playing
        } else {
            const float length = lengthOf(*clip);
            position_ += advance;
            // fmod keeps the overshoot: at length 2.0 a position of 2.1 becomes 0.1. The length
            // test avoids fmod by zero, which gives NaN.
            if (loop && length > 0.0f) {
                position_ = std::fmod(position_, length);
            } else if (!loop && position_ >= length) {
                playing_ = false;
                position_ = 0.0f;
                record(AudioRecord::Kind::End, clip, volume_);
            }
        }
    }
    // paused_ is not consulted here, so one-shots run on while the own clip is paused.
    for (auto it = oneShots_.begin(); it != oneShots_.end();) {
        it->position += advance;
        if (it->position >= lengthOf(*it->clip)) {
            record(AudioRecord::Kind::End, it->clip, volume_);
            it = oneShots_.erase(it);
        } else {
            ++it;
        }
    }
    // Comes after the advance, so that what ended in this frame is already left out.
    if (AudioOutput* output = AudioOutput::current()) sound(*output);
    if (!playing_ && oneShots_.empty()) restUpdate(true); // nothing left to advance
}

// What the source plays in this frame, to the output; a muted source plays on unheard.
void AudioSource::sound(AudioOutput& output) const {
    const float gain = mute ? 0.0f : volume_;
    if (playing_ && clip) output.play(voice_, *clip, gain, pitch, loop, paused_);
    for (const OneShot& shot : oneShots_) output.play(shot.voice, *shot.clip, gain * shot.scale, pitch, false, false);
}

void AudioSource::OnDisable() { stop(); }

} // namespace platform
