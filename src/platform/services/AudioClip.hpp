#pragma once
#include <memory>
#include <string>

namespace platform {

// A sound: its name, its length in seconds and the kind of sound it is. The length decides
// when a play ends. Headless nothing is heard; where an audio output is open (AudioOutput)
// the clip sounds as the file "Sounds/<name>.wav" under the assets folder when there is one,
// otherwise as a stand-in made for its kind. Clips are resources
// (Resources::add<AudioClip>("Sounds/Bell", clip)).
struct AudioClip {
    // What a clip without a file of its own sounds like.
    enum class Kind {
        Tone,          // a plain tone
        Bell,          // the ring bell, struck three times
        Hit,           // a body blow
        WeaponHit,     // a blow with a chair or a table: a crash of metal
        MatSlap,       // a hand slapped on the mat (the pin)
        Cry,           // a wrestler's cry of pain as he goes down
        Crowd,         // the audience's murmur
        Cheer,         // applause and cheering that swell and die away
        Heartbeat,     // one beat of a heart
        Music,         // the menus' music
        EntranceMusic, // a wrestler's entrance theme
        Click,         // a button's click
        Tick,          // a very short tick (a bar filling up)
        Whoosh,        // a swing through the air (a dodged attack, a swipe)
        CarEngine,     // a car's engine revving
        BikeEngine,    // a motorbike's engine revving
    };

    std::string name;
    float length = 0.0f;
    Kind kind = Kind::Tone;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

inline AudioClipRef makeAudioClip(std::string name, float length, AudioClip::Kind kind = AudioClip::Kind::Tone) {
    return std::make_shared<const AudioClip>(AudioClip{std::move(name), length, kind});
}

} // namespace platform
