/*
 * Draws one slider per variant parameter on each GUI pass. The animator holds the values: each
 * slider starts from the current parameter and writes its result back, using the anim that the
 * base class's Start looks up.
 */
#include "devtools/PlayerControlScript.hpp"

#include <cmath>
#include <string_view>

#include "platform/gui/GUI.hpp"

using namespace platform;

namespace {

struct VariantSlider {
    std::string_view parameter;
    Rect rect;
    float maximum;
};

// Laid out for one screen size, in this order.
const VariantSlider kSliders[] = {
    {"RandomPunch", {280, 540, 100, 50}, 3.0f}, {"RandomKick", {400, 540, 100, 100}, 4.0f},
    {"RandomBlock", {200, 540, 70, 50}, 2.0f},  {"RandomGetHit", {100, 540, 80, 50}, 5.0f},
    {"RandomDie", {20, 540, 70, 50}, 2.0f},     {"RandomIdle", {530, 540, 20, 40}, 1.0f},
    {"RandomDodge", {570, 540, 70, 40}, 2.0f},
};

} // namespace

void PlayerControlScript::OnGUI() {
    if (!anim) return;
    for (const VariantSlider& slider : kSliders) {
        const float value = GUI::horizontalSlider(slider.rect, anim->getFloat(slider.parameter), 0.0f, slider.maximum);
        // Rounds up, so 1.2 becomes 2 and only 0 gives 0; dragging down from 2 takes hold once the
        // slider reaches 1 or less.
        anim->setFloat(slider.parameter, std::ceil(value));
    }
}
