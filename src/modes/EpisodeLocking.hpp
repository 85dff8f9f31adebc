#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class CanvasButton;
}

// On an episode entry's locked face: while the face is shown the entry's main button takes
// no taps; hiding the face (an open episode) makes the button take taps again.
class EpisodeLocking : public platform::Behaviour {
public:
    platform::Ref<platform::CanvasButton> mainButton;

    void Start() override;
    void OnDisable() override;

private:
    void setInteractable(bool on);
};
