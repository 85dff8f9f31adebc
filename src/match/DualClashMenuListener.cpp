/*
 * Stages the versus splash: Start slows time, builds both opponents through opponentModel, sets
 * the caption and books destroyMe. Each model that loads also restarts the slide-in of the two
 * stands through transformPlayers. The time scale is global, so each way out of the splash sets it
 * back to 1.
 */
#include "match/DualClashMenuListener.hpp"

#include <string>

#include "platform/animation/Animator.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/ui/Tween.hpp"
#include "platform/ui/TypewriterEffect.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

using platform::GameObject;

void DualClashMenuListener::Start() {
    platform::Time::setTimeScale(0.1f);
    InstantiateEnemy();
    InstantiateSubstituteEnemy();
    MoveToLayer(ownTagTeam.get());
    const bool bracket = GameConstants::mode == GameConstants::GameMode::CLASHMODE;
    if (descriptionLabel) descriptionLabel->setText(bracket ? "" : "NO MERCY");
    if (briefcase) briefcase->setActive(bracket);
    if (descriptionLabel) {
        if (auto* typing = descriptionLabel->getComponent<platform::TypewriterEffect>()) typing->setEnabled(true);
    }
    // Counts game time: at a scale of 0.1, one second lasts about ten real seconds.
    invoke("destroyMe", 1.0f);
}

void DualClashMenuListener::OnDisable() { platform::Time::setTimeScale(1.0f); }
void DualClashMenuListener::OnDestroy() { platform::Time::setTimeScale(1.0f); }

// Recurses through the whole subtree, because setting a layer on an object is done one object at a
// time here. The null check lets callers pass an unassigned object.
void DualClashMenuListener::MoveToLayer(GameObject* root) {
    if (!root) return;
    const int layer = platform::LayerMask::nameToLayer("Enemy");
    root->setLayer(layer);
    for (platform::Transform* child : root->transform()->children()) MoveToLayer(child->gameObject());
}

void DualClashMenuListener::opponentModel(int n, const platform::Vector3& at) {
    PrefabsContainer* prefabs = PrefabsContainer::registry("the versus overlay's opponents");
    if (!prefabs) return;
    // Runs once per opponent and overwrites parentBox and enemy, so after Start they refer to the
    // latest model built, not to both.
    parentBox = platform::instantiate(prefabs->ParentBoxerPrefab, transform());
    parentBox->transform()->setLocalScale({0.9f, 0.9f, 1.0f});
    parentBox->transform()->setLocalPosition(at);
    parentBox->transform()->setEulerAngles({0.0f, 0.0f, 0.0f});
    const std::string path = "Prefabs/Opponent/Opponent_" + std::to_string(n);
    auto model = platform::Resources::loadTemplate(path);
    if (!model) {
        platform::Log::warning("DualClashMenuListener: no opponent model " + path);
        // The holder created above stays in place, but the stands are not slid for this opponent.
        return;
    }
    enemy = platform::instantiate(model);
    MoveToLayer(parentBox.get());
    // The model is not yet a child of parentBox, so the call above did not reach it.
    MoveToLayer(enemy.get());
    enemy->setName("mixamorig:Hips");
    enemy->transform()->setParent(parentBox->transform());
    enemy->transform()->setLocalScale({0.8372937f, 0.8372937f, 0.8372937f});
    enemy->transform()->setLocalPosition({0.0f, 1.11f, 0.0f});
    enemy->transform()->setEulerAngles({0.0f, 0.0001f, 0.0f});
    auto* own = enemy->getComponent<platform::Animator>();
    auto* holder = parentBox->getComponent<platform::Animator>();
    if (own && holder) {
        // The model plays the holder's animator controller. The rebind comes after renaming and
        // parenting, so that the holder's animator binds to the hierarchy with the model in it.
        own->setRuntimeAnimatorController(holder->runtimeAnimatorController());
        holder->rebind();
    }
    transformPlayers();
}

void DualClashMenuListener::InstantiateEnemy() { opponentModel(ControllerScript::team2, {0.35f, 0.61f, -0.01f}); }

void DualClashMenuListener::InstantiateSubstituteEnemy() { opponentModel(ControllerScript::secTeam2, {-0.05f, 0.61f, -0.21f}); }

void DualClashMenuListener::transformPlayers() {
    // The resting places are read only once, because this runs again for the second model when the
    // stands are already displaced. Otherwise a stand at x 0, moved to 2, would take 2 as its home
    // and be put at 4.
    if (!homesTaken_) {
        homesTaken_ = true;
        if (myPlayer) myHome_ = myPlayer->transform()->position();
        if (opponentPlayer) opponentHome_ = opponentPlayer->transform()->position();
    }
    auto slide = [](GameObject* stand, const platform::Vector3& home, const platform::Vector3& offset) {
        if (!stand) return;
        stand->transform()->setPosition(home + offset);
        // Only x and z are tweened, as the offsets below leave the height unchanged. The 0.175 s
        // is game time, about 1.75 real seconds at the slowed scale.
        platform::Tween::moveTo(stand, {{"x", home.x}, {"z", home.z}, {"easetype", "easeInOutSine"}, {"time", 0.175}});
    };
    slide(myPlayer.get(), myHome_, {2.0f, 0.0f, -4.0f});
    slide(opponentPlayer.get(), opponentHome_, {-12.0f, 0.0f, -3.0f});
}

void DualClashMenuListener::destroyMe() {
    platform::Time::setTimeScale(1.0f);
    // Removes the whole hierarchy from its root down, not just this object.
    platform::destroy(transform()->root()->gameObject());
}

const platform::MethodTable& DualClashMenuListener::methods() const {
    static const auto table = platform::MethodTable::of<DualClashMenuListener>({{"destroyMe", &DualClashMenuListener::destroyMe}});
    return table;
}
