#pragma once
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Transform.hpp"

// Layered clip mixing on its object's clip player: "cross" acts only from the shoulder
// bone down, so it can play over a walk; the operations rearrange the layers and fade.
class AnimationMixer : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> shoulder;

    void Start() override;

    void MergeTwoAnimations(std::string highPriorityAnimation, std::string lowPriorityAnimation);

private:
    void UndoMixedAnimation(const std::string& highPriorityAnimation, const std::string& lowPriorityAnimation);
    void ApplyThirdAnimation(const std::string& highPriorityAnimation, const std::string& lowPriorityAnimation,
                             const std::string& thirdAnimation);

    // Puts the named clip on a layer; a clip the player does not hold is logged.
    void setLayer(const std::string& clip, int layer) const;
};
