#include "platform/services/StandInSound.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace platform {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;

// The clip's own random numbers: seeded by its name.
class Noise {
public:
    explicit Noise(std::string_view name) {
        std::uint64_t h = 1469598103934665603ull;
        for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        state_ = h ? h : 1;
    }
    std::uint64_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    float uniform() { return static_cast<float>(next() >> 40) / static_cast<float>(1 << 24); } // 0..1
    float signedValue() { return uniform() * 2.0f - 1.0f; }                                     // -1..1

private:
    std::uint64_t state_;
};

// A band-pass filter (constant peak gain) of the usual two-pole form.
class BandPass {
public:
    BandPass(float centre, float q, float rate) { tune(centre, q, rate); }
    void tune(float centre, float q, float rate) {
        const float w = kTwoPi * std::min(centre, rate * 0.45f) / rate;
        const float alpha = std::sin(w) / (2.0f * q);
        const float a0 = 1.0f + alpha;
        b0_ = alpha / a0;
        a1_ = -2.0f * std::cos(w) / a0;
        a2_ = (1.0f - alpha) / a0;
    }
    float operator()(float x) {
        const float y = b0_ * x - b0_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    float b0_ = 0, a1_ = 0, a2_ = 0, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A one-pole low-pass filter.
class LowPass {
public:
    LowPass(float cutoff, float rate) : k_(1.0f - std::exp(-kTwoPi * cutoff / rate)) {}
    float operator()(float x) { return y_ += k_ * (x - y_); }

private:
    float k_;
    float y_ = 0.0f;
};

// A sawtooth without the harshest of its aliasing (phase 0..1, dt the phase step).
float saw(float phase, float dt) {
    float v = 2.0f * phase - 1.0f;
    if (phase < dt) {
        const float t = phase / dt;
        v -= t + t - t * t - 1.0f;
    } else if (phase > 1.0f - dt) {
        const float t = (phase - 1.0f) / dt;
        v -= t * t + t + t + 1.0f;
    }
    return v;
}

// A guitar amplifier's overdrive: tanh's shape, cheaply.
float overdrive(float x) {
    if (x > 3.0f) return 1.0f;
    if (x < -3.0f) return -1.0f;
    const float x2 = x * x;
    return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

float midi(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// The sound being made: samples at `rate`. What sounds past the end is dropped, or, in a
// pattern that repeats (`wrap`), rings on at its beginning.
struct Canvas {
    float rate;
    std::vector<float> data;
    bool wrap = false;

    std::size_t size() const { return data.size(); }
    float seconds() const { return static_cast<float>(data.size()) / rate; }
    void add(std::size_t i, float v) {
        if (wrap) {
            data[i % data.size()] += v;
        } else if (i < data.size()) {
            data[i] += v;
        }
    }
    // A decaying partial: frequency f, starting at `start` s, amplitude a, decay d per second,
    // sounding until it is 60 dB down or `longest` seconds.
    void partial(float start, float f, float a, float d, float longest = 4.0f) {
        const auto first = static_cast<std::size_t>(start * rate);
        const float span = std::min(longest, 6.9f / d);
        const auto count = static_cast<std::size_t>(span * rate);
        // A phasor turned and shrunk by one sample's worth each step (no sine or exponential
        // per sample).
        const double w = 2.0 * 3.14159265358979 * f / rate;
        const double shrink = std::exp(-static_cast<double>(d) / rate);
        const double turnRe = shrink * std::cos(w), turnIm = shrink * std::sin(w);
        double re = a, im = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            add(first + i, static_cast<float>(im));
            const double nextRe = re * turnRe - im * turnIm;
            im = re * turnIm + im * turnRe;
            re = nextRe;
        }
    }
    // A drum's thump: a sine falling from f0 to f1.
    void thump(float start, float f0, float f1, float a, float d) {
        const auto first = static_cast<std::size_t>(start * rate);
        const auto count = static_cast<std::size_t>(std::min(1.0f, 6.9f / d) * rate);
        float phase = 0.0f;
        for (std::size_t i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / rate;
            const float f = f1 + (f0 - f1) * std::exp(-t * 30.0f);
            phase += f / rate;
            add(first + i, a * std::exp(-d * t) * std::sin(kTwoPi * phase));
        }
    }
    // A burst of filtered noise.
    void burst(Noise& noise, float start, float centre, float q, float a, float d, float longest = 1.0f) {
        BandPass band(centre, q, rate);
        const auto first = static_cast<std::size_t>(start * rate);
        const auto count = static_cast<std::size_t>(std::min(longest, 6.9f / d) * rate);
        const float shrink = std::exp(-d / rate);
        float env = a;
        for (std::size_t i = 0; i < count; ++i) {
            add(first + i, env * band(noise.signedValue()));
            env *= shrink;
        }
    }
    // Short fades at both ends, so a sound that is cut starts and stops without a click.
    void fadeEnds(float seconds) {
        const auto n = std::min(data.size() / 2, static_cast<std::size_t>(seconds * rate));
        for (std::size_t i = 0; i < n; ++i) {
            const float g = static_cast<float>(i) / static_cast<float>(n);
            data[i] *= g;
            data[data.size() - 1 - i] *= g;
        }
    }
    // The loudest sample brought to `peak`.
    void normalise(float peak) {
        float top = 0.0f;
        for (const float v : data) top = std::max(top, std::fabs(v));
        if (top > 0.0f) {
            for (float& v : data) v *= peak / top;
        }
    }
};

void tone(Canvas& c) {
    for (std::size_t i = 0; i < c.size(); ++i) c.data[i] = 0.3f * std::sin(kTwoPi * 440.0f * static_cast<float>(i) / c.rate);
}

// A boxing bell: three quick strikes, each a set of bell partials ringing away.
void bell(Canvas& c, Noise& noise) {
    constexpr std::array<float, 5> ratio = {1.0f, 2.32f, 4.25f, 6.63f, 9.38f};
    constexpr std::array<float, 5> amp = {1.0f, 0.55f, 0.35f, 0.2f, 0.1f};
    constexpr std::array<float, 5> decay = {2.2f, 3.5f, 5.5f, 8.0f, 12.0f};
    for (const float strike : {0.0f, 0.3f, 0.6f}) {
        for (std::size_t k = 0; k < ratio.size(); ++k) c.partial(strike, 780.0f * ratio[k], 0.25f * amp[k], decay[k], c.seconds());
        c.burst(noise, strike, 3500.0f, 1.0f, 0.3f, 300.0f);
    }
}

void hit(Canvas& c, Noise& noise) {
    c.thump(0.0f, 140.0f, 45.0f, 0.8f, 16.0f);
    c.burst(noise, 0.0f, 900.0f, 0.7f, 0.9f, 45.0f);
    c.burst(noise, 0.0f, 3500.0f, 1.2f, 0.4f, 120.0f);
}

void weaponHit(Canvas& c, Noise& noise) {
    constexpr std::array<float, 6> partials = {310.0f, 523.0f, 857.0f, 1290.0f, 1780.0f, 2650.0f};
    for (std::size_t k = 0; k < partials.size(); ++k) {
        c.partial(0.0f, partials[k] * (1.0f + 0.02f * noise.signedValue()), 0.18f / (1.0f + 0.3f * static_cast<float>(k)),
                  6.0f + 2.5f * static_cast<float>(k));
    }
    c.burst(noise, 0.0f, 2500.0f, 0.8f, 0.8f, 25.0f);
    c.thump(0.0f, 120.0f, 60.0f, 0.6f, 14.0f);
}

void matSlap(Canvas& c, Noise& noise) {
    c.burst(noise, 0.0f, 1100.0f, 0.6f, 1.0f, 32.0f);
    c.thump(0.0f, 110.0f, 65.0f, 0.7f, 10.0f);
    c.burst(noise, 0.012f, 400.0f, 2.0f, 0.5f, 14.0f); // the boards under the canvas
}

// A groan: a falling voiced sound shaped by the formants of an open vowel.
void cry(Canvas& c, Noise& noise) {
    const float f0 = 170.0f + 70.0f * noise.uniform();
    const float length = c.seconds();
    BandPass f1(720.0f, 6.0f, c.rate), f2(1150.0f, 7.0f, c.rate), f3(2500.0f, 9.0f, c.rate);
    LowPass breathTone(1800.0f, c.rate);
    float phase = 0.0f;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const float t = static_cast<float>(i) / c.rate;
        const float u = t / length;
        const float f = f0 * (1.0f - 0.4f * u * u) * (1.0f + 0.025f * std::sin(kTwoPi * 5.5f * t));
        const float dt = f / c.rate;
        phase += dt;
        phase -= std::floor(phase);
        const float source = saw(phase, dt) + 0.15f * breathTone(noise.signedValue());
        const float env = std::min(1.0f, t / 0.06f) * std::pow(1.0f - u, 1.5f);
        c.data[i] = env * (1.3f * f1(source) + 0.9f * f2(source) + 0.35f * f3(source));
    }
}

// The audience murmuring: a bed of noise in the voices' bands, swelling slowly, with a dozen
// voices talking over it (voiced syllables through changing vowel bands).
void crowd(Canvas& c, Noise& noise) {
    const float period = c.seconds();
    BandPass low(450.0f, 1.0f, c.rate), mid(1000.0f, 1.2f, c.rate), high(2200.0f, 1.6f, c.rate);
    LowPass brown(300.0f, c.rate);
    std::array<float, 3> phases{};
    for (float& p : phases) p = noise.uniform() * kTwoPi;
    const std::array<float, 3> cycles = {1.0f, 3.0f, 7.0f};
    for (std::size_t i = 0; i < c.size(); ++i) {
        const float t = static_cast<float>(i) / c.rate;
        float swell = 1.0f;
        for (std::size_t k = 0; k < cycles.size(); ++k) swell += 0.18f * std::sin(kTwoPi * cycles[k] * t / period + phases[k]);
        const float n = noise.signedValue();
        c.data[i] = swell * (1.2f * low(n) + 0.8f * mid(n) + 0.3f * high(n) + 0.6f * brown(n));
    }
    constexpr std::array<float, 5> vowels = {500.0f, 700.0f, 1100.0f, 1600.0f, 2200.0f};
    for (int voice = 0; voice < 12; ++voice) {
        const float f0 = 100.0f + 180.0f * noise.uniform();
        const float level = 0.25f + 0.35f * noise.uniform();
        float phase = noise.uniform();
        BandPass vowel(vowels[noise.next() % vowels.size()], 4.0f, c.rate);
        std::size_t i = static_cast<std::size_t>(noise.uniform() * 0.5f * c.rate);
        while (i < c.size()) {
            // One syllable, then now and then a pause for breath.
            const auto syllable = static_cast<std::size_t>((0.12f + 0.2f * noise.uniform()) * c.rate);
            vowel.tune(vowels[noise.next() % vowels.size()], 4.0f, c.rate);
            const float pitch = f0 * (0.9f + 0.2f * noise.uniform());
            for (std::size_t k = 0; k < syllable && i + k < c.size(); ++k) {
                const float dt = pitch / c.rate;
                phase += dt;
                phase -= std::floor(phase);
                const float u = static_cast<float>(k) / static_cast<float>(syllable);
                const float shape = 4.0f * u * (1.0f - u); // rises and falls as a sine's arch
                c.data[i + k] += level * shape * shape * vowel(saw(phase, dt));
            }
            i += syllable + (noise.uniform() < 0.2f ? static_cast<std::size_t>(0.4f * noise.uniform() * c.rate) : 0);
        }
    }
}

// Applause and cheering: many claps over a roar of voices, rising and dying away.
void cheer(Canvas& c, Noise& noise) {
    const float length = c.seconds();
    BandPass roarBand(1300.0f, 0.6f, c.rate), voiceBand(700.0f, 1.5f, c.rate);
    for (std::size_t i = 0; i < c.size(); ++i) {
        const float n = noise.signedValue();
        c.data[i] = 0.5f * roarBand(n) + 0.4f * voiceBand(n);
    }
    const float claps = 35.0f * length;
    for (int k = 0; k < static_cast<int>(claps); ++k) {
        c.burst(noise, noise.uniform() * length, 1000.0f + 1600.0f * noise.uniform(), 1.5f, 0.4f + 0.6f * noise.uniform(),
                180.0f, 0.05f);
    }
    for (std::size_t i = 0; i < c.size(); ++i) {
        const float t = static_cast<float>(i) / c.rate;
        const float u = t / length;
        c.data[i] *= std::min(1.0f, t / 0.4f) * (u < 0.55f ? 1.0f : std::pow((1.0f - u) / 0.45f, 2.0f));
    }
}

void heartbeat(Canvas& c) {
    for (const auto& [start, f, a] : {std::array<float, 3>{0.0f, 55.0f, 1.0f}, std::array<float, 3>{0.28f, 48.0f, 0.75f}}) {
        c.thump(start, f * 1.6f, f, a, 20.0f);
        c.partial(start, f * 2.0f, 0.3f * a, 30.0f);
    }
}

// The menus' music: four bars (A minor, F, C, G) of pad, plucked bass and drums at 120 beats
// a minute, a loop of eight seconds.
void music(Canvas& c, Noise& noise) {
    constexpr float beat = 0.5f;
    const std::array<std::array<float, 3>, 4> chords = {{{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}}};
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        const float start = static_cast<float>(bar) * 4.0f * beat;
        // The pad: each chord note as a soft, slightly detuned tone for the whole bar.
        for (const float note : chords[bar]) {
            for (const float detune : {0.997f, 1.003f}) {
                const float f = midi(note + 12.0f) * detune;
                const auto first = static_cast<std::size_t>(start * c.rate);
                const auto count = static_cast<std::size_t>(4.0f * beat * c.rate);
                const double w = 2.0 * 3.14159265358979 * f / c.rate;
                const double turnCos = std::cos(w), turnSin = std::sin(w);
                double cosine = 1.0, sine = 0.0;
                for (std::size_t i = 0; i < count; ++i) {
                    const float t = static_cast<float>(i) / c.rate;
                    const float env = std::min(1.0f, t / 0.15f) * std::min(1.0f, (4.0f * beat - t) / 0.15f);
                    const auto sn = static_cast<float>(sine);
                    const float second = 2.0f * sn * static_cast<float>(cosine); // sin 2w
                    const float third = sn * (3.0f - 4.0f * sn * sn);              // sin 3w
                    c.add(first + i, 0.035f * env * (sn + 0.3f * second + 0.12f * third));
                    const double nextCos = cosine * turnCos - sine * turnSin;
                    sine = cosine * turnSin + sine * turnCos;
                    cosine = nextCos;
                }
            }
        }
        // The bass: eighth notes on the chord's root, the last two a fifth up.
        for (int eighth = 0; eighth < 8; ++eighth) {
            const float note = chords[bar][0] - 24.0f + (eighth >= 6 ? 7.0f : 0.0f);
            const float t0 = start + static_cast<float>(eighth) * beat / 2.0f;
            c.partial(t0, midi(note), 0.22f, 7.0f, beat / 2.0f);
            c.partial(t0, midi(note) * 2.0f, 0.08f, 10.0f, beat / 2.0f);
        }
        // The drums: kick on one and three, snare on two and four, hi-hat on every eighth.
        for (int b = 0; b < 4; ++b) {
            const float t0 = start + static_cast<float>(b) * beat;
            if (b % 2 == 0) {
                c.thump(t0, 120.0f, 48.0f, 0.45f, 9.0f);
            } else {
                c.burst(noise, t0, 1800.0f, 0.7f, 0.35f, 18.0f);
                c.partial(t0, 185.0f, 0.12f, 20.0f);
            }
            c.burst(noise, t0, 8000.0f, 1.5f, 0.12f, 60.0f);
            c.burst(noise, t0 + beat / 2.0f, 8000.0f, 1.5f, 0.07f, 70.0f);
        }
        // A simple lead: the chord's notes an octave up, one to a beat.
        for (int b = 0; b < 4; ++b) {
            const float note = chords[bar][static_cast<std::size_t>(b % 3)] + 24.0f;
            c.partial(start + static_cast<float>(b) * beat, midi(note), 0.06f, 4.0f, beat);
        }
    }
}

// An entrance theme: a rock riff of overdriven power chords over a driving beat; each theme
// its own key, tempo and rhythm (from its name). Four bars, repeating.
void entranceMusic(Canvas& c, Noise& noise) {
    const float beat = c.seconds() / 16.0f; // four bars of four beats fill the pattern
    const float root = 40.0f + static_cast<float>(noise.next() % 5); // E2 to G#2
    const std::array<float, 4> steps = {0.0f, 0.0f, (noise.next() % 2) ? 3.0f : -2.0f, 5.0f};
    const auto rhythm = static_cast<unsigned>(noise.next() | 0x11u); // which eighths chug (the downbeats always)
    for (std::size_t bar = 0; bar < steps.size(); ++bar) {
        const float start = static_cast<float>(bar) * 4.0f * beat;
        for (int eighth = 0; eighth < 8; ++eighth) {
            if (!((rhythm >> eighth) & 1u) && eighth % 4 != 0) continue;
            const float t0 = start + static_cast<float>(eighth) * beat / 2.0f;
            const float held = (eighth == 7 || !((rhythm >> (eighth + 1)) & 1u)) ? beat : beat / 2.0f;
            const float note = root + steps[bar];
            const auto first = static_cast<std::size_t>(t0 * c.rate);
            const auto count = static_cast<std::size_t>(held * c.rate);
            std::array<float, 3> phase{};
            const std::array<float, 3> f = {midi(note), midi(note + 7.0f), midi(note + 12.0f)};
            LowPass cab(2600.0f, c.rate);
            const float shrink = std::exp(-5.0f / c.rate);
            float decay = 1.0f;
            for (std::size_t i = 0; i < count; ++i) {
                const float t = static_cast<float>(i) / c.rate;
                float v = 0.0f;
                for (std::size_t k = 0; k < f.size(); ++k) {
                    const float dt = f[k] / c.rate;
                    phase[k] += dt;
                    phase[k] -= std::floor(phase[k]);
                    v += saw(phase[k], dt);
                }
                const float env = decay * std::min(1.0f, (held - t) / 0.01f);
                decay *= shrink;
                c.add(first + i, 0.16f * cab(overdrive(2.5f * v)) * env);
            }
        }
        for (int b = 0; b < 4; ++b) {
            const float t0 = start + static_cast<float>(b) * beat;
            if (b % 2 == 0) {
                c.thump(t0, 140.0f, 50.0f, 0.55f, 10.0f);
                if (b == 2) c.thump(t0 + beat / 2.0f, 140.0f, 50.0f, 0.4f, 10.0f);
            } else {
                c.burst(noise, t0, 2000.0f, 0.6f, 0.5f, 14.0f);
                c.partial(t0, 200.0f, 0.15f, 18.0f);
            }
            c.burst(noise, t0, 9000.0f, 1.2f, 0.12f, 50.0f);
            c.burst(noise, t0 + beat / 2.0f, 9000.0f, 1.2f, 0.08f, 60.0f);
        }
        if (bar == 0) c.burst(noise, start, 6000.0f, 0.5f, 0.3f, 2.5f, 2.0f); // the crash opening each round of the riff
    }
}

void click(Canvas& c, Noise& noise) {
    c.partial(0.0f, 1800.0f, 0.5f, 400.0f);
    c.partial(0.0f, 900.0f, 0.3f, 250.0f);
    c.burst(noise, 0.0f, 5000.0f, 1.0f, 0.3f, 900.0f);
}

void tick(Canvas& c) { c.partial(0.0f, 3200.0f, 0.2f, 250.0f, c.seconds()); }

// Air rushing past: noise through a band that sweeps up and back down.
void whoosh(Canvas& c, Noise& noise) {
    BandPass band(400.0f, 2.0f, c.rate);
    for (std::size_t i = 0; i < c.size(); ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(c.size());
        const float sweep = std::sin(kPi * u);
        band.tune(350.0f + 2200.0f * sweep * sweep, 2.0f, c.rate);
        c.data[i] = 0.9f * sweep * sweep * band(noise.signedValue());
    }
}

// An engine revving: firing pulses at the engine's speed, rising from idle to a peak and back
// to a steady run. A car rumbles low; a motorbike runs higher and raspier.
void engine(Canvas& c, Noise& noise, bool bike) {
    const float length = c.seconds();
    const float idle = bike ? 30.0f : 26.0f;
    const float peak = bike ? 150.0f : 110.0f;
    const float cruise = bike ? 90.0f : 65.0f;
    LowPass body(bike ? 2200.0f : 700.0f, c.rate), rumble(bike ? 400.0f : 160.0f, c.rate);
    float phase = 0.0f;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const float t = static_cast<float>(i) / c.rate;
        const float rise = std::min(1.0f, t / (0.3f * length));
        const float settle = t < 0.3f * length ? 0.0f : std::min(1.0f, (t - 0.3f * length) / (0.25f * length));
        const float f = idle + (peak - idle) * std::sin(0.5f * kPi * rise) - (peak - cruise) * settle;
        const float dt = f / c.rate;
        phase += dt;
        phase -= std::floor(phase);
        const float pulse = std::exp(-phase * (bike ? 7.0f : 5.0f)) - 0.2f;
        const float rasp = noise.signedValue() * (bike ? 0.5f : 0.25f) * (phase < 0.3f ? 1.0f : 0.3f);
        const float v = body(pulse + rasp) + 0.8f * rumble(saw(phase, dt));
        const float env = std::min(1.0f, t / 0.05f) * std::min(1.0f, (length - t) / 0.3f);
        c.data[i] = (bike ? 0.7f : 0.9f) * v * env;
    }
}

// How long the pattern of a kind is, at most: a longer clip repeats it.
float patternSeconds(AudioClip::Kind kind, float length) {
    switch (kind) {
    case AudioClip::Kind::Tone:
        return std::min(length, 1.0f);
    case AudioClip::Kind::Crowd:
        return std::min(length, 6.0f);
    case AudioClip::Kind::Music:
        return std::min(length, 8.0f);
    case AudioClip::Kind::EntranceMusic:
        return std::min(length, 7.0f);
    default:
        return std::min(length, 12.0f);
    }
}

// How loud a kind is at its loudest: the crowd a background, the blows and the bell on top.
float peakOf(AudioClip::Kind kind) {
    using Kind = AudioClip::Kind;
    switch (kind) {
    case Kind::Tone: return 0.3f;
    case Kind::Bell: return 0.7f;
    case Kind::Hit: return 0.9f;
    case Kind::WeaponHit: return 0.9f;
    case Kind::MatSlap: return 0.8f;
    case Kind::Cry: return 0.6f;
    case Kind::Crowd: return 0.35f;
    case Kind::Cheer: return 0.6f;
    case Kind::Heartbeat: return 0.8f;
    case Kind::Music: return 0.75f;
    case Kind::EntranceMusic: return 0.75f;
    case Kind::Click: return 0.6f;
    case Kind::Tick: return 0.3f;
    case Kind::Whoosh: return 0.45f;
    case Kind::CarEngine: return 0.6f;
    case Kind::BikeEngine: return 0.6f;
    }
    return 0.5f;
}

// Repeating patterns need their seam hidden: the music and the themes are written with
// wrap-around (a note ringing past the end rings on at the beginning); the crowd's murmur is
// made a little longer and its end crossfaded into its beginning.
bool wrapped(AudioClip::Kind kind) { return kind == AudioClip::Kind::Music || kind == AudioClip::Kind::EntranceMusic; }
bool crossfaded(AudioClip::Kind kind) { return kind == AudioClip::Kind::Crowd; }

} // namespace

AudioSamples StandInSound::make(const AudioClip& clip, int rate) {
    AudioSamples samples;
    samples.rate = rate > 0 ? rate : 48000;
    const auto r = static_cast<float>(samples.rate);
    const float length = std::max(clip.length, 0.0f);
    samples.frames = std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(length * r)));
    const auto pattern = std::clamp<std::size_t>(static_cast<std::size_t>(std::lround(patternSeconds(clip.kind, length) * r)),
                                                 1, samples.frames);
    const std::size_t fade = crossfaded(clip.kind) && pattern < samples.frames ? pattern / 20 : 0;
    Canvas c{r, std::vector<float>(pattern + fade, 0.0f), wrapped(clip.kind)};
    Noise noise(clip.name);
    using Kind = AudioClip::Kind;
    switch (clip.kind) {
    case Kind::Tone: tone(c); break;
    case Kind::Bell: bell(c, noise); break;
    case Kind::Hit: hit(c, noise); break;
    case Kind::WeaponHit: weaponHit(c, noise); break;
    case Kind::MatSlap: matSlap(c, noise); break;
    case Kind::Cry: cry(c, noise); break;
    case Kind::Crowd: crowd(c, noise); break;
    case Kind::Cheer: cheer(c, noise); break;
    case Kind::Heartbeat: heartbeat(c); break;
    case Kind::Music: music(c, noise); break;
    case Kind::EntranceMusic: entranceMusic(c, noise); break;
    case Kind::Click: click(c, noise); break;
    case Kind::Tick: tick(c); break;
    case Kind::Whoosh: whoosh(c, noise); break;
    case Kind::CarEngine: engine(c, noise, false); break;
    case Kind::BikeEngine: engine(c, noise, true); break;
    }
    for (std::size_t i = 0; i < fade; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        c.data[i] = c.data[i] * g + c.data[pattern + i] * (1.0f - g);
    }
    c.data.resize(pattern);
    // A sound that plays once (not a seamless pattern) starts and ends without a click.
    if (pattern == samples.frames && !c.wrap && clip.kind != Kind::Heartbeat) c.fadeEnds(0.004f);
    c.normalise(peakOf(clip.kind));
    samples.data = std::move(c.data);
    return samples;
}

} // namespace platform
