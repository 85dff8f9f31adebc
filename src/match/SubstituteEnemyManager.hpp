#pragma once
#include <array>
#include <vector>

#include "match/ApronSlots.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Engine.hpp"

// The opponents' bench on the apron, on the object tagged "SubstituteEnemy": the opponents'
// positioner, their two apron slot poses and the bench rearrangement of the opponent's
// tag-out, which calls it. Its taunt has no caller, so the waiting opponents stand.
class SubstituteEnemyManager : public platform::Behaviour {
public:
    using SubstitutePositions = apron::SlotPose;

    static platform::Ref<SubstituteEnemyManager> instance; // the latest created
    static void resetStatics();

    std::vector<SubstitutePositions> substitutePositions;
    std::array<platform::Ref<platform::GameObject>, 2> ownPlayers;
    std::vector<platform::Ref<platform::Animator>> substituteAnim;
    platform::Ref<platform::GameObject> enemySubPositioner;
    platform::Ref<platform::GameObject> subTo;

    void Awake() override;

    void SetPositionForSub();
    void SetPositionForIncoming();
    void SubstitutePlayer();
    void setAnimator();
    void substitutionHandler();
};
