/*
 * Turns a widget's press or release into a call by name: the target's own method table is tried
 * first, and a name not called there goes to its whole object.
 */
#include "wrestlers/player/ActionZone.hpp"

void ActionZone::OnPress(bool down) {
    platform::Behaviour* b = target.get();
    if (!b) return;
    const std::string& method = down ? pressed : released;
    if (method.empty()) return;
    if (b->methods().call(*b, method, {}) != platform::MethodTable::Result::Called) {
        // The handler lives on another component of the target's object.
        b->gameObject()->sendMessage(method);
    }
}

const platform::MethodTable& ActionZone::methods() const {
    static const auto table = platform::MethodTable::of<ActionZone>({{"OnPress", &ActionZone::OnPress}});
    return table;
}
