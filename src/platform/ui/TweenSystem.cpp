/*
 * Steps two lists each frame: tween components, which it only points to and which add and remove
 * themselves, and library tweens, which it owns. Handlers that run during a step can change both
 * lists, so entries are not erased on the spot but blanked or stopped, then swept after the loop.
 */
#include "platform/ui/TweenSystem.hpp"

#include <algorithm>

#include "platform/core/Engine.hpp"
#include "platform/core/Guard.hpp"
#include "platform/ui/Tweener.hpp"

namespace platform {

TweenSystem& TweenSystem::current() { return Engine::current().system<TweenSystem>(); }

void TweenSystem::add(Tweener* t) { tweeners_.push_back(t); }

// Blanks the slot instead of erasing it, so that the indexes of a loop running in animate stay
// right.
void TweenSystem::remove(Tweener* t) { std::replace(tweeners_.begin(), tweeners_.end(), t, static_cast<Tweener*>(nullptr)); }

OptionTween& TweenSystem::start(std::unique_ptr<OptionTween> tween) {
    tween->createdFrame = Engine::current().frameCount();
    tweens_.push_back(std::move(tween));
    // The tween lives on the heap, so the reference survives growth of the list, but not the sweep
    // that removes the tween.
    return *tweens_.back();
}

void TweenSystem::replaceOthers(const OptionTween& starting) {
    for (auto& t : tweens_) {
        // Tweens still waiting out their delay are spared, as they have not started.
        if (t.get() != &starting && t->started() && !t->finished() && t->kind == starting.kind &&
            t->target.get() == starting.target.get())
            t->stop();
    }
}

void TweenSystem::stop(const GameObject* target) {
    for (auto& t : tweens_) {
        if (t->target.get() == target) t->stop();
    }
}

int TweenSystem::count(const GameObject* target) const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [&](const std::unique_ptr<OptionTween>& t) {
        // The test for a live target keeps a tween whose object is gone from matching a null
        // argument.
        return !t->finished() && t->target && t->target.get() == target;
    }));
}

void TweenSystem::animate(float dt, float unscaledDt) {
    const int frame = Engine::current().frameCount();

    // Components may join (a finished handler makes a new screen) while this runs: new ones
    // wait for the next frame; ones that leave are blanked and swept afterwards.
    const std::size_t n = tweeners_.size();
    // Walks by index because a component that joins may make the vector reallocate, which would
    // break iterators.
    for (std::size_t i = 0; i < n; ++i) {
        Tweener* t = tweeners_[i];
        if (!t || !t->isActiveAndEnabled()) continue;
        guarded(t, "tween", [&] { t->advance(t->ignoreTimeScale ? unscaledDt : dt); });
    }
    std::erase(tweeners_, nullptr);

    const std::size_t m = tweens_.size();
    for (std::size_t i = 0; i < m; ++i) {
        OptionTween* t = tweens_[i].get();
        if (t->finished()) continue;
        // A step of 0 in the frame of creation keeps a tween from being credited with time that
        // passed before it was made.
        const float step = t->createdFrame == frame ? 0.0f : (t->ignoreTimeScale ? unscaledDt : dt);
        GameObject* target = t->target.get();
        guarded(target, "tween", [&] { t->advance(step); });
    }
    // Also drops tweens whose object is gone, finished or not.
    std::erase_if(tweens_, [](const std::unique_ptr<OptionTween>& t) { return t->finished() || !t->target; });
}

} // namespace platform
