#pragma once
#include <vector>

#include "platform/animation/Animator.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Math.hpp"

// The opponents' entrance models of one ring-entrance entry, created when it wakes from the
// stored "SelectedEnemy_" keys; only the spawner whose parent is named after the current
// entrance mode works.
class EntranceEnemyInstantiate : public platform::Behaviour {
public:
    struct EnemyTransform {
        platform::Vector3 position{0.0f};
        platform::Vector3 rotation{0.0f};
        platform::Vector3 scale{1.0f};
    };

    static platform::Ref<EntranceEnemyInstantiate> instance; // the first one created
    static void resetStatics();

    std::vector<EnemyTransform> enemiesTransforms;
    std::vector<platform::Ref<platform::GameObject>> Enemies;
    std::vector<platform::Ref<platform::Animator>> enemyAnimators;
    platform::Ref<platform::GameObject> enemy;
    platform::Ref<platform::GameObject> Car;
    platform::Ref<platform::GameObject> Bike;
    platform::Ref<platform::GameObject> Skateboard;

    void Awake() override;
};
