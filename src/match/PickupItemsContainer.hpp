#pragma once
#include "platform/core/Engine.hpp"

// The ring props of the match scene. When the scene is built it decides which of the chair,
// the table and the ladder the current career level allows, shows or hides them and keeps
// the three allow flags for the whole match: the opponent's decision loop weighs fetching a
// weapon only while one is set, and the match camera reads the chair's.
class PickupItemsContainer : public platform::Behaviour {
public:
    static platform::Ref<PickupItemsContainer> instance; // the container of the running match
    static void resetStatics();

    platform::Ref<platform::GameObject> chair;
    platform::Ref<platform::GameObject> table;
    platform::Ref<platform::GameObject> ladder;
    bool isChairAllowed = false;
    bool isTableAllowed = false;
    bool isLadderAllowed = false;

    void Awake() override;
    // Any of the three props allowed.
    bool anyAllowed() const { return isChairAllowed || isTableAllowed || isLadderAllowed; }
};
