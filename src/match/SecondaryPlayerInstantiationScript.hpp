#pragma once
#include "platform/core/Engine.hpp"
#include "platform/core/Math.hpp"

// The older single-partner spawner of the player's side: builds the stored secondary
// wrestler ("SecondaryPlayer") at its template pose when it wakes and, in the match scene,
// hands it to the older partner fields.
class SecondaryPlayerInstantiationScript : public platform::Behaviour {
public:
    // Template values: the model's local pose.
    platform::Vector3 playerPosition{0.0f};
    platform::Vector3 playerRotation{0.0f};
    platform::Vector3 playerScale{1.0f};

    int selectedPlayer = 0;
    platform::Ref<platform::GameObject> go;

    void Awake() override;
    void InstantiatePlayer();
};
