#pragma once
#include "platform/core/Engine.hpp"
#include "platform/ui/Label.hpp"

// The hint of the briefcase finale: 2 s after the opponent has fallen it shows the marks of
// the ladder spot and "Pick ladder and put it here to get money briefcase."; when the player
// has put the ladder down there it says "Great." and clears the line 2 s later.
class MarkerManager : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> markers;
    platform::Ref<platform::Label> messages;
    bool enableMarker = false;

    void Start() override;
    void Update() override;
    void message1();
    void message3();

    const platform::MethodTable& methods() const override;
};
