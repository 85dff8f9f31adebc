#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
}

// The mode panel of the versus screen: shows the one panel (quick match, knock-out
// tournament or world cup) of the current game mode; other modes leave the panels as the
// template has them.
class ModeSelection : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> quickMode;
    platform::Ref<platform::GameObject> tournamentMode;
    platform::Ref<platform::GameObject> worldCupMode;

    void Start() override;
};
