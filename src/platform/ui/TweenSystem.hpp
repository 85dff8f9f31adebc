#pragma once
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.hpp"
#include "platform/ui/OptionTween.hpp"

namespace platform {

class Tweener;

// The tween step of the frame (step 6, after the animators' turn in creation order): the
// toolkit's tween components first, in the order they joined, then the library's tweens in
// the order they were made. Scaled tweens advance by the frame's scaled time (nothing at
// time scale 0), unscaled ones by its real time.
class TweenSystem : public EngineSystem {
public:
    static TweenSystem& current();

    void add(Tweener* t);
    void remove(Tweener* t);

    OptionTween& start(std::unique_ptr<OptionTween> tween);
    // A library tween that begins (its delay over) replaces the running tweens of the same
    // kind on the same object.
    void replaceOthers(const OptionTween& starting);
    void stop(const GameObject* target);
    int count(const GameObject* target) const;

    void animate(float dt, float unscaledDt) override;

private:
    std::vector<Tweener*> tweeners_;
    std::vector<std::unique_ptr<OptionTween>> tweens_;
};

} // namespace platform
