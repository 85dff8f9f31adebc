#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationState.hpp"
#include "platform/core/Component.hpp"

namespace platform {

// The legacy clip player: clips by name with their lengths, each with its own playback
// state, advanced on scaled time in the frame's animation step.
//  - play(name): plays the clip at full weight at once and stops the other clips of its
//    layer; a clip that already plays is not rewound.
//  - crossFade(name, fade): fades the clip in over fade seconds and the other clips of its
//    layer out, stopping them once faded.
//  - blend(name, weight, fade): moves only this clip's weight towards weight.
//  - stop() / stop(name): stops and rewinds.
// A once clip stops and rewinds at its end; a loop clip plays until stopped.
class Animation : public Behaviour {
public:
    Animation();
    ~Animation() override;

    // Adds a clip (or changes the length and wrap mode of the clip of that name).
    void addClip(const std::string& name, float length, WrapMode wrapMode = WrapMode::Once);
    // Adds the clips listed in "assets/clips/NAME.json" ({"clips": [{"name", "length",
    // "wrapMode": "once" | "loop"}]}); false, with a log line, when it cannot be loaded.
    bool loadClips(const std::string& name);
    void removeClip(std::string_view name);
    // Sets the wrap mode of every clip it holds.
    void setWrapMode(WrapMode mode);
    int clipCount() const { return static_cast<int>(states_.size()); }
    float clipLength(std::string_view name) const; // 0, with a warning, for an unknown clip
    // The playback state of a clip; nullptr for an unknown clip.
    AnimationState* clip(std::string_view name) const;

    bool play(std::string_view name); // false, with a warning, for an unknown clip
    void crossFade(std::string_view name, float fadeLength = 0.3f);
    void blend(std::string_view name, float targetWeight = 1.0f, float fadeLength = 0.3f);
    void stop();
    void stop(std::string_view name);
    bool isPlaying(std::string_view name) const;
    bool isPlaying() const;

    // Advances every playing clip by deltaTime seconds (the animation step calls it).
    void update(float deltaTime);

protected:
    void onAttach() override;
    void onDetach() override;

private:
    friend class AnimationState;
    AnimationState* playable(std::string_view name, const char* action) const;
    static void stopState(AnimationState& s);
    static void fadeTo(AnimationState& s, float target, float fadeLength, bool stopWhenFaded);

    std::vector<std::unique_ptr<AnimationState>> states_;
    int playing_ = 0; // states enabled: the update visits until it has seen them all
    // No state before this index is enabled (the update starts its visit there).
    std::size_t firstPlaying_ = 0;
};

} // namespace platform
