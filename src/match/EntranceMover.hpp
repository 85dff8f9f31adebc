#pragma once
#include <string>
#include <vector>

#include "platform/animation/Animator.hpp"
#include "platform/core/Engine.hpp"
#include "state/GameConstants.hpp"

class PlayerInstantiationScript;
class EntranceEnemyInstantiate;

// The ring-entrance staging (below the object tagged "EntrancePlayers"): it shows the entry
// of the current entrance mode, lets the player's team dance or ride in and walk towards the
// ring, and does the same for the opponents when the warm-up screen asks (AnimateEnemy).
class EntranceMover : public platform::Behaviour {
public:
    struct ModesReferences {
        enum class Mode : int { Dance = 0, Car, Bike, Skateboard, Boss };
        platform::Ref<platform::GameObject> MainObjectOfMode;
        platform::Ref<platform::GameObject> Player;
        platform::Ref<platform::GameObject> Enemy;
        Mode eMode = Mode::Dance;
    };

    static platform::Ref<EntranceMover> instance; // the first one created
    static void resetStatics();
    // The name of an entrance mode value ("Dance", "Car", ... "None").
    static const char* modeName(GameConstants::EntranceModes mode);
    static const char* modeName(ModesReferences::Mode mode);

    std::vector<ModesReferences> modesAndReferences;
    int currentModeIndex = -1;
    platform::Ref<platform::GameObject> player;
    platform::Ref<platform::GameObject> enemy;
    std::vector<platform::Ref<platform::Animator>> playerAnim;
    std::vector<platform::Ref<platform::Animator>> enemyAnim;
    bool startMovePlayer = false;
    bool startMoveEnemy = false;
    float speed = 2.0f;
    int minActionBlend = 0;
    int maxActionBlend = 6;
    int randomBlend = 0;
    platform::Ref<platform::GameObject> carModel, bikeModel, skateboardModel;
    platform::Ref<platform::Animator> carAnimator, bikeAnimator, skateboardAnimator;
    platform::Ref<platform::GameObject> carModelEnemy, bikeModelEnemy, skateboardModelEnemy;
    platform::Ref<platform::Animator> carAnimatorEnemy, bikeAnimatorEnemy, skateboardAnimatorEnemy;
    platform::Ref<PlayerInstantiationScript> playerInstantiationScript;
    platform::Ref<EntranceEnemyInstantiate> entranceEnemyInstantiateScript;

    void Awake() override { AssignNecessaryVariables(); }
    void Start() override;
    void Update() override;

    void AssignNecessaryVariables();
    void AnimatePlayer();
    void ChangePlayerState();
    void AnimateEnemy();
    void ChangeEnemyState();
    void AnimatePlayersFor(const std::string& mode);
    void AnimateEnemiesFor(const std::string& mode);
    void ChangeStateOfExtraElements();
    void Enemy_ChangeStateOfExtraElements();

    const platform::MethodTable& methods() const override;

private:
    platform::GameObject* vehicle(std::size_t element) const;
    void drawBlends(std::vector<platform::Ref<platform::Animator>>& animators, int highest);
};
