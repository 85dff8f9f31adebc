/*
 * Builds the player's stored partner under this object and gives it the pose held in the three
 * public vectors. InstantiatePlayer does all the work and leaves go as it was when the registry or
 * the wrestler is missing. In the match scene this object's name decides whether the model goes to
 * the apron manager or to the single-partner fields.
 */
#include "match/SecondaryPlayerInstantiationScript.hpp"

#include "match/LevelManager.hpp"
#include "match/SubstitutePlayerManager.hpp"
#include "match/PlayerInstantiationScript.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Transform.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

void SecondaryPlayerInstantiationScript::Awake() { InstantiatePlayer(); }

void SecondaryPlayerInstantiationScript::InstantiatePlayer() {
    selectedPlayer = GameConstants::GetSecondaryPlayer();
    // The stored number counts from 1 and the list from 0: partner 1 is Wrestlers[0], and a stored
    // 0 gives -1, which ends in the warning below.
    const int index = selectedPlayer - 1;
    PrefabsContainer* prefabs = PrefabsContainer::registry("the player's partner");
    if (!prefabs) return;
    if (index < 0 || index >= static_cast<int>(prefabs->Wrestlers.size()) || !prefabs->Wrestlers[static_cast<std::size_t>(index)]) {
        platform::Log::warning("SecondaryPlayerInstantiationScript: no partner wrestler " + std::to_string(selectedPlayer) + ", none is built");
        return;
    }
    platform::GameObject* model = platform::instantiate(prefabs->Wrestlers[static_cast<std::size_t>(index)], transform());
    // Under the "MyPlayer" tag the model keeps its template's animator controller; elsewhere it
    // gets the menu one.
    if (!gameObject()->compareTag("MyPlayer")) {
        if (auto* a = model->getComponent<platform::Animator>()) a->loadController("MenuAnimationController");
    }
    model->transform()->setLocalPosition(playerPosition);
    model->transform()->setLocalEulerAngles(playerRotation);
    model->transform()->setLocalScale(playerScale);
    go = model;
    if (platform::SceneManager::activeSceneName() != "Wrestling_Match") return;
    // Without a level manager a "SecondaryPlayer" matches neither branch, so its model stays
    // active and is handed to nobody.
    if (gameObject()->name() == "SecondaryPlayer" && LevelManager::hasInstance) {
        for (const char* part : {"inFightCameraFocusPoint", "ChairGrip"}) {
            // A wrestler that lacks one of these parts is simply passed over.
            if (platform::Transform* t = PlayerInstantiationScript::SearchHierarchyForBone(model->transform(), part)) {
                t->gameObject()->setActive(false);
            }
        }
        // The player's apron manager takes it as its second partner.
        if (platform::GameObject* bench = platform::GameObject::findWithTag("SubstitutePlayer")) {
            if (auto* manager = bench->getComponent<SubstitutePlayerManager>()) manager->ownPlayers[1] = model;
        }
    } else if (gameObject()->name() == "Player") {
        if (LevelManager* lm = LevelManager::lInstance.get()) lm->subPlayer = model;
        GameConstants::subPlayer = model;
        model->setActive(false);
    }
}
