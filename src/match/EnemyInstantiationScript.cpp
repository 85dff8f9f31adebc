/*
 * Builds opponent models in Awake, one per selected enemy. Each index k serves both as spawn slot
 * and as the key for the wrestler, whose number picks a template in the registry. spawn() creates
 * and poses the model and appends it to Enemies; the two Instantiate methods then publish that
 * list to LevelManager, for fighters or for the bench. Last, Awake hides the models that should
 * not be seen at the start.
 */
#include "match/EnemyInstantiationScript.hpp"

#include "match/LevelManager.hpp"
#include "wrestlers/BoneScript.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

using platform::GameObject;
using platform::Log;

void EnemyInstantiationScript::Awake() {
    // A negative total counts as 0, so nothing is built.
    const int count = std::max(0, GameConstants::TotalPlayers);
    const bool tutorial = GameConstants::mode == GameConstants::GameMode::TUTORIAL;
    const std::string& objectName = gameObject()->name();
    // In the tutorial any object name builds fighters, so the bench spawner takes this path too.
    const bool fighters = tutorial || objectName == "PlayerEnemyIA";
    const bool bench = !fighters && objectName == "SecondaryEnemy";
    if (!fighters && !bench) return;
    bool any = false;
    for (int k = 0; k < count; ++k) {
        const int e = GameConstants::GetSelectedEnemy(k);
        const auto slot = static_cast<std::size_t>(k);
        // The call stands left of || so that it runs for every slot; with any first, building
        // would stop after the first success.
        any = (fighters ? InstantiateMyEnemies(slot, e, k) : InstantiateSubstituteEnemies(slot, e, k)) || any;
    }
    if (fighters) {
        // The tutorial's bench hides all its models, including the first one, which the loop below
        // leaves visible.
        if (tutorial && gameObject()->compareTag("SubstituteEnemy")) {
            for (const auto& model : Enemies) {
                if (model) model->setActive(false);
            }
        }
        for (std::size_t i = 1; i < Enemies.size(); ++i) {
            if (Enemies[i]) Enemies[i]->setActive(false);
        }
    } else if (any && !Enemies.empty() && Enemies[0]) {
        // Enemies holds only models that were built, so index 0 is the first success, not
        // necessarily slot 0: if slot 0 fails and slot 1 works, slot 1's model is hidden.
        Enemies[0]->setActive(false);
    }
}

GameObject* EnemyInstantiationScript::spawn(std::size_t slot, int templateIndex) {
    PrefabsContainer* prefabs = PrefabsContainer::registry("an opponent model");
    if (!prefabs) return nullptr;
    // The wrestler number comes from stored data, so it is checked for range and for an empty
    // template before use. A failure here costs one model, and the loop in Awake goes on.
    if (templateIndex < 0 || templateIndex >= static_cast<int>(prefabs->Wrestlers.size()) || !prefabs->Wrestlers[static_cast<std::size_t>(templateIndex)]) {
        Log::warning("EnemyInstantiationScript: no wrestler template " + std::to_string(templateIndex));
        return nullptr;
    }
    if (slot >= enemiesTransforms.size()) {
        Log::warning("EnemyInstantiationScript: no spawn slot " + std::to_string(slot));
        return nullptr;
    }
    GameObject* model = platform::instantiate(prefabs->Wrestlers[static_cast<std::size_t>(templateIndex)], transform());
    const EnemyTransform& pose = enemiesTransforms[slot];
    // The pose is local, relative to this spawner, which became the model's parent above.
    model->transform()->setLocalPosition(pose.position);
    model->transform()->setLocalEulerAngles(pose.rotation);
    model->transform()->setLocalScale(pose.scale);
    enemy = model;
    // Must happen before the callers publish Enemies, or the newest model would be missing from
    // their lists.
    Enemies.emplace_back(model);
    return model;
}

bool EnemyInstantiationScript::InstantiateMyEnemies(std::size_t slot, int wrestler, int) {
    Log::info("Instantiating Enemy Number: " + std::to_string(wrestler));
    GameObject* model = spawn(slot, wrestler);
    if (!model) return false;
    BoneScript::AttachBonesToEnemy(model->transform());
    // Only the fighters' spawner publishes the opponents' list: in the tutorial the bench
    // spawner builds fighters too, and its (hidden) list must not replace the fighters'.
    if (!gameObject()->compareTag("EntrancePlayer") && gameObject()->name() == "PlayerEnemyIA") {
        if (LevelManager* lm = LevelManager::lInstance.get()) {
            lm->Enemies = Enemies;
        } else {
            Log::info("Null Exception");
        }
        // Set even without a LevelManager. The list is handed over again after each model, so the
        // last success leaves the complete one.
        GameConstants::Enemies = Enemies;
    }
    return true;
}

bool EnemyInstantiationScript::InstantiateSubstituteEnemies(std::size_t slot, int wrestler, int slotNumber) {
    GameObject* model = spawn(slot, wrestler);
    if (!model) return false;
    // Models built for the entrance are not published, so they don't replace the match's bench.
    if (!gameObject()->compareTag("EntrancePlayer")) {
        if (LevelManager* lm = LevelManager::lInstance.get()) {
            lm->Enemy_Substitutes = Enemies;
        } else {
            Log::info("Null Exception");
        }
    }
    // Clamping keeps the index within the three names: slot 5 takes the last one. With the default
    // names, slots 0 and 1 are both "P1" and slot 2 is "P2".
    model->setName(SubPlayers_Names[static_cast<std::size_t>(std::clamp(slotNumber, 0, 2))]);
    return true;
}

// Depth-first search by tag, not by object name, starting with current itself. The first match
// ends the search; null means that nothing in the subtree carries the tag.
platform::Transform* EnemyInstantiationScript::SearchHierarchyForBone(platform::Transform* current, const std::string& tag) {
    if (!current) return nullptr;
    if (current->gameObject()->compareTag(tag)) {
        HierarchyBones.emplace_back(current);
        return current;
    }
    for (platform::Transform* child : current->children()) {
        if (platform::Transform* found = SearchHierarchyForBone(child, tag)) {
            HierarchyBones.emplace_back(found);
            return found;
        }
    }
    return nullptr;
}
