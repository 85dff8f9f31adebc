/*
 * Plays named clips by moving each clip's time and weight forward; it poses no bones itself. Play,
 * cross-fade and blend only set up a state's weight and fade, and the per-frame update then
 * carries the fade out, advances the time and stops clips that have ended. Two shared values keep
 * that update short: the number of enabled states and the index before which none is enabled. Both
 * stay right only while states are switched through setPlaying.
 */
#include "platform/animation/Animation.hpp"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationClipSet.hpp"
#include "platform/animation/AnimationSystem.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"

namespace platform {

// Cancels a running fade, as the next update would otherwise move the weight away from the value
// set here. NaN would pass through the clamp, so non-finite input becomes 0.
void AnimationState::setWeight(float weight) {
    weight_ = std::isfinite(weight) ? std::clamp(weight, 0.0f, 1.0f) : 0.0f;
    fading_ = false;
    stopWhenFaded_ = false;
}

// The early return keeps the owner's count exact: enabling a state twice counts it once.
void AnimationState::setPlaying(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    owner_->playing_ += on ? 1 : -1;
    if (on) owner_->firstPlaying_ = 0; // found again by the next update
}

// Switching off drops a pending fade but keeps time and weight, unlike stopState, which clears
// both.
void AnimationState::setEnabled(bool on) {
    setPlaying(on);
    if (!on) {
        fading_ = false;
        stopWhenFaded_ = false;
    }
}

void AnimationState::addMixingTransform(Transform& mix, bool recursive) {
    mixingTransforms_.push_back({Ref<Transform>(&mix), recursive});
}

bool AnimationState::affects(const Transform& bone) const {
    if (mixingTransforms_.empty()) return true;
    for (const Mix& m : mixingTransforms_) {
        const Transform* root = m.bone.get();
        // A bone that no longer exists is skipped, but its entry still counts as a limit: if all
        // the bones are gone, the clip affects nothing rather than the whole model.
        if (!root) continue;
        if (root == &bone || (m.recursive && bone.isChildOf(root))) return true;
    }
    return false;
}

void Animation::setWrapMode(WrapMode mode) {
    for (auto& s : states_) s->wrapMode_ = mode;
}

Animation::Animation() = default;
Animation::~Animation() = default;

void Animation::onAttach() { Engine::current().system<AnimationSystem>().add(*this); }

void Animation::onDetach() {
    // The engine or its animation system may already be gone at shutdown, so neither is taken for
    // granted.
    if (Engine* e = Engine::currentOrNull()) {
        if (auto* s = e->findSystem<AnimationSystem>()) s->remove(*this);
    }
}

void Animation::addClip(const std::string& name, float length, WrapMode wrapMode) {
    // The length must be above 0 because normalizedTime divides by it. Writing the test as a
    // negation also refuses NaN.
    if (name.empty() || !std::isfinite(length) || !(length > 0.0f)) {
        Log::warning("Animation on \"" + gameObject()->name() + "\": clip \"" + name +
                     "\" needs a name and a length above 0; not added");
        return;
    }
    // A known name is updated in place, so its time, weight and fade carry on and pointers
    // obtained from clip() stay valid.
    if (AnimationState* s = clip(name)) {
        s->length_ = length;
        s->wrapMode_ = wrapMode;
        return;
    }
    states_.push_back(std::unique_ptr<AnimationState>(new AnimationState(*this, name, length, wrapMode)));
}

bool Animation::loadClips(const std::string& name) {
    auto set = AnimationClipSet::load(name);
    if (!set) {
        Log::error("Animation on \"" + gameObject()->name() + "\": the clip list \"" + name + "\" could not be loaded");
        return false;
    }
    for (const auto& c : set->clips()) addClip(c.name, c.length, c.wrapMode);
    return true;
}

void Animation::removeClip(std::string_view name) {
    std::erase_if(states_, [&](const std::unique_ptr<AnimationState>& s) {
        if (s->name_ != name) return false;
        // Switched off before it is erased, so that the playing count does not keep a state that
        // is gone.
        s->setPlaying(false);
        return true;
    });
    // Erasing shifts the later states down, so the stored index may now lie past one that plays.
    firstPlaying_ = 0;
}

AnimationState* Animation::clip(std::string_view name) const {
    for (const auto& s : states_) {
        if (s->name_ == name) return s.get();
    }
    return nullptr;
}

AnimationState* Animation::playable(std::string_view name, const char* action) const {
    AnimationState* s = clip(name);
    if (!s) {
        Log::warning("Animation on \"" + gameObject()->name() + "\": cannot " + action + " \"" + std::string(name) +
                     "\": there is no clip of that name");
    }
    return s;
}

float Animation::clipLength(std::string_view name) const {
    AnimationState* s = playable(name, "read the length of");
    return s ? s->length_ : 0.0f;
}

void Animation::stopState(AnimationState& s) {
    s.setPlaying(false);
    s.time_ = 0.0f;
    s.weight_ = 0.0f;
    s.fading_ = false;
    s.stopWhenFaded_ = false;
}

// Turns a fade length into a rate: from weight 0.25 to 1 in 0.5 seconds gives 0.75 / 0.5 = 1.5 per
// second. With no distance or no positive length, the target applies at once, including the stop.
void Animation::fadeTo(AnimationState& s, float target, float fadeLength, bool stopWhenFaded) {
    const float distance = std::fabs(target - s.weight_);
    if (distance == 0.0f || !(fadeLength > 0.0f)) {
        s.weight_ = target;
        s.fading_ = false;
        if (stopWhenFaded && target == 0.0f) stopState(s);
        return;
    }
    s.fading_ = true;
    s.targetWeight_ = target;
    s.fadeRate_ = distance / fadeLength;
    s.stopWhenFaded_ = stopWhenFaded;
}

bool Animation::play(std::string_view name) {
    AnimationState* s = playable(name, "play");
    if (!s) return false;
    // Stops the rest of the layer, fading clips included; the clip itself keeps its time, so a
    // repeated call does not restart it.
    for (auto& other : states_) {
        if (other.get() != s && other->layer_ == s->layer_) stopState(*other);
    }
    s->setPlaying(true);
    s->weight_ = 1.0f;
    s->fading_ = false;
    s->stopWhenFaded_ = false;
    return true;
}

void Animation::crossFade(std::string_view name, float fadeLength) {
    AnimationState* s = playable(name, "cross-fade to");
    if (!s) return;
    if (!(fadeLength > 0.0f)) {
        play(name);
        return;
    }
    for (auto& other : states_) {
        if (other.get() != s && other->layer_ == s->layer_ && other->enabled_) fadeTo(*other, 0.0f, fadeLength, true);
    }
    // Only a clip that was off starts from weight 0. One that is still fading out turns round at
    // its present weight, and the fade below clears its pending stop.
    if (!s->enabled_) {
        s->setPlaying(true);
        s->weight_ = 0.0f;
    }
    fadeTo(*s, 1.0f, fadeLength, false);
}

void Animation::blend(std::string_view name, float targetWeight, float fadeLength) {
    AnimationState* s = playable(name, "blend");
    if (!s) return;
    if (!s->enabled_) {
        s->setPlaying(true);
        s->weight_ = 0.0f;
    }
    // Blending to 0 leaves the clip enabled and its time running, because no stop is requested.
    fadeTo(*s, std::isfinite(targetWeight) ? std::clamp(targetWeight, 0.0f, 1.0f) : 0.0f, fadeLength, false);
}

void Animation::stop() {
    for (auto& s : states_) stopState(*s);
}

void Animation::stop(std::string_view name) {
    if (AnimationState* s = clip(name)) stopState(*s);
}

bool Animation::isPlaying(std::string_view name) const {
    AnimationState* s = clip(name);
    return s && s->enabled_;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled_; });
}

void Animation::update(float deltaTime) {
    if (!std::isfinite(deltaTime) || deltaTime <= 0.0f || playing_ == 0) return;
    // Only this loop changes the states here, and it only stops them: once it has seen
    // every state that was playing, the rest are still. It starts at the first that may play.
    int left = playing_;
    bool first = true;
    // The countdown uses a copy of the playing count, as stopState lowers the original during the
    // loop.
    for (std::size_t i = firstPlaying_; i < states_.size(); ++i) {
        if (left == 0) break;
        AnimationState& s = *states_[i];
        if (!s.enabled_) continue;
        if (first) {
            firstPlaying_ = i;
            first = false;
        }
        --left;
        if (s.fading_) {
            const float step = s.fadeRate_ * deltaTime;
            const float gap = s.targetWeight_ - s.weight_;
            // The last step lands exactly on the target instead of overshooting, which makes the
            // comparison with 0 below reliable. At rate 1.5 and 0.1 seconds, a weight of 0.25
            // moves by 0.15 to 0.4.
            if (std::fabs(gap) <= step) {
                s.weight_ = s.targetWeight_;
                s.fading_ = false;
                if (s.stopWhenFaded_ && s.weight_ == 0.0f) {
                    stopState(s);
                    // Skips the time step, which would move the clip off the start it was just
                    // rewound to.
                    continue;
                }
            } else {
                s.weight_ += gap > 0.0f ? step : -step;
            }
        }
        s.time_ += deltaTime * s.speed_;
        if (s.wrapMode_ == WrapMode::Once && s.time_ >= s.length_) stopState(s);
    }
}

} // namespace platform
