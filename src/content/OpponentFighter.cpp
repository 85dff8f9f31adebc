// The computer opponent's parts of the opponent fighter in the fighter container: its
// animator controller, its decision, movement, animation, weapon and tag-out components with their
// template values, and the container where the tag-team members not in the ring wait.
#include "content/Content.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Transform.hpp"
#include "platform/services/AudioClip.hpp"
#include "wrestlers/opponent/AiAnimation.hpp"
#include "wrestlers/opponent/AiMovement.hpp"
#include "wrestlers/opponent/AiScript.hpp"
#include "wrestlers/opponent/AiSubstituteManager.hpp"
#include "wrestlers/opponent/AiWeaponController.hpp"
#include "wrestlers/opponent/EnemyAnimationControllerScript.hpp"

namespace content {
namespace {

using platform::GameObject;

constexpr const char* kOpponentController = "Opponent_AnimatorController";
constexpr const char* kDodgeClip = "Sounds/AttackDodged";

void buildOpponentParts(GameObject& fighter) {
    if (auto* animator = fighter.getComponent<platform::Animator>()) animator->loadController(kOpponentController);

    platform::Transform* root = fighter.transform()->parent();
    GameObject* container = GameObject::create("EnemyContainer", root);
    container->transform()->setLocalPosition({0.0f, -20.0f, 0.0f});

    auto* animation = fighter.addComponent<AiAnimation>();
    animation->enemyContainer = container;
    animation->attackDodged = platform::Resources::load<platform::AudioClip>(kDodgeClip);

    auto* ai = fighter.addComponent<AiScript>();
    if (platform::Transform* human = root ? root->find("Player") : nullptr) ai->player = human->gameObject();
    ai->staminaRecuperationFactor = 10;

    auto* movement = fighter.addComponent<AiMovement>();
    movement->gravitySpeed = 4.0f;
    movement->upMoveSpeed = 0.5f;
    movement->timeSpawn = 1.2f;
    movement->leftTime = {0.6f, 1.4f};
    movement->rightTime = {0.6f, 1.4f};
    movement->idleTime = {0.5f, 2.0f};

    fighter.addComponent<AiWeaponController>();
    fighter.addComponent<AiSubstituteManager>();
    fighter.addComponent<EnemyAnimationControllerScript>();
}

} // namespace

void registerOpponentFighter() { opponentFighterParts() = buildOpponentParts; }

} // namespace content
