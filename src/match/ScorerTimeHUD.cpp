#include "match/ScorerTimeHUD.hpp"

#include <cstdio>

#include "platform/core/Time.hpp"
#include "platform/ui/Label.hpp"

void ScorerTimeHUD::Update() {
    timeMatch += platform::Time::deltaTime() * TRANSFORM_TIME;
    const int t = static_cast<int>(timeMatch * 50.0f);
    minutes = t / 6000;
    seconds = (t % 6000) / 100;
    // Components only join at the end of an object's list, so the first label stays the
    // first until it is removed.
    platform::Label* label = label_.get();
    if (!label || label->isMarkedForDestroy()) {
        label = getComponent<platform::Label>();
        label_ = label;
    }
    if (!label) return;
    if (minutes != shownMinutes_ || seconds != shownSeconds_) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
        shown_ = text;
        shownMinutes_ = minutes;
        shownSeconds_ = seconds;
    }
    // Whatever else wrote the label meanwhile, it shows the clock again.
    if (label->text() != shown_) label->setText(shown_);
}
