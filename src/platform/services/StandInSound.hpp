#pragma once
#include "platform/services/AudioClip.hpp"
#include "platform/services/AudioMixer.hpp"

namespace platform {

// The sound of a clip that has no file: made for its kind (a bell, a blow, the crowd, music,
// an engine, ...), as long as the clip, from its name as the seed (the same clip always sounds
// the same; the three death cries or entrance themes differ from each other). A long clip is a
// pattern that repeats seamlessly over its length (the music's bars, the crowd's murmur).
class StandInSound {
public:
    static AudioSamples make(const AudioClip& clip, int rate);
};

} // namespace platform
