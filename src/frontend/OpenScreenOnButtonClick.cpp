/*
 * Creates a screen from a resource path when clicked, then optionally closes its own.
 */
#include "frontend/OpenScreenOnButtonClick.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Resources.hpp"
#include "screens/ScreenHandover.hpp"

void OpenScreenOnButtonClick::OnClick() {
    // Opening comes first, so a failed load leaves the current screen up.
    if (!platform::instantiate(platform::Resources::loadTemplate(screen))) return; // logged: nothing to open
    if (closeOwnScreen) ScreenHandover::closeRoot(*this);
}

const platform::MethodTable& OpenScreenOnButtonClick::methods() const {
    static const auto table = platform::MethodTable::of<OpenScreenOnButtonClick>({
        {"OnClick", &OpenScreenOnButtonClick::OnClick},
    });
    return table;
}
