#pragma once
#include <array>
#include <vector>

#include "match/ApronSlots.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Engine.hpp"

// The player's bench on the apron, on the bench spawner object tagged "SubstitutePlayer".
// It owns the positioner that marks where the outgoing wrestler leaves the ring and the
// incoming one steps in, the two apron slot poses ("P1", "P2"), the bench rearrangement of a
// tag-out and the waiting wrestlers' taunt. The player's tag sequence calls it.
class SubstitutePlayerManager : public platform::Behaviour {
public:
    using SubstitutePositions = apron::SlotPose;

    static platform::Ref<SubstitutePlayerManager> instance; // the latest created
    static void resetStatics();

    std::vector<SubstitutePositions> substitutePositions; // entry 0 for "P1", 1 for "P2"
    std::array<platform::Ref<platform::GameObject>, 2> ownPlayers; // the older partner pair
    std::vector<platform::Ref<platform::GameObject>> myPlayers;     // not used
    platform::Ref<platform::GameObject> subPositioner;
    platform::Vector3 playerPositiion{0.0f, 0.7f, 0.0f};            // not used
    std::vector<platform::Ref<platform::Animator>> substituteAnim;
    platform::Ref<platform::GameObject> subTo;

    void Awake() override;
    void OnEnable() override;

    void SetPositionForSub();
    void SetPositionForIncoming();
    void SubstitutePlayer();
    void setAnimator();
    void substitutionHandler();

    const platform::MethodTable& methods() const override;
};
