#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The record of everything the audio sources started and stopped, in order; tests read it
// to know what would have been heard.
class AudioRecord {
public:
    enum class Kind {
        Play,    // the source's own clip starts (play, or a restart)
        OneShot, // a one-shot clip starts over whatever plays
        Resume,  // a paused clip goes on
        Pause,   // the own clip pauses
        Stop,    // stop (or the source was disabled): the own clip and its one-shots end
        End,     // a clip (own or one-shot) reached its end by itself
    };
    struct Entry {
        Kind kind;
        std::string object; // the name of the source's object
        std::string clip;
        float volume;       // the source's volume (times the scale of a one-shot)
        float pitch;
        bool loop;
        bool muted;
        int frame;          // the engine's frame count (0 without an engine)
    };

    static void add(Entry entry);
    static const std::vector<Entry>& entries();
    static void clear();
    // How many entries of that kind name the clip ("" for any clip).
    static int count(Kind kind, std::string_view clip = "");
};

} // namespace platform
