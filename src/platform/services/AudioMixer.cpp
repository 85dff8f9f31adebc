#include "platform/services/AudioMixer.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr float kGlideSeconds = 0.005f;
} // namespace

AudioMixer::AudioMixer(int rate) : rate_(rate > 0 ? rate : 48000), glide_(1.0f / (kGlideSeconds * static_cast<float>(rate_))) {
    // Both lists swap between the threads; each is big enough for every voice heard, so
    // neither side ever grows one on the audio thread.
    pending_.reserve(kMaxVoices);
    current_.reserve(kMaxVoices);
}

void AudioMixer::submit(std::vector<Voice>& voices) {
    if (voices.size() > kMaxVoices) voices.resize(kMaxVoices);
    const std::lock_guard<std::mutex> lock(handOver_);
    pending_.swap(voices);
    fresh_ = true;
}

// The latest list, when the main thread is not handing one over right now: the voices it
// names go on where they are (new ones from their beginning), the others fade out.
void AudioMixer::takeList() {
    {
        const std::unique_lock<std::mutex> lock(handOver_, std::try_to_lock);
        if (!lock.owns_lock() || !fresh_) return;
        current_.swap(pending_);
        fresh_ = false;
    }
    std::array<bool, 2 * kMaxVoices> kept{};
    std::size_t count = 0;
    for (const Voice& voice : current_) {
        if (!voice.samples || count >= kMaxVoices) continue;
        Playing& p = next_[count++];
        p = Playing{voice, 0.0, voice.gain, true, voice.samples->data.empty()};
        for (std::size_t i = 0; i < playingCount_; ++i) {
            const Playing& was = playing_[i];
            if (!kept[i] && was.listed && was.voice.id == voice.id) {
                kept[i] = true;
                p.position = was.position;
                p.gainNow = was.gainNow;
                p.ended = was.ended;
                break;
            }
        }
    }
    for (std::size_t i = 0; i < playingCount_ && count < next_.size(); ++i) {
        const Playing& was = playing_[i];
        if (kept[i] || was.ended || was.gainNow <= 0.0f || was.voice.paused) continue;
        Playing& p = next_[count++];
        p = was;
        p.listed = false;
    }
    std::swap(playing_, next_);
    playingCount_ = count;
}

float AudioMixer::sampleAt(const AudioSamples& s, double position, bool loop) {
    const std::size_t size = s.data.size();
    const auto whole = static_cast<std::size_t>(position);
    const auto frac = static_cast<float>(position - static_cast<double>(whole));
    const float a = s.data[whole % size];
    // The next sample: past the sound's end it is the beginning again only for a loop.
    const float b = whole + 1 < s.frames || loop ? s.data[(whole + 1) % size] : a;
    return a + (b - a) * frac;
}

void AudioMixer::mix(float* out, int frames, int channels) {
    if (frames <= 0 || channels <= 0) return;
    takeList();
    const auto n = static_cast<std::size_t>(frames);
    const auto ch = static_cast<std::size_t>(channels);
    std::fill(out, out + n * ch, 0.0f);
    for (std::size_t v = 0; v < playingCount_; ++v) {
        Playing& p = playing_[v];
        if (p.ended || (p.voice.paused && p.listed)) continue;
        const AudioSamples& s = *p.voice.samples;
        const double step = std::fabs(p.voice.pitch) * static_cast<double>(s.rate) / static_cast<double>(rate_);
        if (step <= 0.0 || s.frames == 0) continue;
        const float target = p.listed ? p.voice.gain : 0.0f;
        const auto length = static_cast<double>(s.frames);
        const double tail = step * kGlideSeconds * static_cast<double>(rate_); // in the samples' frames
        for (std::size_t i = 0; i < n; ++i) {
            if (p.gainNow < target) {
                p.gainNow = std::min(target, p.gainNow + glide_);
            } else if (p.gainNow > target) {
                p.gainNow = std::max(target, p.gainNow - glide_);
                if (!p.listed && p.gainNow <= 0.0f) break;
            }
            float value = sampleAt(s, p.position, p.voice.loop) * p.gainNow;
            // A sound that does not loop closes with the same short fade (a cut-off pattern, a
            // file that ends loud).
            if (!p.voice.loop && length - p.position < tail) value *= static_cast<float>((length - p.position) / tail);
            out[i * ch] += value;
            p.position += step;
            if (p.position >= length) {
                if (!p.voice.loop) {
                    p.ended = true;
                    break;
                }
                p.position = std::fmod(p.position, length);
            }
        }
    }
    // Faded-out voices leave; an ended voice stays silent while the main thread still lists it.
    std::size_t kept = 0;
    for (std::size_t v = 0; v < playingCount_; ++v) {
        const Playing& p = playing_[v];
        if (!p.listed && (p.ended || p.gainNow <= 0.0f)) continue;
        if (kept != v) playing_[kept] = p;
        ++kept;
    }
    playingCount_ = kept;
    for (std::size_t i = 0; i < n; ++i) {
        const float value = std::clamp(out[i * ch], -1.0f, 1.0f);
        for (std::size_t c = 0; c < ch; ++c) out[i * ch + c] = value;
    }
}

} // namespace platform
