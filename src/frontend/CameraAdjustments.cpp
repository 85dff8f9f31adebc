/*
 * Places the camera once in Start and then lets Update pull it towards a pose chosen by
 * MenuManager::state. Both share the two target references, which are looked up by tag while empty
 * and kept afterwards. The static flags belong to no single camera: other code sets them ahead of
 * time, and the next Start reads and clears them.
 */
#include "frontend/CameraAdjustments.hpp"

#include "frontend/MenuManager.hpp"
#include "match/MatchHooks.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Transform.hpp"

bool CameraAdjustments::moveCameraFromEntranceToMain = false;
bool CameraAdjustments::moveCameraFromComboSelectionToMain = false;

void CameraAdjustments::resetStatics() {
    moveCameraFromEntranceToMain = false;
    moveCameraFromComboSelectionToMain = false;
}

namespace {
// Initialising this constant runs the lambda at program start, which installs the hook and
// registers the reset without any camera existing.
const bool registered = [] {
    // The entrance screen's done button: the camera glides back from the entrance view.
    MatchHooks::menuCameraGlidesBack = [] { CameraAdjustments::moveCameraFromEntranceToMain = false; };
    return platform::Statics::add(&CameraAdjustments::resetStatics);
}();
} // namespace

// A holder without children leaves the reference empty, so the search is repeated on the next
// call.
bool CameraAdjustments::findEntranceTarget() {
    if (!entranceTarget) {
        if (platform::GameObject* holder = platform::GameObject::findWithTag("EntranceTarget")) {
            if (platform::Transform* first = holder->transform()->child(0)) entranceTarget = first->gameObject();
        }
    }
    return static_cast<bool>(entranceTarget);
}

bool CameraAdjustments::findComboTarget() {
    if (!comboTarget) {
        if (platform::GameObject* target = platform::GameObject::findWithTag("ComboTarget")) comboTarget = target;
    }
    return static_cast<bool>(comboTarget);
}

void CameraAdjustments::placeAt(const platform::GameObject& target) {
    transform()->setPosition(target.transform()->position());
    transform()->setRotation(target.transform()->rotation());
}

void CameraAdjustments::Start() {
    // The rest pose must be read before placeAt moves the camera; taken later, it would be the
    // target's pose and the main menu would have no way home.
    resetCamera = transform()->position();
    resetCameraRotation = transform()->rotation();
    initialCameraPosition = resetCamera;
    if (moveCameraFromEntranceToMain) {
        // A missing target leaves the camera at rest; the flag is spent either way.
        if (findEntranceTarget()) placeAt(*entranceTarget);
        moveCameraFromEntranceToMain = false;
    } else if (moveCameraFromComboSelectionToMain) {
        if (findComboTarget()) placeAt(*comboTarget);
        moveCameraFromComboSelectionToMain = false;
    }
}

void CameraAdjustments::blendTowards(const platform::Vector3& position, const platform::Quaternion& rotation) {
    platform::Transform* t = transform();
    // From 10 units away the distance left is 9, then 8.1, then 7.29, and it falls below 1 after
    // 22 frames.
    t->setPosition(platform::lerp(t->position(), position, kBlend));
    t->setRotation(platform::slerp(t->rotation(), rotation, kBlend));
}

void CameraAdjustments::Update() {
    switch (MenuManager::state) {
    case MenuManager::MenuState::COMBO_SELECTION:
        // The frame that finds the target does not move yet.
        if (!comboTarget) {
            findComboTarget();
            return;
        }
        blendTowards(comboTarget->transform()->position(), comboTarget->transform()->rotation());
        return;
    case MenuManager::MenuState::ENTRANCE_SELECTION:
        if (!entranceTarget) {
            findEntranceTarget();
            return;
        }
        blendTowards(entranceTarget->transform()->position(), entranceTarget->transform()->rotation());
        return;
    case MenuManager::MenuState::MAIN_MENU: blendTowards(resetCamera, resetCameraRotation); return;
    default: return;
    }
}
