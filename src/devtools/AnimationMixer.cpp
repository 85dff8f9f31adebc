/*
 * Sorts clips onto numbered layers of the object's clip player and starts fades between them.
 * Start gives the first layers and limits "cross" to a bone; each operation then moves clips
 * through setLayer and fades one in over 0.3 seconds. The layer numbers live in the player's clip
 * states, so an operation overwrites what Start or an earlier call set.
 */
#include "devtools/AnimationMixer.hpp"

#include "platform/animation/Animation.hpp"
#include "platform/core/Log.hpp"

using namespace platform;

void AnimationMixer::Start() {
    Animation* clips = getComponent<Animation>();
    if (!clips) {
        Log::warning("AnimationMixer: no clip player on " + gameObject()->name());
        return;
    }
    clips->setWrapMode(WrapMode::Loop);
    if (AnimationState* cross = clips->clip("cross")) cross->setWrapMode(WrapMode::Loop);
    setLayer("standard_walk_inPlace", 0);
    setLayer("cross", 1);
    setLayer("running_inPlace", 2);
    if (AnimationState* cross = clips->clip("cross")) {
        if (shoulder) {
            cross->addMixingTransform(*shoulder, true);
        } else {
            Log::warning("AnimationMixer: no shoulder bone set; \"cross\" acts on the whole model");
        }
    }
    if (AnimationState* boxWalk = clips->clip("box_walk")) boxWalk->addMixingTransform(*transform(), true);
    // Leaves the player stopped once the layers are set; in this class only the fades below start
    // a clip.
    clips->stop();
    Log::info("hello world");
}

void AnimationMixer::MergeTwoAnimations(std::string highPriorityAnimation, std::string lowPriorityAnimation) {
    // Layers 0 and 2 leave room between them: a clip still on layer 1, as "cross" is after Start,
    // ranks below the high clip and above the low one.
    setLayer(lowPriorityAnimation, 0);
    setLayer(highPriorityAnimation, 2);
    if (Animation* clips = getComponent<Animation>()) clips->crossFade(highPriorityAnimation, 0.3f);
}

void AnimationMixer::UndoMixedAnimation(const std::string& highPriorityAnimation, const std::string& lowPriorityAnimation) {
    // Sharing layer 1 means neither clip outranks the other during the fade. Start's numbers are
    // not restored: "standard_walk_inPlace" ends on 1, not 0.
    setLayer(lowPriorityAnimation, 1);
    setLayer(highPriorityAnimation, 1);
    if (Animation* clips = getComponent<Animation>()) clips->crossFade(lowPriorityAnimation, 0.3f);
}

void AnimationMixer::ApplyThirdAnimation(const std::string& highPriorityAnimation,
                                         const std::string& lowPriorityAnimation, const std::string& thirdAnimation) {
    // The third clip keeps the layer it already has, so "running_inPlace", on 2 after Start, fades
    // in above these two.
    setLayer(lowPriorityAnimation, 0);
    setLayer(highPriorityAnimation, 0);
    if (Animation* clips = getComponent<Animation>()) clips->crossFade(thirdAnimation, 0.3f);
}

void AnimationMixer::setLayer(const std::string& clip, int layer) const {
    Animation* clips = getComponent<Animation>();
    // A missing player takes the same path as a missing clip, so both are logged with the clip's
    // name.
    AnimationState* state = clips ? clips->clip(clip) : nullptr;
    if (!state) {
        Log::warning("AnimationMixer: no clip \"" + clip + "\" on " + gameObject()->name());
        return;
    }
    state->setLayer(layer);
}
