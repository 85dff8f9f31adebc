#pragma once
#include <string>

#include "platform/core/Engine.hpp"

// A swipe-and-tap zone of the control panel: hands the press and the release of its widget
// to the panel's handlers by name.
class ActionZone : public platform::Behaviour {
public:
    platform::Ref<platform::Behaviour> target;
    std::string pressed;  // e.g. "leftEndSwipePressed"
    std::string released; // e.g. "leftEndSwipeReleased"

    void OnPress(bool down);

    const platform::MethodTable& methods() const override;
};
