#pragma once
// What the two apron managers share: the apron slot poses and the bench rearrangement of a
// tag-out, for whichever side's bench list they are given.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/animation/Animator.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Math.hpp"

namespace apron {

// One apron slot: where the positioner stands for the wrestler leaving the ring there
// (position and Euler angles, local) and where it stands for the one stepping in.
struct SlotPose {
    platform::Vector3 outgoing{0.0f};
    platform::Vector3 outgoingRotation{0.0f};
    platform::Vector3 incoming{0.0f};
};

// "P1" is slot 0, "P2" slot 1; any other name has no slot (-1).
int slotOf(const platform::GameObject* benchModel);

// The bench model of member `member` (1-based) in the list, or null with a log line.
platform::GameObject* benchModel(const std::vector<platform::Ref<platform::GameObject>>& bench, int member, const char* side);

// Puts the positioner at the outgoing pose of `to`'s slot (nothing without a slot).
void toOutgoing(platform::GameObject* positioner, const platform::GameObject* to, const std::vector<SlotPose>& poses);
// Moves the positioner to the incoming position of `to`'s slot, keeping its rotation.
void toIncoming(platform::GameObject* positioner, const platform::GameObject* to, const std::vector<SlotPose>& poses);

// After a tag from member a to member s (1-based): the model of a takes s's slot name and
// pose and is shown, s's model is hidden, every other member's model is shown; `each` runs
// after every member. False (nothing changed) when a or s has no model.
bool rearrange(const std::vector<platform::Ref<platform::GameObject>>& bench, int a, int s, int totalPlayers,
               const std::function<void()>& each);

// The animators of the first `totalPlayers` bench models, each set taunting ("taunt" true).
std::vector<platform::Ref<platform::Animator>> tauntingAnimators(const std::vector<platform::Ref<platform::GameObject>>& bench,
                                                                 int totalPlayers);

// The older partner pair: hides whichever of the two is shown and shows the other.
void swapShownPartner(const std::array<platform::Ref<platform::GameObject>, 2>& pair);

} // namespace apron
