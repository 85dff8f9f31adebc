#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/services/AudioOutput.hpp"

namespace platform {

struct SdlLibrary;

// The desktop's sound device, through SDL's audio (loaded, with SDL, when the device is first
// opened; a run that opens none never loads it). While it is open its AudioOutput is the
// current one: the sources' sounds are mixed on SDL's audio thread and heard; sound files are
// read as WAV (SDL's reader, any of its formats, turned to mono at the device's rate). SDL's
// own settings choose the driver (SDL_AUDIODRIVER, e.g. "disk" with SDL_DISKAUDIOFILE to write
// the sound to a file instead).
class AudioDevice {
public:
    // Opens the default device; check open() (error() says why not).
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool open() const { return output_ != nullptr; }
    const std::string& error() const { return error_; }
    // The output that plays through the device (only while open()).
    AudioOutput& output() { return *output_; }
    // SDL's driver in use ("pulseaudio", "alsa", "disk", ...).
    const std::string& driver() const { return driver_; }

private:
    static void fill(void* device, std::uint8_t* stream, int bytes);

    const SdlLibrary* sdl_;
    std::uint32_t device_ = 0;
    int channels_ = 2;
    bool started_ = false;
    std::unique_ptr<AudioOutput> output_;
    std::string error_;
    std::string driver_;
};

} // namespace platform
