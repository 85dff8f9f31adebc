/*
 * Keeps plain pointers to the attached animators and clip players and advances them once a frame,
 * animators first. Objects may come and go while the step runs: removal then only blanks the
 * entry, and the lists are compacted once the step is over.
 */
#include "platform/animation/AnimationSystem.hpp"

#include <algorithm>

#include "platform/animation/Animation.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Guard.hpp"

namespace platform {

void AnimationSystem::animate(float dt, float unscaledDt) {
    animating_ = true;
    // Animators and players created during this step join the next one.
    Animator::updateAll(animators_, animators_.size(), dt, unscaledDt);
    if (dt > 0.0f) {
        // The count is fixed beforehand and entries are reached by index, since an add during the
        // loop may reallocate the vector.
        const std::size_t players = players_.size();
        for (std::size_t i = 0; i < players; ++i) {
            Animation* p = players_[i];
            if (!p || !p->isActiveAndEnabled()) continue;
            guarded(p, "animation update", [&] { p->update(dt); });
        }
    }
    animating_ = false;
    if (dirty_) compact();
}

void AnimationSystem::add(Animator& animator) { animators_.push_back(&animator); }
void AnimationSystem::add(Animation& player) { players_.push_back(&player); }

void AnimationSystem::remove(Animator& animator) {
    // Blanking instead of erasing keeps the other indices in place, so a running step neither
    // skips nor repeats an entry.
    std::replace(animators_.begin(), animators_.end(), &animator, static_cast<Animator*>(nullptr));
    dirty_ = true;
    if (!animating_) compact();
}

void AnimationSystem::remove(Animation& player) {
    std::replace(players_.begin(), players_.end(), &player, static_cast<Animation*>(nullptr));
    dirty_ = true;
    if (!animating_) compact();
}

int AnimationSystem::animatorCount() const {
    return static_cast<int>(std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

void AnimationSystem::compact() {
    std::erase(animators_, nullptr);
    std::erase(players_, nullptr);
    dirty_ = false;
}

} // namespace platform
