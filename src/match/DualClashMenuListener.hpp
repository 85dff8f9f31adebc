#pragma once
#include "platform/core/Engine.hpp"
#include "platform/core/Math.hpp"
#include "platform/ui/Label.hpp"

// A short pre-fight splash: the opponent pair as 3D models beside the player's tag team, the
// caption "NO MERCY" typed out (the briefcase in the briefcase bracket), the game slowed to a
// tenth while it shows; it removes itself after one second of game time. The time scale is
// 1 again whenever it goes.
class DualClashMenuListener : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> myPlayer;
    platform::Ref<platform::GameObject> opponentPlayer;
    platform::Ref<platform::GameObject> parentBox;
    platform::Ref<platform::Label> descriptionLabel;
    platform::Ref<platform::GameObject> ownTagTeam;
    platform::Ref<platform::GameObject> briefcase;
    platform::Ref<platform::GameObject> enemy;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void InstantiateEnemy();
    void InstantiateSubstituteEnemy();
    static void MoveToLayer(platform::GameObject* root);
    void transformPlayers();
    void destroyMe();

    const platform::MethodTable& methods() const override;

private:
    void opponentModel(int n, const platform::Vector3& at);
    platform::Vector3 myHome_{0.0f};
    platform::Vector3 opponentHome_{0.0f};
    bool homesTaken_ = false;
};
