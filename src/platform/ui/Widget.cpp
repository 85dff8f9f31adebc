/*
 * Finds a widget's panels by walking up the hierarchy on each call; nothing is cached.
 */
#include "platform/ui/Widget.hpp"

#include "platform/core/Transform.hpp"
#include "platform/ui/Panel.hpp"

namespace platform {

Panel* Widget::panel() const { return getComponentInParent<Panel>(); }

float Widget::finalAlpha() const {
    float a = color_.a;
    // Starts at the widget's own object: alpha 0.5 under panels of 0.5 and 0.8 gives 0.2.
    for (Transform* t = transform(); t; t = t->parent()) {
        if (auto* p = t->gameObject()->getComponent<Panel>()) a *= p->alpha();
    }
    return a;
}

} // namespace platform
