#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
class Transform;
} // namespace platform

// The lock overlays of the wrestler carousel: one over every item (in wrestler order),
// shown while that wrestler is locked, following its item every frame.
class PlayerLockManager : public platform::Behaviour {
public:
    static platform::Ref<PlayerLockManager> instance;

    std::vector<platform::Ref<platform::Transform>> Players;
    std::vector<platform::Ref<platform::GameObject>> Locks;
    platform::Vector3 offset{0.0f};

    void Awake() override;
    void Start() override;
    void Update() override;

    // Lock i shown exactly when wrestler i + 1 is locked.
    void InitializeLocks();
    // Hides the lock of wrestler n.
    void UnlockItem(int n);
    void AddCoins(int coins);

    const platform::MethodTable& methods() const override;
    static void resetStatics();
};
