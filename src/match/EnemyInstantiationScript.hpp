#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/core/Math.hpp"

// Builds the opponents' wrestler models from the registry's wrestler templates at fixed slots
// under its own object, the moment it wakes: the fighters when the object is named
// "PlayerEnemyIA" (or in the tutorial), the bench when it is named "SecondaryEnemy". Which
// wrestlers come from the stored "SelectedEnemy_" keys.
class EnemyInstantiationScript : public platform::Behaviour {
public:
    struct EnemyTransform {
        platform::Vector3 position{0.0f};
        platform::Vector3 rotation{0.0f};
        platform::Vector3 scale{1.0f};
    };

    // Template values.
    std::vector<EnemyTransform> enemiesTransforms;
    std::array<std::string, 3> SubPlayers_Names{"P1", "P1", "P2"};

    // State.
    std::vector<platform::Ref<platform::GameObject>> Enemies;
    platform::Ref<platform::GameObject> enemy;
    std::vector<platform::Ref<platform::Transform>> HierarchyBones;

    void Awake() override;

    // One model each; false (with a log line) when the wrestler or the slot does not exist.
    bool InstantiateMyEnemies(std::size_t slot, int wrestler, int slotNumber);
    bool InstantiateSubstituteEnemies(std::size_t slot, int wrestler, int slotNumber);
    platform::Transform* SearchHierarchyForBone(platform::Transform* current, const std::string& tag);

private:
    platform::GameObject* spawn(std::size_t slot, int templateIndex);
};
