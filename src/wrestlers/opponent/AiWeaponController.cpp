#include "wrestlers/opponent/AiWeaponController.hpp"

#include "match/LevelManager.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Transform.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/opponent/AiMovement.hpp"
#include "wrestlers/player/playerMovement.hpp"

using platform::GameObject;

platform::Ref<AiWeaponController> AiWeaponController::_instance;

void AiWeaponController::resetStatics() { _instance.reset(); }

namespace {
const bool registered = platform::Statics::add(&AiWeaponController::resetStatics);

void setGravity(bool on) {
    if (playerMovement* human = playerMovement::_instance.get()) human->gravity = on;
    if (AiMovement* opponent = AiMovement::_instance.get()) opponent->gravity = on;
}
} // namespace

void AiWeaponController::Awake() {
    if (!_instance.valid()) _instance = this;
}

void AiWeaponController::InComboAttack() {
    setGravity(false);
    DisableCollider();
}

void AiWeaponController::Not_inComboAttack() {
    inComboAttack = false;
    if (!(GameConstants::playerLife <= 0.0f && GameConstants::enemyLife <= 0.0f)) setGravity(true);
    EnableCollider();
}

void AiWeaponController::DisableCollider() {
    if (auto* controller = getComponent<platform::CharacterController>()) {
        controller->gameObject()->setLayer(12);
    } else {
        gameObject()->setLayer(12);
    }
}

void AiWeaponController::EnableCollider() {
    if (auto* controller = getComponent<platform::CharacterController>()) {
        controller->gameObject()->setLayer(9);
    } else {
        gameObject()->setLayer(9);
    }
    if (LevelManager* lm = LevelManager::lInstance.get()) {
        for (const auto& prop : lm->pickupItems) {
            if (GameObject* p = prop.get()) p->setLayer(9);
        }
    }
}

void AiWeaponController::setHandsForChair() {
    if (GameObject* grip = GameObject::findWithTag("EnemyChairGrip")) chairGrip = grip;
}

void AiWeaponController::AssignToHand(GameObject* target) {
    if (!chairGrip.valid()) setHandsForChair();
    GameObject* grip = chairGrip.get();
    if (!grip || !target) return;
    target->transform()->setParent(grip->transform());
    target->transform()->setLocalPosition(platform::vec3::zero);
    target->transform()->setLocalRotation(platform::identityRotation);
}

const platform::MethodTable& AiWeaponController::methods() const {
    static const auto table = platform::MethodTable::of<AiWeaponController>({
        {"Not_inComboAttack", &AiWeaponController::Not_inComboAttack},
        {"InComboAttack", &AiWeaponController::InComboAttack},
        {"setHandsForChair", &AiWeaponController::setHandsForChair},
    });
    return table;
}
