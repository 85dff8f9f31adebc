/*
 * Finds bones in a spawned model by name and hangs two tagged objects on it, a camera focus point
 * and a weapon grip. The two public attach calls differ just in the tags they pass to attach(),
 * which does the work for both. The static bone is shared by both wrestlers and overwritten by
 * each search in attach().
 */
#include "wrestlers/BoneScript.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/TweenRotation.hpp"

using platform::GameObject;
using platform::Transform;

Transform* BoneScript::bone = nullptr;

void BoneScript::resetStatics() { bone = nullptr; }

namespace {
// Registers the reset during static initialization, so the shared bone pointer can be cleared
// together with the other registered statics.
const bool registered = platform::Statics::add(&BoneScript::resetStatics);
} // namespace

Transform* BoneScript::SearchHierarchyForBone(Transform* current, const std::string& name) {
    if (!current) return nullptr;
    if (current->gameObject()->name() == name) return current;
    for (Transform* child : current->children()) {
        // The first match in depth-first order wins, so a second object of the same name further
        // on is not reached.
        if (Transform* found = SearchHierarchyForBone(child, name)) return found;
    }
    return nullptr;
}

void BoneScript::attach(Transform* target, const char* focusTag, const char* gripTag) {
    if (!target) {
        platform::Log::warning("BoneScript: no model to attach the rig points to");
        return;
    }
    bone = SearchHierarchyForBone(target, "mixamorig:Spine");
    // The focus point sits on the model's root, so it turns with the whole model.
    GameObject* focus = GameObject::create("inFightCameraFocusPoint", target);
    focus->transform()->setLocalPosition({-0.00499f, 1.497f, 0.62f});
    focus->transform()->setLocalScale({0.55f, 0.55f, 0.55f});
    focus->transform()->setLocalEulerAngles({-3.83f, -120.59f, -6.8653f});
    focus->setTag(focusTag);
    auto* spin = focus->addComponent<platform::TweenRotation>();
    spin->from = {0.0f, 0.0f, 0.0f};
    spin->to = {0.0f, 360.0f, 0.0f};
    spin->style = platform::TweenStyle::PingPong;
    spin->duration = 10.0f;
    // The turn is prepared but left off: it swings between 0 and 360 degrees about y, 10 seconds
    // each way, once something enables the component.
    spin->setEnabled(false);

    // After attach() returns, bone refers to this right hand, or is null when the model has none.
    bone = SearchHierarchyForBone(target, "mixamorig:RightHand");
    // A model without the hand bone gets its grip at the top of the scene.
    GameObject* grip = GameObject::create("ChairGrip", bone);
    grip->transform()->setLocalPosition({-0.034f, 0.542f, 0.037f});
    grip->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    grip->transform()->setLocalEulerAngles({5.88f, -6.59f, -32.36469f});
    grip->setTag(gripTag);
}

void BoneScript::AttachBonesToPlayer(Transform* target) { attach(target, "PlayerCamerFocus", "ChairGrip"); }

void BoneScript::AttachBonesToEnemy(Transform* target) { attach(target, "EnemyCameraFocus", "EnemyChairGrip"); }
