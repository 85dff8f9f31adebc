#pragma once
#include <string>
#include <vector>

#include "platform/core/Object.hpp"

namespace platform {

class Transform;
class Animation;

// Once: stops at the end of the clip and rewinds. Loop: plays on; time keeps growing.
enum class WrapMode { Once, Loop };

// The playback of one clip of a legacy clip player: time in seconds, speed, blend weight,
// whether it plays (enabled), wrap mode and layer. Owned by its Animation.
class AnimationState {
public:
    const std::string& name() const { return name_; }
    float length() const { return length_; }

    float time() const { return time_; }
    void setTime(float seconds) { time_ = seconds > 0.0f ? seconds : 0.0f; }
    float normalizedTime() const { return time_ / length_; }
    void setNormalizedTime(float t) { setTime(t * length_); }
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed > 0.0f ? speed : 0.0f; }
    float weight() const { return weight_; }
    void setWeight(float weight); // stops a fade
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);     // on: plays from its time; off: stops without rewinding
    WrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(WrapMode mode) { wrapMode_ = mode; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    // Limits the clip to part of the skeleton: the bone given (and, when recursive, every
    // bone below it). A clip without mixing transforms acts on the whole model.
    void addMixingTransform(Transform& mix, bool recursive = true);
    // Whether the clip moves this bone.
    bool affects(const Transform& bone) const;

private:
    friend class Animation;
    AnimationState(Animation& owner, std::string name, float length, WrapMode wrapMode)
        : owner_(&owner), name_(std::move(name)), length_(length), wrapMode_(wrapMode) {}
    void setPlaying(bool on); // enabled_, counted by the owner

    Animation* owner_;

    std::string name_;
    float length_;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    float weight_ = 0.0f;
    bool enabled_ = false;
    WrapMode wrapMode_;
    int layer_ = 0;
    struct Mix {
        Ref<Transform> bone;
        bool recursive;
    };
    std::vector<Mix> mixingTransforms_;
    // A fade towards targetWeight_ at fadeRate_ weight per second.
    bool fading_ = false;
    float targetWeight_ = 0.0f;
    float fadeRate_ = 0.0f;
    bool stopWhenFaded_ = false;
};

} // namespace platform
