#include "match/HUDMenu.hpp"

#include "platform/core/Statics.hpp"

platform::Ref<HUDMenu> HUDMenu::Share;

void HUDMenu::resetStatics() { Share.reset(); }

namespace {
const bool registered = platform::Statics::add(&HUDMenu::resetStatics);
}

void HUDMenu::Awake() { Share = this; }

void HUDMenu::HideJoystick() {
    if (joystick) joystick->setActive(false);
}

void HUDMenu::ShowJoystick() {
    if (joystick) joystick->setActive(true);
}
