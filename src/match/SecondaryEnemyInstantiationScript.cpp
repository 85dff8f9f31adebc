/*
 * Builds one partner model for the opponents in Awake, from choosing an index to handing the model
 * over, and stops early when the registry or the wrestler is missing. The wrestler list is read
 * from 0, and in the match scene this object's own name decides who receives the model. In other
 * scenes it is only built, posed and kept in enemy.
 */
#include "match/SecondaryEnemyInstantiationScript.hpp"

#include "match/LevelManager.hpp"
#include "match/SubstituteEnemyManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Transform.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

void SecondaryEnemyInstantiationScript::Awake() {
    // A secTeam2 of 4 builds Wrestlers[3], while the unset 0 becomes -1 and is turned away by the
    // range check below. The tutorial's random number is used as an index directly, with no 1
    // taken off.
    const bool tutorial = GameConstants::mode == GameConstants::GameMode::TUTORIAL;
    // secTeam2 counts from 1 and is 0 until a daily challenge or a versus start sets it.
    const int index = tutorial ? platform::Random::range(3, 10) : ControllerScript::secTeam2 - 1;
    PrefabsContainer* prefabs = PrefabsContainer::registry("the opponents' partner");
    if (!prefabs) return;
    if (index < 0 || index >= static_cast<int>(prefabs->Wrestlers.size()) || !prefabs->Wrestlers[static_cast<std::size_t>(index)]) {
        platform::Log::warning("SecondaryEnemyInstantiationScript: no partner wrestler " + std::to_string(index) + ", none is built");
        return;
    }
    platform::GameObject* model = platform::instantiate(prefabs->Wrestlers[static_cast<std::size_t>(index)], transform());
    model->setName("mixamorig:Hips");
    model->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    model->transform()->setLocalPosition({0.0f, 0.0f, 0.0f});
    // These are world angles, so the model faces the same way however its parent is turned. The
    // entrance case below replaces them with local ones, which follow the parent.
    model->transform()->setEulerAngles({0.0f, 0.0f, 0.0f});
    platform::GameObject* parent = gameObject()->parentObject();
    if (parent && parent->compareTag("EntrancePlayers")) {
        model->transform()->setLocalPosition({0.0f, 0.8f, 0.0f});
        model->transform()->setLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
    enemy = model;
    if (platform::SceneManager::activeSceneName() != "Wrestling_Match") return;
    if (gameObject()->name() == "SecondaryEnemy") {
        // The opponents' apron manager takes it as its second partner.
        model->setActive(true);
        if (platform::GameObject* bench = platform::GameObject::findWithTag("SubstituteEnemy")) {
            if (auto* manager = bench->getComponent<SubstituteEnemyManager>()) manager->ownPlayers[1] = model;
        }
    } else if (gameObject()->name() == "PlayerEnemyIA") {
        // This partner starts hidden, unlike the apron partner above, which is active at once.
        if (LevelManager* lm = LevelManager::lInstance.get()) lm->subEnemy = model;
        GameConstants::subEnemy = model;
        model->setActive(false);
    }
}
