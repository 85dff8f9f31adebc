#pragma once
#include <memory>
#include <string>

namespace platform {

// A sound: its name and length in seconds. Nothing is heard headless; the length decides
// when a play ends. Clips are resources (Resources::add<AudioClip>("Sounds/Bell", clip)).
struct AudioClip {
    std::string name;
    float length = 0.0f;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

inline AudioClipRef makeAudioClip(std::string name, float length) {
    return std::make_shared<const AudioClip>(AudioClip{std::move(name), length});
}

} // namespace platform
