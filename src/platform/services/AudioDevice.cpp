#include "platform/services/AudioDevice.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/core/Resources.hpp"
#include "platform/render/SdlLibrary.hpp"

namespace platform {

namespace {

constexpr int kRate = 48000;
constexpr Uint16 kBufferFrames = 1024; // about 21 ms a buffer

// A WAV file as mono floats at `rate`, through SDL's reader and converter.
std::shared_ptr<const AudioSamples> readWav(const SdlLibrary& sdl, const std::filesystem::path& file, int rate,
                                            std::string& why) {
    SDL_RWops* in = sdl.RWFromFile(file.c_str(), "rb");
    if (!in) {
        why = sdl.GetError();
        return nullptr;
    }
    SDL_AudioSpec fileFormat{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!sdl.LoadWAV_RW(in, 1, &fileFormat, &buffer, &bytes)) {
        why = sdl.GetError();
        return nullptr;
    }
    // The whole file converted at once (format, channels mixed down, rate).
    SDL_AudioCVT convert{};
    const int needed = sdl.BuildAudioCVT(&convert, fileFormat.format, fileFormat.channels, fileFormat.freq, AUDIO_F32SYS, 1, rate);
    if (needed < 0) {
        why = sdl.GetError();
        sdl.FreeWAV(buffer);
        return nullptr;
    }
    std::vector<Uint8> work(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(std::max(1, convert.len_mult)));
    std::memcpy(work.data(), buffer, bytes);
    sdl.FreeWAV(buffer);
    convert.buf = work.data();
    convert.len = static_cast<int>(bytes);
    convert.len_cvt = static_cast<int>(bytes);
    if (needed > 0 && sdl.ConvertAudio(&convert) != 0) {
        why = sdl.GetError();
        return nullptr;
    }
    auto samples = std::make_shared<AudioSamples>();
    samples->rate = rate;
    samples->data.resize(static_cast<std::size_t>(convert.len_cvt) / sizeof(float));
    std::memcpy(samples->data.data(), work.data(), samples->data.size() * sizeof(float));
    samples->frames = samples->data.size();
    return samples;
}

} // namespace

// SDL's audio thread asks for the next buffer: the mixer fills it. SDL calls this only while
// the device is open and unpaused, which it is only once the output exists.
void AudioDevice::fill(void* device, std::uint8_t* stream, int bytes) {
    auto* self = static_cast<AudioDevice*>(device);
    const int frames = bytes / static_cast<int>(sizeof(float)) / self->channels_;
    self->output_->mixer().mix(reinterpret_cast<float*>(stream), frames, self->channels_);
}

AudioDevice::AudioDevice() : sdl_(SdlLibrary::load()) {
    if (!sdl_) {
        error_ = SdlLibrary::failure();
        return;
    }
    if (sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = sdl_->GetError();
        return;
    }
    started_ = true;
    if (const char* name = sdl_->GetCurrentAudioDriver()) driver_ = name;
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kBufferFrames;
    want.callback = fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = sdl_->OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        error_ = sdl_->GetError();
        return;
    }
    channels_ = have.channels > 0 ? have.channels : 2;
    const SdlLibrary& sdl = *sdl_;
    output_ = std::make_unique<AudioOutput>(have.freq > 0 ? have.freq : kRate,
                                            [&sdl](const std::filesystem::path& file, int rate, std::string& why) {
                                                return readWav(sdl, file, rate, why);
                                            });
    std::vector<AudioClipRef> clips;
    for (const std::string& path : Resources::paths<AudioClip>()) clips.push_back(Resources::load<AudioClip>(path));
    output_->prepare(clips);
    sdl_->PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
    if (device_ != 0) sdl_->CloseAudioDevice(device_); // waits for the audio thread's last buffer
    output_.reset();
    if (started_) {
        sdl_->QuitSubSystem(SDL_INIT_AUDIO);
        // Nothing else of SDL in use: let go of all it holds.
        if (sdl_->WasInit(SDL_INIT_EVERYTHING) == 0) sdl_->Quit();
    }
}

} // namespace platform
