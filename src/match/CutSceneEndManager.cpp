/*
 * Does its work once in Start: clears the cut-scene away, then creates the tutorial overlay and
 * activates the level's playerManager.
 */
#include "match/CutSceneEndManager.hpp"

#include "match/LevelManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "state/PrefabsContainer.hpp"

void CutSceneEndManager::OnEnable() { platform::Log::info("On Enable"); }

void CutSceneEndManager::Start() {
    platform::Log::info("On Start");
    // Destroying wins when both switches are set; with neither, the holder stays as it is.
    if (shouldDestroyHolder) {
        if (CutSceneHolder) platform::destroy(CutSceneHolder);
    } else if (shouldDisableHolder) {
        if (CutSceneHolder) CutSceneHolder->setActive(false);
    }
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the tutorial overlay")) platform::instantiate(prefabs->TutorialMenuPrefab);
    if (LevelManager* lm = LevelManager::lInstance.get()) {
        if (lm->playerManager) lm->playerManager->setActive(true);
    }
}
