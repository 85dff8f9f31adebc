/*
 * Raises index by one per Update and writes it to the label until it reaches endingValue.
 */
#include "match/CountingLabelScript.hpp"

#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Tween.hpp"

void CountingLabelScript::Start() {
    if (auto* label = getComponent<platform::Label>()) label->setText("0");
}

void CountingLabelScript::Update() {
    if (index < endingValue) {
        ++index;
        if (auto* label = getComponent<platform::Label>()) label->setText(std::to_string(index));
    }
    if (index == endingValue) {
        // Moves index past endingValue so both tests fail from now on and the bounce starts once.
        // With endingValue 3 this happens in the third Update.
        index = kDone;
        if (endingAnimation) {
            platform::Tween::scaleFrom(gameObject(), {{"x", 2}, {"y", 2}, {"z", 2}, {"time", 1}, {"easetype", "easeOutBounce"},
                                                      {"ignoretimescale", true}});
        }
    }
}
